// The heads-up display: what the resource bar shows for the level's state, how the bar drops in,
// and how the two banners sweep, wait for each other and freeze with the game.

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "battle/hud/action_shield.h"
#include "battle/hud/action_text_script.h"
#include "battle/hud/game_ui_script.h"
#include "engine/fonts.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "platform/ttf_fonts.h"
#include "unit/battle/battle_fixture.h"
#include "unit/battle/picture_display.h"

namespace battle_test {
namespace {

using Mox::ActionShield;
using State = Mox::ActionShield::ActionState;

// Each test opens a level through the base fixture and reads the HUD back through these accessors.
// They return references into the current game, so after another Open they must be called again
// rather than kept.
class HudTest : public BattleTest {
  protected:
    Mox::GameUIScript& Ui() { return *game->GameUI; }
    ActionShield& Wave() { return *game->ActionShield_Wave; }
    ActionShield& Relic() { return *game->ActionShield_Relic; }
    // The plate carries the banner's text and the bars slide the opposite way, so the two x values
    // mirror each other: with the plate at 15 the bars are at -15.
    float PlateX(ActionShield& banner) { return banner.WaveTranform->LocalPosition().x; }
    float BarsX(ActionShield& banner) { return banner.BarsTransform->LocalPosition().x; }
    bool Shown(engine::SceneObject* object) { return object->ActiveSelf(); }
    /// Runs frames until the banner's state changes, and gives the seconds that took.
    float SecondsInState(ActionShield& banner) {
        // The starting state is taken before the first frame, and the loop stops on the first
        // frame of the next state, so callers can check positions at that boundary right away.
        // After 300 frames it gives up and returns 10 seconds, so a stuck banner fails the timing
        // check instead of hanging the run.
        const State state = banner.CurrentState;
        int frames = 0;
        while (banner.CurrentState == state && frames < 300) {
            Frames(1);
            ++frames;
        }
        return frames / 30.0f;
    }
};

TEST_F(HudTest, TheBarFitsTheSlotsTheLevelUses) {
    struct Case {
        const char* what;
        bool survival, mapAlreadyFound;
        float width;
        bool mapSlot, relicSlot;
    };
    // Each extra slot widens the bar by 51: 239 for two counts, 290 with the map, 341 with the
    // relic as well. The slots and the map icon are separate things: the plain campaign row has a
    // map slot but no map in it yet.
    const Case cases[] = {
        {"survival counts gold and crystal only", true, false, 239, false, false},
        {"a campaign level adds the map", false, false, 290, true, false},
        {"a map found before brings the relic", false, true, 341, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flags go in through Open's callback because the layout follows the state the level
        // starts with; setting them afterwards would leave the bar's width as it was.
        Open(1, [&](Mox::Common::GameState& level) {
            level.SurvivalMode = c.survival;
            level.MapAlreadyCollected = c.mapAlreadyFound;
        });
        EXPECT_EQ(Ui().Background->Size.x, c.width);
        // The right-hand piece has to sit exactly where the stretched middle ends, so its x equals
        // the width.
        EXPECT_EQ(Ui().Background_Right->LocalPosition().x, c.width);
        EXPECT_EQ(Shown(Ui().Background_Map), c.mapSlot);
        EXPECT_EQ(Shown(Ui().Background_Relic), c.relicSlot);
        EXPECT_EQ(Shown(Ui().Map), c.mapAlreadyFound);
    }
}

TEST_F(HudTest, LabelsShowWholeGoldCrystalAndAMapFoundThisAttempt) {
    Open(1);
    // The fraction is dropped, not rounded: 123.9 must read 123, so the bar never promises a coin
    // the player does not have yet.
    Level().SetGold(123.9);
    Level().SetCrystal(7);
    Level().MapCollected = true;
    game->UpdateLabels();
    EXPECT_EQ(Ui().GoldLabel->Text(), "123");
    EXPECT_EQ(Ui().CrystalLabel->Text(), "7");
    EXPECT_TRUE(Shown(Ui().Map));
    // The bar was laid out for the level's start and keeps its size and slots.
    EXPECT_EQ(Ui().Background->Size.x, 290);
    // A map found during this attempt fills its icon but brings no relic slot, unlike a map found
    // before the level opened.
    EXPECT_FALSE(Shown(Ui().Background_Relic));
}

TEST_F(HudTest, AChangedCountBeatsWarmForAGainRedForASpendAndSettles) {
    Open(1);
    auto& ui = Ui();
    struct Case {
        const char* what;
        int gold, crystal;  // the change
        engine::TextLabel* label;
        engine::SceneObject* icon;
        bool gain;
    };
    const Case cases[] = {
        {"gold paid for a kill", 20, 0, ui.GoldLabel, ui.GoldIcon, true},
        {"gold spent on a tower", -100, 0, ui.GoldLabel, ui.GoldIcon, false},
        {"crystal spent on a trap", 0, -50, ui.CrystalLabel, ui.CrystalIcon, false},
    };
    const glm::vec4 white{1, 1, 1, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both counts are written in each case, one of them with a change of zero, and the beat
        // starts from the difference UpdateLabels finds.
        Level().SetGold(Level().Gold() + c.gold);
        Level().SetCrystal(Level().Crystal() + c.crystal);
        game->UpdateLabels();
        // Three frames are 0.1 s, which lands inside the beat while both the tint and the enlarged
        // icon can be seen.
        Frames(3);
        EXPECT_GT(c.icon->LocalScale().x, Mox::GameUIScript::IconScale);
        const glm::vec4 tint = c.label->Color;
        EXPECT_NE(tint, white);
        // A spend flushes red; a gain of gold flushes the gold's own warm yellow.
        if (c.gain)
            EXPECT_GT(tint.g, tint.b + 0.2f);
        else
            EXPECT_GT(tint.r, tint.g + 0.2f);
        // By 18 frames, 0.6 s after the change, colour and scale must be back at their exact
        // resting values. This also keeps one case's beat from running into the next.
        Frames(15);
        EXPECT_EQ(c.label->Color, white);
        EXPECT_FLOAT_EQ(c.icon->LocalScale().x, Mox::GameUIScript::IconScale);
    }
    // The labels are refreshed for many reasons; one that changes no count gives no beat.
    Level().MapCollected = true;
    game->UpdateLabels();
    Frames(3);
    EXPECT_EQ(ui.GoldLabel->Color, white);
    EXPECT_FLOAT_EQ(ui.GoldIcon->LocalScale().x, Mox::GameUIScript::IconScale);
}

TEST_F(HudTest, TheLargestCountsStandClearOfTheNextIconInTheBar) {
    // The art's sizes and the real fonts.
    battle_pictures::PictureDisplay display;
    const std::string why = display.Open("hud");
    // A content failure is checked before the skip; the other way round, broken content would pass
    // as a skipped test.
    ASSERT_FALSE(display.ContentFailed()) << why;
    if (!why.empty()) GTEST_SKIP() << why;
    const char* root = std::getenv("VELLMOOR_CONTENT");
    std::string error;
    auto fonts = platform::TtfFonts::Open(std::string(root) + "/fonts", error);
    ASSERT_NE(fonts, nullptr) << error;
    // The font instance is shared by all labels and held as a plain pointer, so the earlier one is
    // kept to be put back before these fonts are destroyed.
    engine::Fonts* before = engine::Fonts::Instance();
    engine::Fonts::SetInstance(fonts.get());
    // In the bar's own units: where a count's digits end, and where a picture begins.
    auto textEnd = [](engine::TextLabel& label) {
        glm::vec2 lo, hi;
        label.Bounds(lo, hi);
        return label.Object().LocalPosition().x + hi.x;
    };
    auto pictureStart = [](const engine::SceneObject& object) {
        const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
        // The position is taken as the picture's centre, so half its scaled width is subtracted: a
        // sprite 100 wide at scale 0.5 and x 200 begins at 175.
        return object.LocalPosition().x - sprite->NaturalSize().x * object.LocalScale().x / 2;
    };
    constexpr float Gap = 6;
    // What stands to the right of the crystal count depends on the mode: the map slot in a
    // campaign level, the end of the bar itself in survival.
    for (bool survival : {false, true}) {
        SCOPED_TRACE(survival ? "survival" : "campaign");
        Open(1, [&](Mox::Common::GameState& level) { level.SurvivalMode = survival; });
        engine::SceneObject& bar = *Ui().ResourcesBackground;
        Level().SetGold(Mox::Common::GameState::MaximumGold);
        Level().SetCrystal(Mox::Common::GameState::MaximumCrystal);
        game->UpdateLabels();
        EXPECT_LE(textEnd(*Ui().GoldLabel) + Gap, pictureStart(*bar.Find("CrystalIcon")));
        const float crystalEnd = textEnd(*Ui().CrystalLabel) + Gap;
        if (survival)
            EXPECT_LE(crystalEnd, Ui().Background->Size.x);
        else
            EXPECT_LE(crystalEnd, pictureStart(*Ui().Background_Map));
        // A label can shrink its text to fit, so the gaps above could be met by tiny digits. This
        // floor on the fitted size rules that out.
        for (engine::TextLabel* count : {Ui().GoldLabel, Ui().CrystalLabel})
            EXPECT_GE(count->LastFit().fontSize, 240) << count->Text() << " shrinks too far to read";
    }
    // The order matters: the shared pointer goes back first, then the fonts close, and SDL_ttf
    // shuts down last because open fonts must not outlive it. The checks since the swap are
    // EXPECTs, which do not return early, so this point is reached even when one fails.
    engine::Fonts::SetInstance(before);
    fonts.reset();
    TTF_Quit();
}

TEST_F(HudTest, RelicPiecesShowAsFoundAndTheWholeRelicAsOneIcon) {
    Open(1, [](Mox::Common::GameState& level) {
        level.MapAlreadyCollected = true;
        level.RelicMode = true;
    });
    ASSERT_EQ(Level().RelicCount, 2);  // the first level's shaft holds two pieces
    // One character per icon, in slot order, so "0100" means that the second piece alone is
    // showing.
    auto shown = [&] {
        std::string pieces;
        for (auto* piece : Ui().Relics)
            pieces += Shown(&piece->Object()) ? '1' : '0';
        return pieces;
    };
    EXPECT_EQ(Ui().Relics[1]->SpriteName(), "Interface_Status_Relic-2of2");
    EXPECT_EQ(shown(), "0000");
    // The sprite name is built from the slot and the level's count, so index 2 with a count of 3
    // gives 3of3. The count then returns to 2, so that two pieces complete the relic below.
    Level().RelicCount = 3;
    Ui().SetupRelicUI();
    EXPECT_EQ(Ui().Relics[2]->SpriteName(), "Interface_Status_Relic-3of3");
    Level().RelicCount = 2;

    // The second piece is found first, to show that each piece lights its own slot rather than the
    // next free one.
    Level().Relic2 = true;
    game->UpdateLabels();
    EXPECT_EQ(shown(), "0100");

    // With both pieces held the separate icons give way to the first slot, which changes its
    // sprite to the whole relic.
    Level().Relic1 = true;
    game->UpdateLabels();
    EXPECT_EQ(shown(), "1000");
    EXPECT_EQ(Ui().Relics[0]->SpriteName(), "Interface_Status_Relic_Active");
}

TEST_F(HudTest, TheBarWaitsAboveAndDropsInOverASecond) {
    Open(1);
    auto y = [&] { return Ui().ResourcesBackground->LocalPosition().y; };
    EXPECT_EQ(y(), 250);
    game->ShowResourceBar();
    Frames(15);
    EXPECT_GT(y(), 0);
    EXPECT_LT(y(), 250);
    // 15 and 16 frames make 31, one more than the 30 of a full second, so the drop has finished
    // and y is exactly 0.
    Frames(16);
    EXPECT_EQ(y(), 0);
    EXPECT_FALSE(Ui().animating);
}

TEST_F(HudTest, ButtonsShowPauseAndSpeedMode) {
    Open(1);
    EXPECT_EQ(Ui().GameMenu_SpeedButton->SpriteName(), "Interface_Button_FF");
    Level().speedMode = true;
    Level().Paused = true;
    game->UpdateSpeedButtonSprite();
    game->UpdatePauseButtonSprite();
    EXPECT_EQ(Ui().GameMenu_SpeedButton->SpriteName(), "Interface_Button_FF_Active");
    EXPECT_EQ(Ui().GameMenu_PauseButton->SpriteName(), "Interface_Button_Pause_Active");
    Level().Paused = false;
    game->UpdatePauseButtonSprite();
    EXPECT_EQ(Ui().GameMenu_PauseButton->SpriteName(), "Interface_Button_Pause");
}

TEST_F(HudTest, WaveBannersNameTheWave) {
    Open(1);
    struct Case {
        int levelNumber, wave, waveCount;
        bool finalWave;
        const char* term;
        Mox::ActionShield::TermValues values;
    };
    // A final wave takes its own term and no numbers, even though 6 of 6 is known. The last row,
    // with level number -1 and a wave count of 0, names the wave without a total.
    const Case cases[] = {
        {1, 2, 5, false, "Label/WaveXofY", {{"[X]", "2"}, {"[Y]", "5"}}},
        {1, 6, 6, true, "Label/Wave_Final", {}},
        {-1, 12, 0, false, "Label/Wave", {{"[X]", "12"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        Level().LevelDefinition.LevelNumber = c.levelNumber;
        game->QueueWaveBanner(c.wave, c.waveCount, c.finalWave);
        Wave().Play(false);
        EXPECT_EQ(Wave().WaveText->Term(), c.term);
        EXPECT_EQ(Wave().QueuedValues(), c.values);
    }
}

TEST_F(HudTest, ABannerSweepsInDriftsAndLeavesInAboutTwoSeconds) {
    Open(1);
    Wave().SetupReadyForPlay("Label/Wave_Final", true);
    EXPECT_EQ(Wave().CurrentState, State::None);  // queued, not moving
    Wave().Play(true);
    EXPECT_EQ(Wave().WaveText->Term(), "Label/Wave_Final");
    EXPECT_EQ(parts.sounds, std::vector<std::string>{"WaveTextWhoosh"});
    EXPECT_EQ(PlateX(Wave()), -640);
    EXPECT_EQ(BarsX(Wave()), 640);

    // The sweep in covers 625 units in 0.6 s, the drift just 30 units in 1.13 s, and the exit
    // another 625 in 0.6 s: about 2.33 s in all.
    EXPECT_NEAR(SecondsInState(Wave()), 0.6f, 0.05f);
    EXPECT_EQ(Wave().CurrentState, State::Middle);
    EXPECT_NEAR(PlateX(Wave()), -15, 1);
    EXPECT_TRUE(Wave().Playing);

    EXPECT_NEAR(SecondsInState(Wave()), 1.13f, 0.05f);
    EXPECT_EQ(Wave().CurrentState, State::End);
    // Playing ends when the exit begins, not when the banner is out of sight, which is why another
    // banner can come in while this one leaves.
    EXPECT_FALSE(Wave().Playing);
    EXPECT_NEAR(PlateX(Wave()), 15, 1);
    EXPECT_NEAR(BarsX(Wave()), -15, 1);

    EXPECT_NEAR(SecondsInState(Wave()), 0.6f, 0.05f);
    EXPECT_EQ(Wave().CurrentState, State::None);
    EXPECT_EQ(PlateX(Wave()), 640);
    // At rest off to the side it is hidden, so that a wide screen does not show its edge.
    EXPECT_FALSE(Shown(Wave().WaveTranform));
}

TEST_F(HudTest, PausingFreezesABannerWhereItIs) {
    Open(1);
    Wave().SetupReadyForPlay("Wave 1 of 5", false);
    Wave().Play(false);
    EXPECT_TRUE(parts.sounds.empty());
    Frames(5);
    const float x = PlateX(Wave());
    Level().Paused = true;
    // Two seconds of frames are far longer than the 0.6 s sweep in, so a banner that ignored the
    // pause would have left the Start state.
    Frames(60);
    EXPECT_EQ(PlateX(Wave()), x);
    EXPECT_EQ(Wave().CurrentState, State::Start);
    Level().Paused = false;
    Frames(1);
    EXPECT_GT(PlateX(Wave()), x);
}

TEST_F(HudTest, AQueuedBannerFollowsTheOtherOutWithoutAWhoosh) {
    Open(1);
    // A wave comes with a survival relic message: the wave plays first, the message waits.
    game->QueueWaveBanner(5, 0, false);
    game->QueueRelicBanner("Label/Relic_Health");
    game->PlayBanners();
    EXPECT_TRUE(Wave().Playing);
    EXPECT_TRUE(Relic().ReadyToPlay);
    EXPECT_EQ(Relic().CurrentState, State::None);

    while (Wave().CurrentState != State::End)
        Frames(1);
    // The message starts on the very frame the wave banner begins to leave, with no gap between
    // them.
    EXPECT_EQ(Relic().CurrentState, State::Start);
    EXPECT_EQ(Relic().WaveText->Term(), "Label/Relic_Health");
    EXPECT_EQ(std::count(parts.sounds.begin(), parts.sounds.end(), "WaveTextWhoosh"), 1);

    // The next wave while the message still shows waits for it in turn.
    game->QueueWaveBanner(6, 0, false);
    game->PlayBanners();
    EXPECT_TRUE(Wave().ReadyToPlay);
    while (Relic().CurrentState != State::End)
        Frames(1);
    EXPECT_EQ(Wave().CurrentState, State::Start);

    // With nothing queued on the other side a banner just leaves.
    while (Wave().CurrentState != State::End)
        Frames(1);
    // The message's queued play was used up by its first showing. Its 0.6 s exit is also long
    // over, since the wave banner took about 1.7 s to reach its own End.
    EXPECT_EQ(Relic().CurrentState, State::None);
}

TEST_F(HudTest, TheSimpleBannerSweepsOnItsOwnClock) {
    Open(1);
    // The test builds this banner by hand in the game's own scene and wires its parts itself, so
    // the level's pause reaches it as well.
    engine::Scene& scene = game->Object().GetScene();
    auto& banner = scene.Create("ActionText").AddComponent<Mox::ActionTextScript>();
    banner.ActionLabel = &scene.Create("Label", &banner.Object());
    banner.ActionBars = &scene.Create("Bars", &banner.Object());
    banner.WaveText = &banner.ActionLabel->AddComponent<engine::TextLabel>();
    Frames(1);
    banner.Play("Label/Wave_Final", true);
    EXPECT_EQ(banner.WaveText->Term(), "Label/Wave_Final");
    auto x = [&] { return banner.ActionLabel->LocalPosition().x; };
    EXPECT_EQ(x(), -640);
    Frames(15);  // 0.5 s in: the middle starts
    EXPECT_EQ(banner.CurrentState, Mox::ActionTextScript::ActionState::Middle);
    Frames(15);  // half way through the steady drift
    EXPECT_NEAR(x(), 0, 3);
    EXPECT_NEAR(banner.ActionBars->LocalPosition().x, -x(), 0.01f);
    Level().Paused = true;
    Frames(30);
    EXPECT_NEAR(x(), 0, 3);
    Level().Paused = false;
    // The drift has 15 of its 30 frames left, so 32 frames finish it and leave 17 for the exit,
    // enough to reach None.
    Frames(32);
    EXPECT_EQ(banner.CurrentState, Mox::ActionTextScript::ActionState::None);
    EXPECT_GT(x(), 600);
}

TEST_F(HudTest, DiggingToTheFirstWaveAnnouncesIt) {
    Open(1);
    Dig("SSESS");
    EXPECT_EQ(Level().WaveNumber, 1);
    EXPECT_TRUE(Wave().Playing);
    EXPECT_EQ(Wave().WaveText->Term(), "Label/WaveXofY");
    // The values keep the order they were queued in, so index 1 is the [Y] total, after the wave's
    // own number.
    EXPECT_EQ(Wave().QueuedValues().at(1).second, std::to_string(Level().WaveCount));
}

}  // namespace
}  // namespace battle_test
