/*
 * Turns taps into purchases and keeps the five buttons in step with the balance, the field and the
 * towers. A UseItem_ call passes its button to UseItem, which selects on the first tap and pays on
 * the second; true tells the caller to carry out the effect. Awake subscribes to changes of the
 * balance and the banner, and HandleDiamondsUpdated refreshes the label and the buttons. Start has
 * to give the buttons their definitions before the refreshes that follow. The two Allow methods
 * set what holds an item back, and the buttons work out the rest.
 */
#include "battle/items/item_bar_script.h"

#include <string>

#include "battle/items/item_bar_button.h"
#include "core/game_state.h"
#include "core/item_definitions.h"
#include "core/mathfx.h"
#include "core/object_pool_manager.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_ads.h"
#include "core/utils_analytics.h"
#include "core/utils_diamonds.h"
#include "core/utils_persistent.h"
#include "core/utils_state.h"
#include "core/utils_text.h"
#include "engine/scene_object.h"
#include "engine/screen_anchor.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "engine/time.h"
#include "shell/services/ad_manager.h"
#include "shell/services/game_audio_manager.h"
#include "shell/widgets/text_effect_script.h"

namespace Mox {

namespace Utils = Common::Utils;
using Effect = TextEffectScript::EffectType;

namespace {

// Where the floating labels start: a change of the balance just above the bar over the balance,
// low enough that at the top of its rise it stays below the orb count over the bar's left end;
// the treasure's rewards above its own slot, one over the other.
constexpr glm::vec3 DiamondChangeAt{0, 92, 0};
// The three rewards stand 34 units apart, so that labels shown together do not cover each other.
constexpr glm::vec3 TreasureGoldAt{0, 132, 0};
constexpr glm::vec3 TreasureCrystalAt{0, 98, 0};
constexpr glm::vec3 TreasureOrbAt{0, 64, 0};

/// The bar's distance from the bottom edge when no banner shows.
constexpr float EdgeMargin = 10;

bool SeenDiamond() {
    return Utils::playerSave && Utils::playerSave->SeenDiamond;
}

int Balance() {
    return Utils::playerData ? Utils::playerData->Diamonds : 0;
}

void FloatLabel(const engine::Component* over, Effect kind, int value, glm::vec3 at) {
    auto* pool = Utils::gameState ? Utils::gameState->ObjectPool : nullptr;
    // The label is decoration only: without a level, a pool, an owner or a spare label it is
    // dropped and the purchase goes on.
    if (!pool || !over) return;
    if (auto* label = pool->GetAvailableTextEffect<TextEffectScript>())
        label->Show(kind, value, over->Object(), at);
}

// Waves as the reports count them: 01, 02, ...
std::string WaveAndItem(const ItemBarButton& item) {
    // Wave 3 gives "03: " and the item's short name. Both the game state and the item's definition
    // must exist.
    return Utils::ZeroPadInt(Utils::gameState->WaveNumber, 2) + ": " + item.Definition->ShortName;
}

}  // namespace

std::array<ItemBarButton*, 5> ItemBarScript::Buttons() const {
    // Start uses the position in this array as the index for GetItemDefinition, so a change of
    // order here would give the buttons each other's items.
    return {Item_Missile, Item_Freeze, Item_Fireball, Item_Treasure, Item_Repair};
}

ItemBarButton* ItemBarScript::Button(Common::Utils::ItemType item) const {
    using Common::Utils::ItemType;
    switch (item) {
        case ItemType::Missile:
            return Item_Missile;
        case ItemType::Freeze:
            return Item_Freeze;
        case ItemType::Fireball:
            return Item_Fireball;
        case ItemType::TreasureChest:
            return Item_Treasure;
        case ItemType::RepairEarth:
            return Item_Repair;
        case ItemType::PowerOrb:
            // The orb falls through to the null below, so callers have to check the result.
            break;
    }
    return nullptr;
}

void ItemBarScript::Awake() {
    diamondsSubscription =
        Utils::DiamondsUpdated.connect(sigc::mem_fun(*this, &ItemBarScript::HandleDiamondsUpdated));
    bannerSizeSubscription =
        AdManager::BannerAdSizeChanged.connect(sigc::mem_fun(*this, &ItemBarScript::HandleAdSizeChanged));
    // The flag passed in is ignored, because the handler reads Utils::ShowAds itself.
    bannersShownSubscription =
        AdManager::ShowBannerAdsChanged.connect([this](bool) { HandleAdSizeChanged(); });
}

void ItemBarScript::OnDestroy() {
    // The signals outlive this bar, and the lambda holds a bare this pointer, so a connection left
    // open would call into a destroyed object.
    diamondsSubscription.disconnect();
    bannerSizeSubscription.disconnect();
    bannersShownSubscription.disconnect();
}

void ItemBarScript::HandleAdSizeChanged() {
    // The offset is set outright, not added to, so repeated calls do no harm.
    if (Anchor) Anchor->Offset = {0, Utils::ShowAds ? AdManager::BannerAdHeight : EdgeMargin};
}

void ItemBarScript::Start() {
    const bool locked = !SeenDiamond();
    const auto buttons = Buttons();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        if (!buttons[i]) continue;
        // Locked comes before Setup, whose redraw already chooses between the lock and the item's
        // icon. A slot without a definition still gets its lock state.
        buttons[i]->Locked = locked;
        if (auto definition = ItemDefinitions::GetItemDefinition(i))
            buttons[i]->Setup(std::move(*definition));
    }
    HandleAdSizeChanged();
    // This decides whether the label is active, and UpdateDiamondLabel writes only to an active
    // label, so the two must run in this order.
    SetupDiamondLabel();
    UpdateAllowMissiles();
    UpdateAllowRepair();
    UpdateDiamondLabel();
    DeselectItems();
    // The bar starts out of sight and stays there until Show is called.
    if (Background) Background->SetLocalPosition(hidePosition);
}

void ItemBarScript::Update() {
    if (!animating || !Background) return;
    // The slide keeps the interface's own pace, whatever the battle's speed.
    animationCounter += engine::Time::DeltaTime() / SlideSeconds;
    // The counter is a fraction of the slide here, since it was already divided by SlideSeconds.
    // At 1 or more the bar is set exactly on its place and the slide ends.
    if (animationCounter < 1) {
        Background->SetLocalPosition(
            Common::Mathfx::Vector3Hermite(hidePosition, showPosition, animationCounter));
    } else {
        Background->SetLocalPosition(showPosition);
        animating = false;
    }
}

void ItemBarScript::SetupDiamondLabel() {
    const bool seen = SeenDiamond();
    if (DiamondButton)
        DiamondButton->SetSprite(seen ? "Interface_Items_Diamonds" : "Interface_Items_Diamonds_Locked");
    if (DiamondLabel) DiamondLabel->Object().SetActive(seen);
}

void ItemBarScript::UpdateDiamondLabel() {
    // A hidden label keeps its old text, so whoever switches it on has to call this afterwards.
    if (DiamondLabel && DiamondLabel->Object().ActiveSelf()) DiamondLabel->SetText(std::to_string(Balance()));
}

void ItemBarScript::UpdateAllowMissiles() {
    const auto* level = Utils::gameState.get();
    // Nothing on the field and nothing on its way: an attack would be wasted.
    const bool nothingToHit = level && level->ActiveEnemies.empty() && level->CurrentEnemySpawnData.empty();
    // The flag is recomputed on every call, so the same method both holds the attacks back and
    // releases them. Without a level they are not held back.
    for (ItemBarButton* attack : {Item_Missile, Item_Freeze, Item_Fireball}) {
        if (!attack) continue;
        attack->forcedDisabled = nothingToHit;
        attack->UpdateButton();
    }
}

void ItemBarScript::UpdateAllowRepair() {
    if (!Item_Repair) return;
    const auto* level = Utils::gameState.get();
    // With 4 of 5 towers left the repair is released; at 5 of 5 it is held back.
    Item_Repair->forcedDisabled = level && level->TowersRemaining >= level->TowersRemainingMax;
    Item_Repair->UpdateButton();
}

void ItemBarScript::UpdateAffordability() {
    // The redraw compares each price with the balance afresh, so nothing about affordability is
    // stored.
    for (ItemBarButton* button : Buttons())
        if (button) button->UpdateButton();
}

void ItemBarScript::DeselectItems() {
    for (ItemBarButton* button : Buttons())
        if (button) button->SetSelected(false);
    if (ItemDescriptionBackground) ItemDescriptionBackground->SetActive(false);
}

void ItemBarScript::HandleDiamondsUpdated(int change) {
    // The float shows the signed change, while the label below reads the balance anew, so a missed
    // change cannot leave it wrong for good.
    FloatLabel(DiamondLabel, Effect::Diamonds, change, DiamondChangeAt);
    UpdateDiamondLabel();
    UpdateAffordability();
}

void ItemBarScript::Show(bool animate) {
    if (!Background) return;
    if (animate) {
        Background->SetLocalPosition(hidePosition);
        animationCounter = 0;
        animating = true;
    } else {
        Background->SetLocalPosition(showPosition);
        // Ends a slide still under way, which Update would otherwise carry on from its old
        // position.
        animating = false;
    }
}

void ItemBarScript::Hide() {
    // Without this, a slide in progress would bring the bar back up on the next Update.
    animating = false;
    if (Background) Background->SetLocalPosition(hidePosition);
}

void ItemBarScript::UnlockItems() {
    // The save must already have SeenDiamond set when this runs, or the balance stays hidden while
    // the items unlock. The label is made active first so that the next call can write to it.
    SetupDiamondLabel();
    UpdateDiamondLabel();
    for (ItemBarButton* button : Buttons())
        if (button) button->Locked = false;
    UpdateAffordability();
}

void ItemBarScript::MakeNothingFree() {
    // Treasure and repair are left out, as none of the methods here makes them free.
    for (ItemBarButton* attack : {Item_Missile, Item_Freeze, Item_Fireball})
        if (attack) attack->MakeFree(false);
}

void ItemBarScript::MakeMissileFree() {
    // Clearing all three first means that at most one attack is free afterwards.
    MakeNothingFree();
    if (Item_Missile) Item_Missile->MakeFree(true);
}

void ItemBarScript::MakeFreezeFree() {
    MakeNothingFree();
    if (Item_Freeze) Item_Freeze->MakeFree(true);
}

void ItemBarScript::MakeFireballFree() {
    MakeNothingFree();
    if (Item_Fireball) Item_Fireball->MakeFree(true);
}

void ItemBarScript::Select(ItemBarButton& item) {
    // Clearing the others first keeps a single item selected. It also hides the description, which
    // is why that is shown again below.
    DeselectItems();
    item.SetSelected(true);
    if (ItemDescriptionBackground) ItemDescriptionBackground->SetActive(true);
    if (ItemDescription && item.Definition)
        ItemDescription->SetTerm(item.Definition->LocaliseKey + "_ShortDesc");
    if (auto* audio = Utils::gameAudioManager)
        audio->PlayMenuSound(GameAudioManager::MenuSoundEffect::ButtonSmall);
}

bool ItemBarScript::UseItem(ItemBarButton& item) {
    if (item.Locked) {
        DeselectItems();
        return false;
    }
    if (!item.Selected()) {
        Select(item);
        return false;
    }
    // A second tap that cannot buy (cooling, held back, too dear) leaves the item selected.
    if (!item.CanUse()) return false;
    // This must follow the CanUse test, which requires the selection it clears.
    DeselectItems();
    const int cost = item.Cost();
    // A free item passes 0 here, so the call is made for both kinds of use.
    Utils::AddDiamonds(-cost, false);
    // A cost above 0 also proves that the item has a definition, which LogPaidUse reads without a
    // check.
    const bool paid = !item.isFree && cost > 0;
    // Besides the shade, this counts the use in TimesBought unless the item is free, which
    // LogItemUsageAndSpend reports later.
    item.StartCooldown();
    if (paid) LogPaidUse(item);
    return true;
}

void ItemBarScript::LogPaidUse(const ItemBarButton& item) const {
    const auto& level = *Utils::gameState;
    const std::string& name = item.Definition->ShortName;
    if (level.SurvivalMode) {
        Utils::LogEvent("Items - Survival Wave", "Survival 01", WaveAndItem(item), false, true);
        return;
    }
    // A campaign purchase is logged twice: by item and level, then by level and wave. In wave 3 of
    // level 7 the second event carries "Level 7" and "03: " with the short name.
    const int number = level.LevelDefinition.LevelNumber;
    Utils::LogEvent("Items - Campaign", name, std::to_string(number), false, true);
    Utils::LogEvent("Items - Campaign Wave " + Utils::GetLevelNumberGroup(number),
                    "Level " + std::to_string(number), WaveAndItem(item), false, true);
}

bool ItemBarScript::UseItem_Missile() {
    // A slot without a button gives false, the same answer as a tap that only selects.
    return Item_Missile && UseItem(*Item_Missile);
}

bool ItemBarScript::UseItem_Freeze() {
    return Item_Freeze && UseItem(*Item_Freeze);
}

bool ItemBarScript::UseItem_Fireball() {
    return Item_Fireball && UseItem(*Item_Fireball);
}

bool ItemBarScript::UseItem_Repair() {
    return Item_Repair && UseItem(*Item_Repair);
}

bool ItemBarScript::UseItem_Treasure() {
    // The labels float only after a completed purchase; a first tap or a refused one leaves here.
    // They announce the amounts, and this method adds nothing to the level's stocks.
    if (!Item_Treasure || !UseItem(*Item_Treasure)) return false;
    FloatLabel(Item_Treasure, Effect::Gold, ItemDefinitions::TreasureGold, TreasureGoldAt);
    FloatLabel(Item_Treasure, Effect::Crystal, ItemDefinitions::TreasureCrystal, TreasureCrystalAt);
    FloatLabel(Item_Treasure, Effect::PowerCyrstal1, ItemDefinitions::TreasureOrbs, TreasureOrbAt);
    return true;
}

void ItemBarScript::LogItemUsageAndSpend() const {
    const auto* level = Utils::gameState.get();
    if (!level) return;
    const bool survival = level->SurvivalMode;
    for (ItemBarButton* button : Buttons()) {
        // Items that were never paid for send no event, so free uses do not appear in the report.
        if (!button || button->TimesBought <= 0 || !button->Definition) continue;
        Utils::LogEvent("Items Used - " + button->Definition->ShortName, survival ? "Survival" : "Campaign",
                        std::to_string(button->TimesBought), true, true);
    }
    // The total is sent even when it is 0, unlike the counts per item.
    const std::string spent = std::to_string(level->DiamondsSpent);
    if (survival) {
        Utils::LogEvent("Level Spend - Survival", "Diamonds Spent - Survival", spent, true, true);
        return;
    }
    const int number = level->LevelDefinition.LevelNumber;
    // Level 7 is written as 007 here, while LogPaidUse writes the plain 7.
    Utils::LogEvent("Level Spend - " + Utils::GetLevelNumberGroup(number),
                    "Diamonds Spent - Level " + Utils::ZeroPadInt(number, 3), spent, true, true);
}

}  // namespace Mox
