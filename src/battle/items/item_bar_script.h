#pragma once
/// The item bar along the bottom of the battle: the diamond balance and five items bought with
/// diamonds (missile, freeze, fireball, treasure, repair). An item takes two taps: the first
/// selects it and shows a line on what it does, the second pays and hands it to the battle. The
/// bar stays locked until the player's first diamond has been dug up, keeps the attack items back
/// while there is nothing to attack and the repair while the castle is whole, and floats every
/// change of the balance. It slides up from below the screen when the opening flight ends.

#include <array>
#include <string_view>

#include <glm/vec3.hpp>

#include "core/utils_enums.h"
#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class ScreenAnchor;
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {

class ItemBarButton;

class ItemBarScript : public engine::Component {
  public:
    static constexpr float SlideSeconds = 1;

    // Set by the scene's builder, in the bar's order.
    ItemBarButton* Item_Missile = nullptr;
    ItemBarButton* Item_Freeze = nullptr;
    ItemBarButton* Item_Fireball = nullptr;
    ItemBarButton* Item_Treasure = nullptr;
    ItemBarButton* Item_Repair = nullptr;
    engine::SpriteRenderer* DiamondButton = nullptr;
    engine::TextLabel* DiamondLabel = nullptr;
    /// The part that slides in and out.
    engine::SceneObject* Background = nullptr;
    engine::SceneObject* ItemDescriptionBackground = nullptr;
    engine::TextLabel* ItemDescription = nullptr;
    /// Pins the bar to the bottom of the screen, over a banner when one shows.
    engine::ScreenAnchor* Anchor = nullptr;

    glm::vec3 showPosition{0, -120, 0};
    glm::vec3 hidePosition{0, -370, 0};
    bool animating = false;
    float animationCounter = 0;

    /// The button of an attack, treasure or repair item; null for the power orb, which the bar
    /// does not sell.
    ItemBarButton* Button(Common::Utils::ItemType item) const;

    void SetupDiamondLabel();
    void UpdateDiamondLabel();
    void UpdateAllowMissiles();
    void UpdateAllowRepair();
    void UpdateAffordability();
    void DeselectItems();
    void HandleDiamondsUpdated(int change);
    void Show(bool animate);
    void Hide();
    void UnlockItems();
    /// Keeps the bar clear of the banner: on top of it while banners show, else near the edge.
    void HandleAdSizeChanged();

    // The fifth level's lesson: one attack item at a time is free.
    void MakeNothingFree();
    void MakeMissileFree();
    void MakeFreezeFree();
    void MakeFireballFree();

    /// The two-tap purchase. True when the item has been paid for and is to be used now.
    bool UseItem(ItemBarButton& item);
    bool UseItem_Missile();
    bool UseItem_Freeze();
    bool UseItem_Fireball();
    bool UseItem_Repair();
    bool UseItem_Treasure();

    /// The level's report of what was bought, at its end.
    void LogItemUsageAndSpend() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    std::array<ItemBarButton*, 5> Buttons() const;
    void Select(ItemBarButton& item);
    void LogPaidUse(const ItemBarButton& item) const;
    engine::Subscription diamondsSubscription;
    engine::Subscription bannerSizeSubscription;
    engine::Subscription bannersShownSubscription;
};

}  // namespace Mox
