// A missile and a fireball flying down a winding tunnel past enemies and going off, drawn with
// the built art at three moments to /tmp/vellmoor_missiles_1.png, _2 and _3. It also proves that
// every sprite and effect the items name is in the build.

#include <deque>
#include <string>
#include <vector>

#include "battle/items/missile_script.h"
#include "engine/particles.h"
#include "engine/render.h"
#include "engine/sprite_renderer.h"
#include "scenes/builders.h"
#include "scenes/item_templates.h"
#include "unit/battle/picture_display.h"
#include "unit/battle/tower_fixture.h"

namespace {

using namespace tower_test;
using Utils::MissileType;

/// The fireball's sparks as the level's pool would hand them out.
struct Sparks : engine::Component, PooledEffect {
    void Play() override { Object().GetComponent<engine::ParticleSystem>()->Play(); }
};

engine::SceneObject& BuildSparks(engine::SceneObject& parent) {
    engine::SceneObject& object = parent.GetScene().Create("Sparks", &parent);
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.PlayOnEnable = false;
    particles.UseEffect("Missile_FireballSpark");
    object.AddComponent<Sparks>();
    object.SetActive(false);
    return object;
}

class MissilePicture : public battle_pictures::PictureTest<TowerTest> {
  protected:
    MissilePicture() : PictureTest("missiles") {}
};

TEST_F(MissilePicture, MissileAndFireballInFlightAndGoingOff) {
    scenes::MakeCamera(scene);
    battle.SetLocalPosition({0, 300, 0});
    engine::SceneObject& effects = scene.Create("Effects", &battle);
    // The pool is made again with the sparks' template, as the level's builder would give it.
    pool->Template_Missile_FireballSpark = BuildSparks;
    pool->MineParentActiveTransformParent = &battle;
    pool->Awake();

    // A five-by-six patch of ground with the tunnel dug through it: down, east, down, west, down.
    struct Cell {
        int x, y;
        const char* shape;  // of the dug sides, or null for plain earth
    };
    const std::vector<Cell> tunnel = {{2, 0, "S"},  {2, 1, "NS"}, {2, 2, "NE"}, {3, 2, "EW"}, {4, 2, "SW"},
                                      {4, 3, "NS"}, {4, 4, "NW"}, {3, 4, "EW"}, {2, 4, "SE"}, {2, 5, "N"}};
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 5; ++x) {
            std::string sprite = "Dirt_Dirt-L";
            for (const Cell& c : tunnel) {
                if (c.x == x && c.y == y) sprite = std::string("Dirt_Tunnel-") + c.shape + "-L";
            }
            engine::SceneObject& tile = scene.Create("Tile", &battle);
            tile.SetLocalPosition({(x - 2) * 100.0f, y * -100.0f, 5});
            tile.AddComponent<engine::SpriteRenderer>(sprite);
        }
    }
    State().Path.clear();
    std::deque<FakeTile> path;
    for (const Cell& c : tunnel) {
        FakeTile& tile = path.emplace_back(glm::vec3((c.x - 2) * 100.0f, c.y * -100.0f, 0));
        State().Path.push_back(&tile);
    }
    const glm::vec2 enemyAt[] = {{0, -110}, {100, -200}, {200, -330}, {140, -400}, {0, -500}};
    for (glm::vec2 at : enemyAt) {
        FakeEnemy& enemy = Enemy(at.x, at.y, 5, 1e6);
        enemy.Object().AddComponent<engine::SpriteRenderer>("Enemies_Normal-1");
        enemy.Object().SetLocalPosition({at.x, at.y, -0.1f});
    }
    world.FlushCreated();

    auto launch = [&](MissileType type) {
        Mox::MissileScript& item = scenes::BuildMissileTemplate(battle);
        world.FlushCreated();
        item.Activate(type, battle, {0, 0, 0}, &effects);
    };
    auto capture = [&](const std::string& path) {
        engine::Image image;
        ASSERT_TRUE(Capture(image));
        EXPECT_TRUE(engine::WritePng(image, path));
    };
    // The fireball goes first and burns its way down; the missile follows and goes off at the
    // first enemy in its way.
    launch(MissileType::Fireball);
    Run(20);
    launch(MissileType::Damage);
    Run(5);
    capture("/tmp/vellmoor_missiles_1.png");
    Run(10);
    capture("/tmp/vellmoor_missiles_2.png");
    Run(14);
    capture("/tmp/vellmoor_missiles_3.png");
    EXPECT_EQ(NewlyMissing(), 0) << "an item names a sprite or effect the build lacks";
}

}  // namespace
