#pragma once
/// One round button of the build ring: a tower, support or trap to build, an upgrade, the
/// information button or the sell button. It draws its own state from what it stands for,
/// whether the level allows it, whether the player can pay for it and whether it is the one
/// being previewed. The tap itself reaches the controller through the object's name.

#include <string>

#include <glm/vec3.hpp>

#include "core/utils_enums.h"
#include "engine/component.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {

class TowerButtonScript : public engine::Component {
  public:
    // What the button stands for (an upgrade button: the tower it would make).
    Common::Utils::TowerType TowerType = Common::Utils::TowerType::None;
    Common::Utils::SupportType SupportType = Common::Utils::SupportType::None;
    Common::Utils::MineType MineType = Common::Utils::MineType::None;
    int Cost = 0;
    bool IsSellButton = false;
    bool IsInfoButton = false;
    bool IsBasicUpgradeButton = false;
    bool Locked = false;
    int SellPrice = 0;
    bool SellPriceIsGold = true;

    // Set by the ring's builder.
    engine::SpriteRenderer* border = nullptr;
    engine::SpriteRenderer* outline = nullptr;
    engine::SpriteRenderer* background = nullptr;
    engine::SpriteRenderer* borderLine = nullptr;
    engine::SpriteRenderer* icon = nullptr;
    engine::SpriteRenderer* costBackground = nullptr;
    engine::TextLabel* CostLabel = nullptr;

    bool Enabled() const { return unlocked && canAfford; }
    void SetEnabled(bool value) { unlocked = value; }
    bool Selected() const { return selected; }
    void SetSelected(bool value);
    const std::string& IconName() const { return iconSpriteName; }
    bool Bouncing() const { return bouncing; }
    int Level() const { return level; }

    void Show(Common::Utils::TowerType tower, Common::Utils::SupportType support,
              Common::Utils::MineType mine, int towerLevel, bool enabled);
    void ShowAsTowerButton(Common::Utils::TowerType type, int towerLevel, bool enabled);
    void ShowAsBasicUpgradeButton(Common::Utils::TowerType type, int towerLevel, bool enabled);
    void ShowAsSupportButton(Common::Utils::SupportType type, bool enabled);
    void ShowAsMineButton(Common::Utils::MineType type, bool enabled);
    void ShowAsBasicButton(bool isSell, bool isInfo);
    void Hide();
    bool IsActive() const;
    void Lock();
    void Unlock();
    void SetCost(int cost, bool allowZero);
    void SetSelectedForSell(int sellprice, bool sellPriceIsGold);
    void CheckAffordability();
    void MakeSmall();

    void Update() override;

  private:
    void SetupButton();
    std::string IconForKind();
    void ShowPrice(bool shown);
    void SetCostColour(glm::vec3 colour);

    bool canAfford = false;
    bool unlocked = false;
    bool selected = false;
    int level = 0;
    std::string iconSpriteName;
    bool bouncing = false;
    float bounceTime = 0;
    /// How far the tick stands above its place now.
    float lastHop = 0;
};

}  // namespace Mox
