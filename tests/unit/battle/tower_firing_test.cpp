/*
 * Lets towers shoot at enemies too tough to die and reads the results frame by frame through
 * DidFire, the shots in flight and the turret's angle. The fixture's fixed seed makes the chance
 * effects repeat, and a frame is 0.05 game seconds, which is how the frame counts turn into times.
 */
#include <algorithm>

#include "battle/towers/projectile_script.h"
#include "core/player_save.h"
#include "unit/battle/tower_fixture.h"

namespace {

using namespace tower_test;

class TowerFiring : public TowerTest {};

TEST_F(TowerFiring, ElementUltimatesMarkSomeShots) {
    struct Case {
        TowerType type;
        int level, tree;
        // Names the field of the shot's data that the ultimate fills; null means the critical flag
        // is read instead.
        double ProjectileData::*effect;
        double value;  // 0: a critical bolt
    };
    const Case cases[] = {
        {TowerType::IceBolt, 1, 0, &ProjectileData::FreezeDuration, 2.5},
        {TowerType::Fire, 2, 1, &ProjectileData::IgniteDuration, 1 + 2 * 2},
        {TowerType::Rapid, 3, 1, &ProjectileData::IgniteDuration, 7 + 2 * 3},
        {TowerType::Lightning, 1, 2, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Utils::playerSave->TowerUpgrades[c.tree].Special2 = true;
        // The case's index times 400 sets the towers at 0, 400, 800 and 1200, each with its own
        // enemy. Towers of earlier cases stay in play, so shots are also matched by their source
        // tower below.
        const float x = 400.0f * (&c - cases);
        TowerScript& tower = Tower(c.type, x, 0);
        if (c.level > 1) tower.Upgrade(c.type, c.level);
        Enemy(x, -60, 5, 1e9);
        int volleys = 0, marked = 0;
        for (int frame = 0; frame < 3000 && volleys < 60; ++frame) {
            Run(1);
            if (!tower.DidFire()) continue;
            ++volleys;
            // Earlier shots have long since landed: what flies now left in this volley.
            for (engine::SceneObject* shot : ShotsInFlight()) {
                const ProjectileData& d = shot->GetComponent<Mox::ProjectileScript>()->Data;
                if (d.SourceTower != &tower) continue;
                const bool isMarked = c.effect != nullptr ? d.*c.effect > 0 : d.Critical;
                if (!isMarked) continue;
                ++marked;
                if (c.effect != nullptr) {
                    EXPECT_DOUBLE_EQ(d.*c.effect, c.value);
                }
            }
        }
        EXPECT_EQ(volleys, 60);
        // The effect comes by chance: it must show up, yet on fewer than 30 shots over 60 volleys.
        EXPECT_GT(marked, 0);
        EXPECT_LT(marked, 30);
    }
}

TEST_F(TowerFiring, EarthUltimateSometimesFollowsAVolleyAtOnceButNeverTwiceRunning) {
    Utils::playerSave->TowerUpgrades[3].Special2 = true;
    TowerScript& tower = Tower(TowerType::Earth);
    Enemy(0, -60, 5, 1e9);
    std::vector<int> fired;
    for (int frame = 0; frame < 4000; ++frame) {
        Run(1);
        if (tower.DidFire()) fired.push_back(frame);
    }
    int quick = 0;
    for (std::size_t i = 1; i < fired.size(); ++i) {
        const int gap = fired[i] - fired[i - 1];
        // At 0.05 game seconds a frame, 0.2 is 4 frames and 3 is 60; one frame of slack is allowed
        // for rounding.
        EXPECT_TRUE(gap == 4 || gap == 5 || gap >= 59) << gap;  // 0.2 or 3 game seconds
        if (gap > 5) continue;
        ++quick;
        if (i >= 2) {
            EXPECT_GT(fired[i - 1] - fired[i - 2], 5) << "two quick volleys running";
        }
    }
    EXPECT_GT(quick, 0);
}

TEST_F(TowerFiring, IdleTurretSweepsAboutItsAimAfterTheLastVolley) {
    TowerScript& tower = Tower(TowerType::IceBolt);  // idle aim 270 before the first wave
    Run(1);
    EXPECT_NEAR(tower.TurretAngle(), 270, 1);  // a new tower starts mid-sweep
    // Starting at opposite ends lets the first reading replace both. The sweep then spans 12
    // degrees to each side of 270.
    float low = 360, high = 0;
    for (int frame = 0; frame < 200; ++frame) {  // 10 game seconds: two and a half legs
        Run(1);
        low = std::min(low, tower.TurretAngle());
        high = std::max(high, tower.TurretAngle());
    }
    EXPECT_NEAR(low, 258, 0.5f);
    EXPECT_NEAR(high, 282, 0.5f);

    FakeEnemy& east = Enemy(100, 0);
    Run(30);
    ASSERT_FLOAT_EQ(tower.TurretAngle(), 0);
    while (!tower.DidFire())
        Run(1);
    // An inactive enemy is no longer a target, so the volley just seen is the last and the wait
    // counts from it.
    east.active = false;
    Run(99);  // the turret holds still for 5 game seconds after its last volley
    EXPECT_FLOAT_EQ(tower.TurretAngle(), 0);
    Run(40);  // then turns back at 30 degrees a game second
    // Turning back from 0 passes through 360 downwards: nearly 2 game seconds at 30 degrees bring
    // it to about 300.
    EXPECT_GT(tower.TurretAngle(), 270);
    EXPECT_LT(tower.TurretAngle(), 360 - 30);
}

}  // namespace
