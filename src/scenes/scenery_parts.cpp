/*
 * Makes the small pieces a scenery is assembled from: a single placed sprite, two groups of
 * clouds, a field of stars and a particle effect that does not start by itself. Each function
 * creates its objects under the caller's parent and hands back what the caller needs to move, tint
 * or play them later. Nothing is kept here between calls.
 */
#include "scenes/scenery_parts.h"

#include "engine/particles.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "shell/widgets/background_stars.h"

namespace scenes::scenery {

namespace {

// One group's clouds: sprite, x, height above the group's low line, and size.
struct CloudPlace {
    const char* sprite;
    float x, y, scale;
};
// clang-format off
constexpr CloudPlace GroupClouds[2][4] = {
    {{"Background_Cloud-01", -300,  40, 1.0f}, {"Background_Cloud-04", -110, 150, 0.9f},
     {"Background_Cloud-03",   90,  10, 0.9f}, {"Background_Cloud-02",  300, 120, 1.0f}},
    {{"Background_Cloud-02", -280, 110, 0.9f}, {"Background_Cloud-03",  -60,  30, 1.1f},
     {"Background_Cloud-04",  150, 160, 1.0f}, {"Background_Cloud-01",  310,  60, 0.8f}},
};
// clang-format on

constexpr int StarCount = 46;

}  // namespace

engine::SpriteRenderer& Place(engine::SceneObject& parent, const Layer& layer) {
    auto& object = parent.GetScene().Create(layer.name, &parent);
    object.SetLocalPosition({layer.x, layer.y, layer.z});
    return object.AddComponent<engine::SpriteRenderer>(layer.sprite);
}

std::vector<engine::SpriteRenderer*> Clouds(engine::SceneObject& parent, float lowY,
                                            engine::SceneObject*& group1, engine::SceneObject*& group2,
                                            float z) {
    std::vector<engine::SpriteRenderer*> sprites;
    engine::Scene& scene = parent.GetScene();
    engine::SceneObject* groups[2] = {&scene.Create("CloudGroup1", &parent),
                                      &scene.Create("CloudGroup2", &parent)};
    for (int g = 0; g < 2; ++g) {
        // Position and depth belong to the group, so moving a group carries its four clouds along.
        // With lowY 200, the second group's first cloud (-280, 110) stands at x -1080, y 310 in
        // the parent's frame.
        groups[g]->SetLocalPosition({g == 0 ? 0.0f : -800.0f, lowY, z});
        for (const CloudPlace& place : GroupClouds[g]) {
            auto& cloud = scene.Create("Cloud", groups[g]);
            cloud.SetLocalPosition({place.x, place.y, 0});
            cloud.SetLocalScale(place.scale);
            // The list runs group by group in table order: entries 0 to 3 are the first group's
            // clouds, 4 to 7 the second's.
            sprites.push_back(&cloud.AddComponent<engine::SpriteRenderer>(place.sprite));
        }
    }
    group1 = groups[0];
    group2 = groups[1];
    return sprites;
}

engine::SceneObject& Stars(engine::SceneObject& parent) {
    engine::Scene& scene = parent.GetScene();
    auto& field = scene.Create("BackgroundStars", &parent);
    auto& stars = field.AddComponent<BackgroundStars>();
    // The same sky every night: a fixed seed scatters them.
    engine::Random random(1207);
    for (int i = 0; i < StarCount; ++i) {
        auto& star = scene.Create("Star", &field);
        // The draws come in a fixed order for each star: x, y, kind, opacity. Adding, removing or
        // swapping one changes every star after it, even with the same seed.
        star.SetLocalPosition({random.Range(-450.0f, 450.0f), random.Range(-250.0f, 650.0f), 0});
        // Kinds 0 and 1 take the first sprite, 2 to 5 the second, and 6 upwards the third.
        const int kind = random.Range(0, 10);
        const char* sprite = kind < 2   ? "Background_Star-01"
                             : kind < 6 ? "Background_Star-02"
                                        : "Background_Star-03";
        auto& renderer = star.AddComponent<engine::SpriteRenderer>(sprite);
        renderer.Color.a = random.Range(0.45f, 1.0f);
        // The component gets each star's renderer here, so a star made without this line would be
        // drawn but unknown to it.
        stars.Stars.push_back(&renderer);
    }
    return field;
}

engine::SceneObject& Effect(engine::SceneObject& parent, const char* name, const char* effect, float x,
                            float y, float z) {
    auto& object = parent.GetScene().Create(name, &parent);
    object.SetLocalPosition({x, y, z});
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.UseEffect(effect);
    particles.PlayOnEnable = false;
    return object;
}

}  // namespace scenes::scenery
