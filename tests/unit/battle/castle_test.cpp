/*
 * Checks how a castle's towers, ruins, smoke and gates follow the game state. A test calls
 * StartLevel with a castle index, then either writes TowersRemaining and calls
 * UpdateTowersRemaining, or lets CastleDefences::AbsorbEscape change the state for it. The state
 * alone moves nothing in the scene, so the direct write must come before the update call. Results
 * are read back from the scene objects, from the returned values and from the recorded hook calls.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "battle/backdrop/game_background_script.h"
#include "battle/castle/castle_defences.h"
#include "battle/castle/castle_hooks.h"
#include "battle/castle/castle_script.h"
#include "core/game_state.h"
#include "core/player_save.h"
#include "core/utils_state.h"
#include "engine/particles.h"
#include "engine/sprite_renderer.h"
#include "engine/sprites.h"
#include "unit/battle/scenery_fixture.h"

namespace {

using scenery_test::SceneryTest;
namespace Utils = Mox::Common::Utils;

// Records hook calls instead of acting on them. It takes effect only where a test assigns it to
// the castle's Hooks or passes it to AbsorbEscape, and its lists and counters keep growing through
// a test, so later checks are running totals.
struct RecordingHooks : CastleHooks {
    void PlayGameSound(std::string_view sound) override { sounds.emplace_back(sound); }
    void ShowGoldText(engine::SceneObject&, glm::vec3, int amount) override { goldTexts.push_back(amount); }
    void LaunchDamageMissile() override { ++missiles; }
    void ShowFrost() override { ++frosts; }
    std::vector<std::string> sounds;
    std::vector<int> goldTexts;
    int missiles = 0;
    int frosts = 0;
};

// The helpers look at active scene objects rather than at the counters in the game state, so a
// count that changed without the scene following it is caught.
class CastleTest : public SceneryTest {
  protected:
    // Indices come out in ascending order, so a comparison with {0, 1, 2} also proves that the
    // towers were lost from the highest index down. Ten slots must exist for every castle, even
    // one that shows seven.
    std::vector<int> Standing() const {
        std::vector<int> standing;
        for (int i = 0; i < 10; ++i)
            if (made.castle->Towers[i]->Object().ActiveSelf()) standing.push_back(i);
        return standing;
    }
    // A slot may hold no effect at all, hence the null check. An active effect whose particles
    // have died out does not count as smoking.
    std::vector<int> Smoking() const {
        std::vector<int> smoking;
        const auto& smoke = made.background->TowerSmokeEffects;
        for (int i = 0; i < std::ssize(smoke); ++i)
            if (smoke[i] != nullptr && smoke[i]->Object().ActiveSelf() && smoke[i]->IsAlive())
                smoking.push_back(i);
        return smoking;
    }
    std::vector<int> Ruined() const {
        std::vector<int> ruined;
        for (int i = 0; i < 10; ++i)
            if (made.background->Ruins[i]->Object().ActiveSelf()) ruined.push_back(i);
        return ruined;
    }
    // Looks at direct children of the tower layers only; each name match adds one. Effects that
    // have been removed drop out of the count.
    int Count(const char* name) const {
        int count = 0;
        for (auto* layer : made.background->TowerLayers)
            if (layer != nullptr)
                for (auto* child : layer->Children())
                    count += child->Name() == name;
        return count;
    }
    RecordingHooks hooks;
};

TEST_F(CastleTest, EachCastleShowsItsTowersAndHidesTheRest) {
    const struct {
        int castle;
        int towers;
        const char* gate;
    } cases[] = {{0, 10, "Castle_01_Gate-01-Closed"},
                 {1, 8, "Castle_02_Gate-01-Closed"},
                 {2, 7, "Castle_03_Gate-01-Portcullis"},
                 {3, 7, "Castle_04_Gate-01-Portcullis"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.castle);
        StartLevel(1, c.castle);
        EXPECT_EQ(Utils::gameState->TowersRemainingMax, c.towers);
        EXPECT_EQ(std::ssize(Standing()), c.towers);
        EXPECT_EQ(made.castle->Gate->SpriteName(), c.gate);
        EXPECT_TRUE(Smoking().empty());
        EXPECT_EQ(Count("TowerExplosion") + Count("TowerRebuild"), 0);  // the first showing is quiet
    }
}

TEST_F(CastleTest, LostTowersExplodeFromTheTopAndSmokeWhereTheRuinsAllowIt) {
    Utils::playerSave->RecycleTowers = true;
    StartLevel(1, 0);
    made.castle->Hooks = &hooks;
    Utils::gameState->TowersRemaining = 7;
    // Ten towers drop to seven, so three fall at 150 gold each: the call returns the sum, 450,
    // while the hook gets one text per tower.
    EXPECT_EQ(made.castle->UpdateTowersRemaining(true), 450);
    EXPECT_EQ(Standing(), (std::vector{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Count("TowerExplosion"), 3);
    EXPECT_EQ(hooks.goldTexts, (std::vector{150, 150, 150}));
    EXPECT_EQ(Smoking(), (std::vector{7, 8}));  // tower number 10 needs more than 7 left

    Utils::gameState->TowersRemaining = -3;  // a strong enemy through the last towers
    made.castle->UpdateTowersRemaining(true);
    // The update writes the clamped value back, so later code reading the state never meets the
    // -3.
    EXPECT_EQ(Utils::gameState->TowersRemaining, 0);
    EXPECT_TRUE(Standing().empty());
    // Seven more towers fell, yet only the lowest four slots smoke, and the earlier smoke at 7 and
    // 8 has gone.
    EXPECT_EQ(Smoking(), (std::vector{0, 1, 2, 3}));
}

// A fallen tower's blast stands over its top, and part of it bursts within the height the tower
// is drawn to (or just over its tip), so that a squat one (the royal keep) is seen to go up in
// its own fire and not in the sky above it.
TEST_F(CastleTest, EveryFallenTowerBurstsWithinItsOwnHeight) {
    const char* content = std::getenv("VELLMOOR_CONTENT");
    // The test fails rather than skips without the content folder, because the heights below come
    // from the real sprites' sizes and pivots.
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(engine::SpriteLibrary::Instance().Load(std::string(content) + "/atlas", "1x"));
    for (int castle = 0; castle < 4; ++castle) {
        StartLevel(1, castle);
        Utils::gameState->TowersRemaining = 0;
        made.castle->UpdateTowersRemaining(true);
        // Stops at this castle's own tower count: the slots beyond it never stood, so no blast is
        // to be expected there.
        for (int i = 0; i < Utils::gameState->TowersRemainingMax; ++i) {
            const auto& tower = *made.castle->Towers[i];
            SCOPED_TRACE(tower.SpriteName());
            const engine::Sprite* drawn = tower.GetSprite();
            ASSERT_NE(drawn, nullptr);
            const glm::vec3 at = tower.Object().LocalPosition();
            // The pivot is measured down from the sprite's top edge. With at.y 100, pivot 30 and
            // height 80, the top is 130 and the base 50.
            const float top = at.y + drawn->pivot.y;
            const float base = top - drawn->size.y;
            const engine::SceneObject* blast = nullptr;
            // The blast is a sibling of its tower, not a child, and is matched by an exactly equal
            // x.
            for (const engine::SceneObject* child : tower.Object().Parent()->Children())
                if (child->Name() == "TowerExplosion" && child->LocalPosition().x == at.x) blast = child;
            ASSERT_NE(blast, nullptr);
            const auto* fx = blast->GetComponentInChildren<engine::ParticleSystem>(true);
            ASSERT_NE(fx, nullptr);
            // The main system and each extra layer start at their own height above the blast
            // object; one of them inside the tower's span is enough.
            std::vector<float> starts{blast->LocalPosition().y + fx->Settings.offset.y};
            for (const engine::ParticleSettings& layer : fx->Layers)
                starts.push_back(blast->LocalPosition().y + layer.offset.y);
            EXPECT_TRUE(std::any_of(starts.begin(), starts.end(),
                                    [&](float y) { return y >= base && y <= top + 20; }))
                << "drawn from " << base << " to " << top << ", the blast from " << starts.front();
        }
    }
}

TEST_F(CastleTest, AFallenTowerLeavesItsOwnRuinWhereItStoodUntilRepaired) {
    for (int castle : {0, 2}) {
        SCOPED_TRACE(castle);
        StartLevel(1, castle);
        EXPECT_TRUE(Ruined().empty());
        Utils::gameState->TowersRemaining = 4;
        made.castle->UpdateTowersRemaining(true);
        const int max = Utils::gameState->TowersRemainingMax;
        std::vector<int> fallen;
        // For castle 2, with seven towers and four left, this gives 4, 5, 6; a ruin shown at 7 to
        // 9 would fail the comparison.
        for (int i = 4; i < max; ++i)
            fallen.push_back(i);
        EXPECT_EQ(Ruined(), fallen) << "no ruins for towers this castle does not have";
        const auto& tower = *made.castle->Towers[5];
        const auto& ruin = *made.background->Ruins[5];
        EXPECT_EQ(ruin.Object().Parent(), tower.Object().Parent());
        EXPECT_EQ(ruin.Object().LocalPosition().x, tower.Object().LocalPosition().x);
        std::string expected = tower.SpriteName();
        // The 5 is the length of "Tower". A sprite name without that word would make replace
        // throw.
        expected.replace(expected.find("Tower"), 5, "Ruin");
        EXPECT_EQ(ruin.SpriteName(), expected);
        Utils::gameState->TowersRemaining = 6;
        made.castle->UpdateTowersRemaining(true);
        // Going from four to six towers clears ruins 4 and 5, so the first one left is 6.
        EXPECT_EQ(Ruined().front(), 6) << "a repaired tower clears its ruin";
    }
}

TEST_F(CastleTest, RepairedTowersFadeInOverASecondAndStopSmoking) {
    StartLevel(1, 0);
    Utils::gameState->TowersRemaining = 2;
    EXPECT_EQ(made.castle->UpdateTowersRemaining(true), 0);  // no recycling relic: no gold back
    EXPECT_EQ(Smoking(), (std::vector{2, 3, 4, 5}));
    Utils::gameState->TowersRemaining = 5;
    made.castle->UpdateTowersRemaining(true);
    EXPECT_EQ(Standing(), (std::vector{0, 1, 2, 3, 4}));
    EXPECT_EQ(Count("TowerRebuild"), 3);
    // A rebuilt tower is active at once but fully transparent, which is why Standing already lists
    // it.
    EXPECT_FLOAT_EQ(made.castle->Towers[3]->Color.a, 0);
    // Half the one-second fade takes 15 frames, so a frame is about a thirtieth of a second; the
    // 16 after it run just past the end.
    Frames(15);
    EXPECT_NEAR(made.castle->Towers[3]->Color.a, 0.5f, 0.05f);
    Frames(16);
    EXPECT_FLOAT_EQ(made.castle->Towers[3]->Color.a, 1);
    EXPECT_TRUE(made.castle->RebuildingTowers.empty());
    Frames(40);
    EXPECT_EQ(Count("TowerRebuild"), 0);  // each effect goes after 2 s
    Frames(20);                           // the last puffs over the rebuilt towers clear
    EXPECT_EQ(Smoking(), (std::vector{5, 6, 7}));
}

TEST_F(CastleTest, GatesFallPortcullisThenDoorAndOnlyThenTowers) {
    StartLevel(1, 2);
    made.castle->Hooks = &hooks;
    auto& state = *Utils::gameState;
    // The sequence below relies on both gates being up at the start.
    ASSERT_TRUE(state.GateActive && state.Gate2Active);
    auto first = CastleDefences::AbsorbEscape(state, 4, made.castle, &hooks);
    EXPECT_TRUE(first.outerGateBroken);
    EXPECT_EQ(made.castle->Gate->SpriteName(), "Castle_03_Gate-01-Closed");
    auto second = CastleDefences::AbsorbEscape(state, 4, made.castle, &hooks);
    EXPECT_TRUE(second.mainGateBroken);
    EXPECT_EQ(made.castle->Gate->SpriteName(), "Castle_03_Gate-01-Open");
    EXPECT_EQ(hooks.missiles, 2);  // the fortress fires at every gate it loses
    // Each gate took a whole escape of strength 4, with nothing carried over to the towers.
    EXPECT_EQ(state.TowersRemaining, 7);
    auto third = CastleDefences::AbsorbEscape(state, 4, made.castle, &hooks);
    EXPECT_EQ(third.towersLost, 4);
    EXPECT_EQ(state.TowersRemaining, 3);
    EXPECT_EQ(hooks.missiles, 2);
    third = CastleDefences::AbsorbEscape(state, 4, made.castle, &hooks);
    // The strength is 4 but three towers are left, so the loss is reported as 3 and not as 4.
    EXPECT_EQ(third.towersLost, 3);
    EXPECT_TRUE(third.castleFell);
}

TEST_F(CastleTest, TheIcePalaceFreezesEveryoneAndLeavesFogBehindItsMainGate) {
    StartLevel(1, 3);
    auto& state = *Utils::gameState;
    // Placed far down the shaft to show that the freeze reaches well beyond the gate.
    auto& far = Enemy({0, -2000});
    CastleDefences::AbsorbEscape(state, 1, made.castle, &hooks);
    EXPECT_EQ(far.frozen, 15);
    EXPECT_EQ(hooks.frosts, 1);
    EXPECT_EQ(made.castle->Gate->SpriteName(), "Castle_04_Gate-01-Closed");
    EXPECT_EQ(made.castle->Gate->Object().Find("SlowFog"), nullptr);
    CastleDefences::AbsorbEscape(state, 1, made.castle, &hooks);
    EXPECT_EQ(made.castle->Gate->SpriteName(), "Castle_04_Gate-01-Open");
    auto* fog = made.castle->Gate->Object().Find("SlowFog");
    ASSERT_NE(fog, nullptr);
    // A long run, to show that the fog does not burn out like a one-shot effect.
    Frames(300);
    EXPECT_TRUE(fog->GetComponent<engine::ParticleSystem>()->IsAlive());
}

TEST_F(CastleTest, TheDwarvenHoldBlastsTheTunnelMouthAfterEveryEscapeItSurvives) {
    StartLevel(1, 1);
    auto& state = *Utils::gameState;
    // The two enemies stand 140 and 160 below height 142, on either side of the blast's reach: the
    // first is hit, the second is not.
    auto& near = Enemy({0, 142 - 140});
    auto& far = Enemy({0, 142 - 160});
    CastleDefences::AbsorbEscape(state, 1, made.castle, &hooks);  // into the gate
    EXPECT_FALSE(state.GateActive);
    EXPECT_EQ(near.damage, 300);
    EXPECT_EQ(near.stunned, 5);
    EXPECT_EQ(far.damage, 0);
    // This castle's single gate is already gone, so all seven points go to towers and the
    // surviving hold blasts again, taking the near enemy from 300 to 600.
    CastleDefences::AbsorbEscape(state, 7, made.castle, &hooks);  // 8 towers, 1 left
    EXPECT_EQ(near.damage, 600);
    auto last = CastleDefences::AbsorbEscape(state, 1, made.castle, &hooks);
    EXPECT_TRUE(last.castleFell);
    EXPECT_EQ(near.damage, 600);  // the hold has fallen: no blast
}

}  // namespace
