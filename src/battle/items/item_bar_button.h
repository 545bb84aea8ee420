#pragma once
/// One of the five item slots along the bottom of the battle: its frame, its icon (or the lock,
/// or the tick of a selected item), its price in diamonds and a shade that shrinks as the item
/// cools down after use. It keeps the item's state in this level; the bar decides what a tap
/// does with it.

#include <optional>

#include <glm/vec4.hpp>

#include "core/item_definitions.h"
#include "engine/component.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {

class ItemBarButton : public engine::Component {
  public:
    /// The shade is as wide as the slot's face and as high as the part of the cooldown left.
    static constexpr float ShadeSize = 50;
    /// The tint of a chosen item's frame while the item cannot be bought.
    static constexpr glm::vec4 HeldBackFrame{0.55f, 0.55f, 0.62f, 1};

    // Set by the scene's builder.
    engine::SpriteRenderer* BorderSprite = nullptr;
    engine::SpriteRenderer* IconSprite = nullptr;
    engine::SceneObject* CostParent = nullptr;
    engine::TextLabel* CostLabel = nullptr;
    engine::SpriteRenderer* DisabledSprite = nullptr;

    std::optional<ItemDefinition> Definition;
    /// Paid uses in this level, for the level's report.
    int TimesBought = 0;
    /// Seconds of game time until the item may be used again.
    float CooldownCounter = 0;
    /// The bar holds the item back for now: no enemy to hit, or nothing to repair.
    bool forcedDisabled = false;
    /// The fifth level's lesson hands the item out at no cost.
    bool isFree = false;
    bool Locked = false;

    void Setup(ItemDefinition definition);
    void UpdateButton();
    void UpdateCooldown();
    void StartCooldown();
    void MakeFree(bool free);

    int Cost() const;
    /// Could be bought now if it were not cooling down.
    bool Enabled() const;
    /// Selected, and everything else allows the purchase too.
    bool CanUse() const;
    bool CoolingDown() const { return CooldownCounter > 0; }
    bool Selected() const { return _selected; }
    void SetSelected(bool selected);

    void Start() override;
    void Update() override;

  private:
    void WritePrice();
    bool _selected = false;
};

}  // namespace Mox
