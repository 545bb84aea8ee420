#include <cmath>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "battle/items/missile_script.h"
#include "battle/items/movement_script.h"
#include "core/achievements.h"
#include "core/player_data.h"
#include "core/utils_camera_shake.h"
#include "scenes/item_templates.h"
#include "unit/battle/tower_fixture.h"

namespace {

using namespace tower_test;
using Mox::MissileScript;
using Utils::MissileType;

/// One blast as the camera shake reports it: where and on which frame.
struct Blast {
    glm::vec2 at;
    int frame;
};

class Missiles : public TowerTest {
  protected:
    void SetUp() override {
        TowerTest::SetUp();
        shake = Utils::ShakeCamera.connect([this](float multiplier) {
            EXPECT_EQ(multiplier, 2);
            const glm::vec3 at = effects.Children().back()->Position();
            blasts.push_back({{at.x, at.y}, frame});
        });
        Run(1);  // an item sets off with one frame's travel at once, as long as the last frame
    }
    void TearDown() override {
        shake.disconnect();
        TowerTest::TearDown();
    }

    /// The tunnel through the tiles given as (column, row); the entry tile [2,0] comes first.
    void Dig(std::vector<glm::ivec2> cells) {
        State().Path.clear();
        for (glm::ivec2 cell : cells) {
            FakeTile& tile = tiles.emplace_back(glm::vec3((cell.x - 2) * 100.0f, cell.y * -100.0f, 0));
            tile.X = cell.x;
            tile.Y = cell.y;
            State().Path.push_back(&tile);
        }
    }
    /// Down two tiles, east two, down one: two corners, ending heading south at (200, -300).
    void DigWindingTunnel() { Dig({{2, 0}, {2, 1}, {2, 2}, {3, 2}, {4, 2}, {4, 3}}); }

    MissileScript& Launch(MissileType type) {
        MissileScript& item = scenes::BuildMissileTemplate(battle);
        world.FlushCreated();
        item.Activate(type, battle, {0, 0, 0}, &effects);
        return item;
    }
    /// Frames until the item is gone, recording where it was after each; at most a limit.
    std::vector<glm::vec2> Fly(MissileScript& item, int limit = 200) {
        std::vector<glm::vec2> track;
        engine::Handle<engine::SceneObject> alive(&item.Object());
        while (alive && frame < limit) {
            ++frame;
            const glm::vec3 at = item.Object().LocalPosition();
            track.push_back({at.x, at.y});
            Run(1);
        }
        return track;
    }

    engine::SceneObject& effects = scene.Create("Effects", &battle);
    std::vector<Blast> blasts;
    sigc::connection shake;
    int frame = 0;
};

/// How far a point lies from the centre line of the winding tunnel.
float OffWindingTunnel(glm::vec2 p) {
    auto arc = [&](glm::vec2 pivot) { return std::abs(glm::distance(p, pivot) - 50); };
    if (p.y >= -150) return std::abs(p.x);                 // down the first column
    if (p.x <= 50 && p.y >= -200) return arc({50, -150});  // first corner
    if (p.x <= 150) return std::abs(p.y + 200);            // east along row 2
    if (p.y >= -250) return arc({150, -250});              // second corner
    return std::abs(p.x - 200);                            // down into the last tile
}

TEST_F(Missiles, FlyAlongTheTunnelAtTheirSpeedTimesTheGameSpeed) {
    // The winding tunnel is 50 + 100 + 78.54 + 100 + 78.54 + 50 = 457.08 units long.
    struct Case {
        MissileType type;
        bool speedMode;
        int framesToEnd;  // at 30 frames a second, after the step of the launch
    };
    const Case cases[] = {
        {MissileType::Fireball, false, 36},  // 250 x 1.5 = 12.5 a frame
        {MissileType::Fireball, true, 15},   // 250 x 3.5 = 29.17 a frame
        {MissileType::Damage, false, 60},    // 150 x 1.5 = 7.5 a frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.speedMode);
        DigWindingTunnel();
        State().speedMode = c.speedMode;
        blasts.clear();
        frame = 0;
        MissileScript& item = Launch(c.type);
        const float step = (c.type == MissileType::Fireball ? 250 : 150) * State().SpeedModifier() / 30;
        const std::vector<glm::vec2> track = Fly(item);
        ASSERT_FALSE(blasts.empty());
        EXPECT_EQ(blasts.front().frame, c.framesToEnd);
        EXPECT_NEAR(blasts.front().at.x, 200, 0.01);  // the centre of the last tile
        EXPECT_NEAR(blasts.front().at.y, -300, 0.01);
        for (std::size_t i = 1; i < track.size(); ++i) {
            EXPECT_LT(OffWindingTunnel(track[i]), 0.01) << i;
            // Each frame up to the end covers the same length of tunnel; a chord across a corner
            // is a hair shorter.
            if (std::cmp_less(i, c.framesToEnd)) {
                EXPECT_NEAR(glm::distance(track[i], track[i - 1]), step, 0.02f * step) << i;
            }
        }
    }
}

TEST_F(Missiles, FaceTheirHeadingAndHoldStillWhilePaused) {
    DigWindingTunnel();
    MissileScript& item = Launch(MissileType::Fireball);
    EXPECT_NEAR(item.Object().LocalRotation(), 180, 0.01);  // south
    Run(18);                                                // 225 units: on row 2, heading east
    EXPECT_NEAR(item.Object().LocalPosition().y, -200, 0.01);
    EXPECT_NEAR(std::fmod(item.Object().LocalRotation(), 360), 270, 0.01);
    State().Paused = true;
    const glm::vec3 held = item.Object().LocalPosition();
    Run(10);
    EXPECT_EQ(item.Object().LocalPosition(), held);
}

TEST_F(Missiles, MissileThatMeetsNobodyGoesOffThriceAtTheTunnelEnd) {
    DigWindingTunnel();
    // Side by side with the last tile, out of the missile's way, at growing distances from the
    // blasts of radius 80, 70 and 60.
    FakeEnemy& at55 = Enemy(255, -300, 5, 1e6);
    FakeEnemy& at65 = Enemy(200, -365, 5, 1e6);
    FakeEnemy& at75 = Enemy(125, -300, 5, 1e6);
    FakeEnemy& at85 = Enemy(200, -385, 5, 1e6);
    Fly(Launch(MissileType::Damage));
    ASSERT_EQ(blasts.size(), 3u);
    for (const Blast& blast : blasts) {
        EXPECT_NEAR(blast.at.x, 200, 0.01);
        EXPECT_NEAR(blast.at.y, -300, 0.01);
    }
    EXPECT_EQ(blasts[1].frame, blasts[0].frame + 1);
    EXPECT_EQ(blasts[2].frame, blasts[0].frame + 2);
    EXPECT_EQ(at55.hits.size(), 3u);
    EXPECT_EQ(at55.stunned, 3);  // the last blast's stun
    EXPECT_EQ(at65.hits.size(), 2u);
    EXPECT_EQ(at65.stunned, 4);
    ASSERT_EQ(at75.hits.size(), 1u);
    EXPECT_EQ(at75.hits[0].Damage, 500);  // full damage anywhere within the radius
    EXPECT_EQ(at75.stunned, 5);
    EXPECT_TRUE(at85.hits.empty());
}

TEST_F(Missiles, MissileGoesOffAtTheFirstEnemyThen70And140FurtherOn) {
    DigWindingTunnel();
    FakeEnemy& first = Enemy(100, -200, 5, 1e6);  // on row 2, before the second corner
    Fly(Launch(MissileType::Damage));
    ASSERT_EQ(blasts.size(), 3u);
    const glm::vec2 p1 = blasts[0].at;
    EXPECT_NEAR(p1.y, -200, 0.01);
    EXPECT_LT(glm::distance(p1, glm::vec2(100, -200)), 30);
    EXPECT_EQ(first.hits.size(), 2u);  // the third goes off round the corner, out of its reach

    // The second blast is still on the straight, the third round the corner beyond it.
    EXPECT_NEAR(blasts[1].at.x, p1.x + 70, 0.01);
    EXPECT_NEAR(blasts[1].at.y, -200, 0.01);
    const float intoCorner = p1.x + 140 - 150;
    const float angle = (90 - intoCorner / 78.5398f * 90) * 3.14159265f / 180;
    EXPECT_NEAR(blasts[2].at.x, 150 + 50 * std::cos(angle), 0.02);
    EXPECT_NEAR(blasts[2].at.y, -250 + 50 * std::sin(angle), 0.02);
}

TEST_F(Missiles, FireballBurnsEachEnemyOnceAndSparesTheImmune) {
    DigWindingTunnel();
    FakeEnemy& tough = Enemy(0, -100, 5, 5000);
    FakeEnemy& weak = Enemy(100, -200, 5, 600);
    FakeEnemy& immune = Enemy(0, -140, 5, 5000);
    immune.data.FireballImmuneCounter = 2;
    MissileScript& fireball = Launch(MissileType::Fireball);
    Run(22);  // past all three, on row 2
    ASSERT_EQ(tough.hits.size(), 1u);
    EXPECT_EQ(tough.hits[0].Damage, 1000);
    EXPECT_EQ(tough.hits[0].Type, Utils::ProjectileType::ItemFireBall);
    EXPECT_EQ(tough.stunned, 7.5f);
    EXPECT_TRUE(immune.hits.empty());
    EXPECT_EQ(immune.stunned, 0);
    EXPECT_FALSE(weak.IsActive());
    EXPECT_EQ(fireball.killCount, 1);

    // The survivor runs ahead into the fireball's way again: it is not burnt a second time.
    tough.Object().SetLocalPosition({200, -260, 0});
    Fly(fireball);
    EXPECT_EQ(tough.hits.size(), 2u);  // the touch once, and the end blast
    EXPECT_EQ(tough.hits[1].Damage, 500);
    EXPECT_EQ(blasts.size(), 1u);
}

TEST_F(Missiles, ThirtyKillsByOneFireballEarnTheirAchievement) {
    DigWindingTunnel();
    for (int i = 0; i < 29; ++i)
        Enemy(0, -100, 5, 10);
    MissileScript& fireball = Launch(MissileType::Fireball);
    Run(8);
    EXPECT_EQ(fireball.killCount, 29);
    EXPECT_FALSE(Utils::playerData->HasAchievement(AchievementKey::FireballKills_30));
    Enemy(0, -140, 5, 10);
    Run(6);
    EXPECT_TRUE(Utils::playerData->HasAchievement(AchievementKey::FireballKills_30));
}

TEST_F(Missiles, EnemyThatDiesBeforeTheMissileArrivesDoesNotSetItOff) {
    DigWindingTunnel();
    FakeEnemy& doomed = Enemy(0, -100, 5, 1e6);
    MissileScript& missile = Launch(MissileType::Damage);
    Run(3);
    doomed.active = false;  // killed by a tower while the missile is on its way
    Run(20);
    EXPECT_TRUE(blasts.empty());

    // A fireball's burnt enemy whose object is destroyed leaves a harmless entry behind.
    FakeEnemy& burnt = Enemy(0, -80, 5, 1e6);
    MissileScript& fireball = Launch(MissileType::Fireball);
    Run(6);
    ASSERT_EQ(fireball.HitEnemies().size(), 1u);
    std::erase(State().ActiveEnemies, &burnt);
    world.Destroy(burnt.Object());
    Run(1);
    EXPECT_EQ(fireball.HitEnemies()[0].Get(), nullptr);
    Fly(missile);
    EXPECT_EQ(blasts.size(), 4u);  // the fireball's one at the end and the missile's three
}

TEST_F(Missiles, WithTheBossCavernOpenBothDrop335BelowTheLastTile) {
    // Down one tile and east one: the last tile is entered heading east.
    for (MissileType type : {MissileType::Fireball, MissileType::Damage}) {
        SCOPED_TRACE(static_cast<int>(type));
        Dig({{2, 0}, {2, 1}, {3, 1}});
        State().BossTileDug = true;
        blasts.clear();
        const std::vector<glm::vec2> track = Fly(Launch(type));
        ASSERT_EQ(blasts.size(), type == MissileType::Fireball ? 1u : 3u);
        for (const Blast& blast : blasts) {
            EXPECT_NEAR(blast.at.x, 100, 0.01);
            EXPECT_NEAR(blast.at.y, -435, 0.01);
        }
        // It turns down through the floor of the last tile and never doubles back up.
        for (std::size_t i = 1; i < track.size(); ++i)
            EXPECT_LE(track[i].y, track[i - 1].y + 1e-3f) << i;
    }
}

TEST_F(Missiles, WithNothingDugTheItemGoesOffAtTheEntry) {
    Dig({{2, 0}});
    Fly(Launch(MissileType::Damage));
    ASSERT_EQ(blasts.size(), 3u);
    EXPECT_NEAR(glm::length(blasts[2].at), 0, 0.01);
}

}  // namespace
