// The item bar along the bottom of the battle: the diamond balance at the left, then the five
// item slots, each with its price under it; the line describing a selected item floats above.

#include "battle/items/item_bar_button.h"
#include "battle/items/item_bar_script.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/screen_anchor.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "scenes/builders.h"
#include "scenes/hud_bars.h"
#include "scenes/kit.h"

namespace scenes {

namespace {

// In front of the ground and everything in the shaft, beside the rest of the heads-up display.
constexpr float BarDepth = -50;
constexpr float Above = -0.001f;

constexpr glm::vec2 BarSize = hud_bars::ItemBarSize;
/// The bar's centre stands this far above the anchor when shown; it slides from below the screen.
constexpr float ShownCentre = hud_bars::ItemBarShownCentre;
constexpr float SlotSpacing = 80;
constexpr float FirstSlotX = -115;
constexpr float SlotY = 10;
constexpr float PriceY = -36;
constexpr float BalanceX = -215;
// As wide as the bar: the longest lines (the treasure's three gifts) need all of it in some languages.
constexpr glm::vec2 DescriptionSize{BarSize.x, 46};
constexpr float DescriptionY = 86;
constexpr float OrbButtonClearance = 110;
// The orb button's centre: a little more than its own radius in from the left edge of the grid.
constexpr float OrbButtonX = -270;

Mox::ItemBarButton& BuildSlot(engine::SceneObject& bar, const char* name, float x) {
    auto& slot = kit::Node(bar, name, {x, SlotY, Above});
    // The slot and its price are one target, a finger wide.
    auto& target = slot.AddComponent<engine::BoxCollider>(glm::vec2{SlotSpacing - 4, 96});
    target.Offset = {0, (PriceY - SlotY) / 2 + 4};
    auto& button = slot.AddComponent<Mox::ItemBarButton>();
    button.BorderSprite = &kit::Picture(slot, "Border", "Interface_Items_Frame");
    button.IconSprite = &kit::Picture(slot, "Icon", "Interface_Items_Missile", {0, 0}, Above);
    auto& shade = kit::Picture(slot, "Shade", "Interface_Items_Shade", {0, 0}, Above * 2);
    shade.Mode = engine::SpriteMode::Sliced;
    shade.Size = {Mox::ItemBarButton::ShadeSize, Mox::ItemBarButton::ShadeSize};
    button.DisabledSprite = &shade;
    auto& price = kit::Node(slot, "CostParent", {0, PriceY - SlotY, Above});
    button.CostParent = &price;
    auto& cost = kit::Label(price, "CostLabel", "0", 240, {SlotSpacing - 6, 26}, true);
    cost.Color = kit::Gold;
    button.CostLabel = &cost;
    return button;
}

void BuildBalance(engine::SceneObject& bar, Mox::ItemBarScript& items) {
    items.DiamondButton =
        &kit::Picture(bar, "DiamondButton", "Interface_Items_Diamonds_Locked", {BalanceX, SlotY}, Above);
    auto& balance = kit::Label(bar, "DiamondLabel", "0", 260, {96, 28}, true);
    balance.Object().SetLocalPosition({BalanceX, PriceY, Above});
    items.DiamondLabel = &balance;
}

void BuildDescription(engine::SceneObject& bar, Mox::ItemBarScript& items) {
    auto& line = kit::Picture(bar, "ItemDescriptionBackground", "UI_Panel_Dark", {0, DescriptionY}, Above);
    line.Mode = engine::SpriteMode::Sliced;
    line.Size = DescriptionSize;
    items.ItemDescriptionBackground = &line.Object();
    auto& text = kit::Label(line.Object(), "ItemDescription", "", 240, DescriptionSize - glm::vec2{24, 10});
    text.Object().SetLocalPosition({0, 0, Above});
    items.ItemDescription = &text;
}

}  // namespace

Mox::ItemBarScript& BuildItemBar(engine::Scene& scene, engine::Camera& camera) {
    auto& root = scene.Create("ItemBar");
    root.SetLayer(engine::Layers::Get("GUIButton"));
    root.SetLocalPosition({0, 0, BarDepth});
    auto& pin = root.AddComponent<engine::ScreenAnchor>();
    pin.Anchor = {0, -1};
    pin.ViewCamera = &camera;
    auto& items = root.AddComponent<Mox::ItemBarScript>();
    items.Anchor = &pin;
    // The script's two places are relative to this point, so that the bar's centre stands
    // ShownCentre above the edge when shown.
    auto& origin = kit::Node(root, "ItemBarOrigin", {0, ShownCentre - items.showPosition.y, 0});

    auto& bar = kit::Node(origin, "Background", items.hidePosition);
    items.Background = &bar;
    auto& back = bar.AddComponent<engine::SpriteRenderer>("UI_Panel_Dark");
    back.Mode = engine::SpriteMode::Sliced;
    back.Size = BarSize;
    // The bar swallows taps that miss its slots, so they do not reach the ground behind it.
    bar.AddComponent<engine::BoxCollider>(BarSize);

    BuildBalance(bar, items);
    items.Item_Missile = &BuildSlot(bar, "Item_Missile", FirstSlotX);
    items.Item_Freeze = &BuildSlot(bar, "Item_Freeze", FirstSlotX + SlotSpacing);
    items.Item_Fireball = &BuildSlot(bar, "Item_Fireball", FirstSlotX + 2 * SlotSpacing);
    items.Item_Treasure = &BuildSlot(bar, "Item_Treasure", FirstSlotX + 3 * SlotSpacing);
    items.Item_Repair = &BuildSlot(bar, "Item_Repair", FirstSlotX + 4 * SlotSpacing);
    BuildDescription(bar, items);
    return items;
}

void PlaceOverItemBar(engine::SceneObject& button, Mox::ItemBarScript& items) {
    // Above the bar's left end, on every screen shape, with room between them for the balance's
    // changes to float up; it stays put while the bar slides in. It keeps to the screen's edge,
    // beside rather than over the towers of the shaft's first column that scroll past under it.
    button.SetParent(&items.Object());
    button.SetLocalPosition({OrbButtonX, ShownCentre + BarSize.y / 2 + OrbButtonClearance, 0});
}

}  // namespace scenes
