#include <string>

#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/sprite_animator.h"
#include "engine/sprite_renderer.h"
#include "menus/backdrop/distant_castle_place.h"
#include "menus/backdrop/menu_castle.h"
#include "menus/backdrop/weather_script.h"
#include "scenes/scenery_builders.h"
#include "scenes/scenery_parts.h"
#include "shell/widgets/background_stars.h"

namespace scenes {

namespace {

// The menu's ground line sits low, so the level pages stand on the open sky; the hills reach down
// to the bottom of the tallest screens.
constexpr float MenuGroundY = -400;
constexpr float MenuSkyHeight = 1150;
// The rest heights of the grass and hills holders, as the weather script moves them.
constexpr float GrassHolderY = -615;
constexpr float HillsHolderY = -256;
constexpr float GrassStripOffset = 150;

// The sun (or moon) hangs in the left margin between the second and third rows of level shields,
// below the band of near clouds, so that its glow lights the sky beside the buttons and not behind
// them, and on the title it stands clear under the logo.
// clang-format off
constexpr scenery::Layer FarLayers[] = {
    {"Sun",       "Background_Sun-01",      -250, 500, 998.5f},
    {"Mountains", "Background_Mountains-01",   0,  40, 996},
    {"Ridge",     "Background_Ridge-01",       0,  14, 995},
};
constexpr scenery::Layer NearLayers[] = {
    {"Meadow",    "Background_Meadow-01",      0, -20, 993},
    {"TreesL",    "Background_Trees-L-01",     0,   0, 992},
    {"TreesR",    "Background_Trees-R-01",     0,   0, 992},
};

// Far clouds, smaller and behind the near ones and drifting with them: high in the sky, where the
// tall screens showed a bare band of blue over the title, and one low over the hills. Heights are
// from the near clouds' low line.
struct FarCloud {
    const char* sprite;
    float x, y, scale;
};
constexpr FarCloud FarClouds[2][4] = {
    {{"Background_Cloud-03", -230, 300, 0.6f}, {"Background_Cloud-02",   60, 430, 0.5f},
     {"Background_Cloud-04",  280, 250, 0.55f}, {"Background_Cloud-01", 190, -110, 0.5f}},
    {{"Background_Cloud-04", -320, 380, 0.5f}, {"Background_Cloud-01",  -20, 270, 0.65f},
     {"Background_Cloud-03",  250, 470, 0.45f}, {"Background_Cloud-02", -210, -130, 0.45f}},
};
// clang-format on

engine::SpriteRenderer& Sprite(engine::SceneObject& parent, const char* name, const char* sprite,
                               glm::vec3 at) {
    auto& object = parent.GetScene().Create(name, &parent);
    object.SetLocalPosition(at);
    return object.AddComponent<engine::SpriteRenderer>(sprite);
}

// A scenery sprite of the current look and, just in front of it, the copy that fades the old
// look out.
void SwitchPair(WeatherScript& weather, engine::SceneObject& parent, const char* name, const char* sprite,
                glm::vec3 at) {
    weather.SpriteList1.push_back(&Sprite(parent, name, sprite, at));
    auto& overlay = Sprite(parent, name, sprite, at - glm::vec3(0, 0, 0.05f));
    overlay.Object().SetActive(false);
    weather.SpriteList2.push_back(&overlay);
}

engine::SceneObject& Holder(engine::SceneObject& parent, const char* name, float y, float z) {
    auto& holder = parent.GetScene().Create(name, &parent);
    holder.SetLocalPosition({0, y, z});
    return holder;
}

void BuildWeather(WeatherScript& weather, engine::SceneObject& root) {
    using W = WeatherScript;
    const struct {
        engine::ParticleSystem* W::*field;
        const char* effect;
        float x, y;
    } effects[] = {
        {&W::Weather_Sunray, "Weather_Sunray", -200, 500},
        {&W::Weather_Ember, "Weather_Ember", 0, -380},
        {&W::Weather_Rain, "Weather_Rain", 0, 780},
        {&W::Weather_SummerLeaves, "Weather_SummerLeaves", -80, 0},
        {&W::Weather_AutumnLeaves, "Weather_AutumnLeaves", -200, 0},
        {&W::Weather_Snow, "Weather_Snow", 0, 700},
        {&W::Weather_SnowStorm, "Weather_SnowStorm", -200, 500},
        {&W::Weather_Moonray, "Weather_Moonray", -150, 500},
    };
    for (const auto& e : effects)
        weather.*e.field =
            scenery::Effect(root, e.effect, e.effect, e.x, e.y, 990).GetComponent<engine::ParticleSystem>();
}

}  // namespace

WeatherScript& BuildMenuBackdrop(engine::SceneObject& parent) {
    engine::Scene& scene = parent.GetScene();
    auto& root = scene.Create("MenuBackdrop", &parent);
    root.SetLocalPosition({0, 0, 500});
    auto& weather = root.AddComponent<WeatherScript>();

    auto& ground = Holder(root, "Ground", MenuGroundY, 0);
    weather.Sky1 = &Sprite(ground, "Sky", "Background_Sky-01", {0, 0, 999});
    weather.Sky2 = &Sprite(ground, "Sky", "Background_Sky-01", {0, 0, 998.9f});
    for (engine::SpriteRenderer* sky : {weather.Sky1, weather.Sky2}) {
        sky->Mode = engine::SpriteMode::Sliced;
        sky->Size = {720, MenuSkyHeight};
    }
    weather.Sky2->Object().SetActive(false);
    for (const scenery::Layer& layer : FarLayers)
        SwitchPair(weather, ground, layer.name, layer.sprite, {layer.x, layer.y, layer.z});

    auto& stars = scenery::Stars(ground);
    stars.SetLocalPosition({0, 300, 997.9f});
    stars.SetLocalScale({0.8f, 0.8f, 1});
    weather.backgroundStars = stars.GetComponent<BackgroundStars>();
    weather.CloudSprites = scenery::Clouds(ground, 560, weather.CloudGroup1, weather.CloudGroup2, 997.5f);
    engine::SceneObject* cloudGroups[2] = {weather.CloudGroup1, weather.CloudGroup2};
    for (int g = 0; g < 2; ++g) {
        for (const FarCloud& far : FarClouds[g]) {
            auto& cloud = Sprite(*cloudGroups[g], "FarCloud", far.sprite, {far.x, far.y, 0.2f});
            cloud.Object().SetLocalScale(far.scale);
            weather.CloudSprites.push_back(&cloud);
        }
    }

    // The hills and the grass dip and rise as the look changes; their holders move, the sprites
    // inside stand on the ground line.
    auto& hillsRow = Holder(root, "HillsRow", 0, 994);
    weather.Hills1 = &Holder(hillsRow, "Hills", HillsHolderY, 0.1f);
    SwitchPair(weather, *weather.Hills1, "Hills", "Background_Hills-01", {0, MenuGroundY - HillsHolderY, 0});

    // Far off and low on the hills, behind the level shields, the castle reads as part of the
    // landscape rather than one more thing on the page; its place follows the screen's height.
    auto& castle = Sprite(ground, "DistantCastle", "Menu_Castle-0", {0, 0, 993.5f});
    castle.Object().AddComponent<DistantCastlePlace>();
    weather.CastleSprite = &castle;
    for (const scenery::Layer& layer : NearLayers)
        SwitchPair(weather, ground, layer.name, layer.sprite, {layer.x, layer.y, layer.z});

    auto& grassRow = Holder(root, "GrassRow", 0, 991);
    weather.Grass1 = &Holder(grassRow, "Grass", GrassHolderY, -1);
    // The grass strip is open in its middle where the battle's tunnel rises; two strips overlapping
    // each cover the other's opening.
    for (float x : {-GrassStripOffset, GrassStripOffset})
        SwitchPair(weather, *weather.Grass1, "Grass", "Background_Grass-01",
                   {x, MenuGroundY - GrassHolderY, 0});

    BuildWeather(weather, root);
    return weather;
}

MenuCastle& BuildMenuCastle(engine::SceneObject& parent, bool followSelection) {
    engine::Scene& scene = parent.GetScene();
    auto& holder = scene.Create("MenuCastle", &parent);
    auto& menuCastle = holder.AddComponent<MenuCastle>();
    menuCastle.AttachToUtilEvents = followSelection;
    // The designs place the castle's front on the battle's ground line; the picture is lowered so
    // that the gate's ground line falls on the holder's origin.
    auto& picture = scene.Create("CastleParent", &holder);
    picture.SetLocalPosition({0, -CastleGroundY, 0});
    menuCastle.CastleParent = &picture;
    menuCastle.CastleWall = &Sprite(picture, "CastleWall", "Castle_01_Wall-01", {0, CastleGroundY, 0.3f});
    menuCastle.CastleArch = &Sprite(picture, "CastleArch", "Castle_01_Arch-01", {0, CastleGroundY, 0.25f});
    menuCastle.CastleGate =
        &Sprite(picture, "CastleGate", "Castle_01_Gate-01-Closed", {0, CastleGroundY, 0.35f});
    for (int row = 0; row <= 4; ++row) {
        auto& layer = scene.Create("TowerLayer" + std::to_string(row), &picture);
        layer.SetLocalPosition({0, 0, static_cast<float>(row)});
        menuCastle.TowerLayers[row] = &layer;
    }
    for (int i = 0; i < 10; ++i) {
        auto& tower = Sprite(*menuCastle.TowerLayers[1], "Tower", "Castle_01_Tower-01", {0, 0, 0});
        menuCastle.Towers[i] = &tower;
        auto& flagHolder = scene.Create("FlagHolder", &tower.Object());
        auto& flag = scene.Create("Flag", &flagHolder);
        flag.SetLocalPosition({0, 0, -0.01f});
        flag.AddComponent<engine::SpriteRenderer>("Castle_01_Flag_00");
        menuCastle.Flags[i] = &flag.AddComponent<engine::SpriteAnimator>();
    }
    const char* sparkle = "Castle_TowerRebuild";
    menuCastle.Castle0_PS = scenery::Effect(picture, "Castle0_PS", sparkle, 0, CastleGroundY + 160, -2)
                                .GetComponent<engine::ParticleSystem>();
    menuCastle.Castle1_PS = scenery::Effect(picture, "Castle1_PS", sparkle, 0, CastleGroundY + 120, -2)
                                .GetComponent<engine::ParticleSystem>();
    menuCastle.Castle2_PS = scenery::Effect(picture, "Castle2_PS", sparkle, 0, CastleGroundY + 200, -2)
                                .GetComponent<engine::ParticleSystem>();
    return menuCastle;
}

}  // namespace scenes
