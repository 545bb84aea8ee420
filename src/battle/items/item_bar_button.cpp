/*
 * Keeps one slot's price, selection and cooldown, and redraws the slot from them. The setters and
 * the cooldown's start end in UpdateButton, which derives frame and icon from the current flags
 * and balance; code that writes a public flag directly has to call it too. Update counts the
 * cooldown down and lets UpdateCooldown shape the shade.
 */
#include "battle/items/item_bar_button.h"

#include <algorithm>
#include <string>

#include "core/game_state.h"
#include "core/player_data.h"
#include "core/utils_state.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "engine/time.h"

namespace Mox {

namespace Utils = Common::Utils;

namespace {

int Balance() {
    // Without player data the balance is 0, so only items that cost nothing stay within reach.
    return Utils::playerData ? Utils::playerData->Diamonds : 0;
}

}  // namespace

// Locked, forcedDisabled and isFree keep their values, so Locked must be set before this call for
// the lock to be drawn at once.
void ItemBarButton::Setup(ItemDefinition definition) {
    Definition = std::move(definition);
    TimesBought = 0;
    CooldownCounter = 0;
    WritePrice();
    UpdateButton();
}

int ItemBarButton::Cost() const {
    if (isFree || !Definition) return 0;
    return Definition->DiamondCost;
}

bool ItemBarButton::Enabled() const {
    return !Locked && !forcedDisabled && Balance() >= Cost();
}

bool ItemBarButton::CanUse() const {
    return Enabled() && _selected && !CoolingDown();
}

void ItemBarButton::SetSelected(bool selected) {
    _selected = selected;
    UpdateButton();
}

void ItemBarButton::WritePrice() {
    if (CostLabel) CostLabel->SetText(std::to_string(Cost()));
}

void ItemBarButton::UpdateButton() {
    if (CostParent) CostParent->SetActive(!Locked);
    const bool ready = Enabled() && !CoolingDown();
    if (BorderSprite) {
        BorderSprite->SetSprite(_selected ? "Interface_Items_Frame_Highlight" : "Interface_Items_Frame");
        // A chosen item that cannot be had now keeps its frame but loses the frame's gold glow,
        // which otherwise promises that the next tap buys it.
        BorderSprite->Color = _selected && !ready ? HeldBackFrame : glm::vec4(1);
    }
    if (!IconSprite || !Definition) return;
    if (Locked)
        IconSprite->SetSprite("Interface_Items_Locked");
    else if (_selected)
        IconSprite->SetSprite(ready ? "Interface_Items_Tick" : "Interface_Items_Tick_Grey");
    else
        IconSprite->SetSprite(ready ? Definition->IconName : Definition->IconName + "_Grey");
}

void ItemBarButton::UpdateCooldown() {
    if (!DisabledSprite || !Definition) return;
    if (CoolingDown()) {
        // The shade sinks from the top, so what is left of it stands on the slot's floor.
        const float height = std::clamp(CooldownCounter / Definition->Cooldown, 0.0f, 1.0f) * ShadeSize;
        // With 12 of 30 seconds left the height is 0.4 * 50 = 20 and the centre sits at -15, so
        // the shade spans -25 to -5.
        DisabledSprite->Size = {ShadeSize, height};
        DisabledSprite->Object().SetLocalPosition(
            {0, (height - ShadeSize) / 2, DisabledSprite->Object().LocalPosition().z});
        DisabledSprite->Object().SetActive(true);
    } else {
        DisabledSprite->Object().SetActive(false);
        UpdateButton();
    }
}

void ItemBarButton::StartCooldown() {
    CooldownCounter = Definition ? Definition->Cooldown : 0;
    UpdateCooldown();
    // While the item cools, UpdateCooldown touches only the shade, so the greyed icon needs its
    // own redraw.
    UpdateButton();
    if (!isFree) ++TimesBought;
}

void ItemBarButton::MakeFree(bool free) {
    isFree = free;
    WritePrice();
    UpdateButton();
}

void ItemBarButton::Start() {
    if (DisabledSprite) DisabledSprite->Object().SetActive(false);
}

void ItemBarButton::Update() {
    const auto* level = Utils::gameState.get();
    if (!level || level->Paused || !CoolingDown()) return;
    // At a speed modifier of 2, a frame of 0.02 s takes off 0.04 s. Stopping at 0 ends the
    // cooldown, and the call below then hides the shade and restores the icon once.
    CooldownCounter = std::max(0.0f, CooldownCounter - engine::Time::DeltaTime() * level->SpeedModifier());
    UpdateCooldown();
}

}  // namespace Mox
