// Building on the real level 1: the ring, its prices and previews, towers, supports and their
// bridges, traps and power orbs.

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include <glm/geometric.hpp>

#include "battle/building/build_menu.h"
#include "battle/building/mine_script.h"
#include "battle/building/support_script.h"
#include "battle/building/tower_button_script.h"
#include "battle/camera/mouse_rts.h"
#include "battle/towers/tower_card_script.h"
#include "battle/towers/tower_script.h"
#include "core/achievements.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_screen.h"
#include "core/utils_towers.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "unit/battle/battle_fixture.h"

namespace {

namespace Utils = Mox::Common::Utils;
using battle_test::BattleTest;
using Side = Mox::SupportScript::Side;
using Utils::MineType;
using Utils::SupportType;
using Utils::TowerType;

class Building : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        auto& save = *Utils::playerSave;
        for (bool* flag :
             {&save.Unlocked_TowerUpgrades, &save.Unlocked_Lightning, &save.Unlocked_Earth,
              &save.Unlocked_Frostbolt, &save.Unlocked_DamageSupport, &save.Unlocked_RangeSupport,
              &save.Unlocked_XPSupport, &save.Unlocked_GoldSupport, &save.Unlocked_DamageMine,
              &save.Unlocked_FreezeMine, &save.Unlocked_AcidMine, &save.Unlocked_StickyMine})
            *flag = true;
    }
    /// Level 1 without its lessons, and rich.
    void OpenRich() {
        Open(1, [](Mox::Common::GameState& level) {
            level.tutorial01_ShowDigHelp = level.tutorial01_BuildIceTower = false;
            level.SetGold(5000);
            level.SetCrystal(5000);
        });
        Frames(120);  // past the opening flight, which lets no ring button through
        Level().tutorial01_ShowDigHelp = Level().tutorial01_BuildIceTower = false;
        menu = game->buildMenu;
    }
    void Press(const char* name) { game->ButtonClick(menu->Button(name)->Object()); }
    void Select(int x, int y) { game->SelectTile(Tile(x, y)); }
    Mox::TowerScript& Tower(TowerType type, int x, int y) {
        Select(x, y);
        game->BuyTower(type);
        game->BuyTower(type);
        return *Tile(x, y).CurrentTower;
    }
    Mox::SupportScript& Support(SupportType type, int x, int y) {
        Select(x, y);
        game->BuySupport(type);
        game->BuySupport(type);
        return *Tile(x, y).CurrentSupport;
    }
    void Sell(int x, int y) {
        Select(x, y);
        Press("BuildMenuSellButton");
        Press("BuildMenuSellButton");
    }

    Mox::BuildMenu* menu = nullptr;
};

// While a lesson waits for one building, the ring shows every other one as out of reach, be it
// a tower, a support or a trap: the lesson would refuse it after its two taps.
TEST_F(Building, ALessonGreysEveryButtonButTheOneItAsksFor) {
    OpenRich();
    struct Case {
        bool Mox::Common::GameState::*step;
        int x, y;
        const char* wanted;
    };
    for (const Case& c :
         {Case{&Mox::Common::GameState::tutorial03_BuildRange, 3, 3, "RangeButton"},
          Case{&Mox::Common::GameState::tutorial03_BuildLightning, 2, 3, "LightningButton"}}) {
        Level().*c.step = true;
        Select(c.x, c.y);
        ASSERT_TRUE(menu->IsActive()) << c.wanted;
        for (const char* name : {"IceButton", "FireButton", "LightningButton", "XPButton", "RangeButton"})
            EXPECT_EQ(menu->Button(name)->Enabled(), std::string_view(name) == c.wanted)
                << c.wanted << " lesson, " << name;
        game->DeselectTiles();
        Level().*c.step = false;
    }
    // With no lesson waiting, a rich player may have any of them.
    Select(3, 3);
    for (const char* name : {"IceButton", "FireButton", "XPButton", "RangeButton"})
        EXPECT_TRUE(menu->Button(name)->Enabled()) << name;
}

TEST_F(Building, TheFirstTapPreviewsAndOnlyTheSameTapAgainBuilds) {
    OpenRich();
    Select(2, 2);
    ASSERT_TRUE(menu->IsActive());
    Press("IceButton");
    Press("FireButton");
    EXPECT_EQ(Tile(2, 2).CurrentTower, nullptr);
    EXPECT_TRUE(menu->ShowingTower(TowerType::Fire, 1));
    Press("FireButton");
    ASSERT_NE(Tile(2, 2).CurrentTower, nullptr);
    EXPECT_EQ(Tile(2, 2).CurrentTower->Type, TowerType::Fire);
    EXPECT_EQ(Level().Gold(), 4900);
    EXPECT_EQ(game->allTowers.size(), 1u);
    EXPECT_EQ(game->selectedTile, nullptr);

    // With the setting off one tap builds, and each tower of an element raises the next one's price.
    Utils::playerData->TwoTapBuildMenu = false;
    Select(3, 2);
    EXPECT_EQ(menu->GetBuyPrice(TowerType::Fire), 120);
    Press("FireButton");
    Select(1, 2);
    EXPECT_EQ(menu->GetBuyPrice(TowerType::Fire), 140);
    EXPECT_EQ(menu->GetBuyPrice(TowerType::IceBolt), 100);
    EXPECT_EQ(Level().Gold(), 4900 - 120);
}

TEST_F(Building, WithItsRelicUpgradeADugOrbTeachesEveryStandingTower) {
    OpenRich();
    auto& ice = Tower(TowerType::IceBolt, 1, 2);
    auto& fire = Tower(TowerType::Fire, 3, 2);
    const double before = ice.XP;
    for (bool bonus : {false, true}) {
        SCOPED_TRACE(bonus);
        Utils::playerSave->PowerOrbXPBonus = bonus;
        parts.labels.clear();
        Tile(1, 3).TileType = Utils::TileType::Power;
        game->CollectResources(Tile(1, 3));
        EXPECT_EQ(ice.XP, before + (bonus ? 200 : 0));
        EXPECT_EQ(fire.XP, ice.XP);
        int taught = 0;
        for (const auto& label : parts.labels)
            if (label.kind == Mox::ResourceLabel::XP && label.value1 == 200) ++taught;
        EXPECT_EQ(taught, bonus ? 2 : 0);
    }
}

TEST_F(Building, TheSelectedTileAndTheTunnelEndCloseTheRing) {
    OpenRich();
    Select(2, 2);
    Select(2, 2);
    EXPECT_EQ(game->selectedTile, nullptr);
    game->SelectTile(*game->ActiveEndTile);
    EXPECT_EQ(game->selectedTile, nullptr);
    EXPECT_FALSE(menu->SelectedTile);
}

TEST_F(Building, TheRingAnswersNothingWhileItCloses) {
    OpenRich();
    Mox::TowerScript& tower = Tower(TowerType::IceBolt, 2, 2);
    tower.GiveBonusXP(5000);
    Select(2, 2);
    game->DeselectTiles();
    ASSERT_TRUE(menu->IsActive());  // still shrinking away
    const double gold = Level().Gold();
    for (const char* name : {"BasicUpgradeButton", "BuildMenuInfoButton", "BuildMenuSellButton"}) {
        Press(name);
        Press(name);
    }
    EXPECT_FALSE(menu->InfoVisible());
    EXPECT_EQ(tower.Level, 1);
    EXPECT_EQ(Level().Gold(), gold);
    EXPECT_EQ(Tile(2, 2).CurrentTower, &tower);
}

// A new tower's experience and a sale's pay float up where the ring stands, often while it is
// still open or just opened again: they are drawn in front of the whole ring, not dimmed under it.
TEST_F(Building, FloatingLabelsStandInFrontOfTheRing) {
    OpenRich();
    Tower(TowerType::Fire, 2, 2);
    Select(2, 2);
    Press("BuildMenuSellButton");  // the card is out too
    const float labels = world.Find("TextEffectParent")->Position().z;
    std::vector<engine::SpriteRenderer*> pieces;
    menu->Object().GetComponentsInChildren(pieces);
    ASSERT_FALSE(pieces.empty());
    for (engine::SpriteRenderer* piece : pieces)
        EXPECT_LT(labels, piece->Object().Position().z - 0.1f) << piece->Object().Name();
}

TEST_F(Building, SellingPaysTheSaleValueAndLowersTheNextPrice) {
    OpenRich();
    Tower(TowerType::Earth, 2, 2);
    Tower(TowerType::Earth, 3, 2);
    const double gold = Level().Gold();
    Sell(3, 2);
    EXPECT_EQ(Level().Gold(), gold + Utils::GetTowerSaleValue(TowerType::Earth, 1));
    EXPECT_EQ(Tile(3, 2).CurrentTower, nullptr);
    EXPECT_EQ(game->allTowers.size(), 1u);
    Select(3, 2);
    EXPECT_EQ(menu->GetBuyPrice(TowerType::Earth), 120);
}

// The level's log keeps every build and sale, and its build order the first four of each sort.
TEST_F(Building, TheBuildOrderTakesTheFirstFourOfEachSort) {
    OpenRich();
    for (int x = 0; x < 5; ++x)
        Tower(x == 4 ? TowerType::Earth : TowerType::IceBolt, x, 2);
    for (int x = 0; x < 5; ++x)
        Support(SupportType::Range, x, 3);
    Sell(4, 2);
    auto parameters = [&](std::string_view event) {
        std::vector<std::pair<std::string, std::string>> all;
        for (const auto& e : sessionSink.events)
            if (e.name == event) all.insert(all.end(), e.parameters.begin(), e.parameters.end());
        return all;
    };
    using Line = std::pair<std::string, std::string>;
    const auto order = parameters("Game - Campaign Build Order");
    EXPECT_EQ(order, (std::vector<Line>{{"Tower Built 1", "IceBolt"},
                                        {"Tower Built 2", "IceBolt"},
                                        {"Tower Built 3", "IceBolt"},
                                        {"Tower Built 4", "IceBolt"},
                                        {"Support Built 1", "Range"},
                                        {"Support Built 2", "Range"},
                                        {"Support Built 3", "Range"},
                                        {"Support Built 4", "Range"}}));
    const auto actions = parameters("Game - Campaign Actions");
    ASSERT_EQ(actions.size(), 11u);
    EXPECT_EQ(actions[4], (Line{"Tower Built", "Earth: L1"}));
    EXPECT_EQ(actions.back(), (Line{"Tower Sold", "Earth: L1"}));
}

TEST_F(Building, SupportPricesRiseByKind) {
    struct Case {
        bool reduced;
        int second;
    };
    for (Case c : {Case{false, 120}, Case{true, 110}}) {
        Utils::playerSave->ReducedSupportInflation = c.reduced;
        OpenRich();
        Support(SupportType::XP, 2, 2);
        Select(3, 2);
        EXPECT_EQ(menu->GetBuyPrice(SupportType::XP), c.second);
        EXPECT_EQ(menu->GetBuyPrice(SupportType::Damage), 100);
        EXPECT_EQ(Level().Crystal(), 5000 - 100);
    }
}

TEST_F(Building, AFreeFirstTrapSellsForNothingUntilAnotherRingOpens) {
    Utils::playerSave->FreeFirstTrap = true;
    Utils::playerSave->FreezeTrapUpgrade = true;
    OpenRich();
    Dig("SS");
    Select(2, 2);
    EXPECT_EQ(menu->LandMineButton->CostLabel->Text(), "0");
    game->BuyMine(MineType::Damage);
    game->BuyMine(MineType::Damage);
    ASSERT_NE(Tile(2, 2).CurrentMine, nullptr);
    EXPECT_EQ(Level().Crystal(), 5000);
    Select(2, 2);
    EXPECT_EQ(menu->Sell, 0);
    EXPECT_EQ(menu->GetBuyPrice(MineType::Damage), 40);
    EXPECT_EQ(menu->GetBuyPrice(MineType::Freeze), 30);
    game->DeselectTiles();
    Select(2, 2);
    EXPECT_EQ(menu->Sell, 20);
    Press("BuildMenuSellButton");
    EXPECT_EQ(menu->CurrentTowerCard->CurrentMineType, MineType::None);
    Press("BuildMenuSellButton");
    EXPECT_EQ(Level().Crystal(), 5020);
    EXPECT_EQ(Tile(2, 2).CurrentMine, nullptr);
}

TEST_F(Building, ASupportBridgesToEachNeighbourAndLendsItsKindOnce) {
    OpenRich();
    Mox::SupportScript& damage = Support(SupportType::Damage, 2, 3);
    Mox::TowerScript& north = Tower(TowerType::IceBolt, 2, 2);
    Mox::TowerScript& east = Tower(TowerType::Fire, 3, 3);
    Tower(TowerType::Earth, 2, 4);
    Tower(TowerType::Lightning, 1, 3);
    for (Side side : {Side::North, Side::East, Side::South, Side::West})
        EXPECT_TRUE(damage.BridgeShown(side)) << side;
    EXPECT_EQ(damage.BridgeLengthOf(Side::North), 50);

    // A second damage support beside the east tower adds nothing; selling one keeps the bonus.
    Support(SupportType::Damage, 3, 2);
    EXPECT_EQ(east.DamageSupportBonusCount, 2);
    EXPECT_GT(east.CurrentDamageBonus(), 0);
    Sell(3, 2);
    EXPECT_GT(east.CurrentDamageBonus(), 0);

    Sell(3, 3);
    EXPECT_FALSE(damage.BridgeShown(Side::East));
    EXPECT_TRUE(damage.BridgeShown(Side::North));

    // The bigger advanced tower needs a shorter bridge.
    north.Upgrade(TowerType::FrostBolt, 1);
    game->UpdateBridgesAfterUpgrade(Tile(2, 2));
    EXPECT_EQ(damage.BridgeLengthOf(Side::North), 45);

    Sell(2, 3);
    EXPECT_EQ(north.CurrentDamageBonus(), 0);
}

TEST_F(Building, ElementTowersStackWithTheirUpgrade) {
    Utils::playerSave->TowerUpgrades[1].StackBonus = true;
    OpenRich();
    Mox::TowerScript& first = Tower(TowerType::Fire, 1, 2);
    Tower(TowerType::Fire, 2, 2);
    Tower(TowerType::Fire, 3, 2);
    Mox::TowerScript& ice = Tower(TowerType::IceBolt, 1, 3);
    EXPECT_DOUBLE_EQ(first.StackingBonusPercentage, 0.06);
    EXPECT_DOUBLE_EQ(ice.StackingBonusPercentage, 0);
    Sell(3, 2);
    EXPECT_DOUBLE_EQ(first.StackingBonusPercentage, 0.04);
}

TEST_F(Building, AnUpgradeIsPreviewedUntilEarnedThenBought) {
    OpenRich();
    Mox::TowerScript& tower = Tower(TowerType::IceBolt, 2, 2);
    Select(2, 2);
    Press("BasicUpgradeButton");
    Press("BasicUpgradeButton");
    EXPECT_EQ(tower.Level, 1);  // not yet earned: only ever previewed
    EXPECT_TRUE(menu->ShowingTower(TowerType::IceBolt, 2));

    tower.GiveBonusXP(Utils::XPRequirements[1]);
    game->DeselectTiles();
    Select(2, 2);
    const int cost = menu->Cost;
    const double gold = Level().Gold();
    Press("BasicUpgradeButton");
    Press("BasicUpgradeButton");
    EXPECT_EQ(tower.Level, 2);
    EXPECT_EQ(Level().Gold(), gold - cost);

    // At the third level a basic tower chooses between its two advanced forms.
    tower.Upgrade(TowerType::IceBolt, 3);
    Select(2, 2);
    EXPECT_EQ(menu->GetUpgradeType(1), TowerType::FrostBolt);
    EXPECT_EQ(menu->GetUpgradeType(2), TowerType::LongBolt);
    EXPECT_FALSE(menu->BasicUpgradeButton->IsActive());
    game->DeselectTiles();

    // An advanced tower at its third level shows the maximum and never upgrades.
    tower.Upgrade(TowerType::FrostBolt, 3);
    tower.GiveBonusXP(100000);
    Select(2, 2);
    EXPECT_EQ(menu->BasicUpgradeButton->IconName(), "Game_HUD_Icon_Max");
    EXPECT_FALSE(menu->BasicUpgradeButton->CostLabel->Object().ActiveSelf());
    Press("BasicUpgradeButton");
    Press("BasicUpgradeButton");
    EXPECT_EQ(tower.Type, TowerType::FrostBolt);
    EXPECT_EQ(tower.Level, 3);
}

// An upgrade's card tells what the purchase changes: the damage now before the damage it brings,
// and the rate of fire only where it moves to another class (an ice tower's levels keep theirs;
// the rapid form's is new, and beside it the row holds the new damage alone).
TEST_F(Building, AnUpgradesCardShowsWhatTheUpgradeChanges) {
    Utils::playerSave->Unlocked_Rapid = true;
    OpenRich();
    Mox::TowerCardScript& card = *menu->CurrentTowerCard;
    const auto damage = [&](TowerType type, int level) {
        card.ShowTower(type, level, 0, 0, false);
        return card.DamageLabel->Text();
    };
    const auto rateShown = [&] {
        return card.FireRateLabel->Object().ActiveInHierarchy() &&
               card.TowerStats->Find("FireRateIcon")->ActiveInHierarchy();
    };
    const std::string level1 = damage(TowerType::IceBolt, 1), level2 = damage(TowerType::IceBolt, 2);
    const std::string rapid = damage(TowerType::Rapid, 1);
    Mox::TowerScript& ice = Tower(TowerType::IceBolt, 2, 2);
    Select(2, 2);
    Press("BasicUpgradeButton");
    EXPECT_EQ(card.DamageLabel->Text(), level1 + "\u00A0\u2192\u00A0" + level2);
    EXPECT_FALSE(rateShown());
    game->DeselectTiles();

    Mox::TowerScript& fire = Tower(TowerType::Fire, 1, 2);
    fire.Upgrade(TowerType::Fire, 3);
    Select(1, 2);
    Press("UpgradeTowerButton1");
    ASSERT_EQ(menu->GetUpgradeType(1), TowerType::Rapid);
    EXPECT_TRUE(rateShown());
    EXPECT_EQ(card.DamageLabel->Text(), rapid);
    game->DeselectTiles();

    // The card of the tower as it stands shows its own figures whole again.
    Select(2, 2);
    Press("BuildMenuInfoButton");
    EXPECT_EQ(ice.Level, 1);
    EXPECT_EQ(card.DamageLabel->Text(), level1);
    EXPECT_TRUE(rateShown());
}

TEST_F(Building, TheRingFollowsLocksAndMoney) {
    OpenRich();
    Utils::playerSave->Unlocked_Earth = false;
    Utils::playerSave->Unlocked_GoldSupport = false;
    Level().SetCrystal(50);
    Select(2, 2);
    EXPECT_EQ(menu->EarthButton->IconName(), "Game_HUD_Icon_Lock");
    EXPECT_TRUE(menu->GoldButton->Locked);
    EXPECT_FALSE(menu->GoldButton->CostLabel->Object().ActiveSelf());
    menu->GoldButton->SetCost(7, false);
    menu->GoldButton->SetSelected(true);
    EXPECT_EQ(menu->GoldButton->IconName(), "Game_HUD_Icon_Lock");
    Press("EarthButton");
    Press("EarthButton");
    Press("GoldButton");
    Press("GoldButton");
    EXPECT_FALSE(Tile(2, 2).HasBuilding());

    // Too little crystal: red price and grey icon; a selected unaffordable one does not hop.
    EXPECT_EQ(menu->XPButton->IconName(), "Game_HUD_Icon_XP_Grey");
    EXPECT_FALSE(menu->XPButton->Enabled());
    Press("XPButton");
    EXPECT_EQ(menu->XPButton->IconName(), "Game_HUD_Icon_Tick_Grey");
    EXPECT_FALSE(menu->XPButton->Bouncing());
    Press("IceButton");
    EXPECT_EQ(menu->IceButton->IconName(), "Game_HUD_Icon_Tick");
    EXPECT_TRUE(menu->IceButton->Bouncing());
    menu->IceButton->SetCost(0, false);
    EXPECT_EQ(menu->IceButton->CostLabel->Text(), "");
}

TEST_F(Building, TheCardOpensAwayFromTheEdge) {
    struct Case {
        int column;
        bool wide;
        float x;
    };
    for (Case c : {Case{0, true, 255}, Case{0, false, 200}, Case{4, true, -255}, Case{4, false, -200},
                   Case{2, true, 220}})
        EXPECT_EQ(Mox::BuildMenu::CardPlacement(c.column, c.wide, 720).cardX, c.x) << c.column;
    EXPECT_EQ(Mox::BuildMenu::CardPlacement(2, true, 600).cardX, 213);
}

// Every button the ring can show stays whole on the screen at every column, on the narrowest
// screens above all. Where a button fits as laid out it stands exactly there, as on a wide
// screen; one that would reach past the side is pulled straight in until it just touches it.
TEST_F(Building, TheRingStaysWholeOnTheScreenAtEveryColumn) {
    using Menu = Mox::BuildMenu::MenuType;
    constexpr float ButtonRadius = 36;
    constexpr const char* Names[] = {
        "IceButton",           "FireButton",          "LightningButton",    "EarthButton",
        "DamageButton",        "RangeButton",         "XPButton",           "GoldButton",
        "LandMineButton",      "FreezeMineButton",    "AcidMineButton",     "StickyMineButton",
        "BuildMenuInfoButton", "BuildMenuSellButton", "BasicUpgradeButton", "UpgradeTowerButton1",
        "UpgradeTowerButton2"};
    constexpr Menu Types[] = {Menu::DefenceTowers, Menu::Upgrades, Menu::Mines};
    // Each shown button's place about its tile, by column, ring and button.
    using Places = std::map<std::tuple<int, Menu, std::string>, glm::vec2>;
    auto open = [&](glm::ivec2 screen, Places& places) {
        engine::Screen::Set(screen.x, screen.y);
        Utils::SetScreenSizeAndRatio(screen.x, screen.y);
        OpenRich();
        const engine::Camera* camera = engine::Camera::ForLayer(engine::Layers::Get("GameButton"));
        ASSERT_NE(camera, nullptr);
        for (int column = 0; column < 5; ++column) {
            for (Menu type : Types) {
                menu->Show(&Tile(column, 2), type);
                if (type == Menu::Upgrades) {
                    // The basic upgrade and the two choices never show at once; all are laid out.
                    menu->BasicUpgradeButton->ShowAsTowerButton(TowerType::IceBolt, 2, true);
                    menu->UpgradeTowerButton1->ShowAsTowerButton(TowerType::FrostBolt, 1, true);
                    menu->UpgradeTowerButton2->ShowAsTowerButton(TowerType::LongBolt, 1, true);
                }
                Frames(10);  // fully open
                int shown = 0;
                for (const char* name : Names) {
                    const engine::SceneObject& button = menu->Button(name)->Object();
                    if (!button.ActiveInHierarchy()) continue;
                    ++shown;
                    const glm::vec3 at = button.Position();
                    const float left = camera->WorldToScreen({at.x - ButtonRadius, at.y}).x;
                    const float right = camera->WorldToScreen({at.x + ButtonRadius, at.y}).x;
                    EXPECT_GE(left, -0.01f)
                        << name << " in column " << column << " on " << screen.x << "x" << screen.y;
                    EXPECT_LE(right, screen.x + 0.01f)
                        << name << " in column " << column << " on " << screen.x << "x" << screen.y;
                    const glm::vec3 tile = Tile(column, 2).Object().Position();
                    places[{column, type, name}] = glm::vec2{at.x - tile.x, at.y - tile.y};
                }
                EXPECT_EQ(shown, type == Menu::DefenceTowers ? 8 : type == Menu::Upgrades ? 5 : 4);
                menu->Hide(true);
            }
        }
    };
    Places wide;
    open({720, 960}, wide);
    for (glm::ivec2 screen : {glm::ivec2{600, 1400}, glm::ivec2{600, 960}}) {
        Places narrow;
        open(screen, narrow);
        ASSERT_EQ(narrow.size(), wide.size());
        int pulled = 0;
        for (const auto& [key, laid] : wide) {
            const glm::vec2 at = narrow.at(key);
            const std::string& name = std::get<2>(key);
            const int column = std::get<0>(key);
            const float tileX = Tile(column, 2).Object().Position().x;
            // The camera looks at the middle of the grid, so the screen's sides lie 300 from it.
            const float edge = laid.x + tileX < 0 ? -300 + ButtonRadius : 300 - ButtonRadius;
            const bool fits = std::abs(laid.x + tileX) <= 300 - ButtonRadius;
            EXPECT_EQ(at.y, laid.y) << name << " in column " << column;
            if (fits) {
                EXPECT_EQ(at.x, laid.x) << name << " in column " << column;
            } else {
                ++pulled;
                EXPECT_NEAR(at.x + tileX, edge, 0.01f) << name << " in column " << column;
            }
        }
        // Only the edge columns' outermost buttons: on the left the ice and damage buttons, two
        // traps and the information button; on the right two traps and the sell button.
        EXPECT_EQ(pulled, 8) << screen.y;
    }
    engine::Screen::Set(600, 960);
    Utils::SetScreenSizeAndRatio(600, 960);
}

// A ring opened on a tile low in the view comes up until its lowest buttons and their prices
// stand clear of the item bar: once the view has eased the tile in over its bottom margin, or,
// with the tile already inside that margin, once the ring has opened.
TEST_F(Building, ARingOpenedLowInTheViewComesUpClearOfTheItemBar) {
    OpenRich();
    Tower(TowerType::IceBolt, 2, 7);
    Mox::MouseRts& view = *game->cameraScrollScript;
    ASSERT_GT(view.FootCoveredByBars, 0) << "the builder tells the view how high the item bar stands";
    const float half = view.ScreenOffset();
    struct Case {
        int x, y;
        const char* ring;
        int shown;
    };
    for (const Case& c : {Case{0, 8, "towers and supports", 8}, Case{2, 7, "upgrades", 3}}) {
        for (const float aboveFoot : {30.0f, 270.0f}) {
            view.MoveToPositionInstant(Tile(c.x, c.y).Object().Position().y - aboveFoot + half);
            Select(c.x, c.y);
            Frames(45);
            const float barTop = view.Object().Position().y - half + view.FootCoveredByBars;
            int shown = 0;
            for (const char* group : {"TowerButtons", "SupportButtons", "UpgradeButtons"}) {
                for (engine::SceneObject* button : menu->Object().Find(group)->Children()) {
                    if (!button->ActiveInHierarchy()) continue;
                    ++shown;
                    float foot =
                        button->Position().y - button->GetComponent<engine::CircleCollider>()->Radius;
                    if (engine::SceneObject* tag = button->Find("CostBackground");
                        tag && tag->ActiveInHierarchy())
                        foot = std::min(foot,
                                        tag->Position().y -
                                            tag->GetComponent<engine::SpriteRenderer>()->NaturalSize().y / 2);
                    EXPECT_GT(foot, barTop) << button->Name() << " of the " << c.ring << " ring, tile "
                                            << aboveFoot << " above the foot";
                }
            }
            EXPECT_EQ(shown, c.shown) << c.ring;
            game->DeselectAll();
            Frames(10);
        }
    }
}

TEST_F(Building, ATrapGoesOffOnceHalfAGameSecondAfterTheFirstEnemy) {
    OpenRich();
    Dig("SS");
    Utils::playerData->TwoTapBuildMenu = false;
    Select(2, 2);
    game->BuyMine(MineType::Sticky);
    Mox::MineScript& trap = *Tile(2, 2).CurrentMine;
    int detonations = 0;
    trap.MineDetonated.connect([&](Mox::MineScript*) { ++detonations; });
    // An enemy steps into the trigger.
    engine::SceneObject& enemy = world.ActiveScene()->Create("Walker");
    enemy.SetTag("Enemy");
    enemy.AddComponent<engine::CircleCollider>(10.0f);
    enemy.SetPosition(trap.Object().Position());
    Frames(1);
    ASSERT_TRUE(trap.detonating);
    Level().Paused = true;
    Frames(20);
    EXPECT_EQ(detonations, 0);
    Level().Paused = false;
    Frames(5);
    trap.TriggerTrap();
    trap.TriggerTrap();
    Frames(6);  // 0.5 game units are a third of a second at normal speed
    EXPECT_EQ(detonations, 1);
    EXPECT_EQ(trap.CurrentType, MineType::Exploded);
    EXPECT_EQ(trap.MineSprite->SpriteName(), "Effects_Trap_Hole_" + Tile(2, 2).LorD());
    Frames(30);
    EXPECT_EQ(detonations, 1);
    EXPECT_EQ(Level().MineDetonationCount, 1);
    // A spent trap blocks its tile: selecting it closes the ring.
    Select(2, 2);
    EXPECT_EQ(game->selectedTile, nullptr);
}

TEST_F(Building, TheTwelfthTrapOfALevelEarnsItsAchievement) {
    OpenRich();
    Dig("SS");
    Utils::playerData->TwoTapBuildMenu = false;
    Select(2, 2);
    game->BuyMine(MineType::Damage);
    Mox::MineScript& trap = *Tile(2, 2).CurrentMine;
    for (int i = 0; i < 11; ++i)
        game->HandleMineDetonated(&trap);
    EXPECT_FALSE(Utils::playerData->HasAchievement(Mox::Common::AchievementKey::TrapExplosion_12));
    game->HandleMineDetonated(&trap);
    EXPECT_TRUE(Utils::playerData->HasAchievement(Mox::Common::AchievementKey::TrapExplosion_12));
}

TEST_F(Building, ASupportRingedByFinishedAdvancedTowersEarnsItsAchievement) {
    using Mox::Common::AchievementKey;
    OpenRich();
    Support(SupportType::Damage, 2, 3);
    Mox::TowerScript* around[] = {&Tower(TowerType::IceBolt, 2, 2), &Tower(TowerType::Fire, 3, 3),
                                  &Tower(TowerType::Earth, 2, 4), &Tower(TowerType::Lightning, 1, 3)};
    constexpr TowerType Finished[] = {TowerType::FrostBolt, TowerType::Rapid, TowerType::Splash,
                                      TowerType::Branching};
    // Three finished sides are not enough, nor a fourth advanced tower short of its last level.
    for (int side = 0; side < 3; ++side)
        around[side]->Upgrade(Finished[side], 3);
    around[3]->Upgrade(Finished[3], 2);
    game->CheckBuildAchievements(false, true, false, false);
    EXPECT_FALSE(Utils::playerData->HasAchievement(AchievementKey::SupportFullyUtilised));
    around[3]->Upgrade(Finished[3], 3);
    game->CheckBuildAchievements(false, true, false, false);
    EXPECT_TRUE(Utils::playerData->HasAchievement(AchievementKey::SupportFullyUtilised));
}

TEST_F(Building, TheTriggerLiesAlongAStraightEastWestStretch) {
    OpenRich();
    Dig("E");  // from (2,1) east to (3,1)
    Tile(2, 1).DugEast = true;
    Tile(2, 1).DugWest = true;
    Tile(2, 1).DugNorth = Tile(2, 1).DugSouth = false;
    float angle = -1;
    ASSERT_TRUE(Mox::MineScript::TriggerAngle(Tile(2, 1), angle));
    EXPECT_EQ(angle, 270);  // the path comes to (2,1) from (3,1), in the east
    Tile(2, 1).DugNorth = true;
    Tile(2, 1).DugEast = Tile(2, 1).DugWest = false;
    Tile(2, 1).DugSouth = true;
    ASSERT_TRUE(Mox::MineScript::TriggerAngle(Tile(2, 1), angle));
    EXPECT_EQ(angle, 0);
}

// The orb button floats over the foot of the shaft, where the first column's towers pass under
// it as the view scrolls: the button keeps to the edge of the screen and its count to the
// button's own outer side, so neither hides a tower standing there.
TEST_F(Building, TheOrbButtonAndItsCountKeepOutsideTheFirstColumnsTowers) {
    OpenRich();
    Level().SetPowerCrystals(3);
    Frames(30);
    const engine::SceneObject& button = *game->PowerOrbButton->Object().Parent();
    glm::vec2 low, high;
    game->PowerOrbLabel->Bounds(low, high);
    const float countRight = game->PowerOrbLabel->Object().Position().x + high.x;
    const float buttonRight = button.Position().x + button.GetComponent<engine::CircleCollider>()->Radius;
    // A tower's picture fills its tile but for a margin of about a tenth on each side.
    const float towerLeft = Tile(0, 2).Object().Position().x - 40;
    EXPECT_LE(countRight, towerLeft) << "the count stands on the tower";
    EXPECT_LE(buttonRight, towerLeft + 5) << "the button covers the tower";
}

TEST_F(Building, AnOrbGoesToAChosenTowerOrComesWithTheGround) {
    OpenRich();
    Mox::TowerScript& bare = Tower(TowerType::IceBolt, 2, 2);
    Mox::TowerScript& other = Tower(TowerType::Fire, 3, 2);
    engine::SceneObject& button = *game->PowerOrbButton->Object().Parent();
    EXPECT_FALSE(button.ActiveSelf());
    Level().SetPowerCrystals(1);
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_EQ(game->PowerOrbLabel->Text(), "<size=-50>x</size>1");
    game->AddPowerOrb(other, true, false);
    EXPECT_EQ(Level().PowerCrystals(), 0);
    EXPECT_FALSE(button.ActiveSelf());  // the last orb is given
    game->ShowPowerOrbSelectionMode();
    EXPECT_FALSE(Level().PowerOrbMode);  // nothing left to give

    Level().SetPowerCrystals(2);
    game->ShowPowerOrbSelectionMode();
    ASSERT_TRUE(Level().PowerOrbMode);
    EXPECT_EQ(game->PowerOrbButton->SpriteName(), "Interface_PowerOrb_BG_Active");
    EXPECT_TRUE(bare.PowerOrbSelection->ActiveSelf());
    EXPECT_FALSE(other.PowerOrbSelection->ActiveSelf());
    Select(3, 2);  // already carries one: its ring opens instead
    EXPECT_FALSE(Level().PowerOrbMode);
    EXPECT_EQ(game->selectedTile, &Tile(3, 2));
    game->ShowPowerOrbSelectionMode();
    Select(2, 2);
    EXPECT_TRUE(bare.HasPowerCrystal());
    EXPECT_EQ(Level().PowerCrystals(), 1);
    EXPECT_FALSE(Level().PowerOrbMode);
    EXPECT_EQ(game->selectedTile, nullptr);

    // During a building lesson the mode stays shut.
    Level().tutorial03_BuildIce = true;
    game->ShowPowerOrbSelectionMode();
    EXPECT_FALSE(Level().PowerOrbMode);
    Level().tutorial03_BuildIce = false;

    // With the relic upgrade a tower built over an orb in the ground carries it at once.
    Utils::playerSave->PowerOrbPickupBonus = true;
    Tile(1, 2).TileType = Utils::TileType::Power;
    Mox::TowerScript& built = Tower(TowerType::Earth, 1, 2);
    EXPECT_TRUE(built.HasPowerCrystal());
    EXPECT_EQ(Level().PowerCrystals(), 1);
    EXPECT_FALSE(Tile(1, 2).HasPowerOrb());
}

}  // namespace

namespace {

// The lessons' arrow stands a little up and to the right of what it points at, as it does on a
// tile; each of its spots in the ring must land on the button the lesson asks for.
TEST_F(Building, TheLessonsArrowPointsAtTheButtonsItNames) {
    OpenRich();
    Tower(TowerType::IceBolt, 3, 2);
    Dig("SS");
    struct Case {
        int x, y;
        const char* button;
        glm::vec2 arrow;
    };
    constexpr glm::vec2 ArrowTip{20, 10};
    for (Case c : {Case{3, 3, "IceButton", {-85, 108}}, Case{3, 3, "FireButton", {-25, 143}},
                   Case{3, 3, "LightningButton", {45, 143}}, Case{3, 3, "RangeButton", {45, -117}},
                   Case{3, 2, "BasicUpgradeButton", {15, 98}}, Case{2, 2, "LandMineButton", {-50, 75}}}) {
        game->DeselectTiles();
        Select(c.x, c.y);
        Frames(10);  // fully open
        const glm::vec3 tile = Tile(c.x, c.y).Object().Position();
        ASSERT_TRUE(menu->Button(c.button)->Object().ActiveInHierarchy()) << c.button;
        const glm::vec3 at = menu->Button(c.button)->Object().Position();
        const glm::vec2 pointed = c.arrow - ArrowTip;
        EXPECT_LT(glm::distance(glm::vec2(at.x - tile.x, at.y - tile.y), pointed), 20) << c.button;
    }
}

}  // namespace

namespace {

TEST_F(Building, TheFirstStandingTowerOfAnElementStartsWithExperience) {
    Utils::playerSave->TowerUpgrades[0].StartingXPBonus = true;
    OpenRich();
    EXPECT_EQ(Tower(TowerType::IceBolt, 1, 2).XP, 200);
    EXPECT_EQ(Tower(TowerType::IceBolt, 2, 2).XP, 0);
    Sell(1, 2);
    Sell(2, 2);
    EXPECT_EQ(Tower(TowerType::IceBolt, 3, 2).XP, 200);
    int risen = 0;
    for (const auto& label : parts.labels)
        risen += label.kind == Mox::ResourceLabel::XP && label.value1 == 200;
    EXPECT_EQ(risen, 2);
}

}  // namespace
