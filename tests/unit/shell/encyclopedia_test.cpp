/*
 * Checks the help window: which cards a player knows, what they show, how they open and close, and
 * whether their pictures and words fit. The fixture builds the whole menu under one root object.
 * Tests set flags in the global save, open a category by its button's name, run frames while the
 * cards grow, and then read the cards. The last tests load the real pictures or texts, since sizes
 * and line breaks cannot be judged without them.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <glm/common.hpp>

#include "core/player_save.h"
#include "core/utils_state.h"
#include "engine/button.h"
#include "engine/localization.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/sprites.h"
#include "engine/text_label.h"
#include "scenes/shared_screens.h"
#include "shell/screens/help_card_details.h"
#include "shell/screens/help_card_script.h"
#include "shell/screens/help_menu.h"
#include "unit/game_text.h"
#include "unit/shell/shell_fixture.h"
#include "unit/sprite_cover.h"

namespace {

using namespace shell_test;
namespace Utils = Mox::Common::Utils;
using Card = Mox::HelpCardScript;

struct EncyclopediaTest : ShellTest {
    void SetUp() override {
        ShellTest::SetUp();
        // The new objects are taken in and given a frame before the window is shown.
        world.FlushCreated();
        Step();
        help.Show(false);
    }
    // Presses the category's button by its object name, then runs a frame so that the list is up
    // when the caller reads it. A name that matches no button changes nothing.
    void Open(const char* category) {
        for (auto* button : help.Buttons)
            if (button->Object().Name() == category) help.HandleButtonPressedEvent(*button);
        Step();
    }
    // Gives the keys of the titles and not the words shown, so the checks hold in any language.
    static std::vector<std::string> Titles(const Mox::HelpMenu::CardList& cards) {
        std::vector<std::string> titles;
        for (auto* card : cards)
            titles.push_back(card->CardTitle->Term());
        return titles;
    }
    static std::string Cost(const Card& card) { return card.ResourceValue()->Value->Text(); }

    // Members are set up in the order they are declared, so the root must stay above the menu
    // built on it.
    engine::SceneObject& root = scene.Create("root");
    Mox::HelpMenu& help = scenes::BuildHelpMenu(root);
};

TEST_F(EncyclopediaTest, ANewPlayerKnowsTheFirstTowersEnemyResourcesAndItems) {
    const auto& lists = {&help.TowerHelpCards, &help.ResourceHelpCards, &help.SupportHelpCards,
                         &help.TrapHelpCards,  &help.EnemyHelpCards,    &help.ItemHelpCards};
    std::size_t cards = 0;
    for (auto* list : lists)
        cards += list->size();
    // Counted before any category is opened: the cards of all six lists are there from the start.
    EXPECT_EQ(cards, 69u);

    Open("Help_Towers");
    auto towers = Titles(help.TowerHelpCards);
    EXPECT_EQ(towers[0], "Tower/IceBolt_Name");
    EXPECT_EQ(towers[3], "Tower/Fire_Name");
    // A tower not yet unlocked keeps its place in the list and only loses its name, so the indices
    // stay the same as the player advances.
    for (int unknown : {1, 2, 4, 11})
        EXPECT_EQ(towers[unknown], "Label/Unknown");
    EXPECT_EQ(help.TowerHelpCards[1]->CardIcon->Color, glm::vec4(0.3f, 0.3f, 0.3f, 0.3f));

    Open("Help_Enemies");
    auto enemies = Titles(help.EnemyHelpCards);
    EXPECT_NE(enemies[0], "Label/Unknown");
    for (std::size_t i = 1; i < enemies.size(); ++i)
        EXPECT_EQ(enemies[i], "Label/Unknown") << i;
    // An unknown enemy hides its picture altogether, where an unknown tower's is only dimmed.
    EXPECT_FALSE(help.EnemyHelpCards[1]->CardIcon->Object().ActiveSelf());

    Open("Help_Items");
    std::vector<std::string> costs;
    for (auto* card : help.ItemHelpCards)
        costs.push_back(Cost(*card));
    EXPECT_EQ(costs, (std::vector<std::string>{"150", "250", "750", "600", "500"}));
}

TEST_F(EncyclopediaTest, TrapsShowWhatTheBattleChargesForThem) {
    auto& save = *Utils::playerSave;
    // The save is changed before Open, so that the cards are read against it.
    save.Unlocked_DamageMine = save.Unlocked_FreezeMine = true;
    // Only the damage trap is upgraded: it takes its second wording, while the freeze trap beside
    // it keeps the first.
    save.DamageTrapUpgrade = true;
    Open("Help_Traps");
    const Card& damage = *help.TrapHelpCards[0];
    const Card& freeze = *help.TrapHelpCards[1];
    EXPECT_EQ(Cost(damage), "30");
    EXPECT_EQ(damage.GeneralDetails()->Description->Term(), "Trap/Damage_Desc2");
    EXPECT_EQ(Cost(freeze), "40");
    EXPECT_EQ(freeze.GeneralDetails()->Description->Term(), "Trap/Freeze_Desc1");
    EXPECT_EQ(help.TrapHelpCards[2]->CardTitle->Term(), "Label/Unknown");
}

TEST_F(EncyclopediaTest, TappedCardsGrowOpenInTheirOwnTimeAndUnknownOnesStayShut) {
    Open("Help_Towers");
    Card& ice = *help.TowerHelpCards[0];
    Card& frost = *help.TowerHelpCards[1];
    help.SelectHelpCard(1, false);
    // Long enough for a known card to open fully, as the second run below shows, so a height still
    // at 130 means the tap was refused.
    Run(0.3);
    EXPECT_EQ(frost.Height, 130);

    help.SelectHelpCard(0, false);
    Step();
    // After one frame the card stands between its shut height of 130 and its open height of 310,
    // so it grows and does not jump.
    EXPECT_GT(ice.Height, 130);
    EXPECT_LT(ice.Height, 310);
    EXPECT_FALSE(ice.ExpandedArea->ActiveSelf()) << "the details wait until the card is open";
    Run(0.3);
    EXPECT_EQ(ice.Height, 310);
    EXPECT_TRUE(ice.ExpandedArea->ActiveSelf());
    // The cards below make room.
    EXPECT_EQ(frost.Object().LocalPosition().y, -310);

    // The back key works in steps: it first leaves the list and shuts its cards, then closes the
    // window, and once that has gone it reports that there was nothing to do.
    help.HandleBackButton();
    EXPECT_FALSE(ice.Selected);
    EXPECT_EQ(help.Current(), nullptr);
    EXPECT_TRUE(help.HandleBackButton()) << "from the categories the key closes the window";
    Run(0.5);
    EXPECT_FALSE(help.HandleBackButton());
}

TEST_F(EncyclopediaTest, ACardTappedAsTheListClosesIsNotLookedForInTheNextList) {
    // A card still unknown would ignore the tap, so the enemy is marked as seen first.
    Utils::playerSave->SeenDestroyer2 = true;
    Open("Help_Enemies");
    // The items list has only five cards, so a selection of 34 carried over into it would point
    // far past its end.
    help.SelectHelpCard(34, false);  // tapped, then the back key in the same frame
    help.HandleBackButton();
    Open("Help_Items");
    Run(0.3);
    // The last card lies exactly four shut cards down, so none above it has opened.
    EXPECT_EQ(help.ItemHelpCards[4]->Object().LocalPosition().y, -4 * help.ItemHelpCards[0]->Height);
}

TEST_F(EncyclopediaTest, TheNewEnemyCardStandsOpenOnItsOwn) {
    Card& card = scenes::BuildHelpCard(root);
    world.FlushCreated();
    Step();
    // The last argument makes the card stand alone: open at once with no growing, without arrow or
    // top border, and on a clear background.
    card.Setup(0, Utils::EnemyType::Weak, 1, true);
    EXPECT_EQ(card.Height, 265);
    EXPECT_TRUE(card.Selected);
    EXPECT_FALSE(card.Arrow->ActiveSelf());
    EXPECT_FALSE(card.TopBorder->ActiveSelf());
    EXPECT_EQ(card.Background->Color.a, 0);
    EXPECT_EQ(card.EnemyDetails()->Health->Text().empty(), false);

    // A kind and level without a flag leave the card as it was.
    card.Setup(0, Utils::EnemyType::Weak, 3, false);
    EXPECT_EQ(card.CardTitle->Term(), "Enemy/Weak1_Name");
}

// Each enemy's picture fills the card's frame, from the smallest slime to the bosses wider than a
// tile, and stays inside it.
TEST_F(EncyclopediaTest, EveryEnemyFillsThePictureFrame) {
    const char* content = std::getenv("VELLMOOR_CONTENT");
    ASSERT_NE(content, nullptr);
    // The real pictures are needed, because the covered area depends on their size.
    ASSERT_TRUE(engine::SpriteLibrary::Instance().Load(std::string(content) + "/atlas", "1x"));
    Card& card = scenes::BuildHelpCard(root);
    world.FlushCreated();
    Step();
    const test::Box frame = test::Covered(*card.IconDirtBackground);
    const float frameSide = frame.high.x - frame.low.x;
    for (int kind = static_cast<int>(Utils::EnemyType::Weak);
         kind <= static_cast<int>(Utils::EnemyType::Destroyer); ++kind) {
        if (kind == static_cast<int>(Utils::EnemyType::IceBolt)) continue;
        card.Setup(0, static_cast<Utils::EnemyType>(kind), 1, true);
        SCOPED_TRACE(card.CardIcon->SpriteName());
        ASSERT_TRUE(card.CardIcon->Object().ActiveSelf());
        const test::Box picture = test::Covered(*card.CardIcon);
        EXPECT_GE(picture.low.x, frame.low.x);
        EXPECT_LE(picture.high.x, frame.high.x);
        EXPECT_GE(picture.low.y, frame.low.y);
        EXPECT_LE(picture.high.y, frame.high.y);
        // The longer side is measured, so a flat or a narrow enemy passes as long as one side
        // reaches three quarters of the frame.
        const float side = std::max(picture.high.x - picture.low.x, picture.high.y - picture.low.y);
        EXPECT_GE(side, 0.75f * frameSide) << "lost in its frame";
    }
}

// Every find in the ground stands about as large in its frame as the others, the power orb too,
// whose picture is the small one drawn on a tile.
TEST_F(EncyclopediaTest, EveryResourceFillsThePictureFrameAlike) {
    const char* content = std::getenv("VELLMOOR_CONTENT");
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(engine::SpriteLibrary::Instance().Load(std::string(content) + "/atlas", "1x"));
    Open("Help_Resources");
    for (Card* card : help.ResourceHelpCards) {
        SCOPED_TRACE(card->CardIcon->SpriteName());
        // Each card is measured against its own frame, since here the pictures sit on different
        // cards.
        const test::Box frame = test::Covered(*card->IconDirtBackground);
        const test::Box picture = test::Covered(*card->CardIcon);
        const float side = std::max(picture.high.x - picture.low.x, picture.high.y - picture.low.y);
        EXPECT_GE(side, 0.7f * (frame.high.x - frame.low.x)) << "lost in its frame";
    }
}

// The words on an open card, each in the card's own units (x across its width, y down from its
// top): none is cut, shrunk past reading, missing a glyph, off the card or over another.
void ExpectCardReads(Card& card, const std::string& where) {
    struct Placed {
        glm::vec2 low, high;
        std::string who;
    };
    std::vector<Placed> placed;
    // Taken once for the card; each label's box goes through the world into the card's units, so
    // boxes from different parents can be compared.
    const auto toCard = card.Object().WorldTransform().Inverse();
    std::vector<engine::TextLabel*> labels;
    card.Object().GetComponentsInChildren(labels);
    for (engine::TextLabel* label : labels) {
        // Hidden and empty labels put no words on the card, so they can neither fail nor collide.
        if (!label->Object().ActiveInHierarchy() || label->Text().empty()) continue;
        const std::string who = where + " " + card.CardTitle->Text() + ": \"" + label->Text() + "\"";
        // This is the result of the last layout, so the caller must have run frames with the card
        // open. A label may shrink to 150, or not at all if it was designed smaller: 200 may
        // become 150 but not 149, and 120 must stay 120.
        const auto& fit = label->LastFit();
        EXPECT_FALSE(fit.overflows) << who << " does not fit its box";
        EXPECT_FALSE(fit.missingGlyph) << who;
        EXPECT_TRUE(fit.fontSize >= 150 || fit.fontSize >= label->FontSize)
            << who << " shrinks to " << fit.fontSize;
        glm::vec2 low, high;
        label->Bounds(low, high);
        const auto& toWorld = label->Object().WorldTransform();
        const glm::vec2 a = toCard.Apply(toWorld.Apply(low)), b = toCard.Apply(toWorld.Apply(high));
        // The corners are sorted again, because a transform may swap low and high.
        const Placed here{glm::min(a, b), glm::max(a, b), who};
        // The card is 500 wide around its middle and hangs down from 0, so an open card 310 high
        // reaches from 0 to -310.
        EXPECT_TRUE(here.low.x >= -250 && here.high.x <= 250 && here.high.y <= 0 &&
                    here.low.y >= -card.Height)
            << who << " runs off its card";
        // Two boxes collide only if they overlap both across and down; touching edges are allowed.
        // Each label is compared with those before it, so every pair is checked once.
        for (const Placed& other : placed)
            EXPECT_FALSE(here.low.x < other.high.x && other.low.x < here.high.x &&
                         here.low.y < other.high.y && other.low.y < here.high.y)
                << who << " runs into " << other.who;
        placed.push_back(here);
    }
}

// A player who has met every enemy and opened every tower, support and trap, first with no
// upgrade and then with all of them (the relic tree gives supports and traps their second wording,
// the element trees raise the towers' figures): every card of every list reads whole, open, in
// every language.
TEST_F(EncyclopediaTest, ATowersFireRateIsWrittenWithTheDecimalMarkOfTheLanguageItIsReadIn) {
    const test::GameText text(test::GameText::Folder());
    ASSERT_TRUE(text.Ready()) << text.Error();
    // The language is set before the list is opened, so that the figure is written in it, and the
    // list is left again so that the next call opens it afresh.
    auto rate = [&](const char* code) {
        EXPECT_TRUE(engine::Localization::SetLanguage(code)) << code;
        Open("Help_Towers");
        std::string figure = help.TowerHelpCards[0]->TowerDetails()->FireRate[0]->Text();
        help.HandleBackButton();
        return figure;
    };
    const std::string english = rate("en-us");
    // The mark must be there, because its position is used below to write into the string.
    ASSERT_NE(english.find('.'), std::string::npos) << english;
    // The expected text is made from the English one, so the test holds when the tower's figures
    // change: 1.5 would become 1,5.
    std::string comma = english;
    comma[english.find('.')] = ',';
    const std::pair<const char*, std::string> cases[] = {
        {"zh-cn", english}, {"de-de", comma}, {"ru-ru", comma}, {"fr-fr", comma}, {"tr-tr", comma}};
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(rate(code), expected) << code;
    // The language is global, so English is put back for the tests that follow.
    engine::Localization::SetLanguage("en-us");
}

TEST_F(EncyclopediaTest, EveryOpenCardOfASeasonedPlayerReadsInEveryLanguage) {
    const test::GameText text(test::GameText::Folder());
    ASSERT_TRUE(text.Ready()) << text.Error();
    auto& save = *Utils::playerSave;
    for (bool* flag : {&save.Unlocked_Frostbolt, &save.Unlocked_LongBolt, &save.Unlocked_Rapid,
                       &save.Unlocked_FireBomb, &save.Unlocked_Lightning, &save.Unlocked_Branching,
                       &save.Unlocked_Charging, &save.Unlocked_Earth, &save.Unlocked_Splash,
                       &save.Unlocked_Concussion, &save.Unlocked_RangeSupport, &save.Unlocked_XPSupport,
                       &save.Unlocked_DamageSupport, &save.Unlocked_GoldSupport, &save.Unlocked_DamageMine,
                       &save.Unlocked_FreezeMine, &save.Unlocked_StickyMine, &save.Unlocked_AcidMine})
        *flag = true;
    for (int kind = 1; kind <= static_cast<int>(Utils::EnemyType::Destroyer); ++kind)
        for (int level = 1; level <= 4; ++level)
            save.UpdateSeenEnemies(static_cast<Utils::EnemyType>(kind), level);
    // The pass without upgrades has to come first, because the loops below only add upgrades and
    // never take one back.
    for (const bool upgraded : {false, true}) {
        // The tree's length is not known here; the walk ends at the first index without a
        // definition. In the first pass it ends before it begins.
        for (int node = 0; upgraded && Mox::Common::PlayerSave::GetRelicUpgradeDefinitionByIndex(node);
             ++node)
            save.SetRelicUpgradeByIndex(node, true);
        for (auto& tree : save.TowerUpgrades)
            for (int node = 0; upgraded && node < 16; ++node)
                tree.SetByIndex(node, true);
        for (const std::string_view code : test::Catalogues) {
            ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
            for (const char* category : {"Help_Towers", "Help_Resources", "Help_Support", "Help_Traps",
                                         "Help_Enemies", "Help_Items"}) {
                Open(category);
                const auto& cards = *help.Current();
                // With true as the second argument the cards stay open side by side, which the
                // check on each one below needs.
                for (std::size_t i = 0; i < cards.size(); ++i)
                    help.SelectHelpCard(static_cast<int>(i), true);
                // Longer than the 0.3 seconds a card takes to open, so the details are showing and
                // laid out when they are measured.
                Run(0.4);
                for (Card* card : cards) {
                    ASSERT_TRUE(card->ExpandedArea->ActiveSelf());
                    ExpectCardReads(*card, std::string(code) + " " + category);
                }
                help.HandleBackButton();
            }
        }
    }
}

}  // namespace
