// The upgrade screen: the nodes' states, buying and undoing with the question for the nodes
// built on an undone one, the tap rule, the counters and scroll ranges, the layout of the five
// trees and the walk-through of a first purchase.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "core/level_data.h"
#include "core/player_save.h"
#include "core/tower_upgrades.h"
#include "core/utils_progress.h"
#include "core/utils_screen.h"
#include "core/utils_state.h"
#include "engine/screen.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "menus/upgrades/skill_button.h"
#include "menus/upgrades/skill_button_group.h"
#include "menus/upgrades/skill_button_line.h"
#include "menus/upgrades/upgrade_screen.h"
#include "menus/upgrades/upgrade_screen_tutorial.h"
#include "scenes/menu_screens.h"
#include "shell/widgets/menu_scroll.h"
#include "shell/widgets/popup_dialog.h"
#include "unit/game_text.h"
#include "unit/menus/menu_screens_fixture.h"

namespace {

using namespace menu_screens_test;
namespace Utils = Mox::Common::Utils;
using Mox::SkillButton;

constexpr int Ice = 0, Fire = 1, Relic = 4;

struct UpgradeMarkerTest : MenuScreensTest {};

TEST_F(UpgradeMarkerTest, IsRightEvenWhenAskedBeforeTheScreensFirstFrame) {
    // The star is granted before the screen is built, and no frame runs afterwards, only
    // FlushCreated. The answer therefore cannot lean on anything that the first frame would set
    // up.
    Utils::playerSave->AvailableStars = 1;
    auto& screen = scenes::BuildUpgradeScreen(*menu);
    world.FlushCreated();
    EXPECT_TRUE(screen.CanAffordUpgrades());
}

struct UpgradeTest : MenuScreensTest {
    void SetUp() override {
        MenuScreensTest::SetUp();
        screen = &scenes::BuildUpgradeScreen(*menu);
        Settle();
    }
    /// Opens the screen with the walk-through and the relic notes already seen.
    void Open(int stars, int relics = 0) {
        auto& save = Save();
        // Both flags must be set before Show, which would otherwise start the walk-through and
        // limit what a tap can do. The totals are set equal to the balances, as if nothing had
        // been spent, even when Own has already handed out nodes.
        save.CompletedUpgradeScreenTutorial = save.SeenRelicUpgrades = true;
        save.AvailableStars = save.TotalStars = stars;
        save.AvailableRelics = save.TotalRelics = relics;
        screen->Show();
        Run(0.5);
    }
    Mox::Common::PlayerSave& Save() { return *Utils::playerSave; }
    Mox::Common::TowerUpgrades& Tree(int page) { return Save().TowerUpgrades[page]; }
    void Own(int page, std::initializer_list<int> nodes) {
        // Writes straight into the save: no stars are spent. The tests call it before Open, so
        // that the screen is drawn with the nodes already owned; Locked notices a later change
        // without another Show.
        for (int node : nodes)
            Tree(page).SetByIndex(node, true);
    }
    SkillButton& Node(int page, int index) { return *screen->Groups[page]->SkillButtons[index]; }
    /// A tap on a node, and the time the panel takes to slide up.
    void TapNode(int page, int index) {
        Tap(Node(page, index).Object());
        Run(0.3);
    }
    std::vector<int> Marked() const {
        std::vector<int> marked;
        for (auto* node : screen->FlaggedForDeleteButtons)
            marked.push_back(node->SkillIndex());
        return marked;
    }
    bool Shown(engine::Button* button) const { return button->Object().ActiveInHierarchy(); }

    Mox::UpgradeScreen* screen = nullptr;
};

TEST_F(UpgradeTest, ANodesLookFollowsWhetherItIsOwnedOpenAffordableAndMarked) {
    Own(Ice, {0, 1});
    Open(2);
    struct Case {
        int node;
        const char* disc;
        glm::vec4 border;
        bool priced;
    };
    // Nodes 0 and 1 are owned and 2 stars are left. Node 2 builds on 0 and costs 2, so it gets the
    // coloured disc; node 3 builds on 1 but costs 3, so it is open yet grey; node 4 builds on 2,
    // which is not owned, so it is locked. Only the owned node loses its price and gets the
    // purchased border.
    const Case cases[] = {
        {0, "Upgrades_Ice_BG", SkillButton::colorPurchased, false},  // owned
        {3, "Upgrades_Grey_BG", SkillButton::colorNormal, true},     // open, 3 stars of 2
        {2, "Upgrades_Ice_BG", SkillButton::colorNormal, true},      // open, exactly affordable
        {4, "Upgrades_Grey_BG", SkillButton::colorNormal, true},     // locked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        SkillButton& node = Node(Ice, c.node);
        EXPECT_EQ(node.Background->SpriteName(), c.disc);
        EXPECT_EQ(node.Border->Color, c.border);
        EXPECT_EQ(node.CostLabel->Object().ActiveSelf(), c.priced);
        EXPECT_EQ(node.StarSprite->Object().ActiveSelf(), c.priced);
        EXPECT_FALSE(node.RelicSprite->Object().ActiveSelf());
        EXPECT_EQ(node.IconSprite->SpriteName().substr(0, 13), "Upgrades_Ice_");
    }
    EXPECT_EQ(Node(Ice, 3).StarSprite->SpriteName(), "Menu_Upgrade_Icon_Star_Grey");
    EXPECT_FALSE(Node(Ice, 0).AvailableToPurchase()) << "owned is never for sale";

    // Node 5 builds on 3 or 4: either opens it.
    EXPECT_TRUE(Node(Ice, 5).Locked());
    // With only 0 and 1 owned, neither of node 5's two supports is there. One of them is enough,
    // although node 4's own prerequisite is still missing.
    Own(Ice, {4});
    EXPECT_FALSE(Node(Ice, 5).Locked());
}

TEST_F(UpgradeTest, BuyingSpendsTheStarsOwnsTheNodeAndOpensTheNextOnes) {
    Open(3);
    EXPECT_TRUE(screen->CanAffordUpgrades());
    Tap("US_FireButton");
    TapNode(Fire, 0);
    ASSERT_EQ(screen->SelectedSkillButton, &Node(Fire, 0));
    EXPECT_EQ(screen->UpgradeTitle->Term(), "Upgrade/Fire_XPBonus1_Name");
    EXPECT_TRUE(Shown(screen->PurchaseSkillButton));
    Tap("US_PurchaseSkill");
    EXPECT_TRUE(Tree(Fire).GetByIndex(0));
    EXPECT_EQ(Save().AvailableStars, 2);
    EXPECT_EQ(screen->AvailableStarsLabel->Text(), "2");
    EXPECT_EQ(screen->SelectedSkillButton, nullptr);
    EXPECT_FALSE(Node(Fire, 1).Locked());
    ASSERT_NE(sessionSink.Find("Upgrade Actions"), nullptr);
    EXPECT_EQ(sessionSink.Find("Upgrade Actions")->parameters.at(0).second, "Fire - 00");

    // A locked node shows its buy button switched off, and is refused even when paid for.
    Save().AvailableStars = 10;
    TapNode(Fire, 3);
    EXPECT_TRUE(Shown(screen->PurchaseSkillButton));
    EXPECT_FALSE(screen->PurchaseSkillButton->Interactable);
    // Called directly to get past the switched-off button: HandlePurchase has to refuse a locked
    // node by itself. With 10 stars in hand, price cannot be the reason, so an unchanged balance
    // and an unowned node show that the lock stopped it.
    screen->HandlePurchase();
    EXPECT_EQ(Save().AvailableStars, 10);
    EXPECT_FALSE(Tree(Fire).GetByIndex(3));
}

TEST_F(UpgradeTest, AGreyedBuyButtonSaysWhatTheNodeStillLacks) {
    Own(Ice, {0});
    Save().SetRelicUpgradeByIndex(0, true);
    Open(0);
    struct Case {
        int page, node, stars, relics;
        const char* reason;  // nullptr: no reason shows
    };
    // The reasons have an order: a missing earlier node is named before a missing price, as the
    // row with node 3 and no stars shows. Relic nodes are paid for in relics, so 9 stars do not
    // help relic node 1, which costs 2 relics and finds 1.
    const Case cases[] = {
        {Ice, 1, 9, 0, nullptr},                    // open and paid for
        {Ice, 0, 9, 0, nullptr},                    // owned
        {Ice, 2, 1, 0, "Upgrade/NeedsStars"},       // open, 2 stars of 1
        {Ice, 3, 9, 0, "Upgrade/NeedsPrevious"},    // locked
        {Ice, 3, 0, 0, "Upgrade/NeedsPrevious"},    // locked and poor: the earlier node comes first
        {Relic, 1, 9, 1, "Upgrade/NeedsRelics"},    // open relic node, 1 relic of 2
        {Relic, 2, 0, 9, "Upgrade/NeedsPrevious"},  // locked relic node
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.node));
        Save().AvailableStars = c.stars;
        Save().AvailableRelics = c.relics;
        screen->SelectPage(c.page);
        TapNode(c.page, c.node);
        engine::TextLabel& label = *screen->BuyBlockedLabel;
        ASSERT_EQ(label.Object().ActiveInHierarchy(), c.reason != nullptr);
        if (c.reason) {
            EXPECT_EQ(label.Term(), c.reason);
            EXPECT_FALSE(screen->PurchaseSkillButton->Interactable);
        }
    }
    screen->DeselectSkillButton();
    EXPECT_FALSE(screen->BuyBlockedLabel->Object().ActiveInHierarchy());
}

TEST_F(UpgradeTest, UndoingANodeOthersBuildOnAsksFirstThenRefundsThemAll) {
    Own(Ice, {0, 1, 2, 3, 4, 5});
    Open(0);
    TapNode(Ice, 0);
    Tap("US_UndoSkill");
    Run(0.3);
    // The expected order goes depth first, with the tapped node last. From 0 it reaches 1 and then
    // 3; node 5 is passed over there because 4 still holds it up. Then come 2 and 4, and with both
    // supports marked 5 follows, and finally 0.
    EXPECT_EQ(Marked(), (std::vector<int>{1, 3, 2, 4, 5, 0}));
    EXPECT_EQ(screen->MultiUndoTitle->Text(), "Undo 6 upgrades, this one and those built on it?");
    EXPECT_EQ(Node(Ice, 5).Border->Color, SkillButton::colorDelete);
    EXPECT_TRUE(Tree(Ice).GetByIndex(0)) << "nothing is undone before the answer";

    Tap("US_MultiUndoNo");
    Run(0.3);
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(Node(Ice, 5).Border->Color, SkillButton::colorPurchased);
    EXPECT_TRUE(Shown(screen->UndoSkillButton)) << "back to the node's description";

    Tap("US_UndoSkill");
    Run(0.3);
    Tap("US_MultiUndoYes");
    EXPECT_EQ(Save().AvailableStars, 1 + 2 + 2 + 3 + 3 + 3);
    EXPECT_EQ(Tree(Ice).GetTotalPointsSpent(), 0);
    EXPECT_EQ(screen->SelectedSkillButton, nullptr);
}

TEST_F(UpgradeTest, ANodeWithAnotherOwnedPrerequisiteSurvivesAndALoneNodeGoesAtOnce) {
    Own(Ice, {0, 1, 2, 3, 4, 5});
    Open(0);
    TapNode(Ice, 3);
    Tap("US_UndoSkill");
    EXPECT_FALSE(Tree(Ice).GetByIndex(3));
    EXPECT_TRUE(Tree(Ice).GetByIndex(5)) << "node 4 still holds it up";
    EXPECT_EQ(Save().AvailableStars, 3);
    EXPECT_FALSE(screen->MultiUndoPanel->ActiveSelf());
}

TEST_F(UpgradeTest, LinesAreGoldOnlyBetweenTwoOwnedNodesAndRedBetweenTwoMarkedOnes) {
    Own(Ice, {0, 1, 2, 3});
    Open(0);
    auto colour = [&](int from, int to) {
        for (auto* line : screen->Groups[Ice]->SkillButtonLines)
            if (line->SkillButton1->SkillIndex() == from && line->SkillButton2->SkillIndex() == to)
                return line->LineSlicedSprite->Color;
        // ADD_FAILURE rather than an ASSERT, because a fatal assertion returns void and this
        // lambda returns a colour. The colour returned after it only satisfies the return type.
        ADD_FAILURE() << "no line " << from << "-" << to;
        return glm::vec4{};
    };
    EXPECT_EQ(colour(0, 1), SkillButton::colorPurchased);
    EXPECT_EQ(colour(2, 4), SkillButton::colorNormal);
    // Node 3 rests on 1 alone, so undoing 1 marks both and turns their line red. The question
    // stays unanswered, so the nodes are still owned while the colours are read. Node 4 was never
    // owned, which keeps the line from 2 plain.
    TapNode(Ice, 1);
    Tap("US_UndoSkill");  // marks 3 and 1
    EXPECT_EQ(colour(1, 3), SkillButton::colorDelete);
    EXPECT_EQ(colour(0, 1), SkillButton::colorPurchased) << "one marked end, both still owned";
}

TEST_F(UpgradeTest, ADragOrALongHoldIsNoTap) {
    Open(5);
    struct Case {
        const char* what;
        float travel;
        double hold;
        bool selects;
    };
    // The limits lie between the rows: a slip of 12 still counts and 24 does not, and a press of
    // 0.9 s is too long even without movement. Tabs follow the same rule as nodes.
    const Case cases[] = {
        {"a tap", 0, 0, true},
        {"a small slip", 12, 0, true},
        {"a drag", 24, 0, false},
        {"a long hold", 0, 0.9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row has to start with the ice page open and nothing selected. The row before may
        // have selected a node and then opened the fire tab, so changing page must also drop the
        // selection, or the drag row would find the old one.
        screen->SelectPage(Ice);
        Step();
        Tap(Node(Ice, 0).Object(), c.travel, c.hold);
        EXPECT_EQ(screen->SelectedSkillButton != nullptr, c.selects);
        Tap("US_FireButton", c.travel, c.hold);
        EXPECT_EQ(screen->selectedPage == Fire, c.selects);
    }
}

TEST_F(UpgradeTest, CountersMoveWithTheLengthOfTheBalances) {
    struct Case {
        int stars, relics;
        float parentX, childX;
    };
    // The longer of the two balances has two, three and one digits in turn, and the parent moves
    // to 15, 20 and 13. Ending on the shortest shows that positions are set outright: offsets
    // added to the previous row's would not come back to 13.
    const Case cases[] = {{5, 12, 15, -18}, {120, 0, 20, -18}, {5, 3, 13, -22}};
    for (const Case& c : cases) {
        Save().AvailableStars = c.stars;
        Save().AvailableRelics = c.relics;
        screen->UpdateCounters();
        const auto& label = screen->AvailableStarsLabel->Object();
        EXPECT_EQ(label.LocalPosition().x, c.childX) << c.stars;
        EXPECT_EQ(label.Parent()->LocalPosition().x, c.parentX) << c.stars;
    }
}

// The window is nearly as wide as the narrowest screen: its close button stays whole on it.
TEST_F(UpgradeTest, TheCloseButtonStaysOnTheNarrowestScreen) {
    Open(0);
    const glm::vec3 at = screen->CloseButton->Object().Position();
    const float reach = 32;
    const glm::vec2 left = camera->WorldToScreen({at.x - reach, at.y});
    const glm::vec2 right = camera->WorldToScreen({at.x + reach, at.y});
    EXPECT_GE(left.x, 0);
    EXPECT_LE(right.x, engine::Screen::Width());
    EXPECT_GT(right.x, engine::Screen::Width() - 10) << "still in the corner";
}

TEST_F(UpgradeTest, TheRelicPageScrollsFurtherOnceTheBonusLevelsOpen) {
    Open(0);
    Tap("US_RelicButton");
    // Only the span is compared, so the page may start anywhere. Opening the bonus levels has to
    // lengthen it by 120, from 425 to 545, and bring in nodes such as 24.
    EXPECT_EQ(screen->scrollScript->MaxYPosition - screen->scrollScript->MinYPosition, 425);
    EXPECT_FALSE(Node(Relic, 24).Object().ActiveInHierarchy());
    for (int level = 1; level <= 61; ++level)
        Save().LevelData[level].Unlocked = true;
    // Unlocking these levels also makes the relic reminders due, as the balances are 0. Marking
    // them as seen keeps a dialog from standing over the screen when the relic tab is tapped.
    Save().SeenRelicReminder1 = Save().SeenRelicReminder2 = Save().SeenRelicReminder3 = true;
    ASSERT_TRUE(Utils::BonusChapter1Unlocked());
    screen->Show();
    Run(0.5);
    Tap("US_RelicButton");
    EXPECT_EQ(screen->scrollScript->MaxYPosition - screen->scrollScript->MinYPosition, 545);
    EXPECT_TRUE(Node(Relic, 24).Object().ActiveInHierarchy());
}

// The trees read as trees: each node stands below those it builds on, no two nodes touch, and no
// line runs through a node that is not one of its ends.
// Every node's card in every language: its name on one line across the panel, its description
// whole and readable beside the action button.
TEST_F(UpgradeTest, EveryNodesCardReadsWholeInEveryLanguage) {
    const test::GameText text(test::GameText::Folder());
    ASSERT_TRUE(text.Ready()) << text.Error();
    Open(0);
    engine::TextLabel& title = *screen->UpgradeTitle;
    engine::TextLabel& words = *screen->UpgradeDescription;
    // Gives a label's box as left, bottom, right, top in its parent's space, so y and w below are
    // its lower and upper edge. Comparing two labels this way needs both under the same parent.
    auto span = [](engine::TextLabel& label) {
        glm::vec2 low, high;
        label.Bounds(low, high);
        const glm::vec3 at = label.Object().LocalPosition();
        return glm::vec4{at.x + low.x, at.y + low.y, at.x + high.x, at.y + high.y};
    };
    for (const std::string_view code : test::Catalogues) {
        ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
        // The buy and undo buttons take turns in one place: neither caption shrinks far below
        // the other's size.
        auto caption = [](engine::Button* button) -> engine::TextLabel& {
            return *button->Object().Find("Caption")->GetComponent<engine::TextLabel>();
        };
        engine::TextLabel& buy = caption(screen->PurchaseSkillButton);
        engine::TextLabel& undo = caption(screen->UndoSkillButton);
        const int small = std::min(buy.LastFit().fontSize, undo.LastFit().fontSize);
        const int large = std::max(buy.LastFit().fontSize, undo.LastFit().fontSize);
        // The ratio test in whole numbers: the smaller caption must have at least four fifths of
        // the larger one's size. For 160 against 200 it reads 1600 >= 1600 and passes; 159 would
        // fail.
        EXPECT_GE(small * 10, large * 8)
            << code << ": \"" << buy.Text() << "\" and \"" << undo.Text() << "\"";
        engine::TextLabel& reason = *screen->BuyBlockedLabel;
        for (const char* term : {"Upgrade/NeedsPrevious", "Upgrade/NeedsRelics", "Upgrade/NeedsStars"}) {
            reason.SetTerm(term);
            const auto& fit = reason.LastFit();
            const std::string who = std::string(code) + " " + term + " (" + reason.Text() + ")";
            EXPECT_NE(reason.Text(), term) << who << " has no translation";
            EXPECT_FALSE(fit.overflows) << who;
            EXPECT_FALSE(fit.missingGlyph) << who;
            EXPECT_GE(fit.fontSize, 150) << who << " shrinks too far to read";
        }
        for (int page = Ice; page <= Relic; ++page) {
            screen->SelectPage(page);
            for (SkillButton* node : screen->Groups[page]->SkillButtons) {
                // Selecting by hand and filling the card directly skips the tap and the slide, and
                // reaches nodes that are not on show now, such as relic node 24 while the bonus
                // levels are closed.
                screen->SelectedSkillButton = node;
                screen->ShowSkillDescription();
                for (engine::TextLabel* label : {&title, &words}) {
                    const auto& fit = label->LastFit();
                    const std::string who =
                        std::string(code) + " " + label->Term() + " (" + label->Text() + ")";
                    EXPECT_FALSE(fit.overflows) << who;
                    EXPECT_FALSE(fit.missingGlyph) << who;
                    EXPECT_GE(fit.fontSize, 150) << who << " shrinks too far to read";
                }
                const glm::vec4 name = span(title), body = span(words);
                EXPECT_LE(name.w - name.y, 40) << code << " " << title.Text() << " breaks onto a second line";
                EXPECT_LE(body.w, name.y) << code << " " << words.Text() << " runs into the name";
            }
        }
    }
}

TEST_F(UpgradeTest, EveryTreeIsLaidOutSoThatItsLinesReadAsATree) {
    for (int page = 0; page < Mox::UpgradeScreen::PageCount; ++page) {
        SCOPED_TRACE(page);
        auto& group = *screen->Groups[page];
        auto at = [](const SkillButton* node) {
            const glm::vec3 p = node->Object().LocalPosition();
            return glm::vec2{p.x, p.y};
        };
        constexpr float Radius = 38;  // the drawn disc, as the nodes are scaled
        for (auto* line : group.SkillButtonLines) {
            const glm::vec2 a = at(line->SkillButton1), b = at(line->SkillButton2);
            EXPECT_GT(a.y, b.y) << line->SkillButton2->SkillIndex() << " stands below what it builds on";
            for (auto* other : group.SkillButtons) {
                if (other == line->SkillButton1 || other == line->SkillButton2) continue;
                const glm::vec2 p = at(other), d = b - a;
                // Finds the point of the segment nearest to the other node, clamped so that nodes
                // beyond an end are measured from that end. With a = (0, 0), b = (0, -100) and p =
                // (50, -30), t is 3000 / 10000 = 0.3, the nearest point (0, -30) and the distance
                // 50, which clears the radius of 38.
                const float t = std::clamp(glm::dot(p - a, d) / glm::dot(d, d), 0.0f, 1.0f);
                EXPECT_GT(glm::length(a + t * d - p), Radius)
                    << "the line " << line->SkillButton1->SkillIndex() << "-"
                    << line->SkillButton2->SkillIndex() << " crosses node " << other->SkillIndex();
            }
        }
        for (auto* one : group.SkillButtons)
            for (auto* two : group.SkillButtons)
                if (one < two) {
                    EXPECT_GT(glm::length(at(one) - at(two)), 2 * Radius);
                }
        // Without the count, a tree that lacks nodes would pass the spacing checks all the more
        // easily.
        EXPECT_EQ(static_cast<int>(group.SkillButtons.size()),
                  Mox::SkillButtonGroup::NodeCount(group.SkillCategory));
    }
}

// The walk-through, and where its bands fall: over the fire tab, the fire tree's first node and
// the buy button, each in turn.
struct UpgradeTutorialTest : UpgradeTest {
    Mox::UpgradeScreenTutorial& Tutorial() { return *screen->tutorial; }
    // Hides the inherited Step() that the drag test calls, so in these tests Step() reads the
    // number of the walk-through's step; 0 means that none is open.
    int Step() const { return screen->tutorial->CurrentTutorialScreen; }
    /// Whether the open band holds the whole object, measured in the screen's own units.
    bool BandHolds(const engine::SceneObject& object, float halfHeight) {
        // The two edges are offsets from the band's centre. With the centre at 0 and edges at 50
        // and -50, an object at 10 with half height 38 reaches from -28 to 48 and is held; at 20
        // its top would be at 58 and stick out.
        const float centre = Tutorial().BlockingParent->Position().y;
        const float top = centre + Tutorial().BlockingTop->LocalPosition().y;
        const float bottom = centre + Tutorial().BlockingBottom->LocalPosition().y;
        const float y = object.Position().y;
        return y + halfHeight <= top && y - halfHeight >= bottom;
    }
    void Start(int stars) {
        // Unlike Open, this leaves CompletedUpgradeScreenTutorial alone, so Show begins the
        // walk-through.
        Save().AvailableStars = Save().TotalStars = stars;
        screen->Show();
        Run(0.5);
    }
};

TEST_F(UpgradeTutorialTest, WalksThroughAFirstPurchaseWithItsBandsOnTheTabTheNodeAndTheButton) {
    Start(3);
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(screen->scrollScript->IsLocked());
    Tap("US_TutorialOK");
    Run(0.5);
    EXPECT_EQ(Step(), 2);
    EXPECT_TRUE(BandHolds(Named("US_FireButton"), 38));

    Tap("US_RelicButton");  // a step stands, so no relic note
    // Tabs still work in step 2, but the relic tab does not move it on. The relic flag must stay
    // false, so that the note the player did not get now can still come later.
    EXPECT_EQ(screen->selectedPage, Relic);
    EXPECT_FALSE(Save().SeenRelicUpgrades);
    EXPECT_EQ(Step(), 2);
    Tap("US_FireButton");
    EXPECT_EQ(Step(), 3);
    EXPECT_TRUE(BandHolds(Node(Fire, 0).Object(), 36));

    screen->HandleSkillButton(Node(Fire, 1));  // only the first node answers now
    EXPECT_EQ(screen->SelectedSkillButton, nullptr);
    TapNode(Fire, 0);
    EXPECT_EQ(Step(), 4);
    EXPECT_TRUE(BandHolds(screen->PurchaseSkillButton->Object(), 36));
    // The whole card of the node is in the light: the band's edge does not cut through its title.
    Run(1);
    EXPECT_TRUE(BandHolds(screen->UpgradeTitle->Object(), 20));
    EXPECT_TRUE(BandHolds(screen->PurchaseSkillButton->Object(), 36));

    Tap("US_PurchaseSkill");
    EXPECT_EQ(Step(), 5);
    EXPECT_TRUE(Save().CompletedUpgradeScreenTutorial);
    EXPECT_FALSE(screen->scrollScript->IsLocked());
    // Read from the stored text, not from the save in memory, and before the closing dialog is
    // answered. With nothing stored, value_or lets the search fail the check instead of throwing.
    EXPECT_NE(store.GetString("PlayerSave").value_or("").find("<CompletedUpgradeScreenTutorial>true"),
              std::string::npos)
        << "saved at once";
    Run(0.5);
    Tap("US_TutorialOK");
    EXPECT_EQ(Step(), 0);
}

TEST_F(UpgradeTutorialTest, TheBackKeyHalfwayTakesTheWalkThroughAwayWithTheScreen) {
    Start(3);
    Tap("US_TutorialOK");
    Run(0.5);
    ASSERT_EQ(Step(), 2);
    // The screen is left in step 2, so leaving must itself take down the message and release the
    // scroll lock, which a purchase would otherwise have done.
    EXPECT_TRUE(screen->HandleBackButton());
    Run(0.5);
    EXPECT_FALSE(Tutorial().Object().ActiveSelf()) << "its message would cover the menu with nothing to tap";
    EXPECT_FALSE(screen->scrollScript->IsLocked());
    screen->Show();
    EXPECT_EQ(Step(), 1) << "unfinished, it starts again";
}

TEST_F(UpgradeTutorialTest, ClosingHalfwayStartsTheWalkThroughAgainAndRelicNotesComeOnce) {
    Start(3);
    Tap("US_TutorialOK");
    screen->Hide(false);
    screen->Show();
    EXPECT_EQ(Step(), 1);
    EXPECT_FALSE(Save().CompletedUpgradeScreenTutorial);

    // Without stars and relics, the reminder of the relic tree comes at levels 6, 11 and 16.
    Save().AvailableStars = 0;
    Save().LevelData[6].Unlocked = true;
    // The walk-through is still unfinished here, yet with no stars to spend Show puts up the
    // reminder and not step 1.
    screen->Show();
    EXPECT_TRUE(Save().SeenRelicReminder1);
    EXPECT_EQ(Tutorial().dialogTitle->Term(), "Upgrade/Tutorial_RelicTip_Title");
    // Cleared so that the relic tab still owes its own note. The next Show stays silent, since the
    // reminder for level 6 has been given and this test unlocks no later level.
    Save().SeenRelicUpgrades = false;
    screen->Show();
    Run(0.5);
    EXPECT_FALSE(Tutorial().Object().ActiveSelf()) << "no reminder due";
    Tap("US_RelicButton");
    EXPECT_EQ(Tutorial().dialogTitle->Term(), "Upgrade/Tutorial_Relic_Title");
    EXPECT_TRUE(Save().SeenRelicUpgrades);
}

// The note that asks for the buy button stands clear of the panel that holds the button, whatever
// the fire tree's first node says in each language and however tall that makes the panel.
TEST_F(UpgradeTutorialTest, TheBuyNoteStandsAboveThePanelInEveryLanguage) {
    const test::GameText text(test::GameText::Folder());
    ASSERT_TRUE(text.Ready()) << text.Error();
    const engine::SceneObject& box = *Tutorial().TutorialMessage->Find("Box");
    const engine::SceneObject& face = *screen->background->Find("Face");
    const float boxHalf = box.GetComponent<engine::SpriteRenderer>()->Size.y / 2;
    const float faceHalf = face.GetComponent<engine::SpriteRenderer>()->Size.y / 2;
    for (const std::string_view code : test::Catalogues) {
        ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
        Save().CompletedUpgradeScreenTutorial = false;
        Start(3);
        Tap("US_TutorialOK");
        Run(0.5);
        Tap("US_FireButton");
        TapNode(Fire, 0);
        ASSERT_EQ(Step(), 4) << code;
        // Step 4 begins with the tap, but the panel and the note may still be moving; their
        // positions are compared only after this second.
        Run(1);
        const float gap = (box.Position().y - boxHalf) - (face.Position().y + faceHalf);
        EXPECT_GE(gap, 0) << code << ": the note covers the panel's top";
        screen->Hide(false);
        Run(0.5);
    }
}

// The dialog is cut to its words: each of its texts must still fit, at a readable size, in every
// language, with neither an empty band under the title nor the words running into the button.
TEST_F(UpgradeTutorialTest, EachDialogTextFitsTheWindowInEveryLanguage) {
    const test::GameText text(test::GameText::Folder());
    ASSERT_TRUE(text.Ready()) << text.Error();
    Start(3);  // the welcome open: each text in turn takes its place
    engine::TextLabel& words = *Tutorial().dialogText;
    engine::SceneObject& window = *words.Object().Parent();
    const engine::SceneObject& button = Tutorial().TutorialDialogOKButton->Object();
    auto gaps = [&] {
        // The window takes its height from the words, so frames must run after a change of term
        // before anything is measured.
        Run(0.1);
        glm::vec2 low, high;
        words.Bounds(low, high);
        const float y = words.Object().LocalPosition().y;
        const float top = window.GetComponent<engine::SpriteRenderer>()->Size.y / 2;
        const float buttonTop = button.LocalPosition().y + 40;
        // First the space from the window's top edge to the words, then from the words to the
        // button, whose half height of 40 was added to its centre. In a window 300 high with words
        // from 90 down to -60 and the button at -130, the gaps are 150 - 90 = 60 and -60 - (-90) =
        // 30, both within the limits below.
        return glm::vec2{top - (y + high.y), y + low.y - buttonTop};
    };
    for (const std::string_view code : test::Catalogues) {
        ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
        for (const char* term : {"Upgrade/Tutorial_01", "Upgrade/Tutorial_05", "Upgrade/Tutorial_Relic",
                                 "Upgrade/Tutorial_RelicTip"}) {
            words.SetTerm(term);
            const auto& fit = words.LastFit();
            EXPECT_FALSE(fit.overflows) << code << " " << term;
            EXPECT_GE(fit.fontSize, 150) << code << " " << term;
            const glm::vec2 around = gaps();
            EXPECT_LE(around.x, 75) << code << " " << term << ": empty under the title";
            EXPECT_GE(around.x, 45) << code << " " << term << ": into the title";
            EXPECT_GE(around.y, 20) << code << " " << term << ": into the button";
        }
    }
}

}  // namespace
