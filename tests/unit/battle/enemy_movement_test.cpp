/*
 * Walks enemies up dug tunnels and checks where they go, how long they take and how status effects
 * change their pace. The EnemyWalk tests step frames until an enemy escapes or nears the castle,
 * sampling its state on the way. The EnemyPace tests compare an affected enemy with an untouched
 * one, then follow two slows as they run out one after the other.
 */
#include <algorithm>

#include "engine/sprite_renderer.h"
#include "unit/battle/enemy_fixture.h"

namespace battle_test {
namespace {

using Mox::Common::EnemyEscapedEventArgs;

class EnemyWalk : public EnemyFixture {};

/// True when the point lies inside one of the tunnel's tiles.
bool InTunnel(const std::vector<Mox::Common::GroundTile*>& path, glm::vec3 at) {
    return std::any_of(path.begin(), path.end(), [at](const Mox::Common::GroundTile* tile) {
        const glm::vec3 centre = tile->Position();
        // Tiles are 100 apart, so 50 either way reaches the shared edge; the extra 0.01 allows for
        // rounding.
        return std::abs(at.x - centre.x) <= 50.01f && std::abs(at.y - centre.y) <= 50.01f;
    });
}

TEST_F(EnemyWalk, FollowsEveryLegThroughTheBendsAndEscapesIntoTheCastle) {
    // Down two rows, east, down, west twice and down again: bends both ways.
    Dig({{2, 0}, {2, 1}, {2, 2}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 4}});
    for (float lane : {-14.0f, 0.0f, 14.0f}) {
        EnemyScript& enemy = Spawn(E::Fast, 1, lane);
        int escapes = 0;
        int strength = 0;
        // The counters are captured by reference and last for one pass of the loop, so the walk
        // has to end within it.
        enemy.EnemyEscaped.connect([&](EnemyScript&, const EnemyEscapedEventArgs& e) {
            ++escapes;
            strength = e.EnemyStrength;
        });
        float highest = -1e9f;
        bool stayedInside = true;
        const bool escaped = RunUntil(
            [&] {
                // Comes before the sampling, so that a position read after the escape cannot count
                // as leaving the tunnel.
                if (!enemy.IsActive()) return true;
                stayedInside = stayedInside && InTunnel(State().Path, enemy.Position());
                highest = std::max(highest, enemy.Position().y);
                return false;
            },
            60);
        ASSERT_TRUE(escaped) << "lane " << lane;
        EXPECT_TRUE(stayedInside) << "lane " << lane;
        EXPECT_EQ(escapes, 1);
        EXPECT_EQ(strength, 1);
        // The last leg ends at the entry tile's centre, less the step that carries it inside.
        EXPECT_NEAR(highest, State().Path[0]->Position().y, 3.0f);
    }
}

TEST_F(EnemyWalk, TakesTheTimeItsSpeedGivesAlongTheLegs) {
    DigStraight(4);
    EnemyScript& enemy = Spawn(E::Weak, 1);
    // From the tunnel end's centre to the entry's centre: 400 units at 30 units a second,
    // game time running 1.5 times as fast as the frames.
    const double expected = 400 / (30 * 1.5);
    // 400 / 45 is about 8.9 seconds, so the enemy must still be walking at about 8.6 and be gone
    // by about 9.2. The second wait goes on from where the first stopped.
    EXPECT_FALSE(RunUntil([&] { return !enemy.IsActive(); }, expected - 0.3));
    EXPECT_TRUE(RunUntil([&] { return !enemy.IsActive(); }, 0.6));
}

TEST_F(EnemyWalk, FadesIntoACastleWithoutGatesOnly) {
    for (bool gate : {true, false}) {
        DigStraight(2);
        State().GateActive = gate;
        EnemyScript& enemy = Spawn(E::Normal, 1);
        enemy.Hit(Shot(1));  // wounded: its bar shows
        RunUntil(
            [&] {
                return enemy.Data->PathIndex == -1 && enemy.Position().y > State().Path[0]->Position().y - 10;
            },
            30);
        ASSERT_TRUE(enemy.IsActive());
        // One check serves both passes: with a gate the body must not fade at all, without one it
        // must have begun to.
        EXPECT_EQ(enemy.EnemySprite->Color.a < 1, !gate) << "gate " << gate;
        // The bar goes in with the body.
        EXPECT_EQ(enemy.HealthBarBackground->Color.a, enemy.EnemySprite->Color.a) << "gate " << gate;
        EXPECT_EQ(enemy.HealthBar->Color.a, enemy.EnemySprite->Color.a) << "gate " << gate;
    }
}

class EnemyPace : public EnemyFixture {
  protected:
    float PaceOf(const std::function<void(EnemyData&)>& setUp) {
        DigStraight(12);
        EnemyScript& plain = Spawn(E::Normal, 1);
        EnemyScript& affected = Spawn(E::Normal, 1);
        world.Frame(Frame30);  // first-frame steps
        setUp(*affected.Data);
        const float plainFrom = plain.Position().y, affectedFrom = affected.Position().y;
        world.Frame(Frame30);
        // Both enemies move in the same frame, so base speed and clock cancel out and the pace
        // factor remains: 0.6 units against 1 gives 0.6. The plain enemy must have moved, as its
        // step is the divisor.
        return (affected.Position().y - affectedFrom) / (plain.Position().y - plainFrom);
    }
};

TEST_F(EnemyPace, SlowsStickinessFreezeAndHurryCombineAsTheyShould) {
    struct Case {
        const char* name;
        std::function<void(EnemyData&)> setUp;
        float pace;
    };
    // The sticky row comes to 0.28, not the 0.35 * 0.6 = 0.21 of two full effects, so the slow
    // counts for less there.
    const Case cases[] = {
        {"slow", [](EnemyData& d) { d.SlowDown = 0.4, d.SlowDownDuration = 5; }, 0.6f},
        {"sticky and slow",
         [](EnemyData& d) { d.SlowDown = 0.4, d.SlowDownDuration = 5, d.StickyDuration = 5; }, 0.35f * 0.8f},
        {"strong slow wins",
         [](EnemyData& d) {
             // The weaker slow alone would give 0.7 and both multiplied 0.35; a pace of 0.5 shows
             // that it is left out altogether.
             d.SlowDown = 0.3, d.SlowDownDuration = 5;
             d.SlowDownStrong = 0.5, d.SlowDownDurationStrong = 5;
         },
         0.5f},
        {"frozen", [](EnemyData& d) { d.FreezeDuration = 5; }, 0},
        {"stunned", [](EnemyData& d) { d.StunDuration = 5; }, 0},
        {"hurried", [](EnemyData& d) { d.SpeedUpDuration = 5; }, 1.4f},
        {"ogre at a quarter", [](EnemyData& d) { d.Type = E::Ogre, d.Health = d.MaxHealth / 4; }, 1.75f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PaceOf(c.setUp), c.pace, 0.01f) << c.name;
}

TEST_F(EnemyPace, TheOrdinarySlowTakesOverWhenTheStrongOneEnds) {
    DigStraight(12);
    EnemyScript& enemy = Spawn(E::Normal, 1);
    ProjectileData pd = Shot(0);
    pd.SetSlowDown(0.3, 4);
    pd.SetSlowDownStrong(0.5, 1);
    enemy.Hit(pd);
    EXPECT_EQ(enemy.Data->SlowDownStrong, 0.5);
    Run(1.0);  // 1.5 s of game time: the strong slow is over
    EXPECT_EQ(enemy.Data->SlowDownStrong, 0);
    EXPECT_EQ(enemy.Data->SlowDown, 0.3);
    EXPECT_TRUE(enemy.SlowSprite->Object().ActiveSelf());
    // Brings game time to 4.5 seconds, past the 4 of the ordinary slow, which had 2.5 left at the
    // checks above.
    Run(2.0);
    EXPECT_EQ(enemy.Data->SlowDown, 0);
    EXPECT_FALSE(enemy.SlowSprite->Object().ActiveSelf());
}

}  // namespace
}  // namespace battle_test
