// The item bar in a real level with its real parts: the two-tap sale, what holds an item back,
// the cooldown on the level's clock, and what each item does once sold.

#include <algorithm>
#include <string>

#include "battle/enemies/enemy_script.h"
#include "battle/items/item_bar_button.h"
#include "battle/items/item_bar_script.h"
#include "battle/items/missile_script.h"
#include "engine/localization.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "shell/widgets/text_effect_script.h"
#include "unit/battle/battle_fixture.h"
#include "unit/game_text.h"

namespace battle_test {
namespace {

namespace Utils = Mox::Common::Utils;
using Mox::ItemBarButton;

class ItemBarTest : public BattleTest {
  protected:
    /// The level with the scene's own parts, past its opening flight, for a player who holds
    /// these diamonds.
    void Play(int diamonds, bool seenDiamond = true) {
        Utils::playerSave->SeenDiamond = seenDiamond;
        Utils::playerData->Diamonds = diamonds;
        Utils::ActiveLevelNumber = 1;
        // Won once before, so the level opens without its lessons.
        Utils::playerSave->LevelData[1].Stars = 1;
        world.LoadScene("GameScene");
        world.ApplySceneChanges();
        game = world.Find("Game")->GetComponent<Mox::Game>();
        bar = world.Find("ItemBar")->GetComponent<Mox::ItemBarScript>();
        Frames(120);
    }
    /// Opens the first wave, so that the attack items have something to hit.
    void OpenWave() {
        Dig("SSESS");
        Frames(1);
    }
    ItemBarButton& Slot(const char* name) { return *world.Find(name)->GetComponent<ItemBarButton>(); }
    void Tap(const char* name) { game->ButtonClick(*world.Find(name)); }
    std::string Icon(const char* name) { return Slot(name).IconSprite->SpriteName(); }
    int Diamonds() const { return Utils::playerData->Diamonds; }

    Mox::ItemBarScript* bar = nullptr;
};

TEST_F(ItemBarTest, TheFirstTapSelectsAndDescribesTheSecondPays) {
    Play(1000);
    OpenWave();
    Tap("Item_Missile");
    EXPECT_TRUE(Slot("Item_Missile").Selected());
    EXPECT_EQ(Icon("Item_Missile"), "Interface_Items_Tick");
    EXPECT_TRUE(bar->ItemDescriptionBackground->ActiveSelf());
    EXPECT_EQ(bar->ItemDescription->Term(), "Item/Missile_ShortDesc");
    // Another item takes the selection over.
    Tap("Item_Freeze");
    EXPECT_FALSE(Slot("Item_Missile").Selected());
    EXPECT_TRUE(Slot("Item_Freeze").Selected());
    EXPECT_EQ(Diamonds(), 1000);

    Tap("Item_Freeze");
    EXPECT_EQ(Diamonds(), 750);
    EXPECT_FALSE(Slot("Item_Freeze").Selected());
    EXPECT_FALSE(bar->ItemDescriptionBackground->ActiveSelf());
    EXPECT_FLOAT_EQ(Slot("Item_Freeze").CooldownCounter, 8);
    EXPECT_EQ(Slot("Item_Freeze").TimesBought, 1);
    EXPECT_EQ(Level().DiamondsSpent, 250);
    EXPECT_EQ(bar->DiamondLabel->Text(), "750");
    ASSERT_NE(sessionSink.Find("Items - Campaign"), nullptr);
    // Cooling down, a second purchase only selects it again.
    Tap("Item_Freeze");
    Tap("Item_Freeze");
    EXPECT_EQ(Diamonds(), 750);
    EXPECT_EQ(Icon("Item_Freeze"), "Interface_Items_Tick_Grey");
}

TEST_F(ItemBarTest, WhatCannotBeBoughtStaysSelectedOrLocked) {
    // Too dear: the missile stays selected with the grey tick and nothing is spent.
    Play(149);
    OpenWave();
    Tap("Item_Missile");
    Tap("Item_Missile");
    EXPECT_EQ(Diamonds(), 149);
    EXPECT_TRUE(Slot("Item_Missile").Selected());
    EXPECT_EQ(Icon("Item_Missile"), "Interface_Items_Tick_Grey");
    EXPECT_EQ(Icon("Item_Freeze"), "Interface_Items_Freeze_Grey");

    // Before the first diamond of the player's life the bar is shut, whatever the balance.
    Play(5000, false);
    OpenWave();
    Tap("Item_Missile");
    Tap("Item_Missile");
    EXPECT_EQ(Diamonds(), 5000);
    EXPECT_FALSE(Slot("Item_Missile").Selected());
    EXPECT_EQ(Icon("Item_Missile"), "Interface_Items_Locked");
    EXPECT_FALSE(Slot("Item_Missile").CostParent->ActiveSelf());
    EXPECT_FALSE(bar->DiamondLabel->Object().ActiveSelf());
    // The first diamond dug up opens it.
    Utils::playerSave->SeenDiamond = true;
    bar->UnlockItems();
    EXPECT_EQ(Icon("Item_Missile"), "Interface_Items_Missile");
    EXPECT_EQ(bar->DiamondLabel->Text(), "5000");
}

TEST_F(ItemBarTest, AttacksWaitForEnemiesAndTheRepairForALoss) {
    Play(5000);
    // Nothing on the field and no wave on its way.
    for (const char* attack : {"Item_Missile", "Item_Freeze", "Item_Fireball"}) {
        SCOPED_TRACE(attack);
        EXPECT_TRUE(Slot(attack).forcedDisabled);
        Tap(attack);
        Tap(attack);
        // Chosen, it must not look ready: the grey tick in a frame without its glow.
        EXPECT_EQ(Icon(attack), "Interface_Items_Tick_Grey");
        EXPECT_EQ(Slot(attack).BorderSprite->Color, ItemBarButton::HeldBackFrame);
    }
    EXPECT_EQ(Diamonds(), 5000);
    // The chosen fireball brightens the moment a wave is on its way.
    OpenWave();
    EXPECT_FALSE(Slot("Item_Missile").forcedDisabled);
    EXPECT_EQ(Icon("Item_Fireball"), "Interface_Items_Tick");
    EXPECT_EQ(Slot("Item_Fireball").BorderSprite->Color, glm::vec4(1));

    // The castle whole, the repair is held back; with one tower down it rebuilds only that one.
    EXPECT_TRUE(Slot("Item_Repair").forcedDisabled);
    Level().TowersRemaining = Level().TowersRemainingMax - 1;
    bar->UpdateAllowRepair();
    Tap("Item_Repair");
    Tap("Item_Repair");
    EXPECT_EQ(Level().TowersRemaining, Level().TowersRemainingMax);
    EXPECT_EQ(Diamonds(), 4500);
    EXPECT_TRUE(Slot("Item_Repair").forcedDisabled);
}

TEST_F(ItemBarTest, TheCooldownRunsOnTheLevelsClockAndStopsWhilePaused) {
    Play(5000);
    OpenWave();
    Level().speedMode = true;
    Tap("Item_Fireball");
    Tap("Item_Fireball");
    // 12 s of game time at 3.5 times the pace: about 3.4 s, that is 103 frames.
    Frames(100);
    EXPECT_GT(Slot("Item_Fireball").CooldownCounter, 0);
    const float left = Slot("Item_Fireball").CooldownCounter;
    Level().Paused = true;
    Frames(30);
    EXPECT_FLOAT_EQ(Slot("Item_Fireball").CooldownCounter, left);
    EXPECT_TRUE(Slot("Item_Fireball").DisabledSprite->Object().ActiveSelf());
    Level().Paused = false;
    Frames(3);
    EXPECT_EQ(Slot("Item_Fireball").CooldownCounter, 0);
    EXPECT_FALSE(Slot("Item_Fireball").DisabledSprite->Object().ActiveSelf());
    EXPECT_EQ(Icon("Item_Fireball"), "Interface_Items_Fireball");
}

TEST_F(ItemBarTest, AFreeItemCostsNothingAndIsNotCounted) {
    Play(0);
    OpenWave();
    bar->MakeMissileFree();
    EXPECT_EQ(Slot("Item_Missile").CostLabel->Text(), "0");
    Tap("Item_Missile");
    Tap("Item_Missile");
    EXPECT_FLOAT_EQ(Slot("Item_Missile").CooldownCounter, 1);
    EXPECT_EQ(Slot("Item_Missile").TimesBought, 0);
    EXPECT_EQ(sessionSink.Find("Items - Campaign"), nullptr);
    bar->MakeNothingFree();
    EXPECT_EQ(Slot("Item_Missile").CostLabel->Text(), "150");
}

TEST_F(ItemBarTest, TheTreasurePaysOutAndTheFreezeStopsEveryEnemy) {
    Play(2000);
    OpenWave();
    const double gold = Level().Gold();
    Tap("Item_Treasure");
    Tap("Item_Treasure");
    EXPECT_EQ(Level().Gold(), gold + 500);
    EXPECT_EQ(Level().Crystal(), 300);
    EXPECT_EQ(Level().PowerCrystals(), 1);
    EXPECT_EQ(Diamonds(), 1400);

    Frames(150);  // the wave's first enemies out of the portal
    ASSERT_FALSE(Level().ActiveEnemies.empty());
    Tap("Item_Freeze");
    Tap("Item_Freeze");
    for (auto* actor : Level().ActiveEnemies)
        EXPECT_GT(dynamic_cast<Mox::EnemyScript*>(actor)->Data->FreezeDuration, 0);
    EXPECT_TRUE(world.Find("FreezeBackground") != nullptr);
    EXPECT_TRUE(world.Find("FlashSprite") != nullptr);
}

TEST_F(ItemBarTest, TheMissileAndTheFireballSetOffFromTheEntryTile) {
    Play(2000);
    OpenWave();
    for (const char* item : {"Item_Missile", "Item_Fireball"}) {
        Tap(item);
        Tap(item);
    }
    const auto& flying = world.Find("MissileParent")->Children();
    ASSERT_EQ(flying.size(), 2u);
    EXPECT_NE(flying[0]->GetComponent<Mox::MissileScript>(), nullptr);
    EXPECT_EQ(Diamonds(), 2000 - 150 - 750);
}

TEST_F(ItemBarTest, TheBarSlidesInOnceTheOpeningFlightEnds) {
    Play(0);
    auto* background = bar->Background;
    EXPECT_EQ(background->LocalPosition(), bar->showPosition);
    bar->Show(true);
    EXPECT_EQ(background->LocalPosition(), bar->hidePosition);
    Frames(15);
    EXPECT_GT(background->LocalPosition().y, bar->hidePosition.y);
    EXPECT_LT(background->LocalPosition().y, bar->showPosition.y);
    Frames(16);
    EXPECT_EQ(background->LocalPosition(), bar->showPosition);
    EXPECT_FALSE(bar->animating);
}

// A purchase's diamond change floats up from the balance towards the orb button standing over
// the bar's left end: it fades out below the orb count, with a little air between them.
TEST_F(ItemBarTest, TheDiamondChangeFadesOutBelowTheOrbCount) {
    const test::GameText text(test::GameText::Folder());
    ASSERT_TRUE(text.Ready()) << text.Error();
    Play(2000);
    Level().SetPowerCrystals(3);
    OpenWave();
    Tap("Item_Freeze");
    Tap("Item_Freeze");
    ASSERT_EQ(Diamonds(), 2000 - 250);
    auto top = [](engine::TextLabel& label) {
        glm::vec2 low, high;
        label.Bounds(low, high);
        return label.Object().Position().y + high.y * label.Object().LossyScale().y;
    };
    auto bottom = [](engine::TextLabel& label) {
        glm::vec2 low, high;
        label.Bounds(low, high);
        return label.Object().Position().y + low.y * label.Object().LossyScale().y;
    };
    Mox::TextEffectScript* change = nullptr;
    for (engine::SceneObject* child : bar->DiamondLabel->Object().Children())
        if (auto* effect = child->GetComponent<Mox::TextEffectScript>(); effect && child->ActiveSelf())
            change = effect;
    ASSERT_NE(change, nullptr) << "no change floated up";
    // Both hang from the bar's anchor, so the gap between them is read in the same frame.
    const engine::SceneObject* balance = &bar->DiamondLabel->Object();
    float closest = bottom(*game->PowerOrbLabel) - top(*change->EffectText);
    for (int frame = 0; frame < 240 && change->Object().ActiveSelf() && change->Object().Parent() == balance;
         ++frame) {
        Frames(1);
        closest = std::min(closest, bottom(*game->PowerOrbLabel) - top(*change->EffectText));
    }
    EXPECT_GE(closest, 4) << "the change brushes the orb count";
}

// The line over the bar says what a selected item does in one glance: in every language it fits
// at close to the size the bar gives it, not shrunk far below the English.
TEST_F(ItemBarTest, EveryItemsLineReadsAtNearlyItsFullSize) {
    const test::GameText text(test::GameText::Folder());
    ASSERT_TRUE(text.Ready()) << text.Error();
    Play(0);
    auto& line = *bar->ItemDescription;
    for (const std::string_view code : test::Catalogues) {
        ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
        for (const char* item : {"Missile", "Freeze", "Fireball", "Treasure", "Repair"}) {
            line.SetTerm(std::string("Item/") + item + "_ShortDesc");
            EXPECT_FALSE(line.LastFit().overflows) << code << " " << item;
            EXPECT_GE(line.LastFit().fontSize, line.FontSize * 85 / 100)
                << code << " " << item << ": " << line.Text();
        }
    }
    engine::Localization::SetLanguage("en-us");
}

}  // namespace
}  // namespace battle_test
