#pragma once
/// The card beside the build menu that names and describes the tower, support or trap under
/// consideration. For a tower it also shows the damage range and how fast it fires with the
/// bonuses it has or would have; for a sale, what the sale pays.

#include <string_view>
#include <utility>

#include <glm/vec4.hpp>

#include "core/utils_enums.h"
#include "engine/component.h"
#include "engine/text_label.h"

namespace Mox {

class TowerScript;

class TowerCardScript : public engine::Component {
  public:
    using TowerType = Common::Utils::TowerType;
    using SupportType = Common::Utils::SupportType;
    using MineType = Common::Utils::MineType;

    TowerType CurrentTowerType = TowerType::None;
    SupportType CurrentSupportType = SupportType::None;
    MineType CurrentMineType = MineType::None;
    int CurrentTowerTypeLevel = -1;

    // Set by the card's builder.
    engine::TextLabel* TitleLabel = nullptr;
    engine::TextLabel* DescriptionLabel = nullptr;
    engine::SceneObject* TowerStats = nullptr;
    engine::TextLabel* DamageLabel = nullptr;
    engine::TextLabel* FireRateLabel = nullptr;

    static constexpr glm::vec4 textColor_Normal{0.95f, 0.95f, 0.95f, 1};
    static constexpr glm::vec4 textColor_DamageBonus{0.92f, 0.42f, 0.48f, 1};
    static constexpr glm::vec4 textColor_PowerOrbBonus{0.94f, 0.41f, 0, 1};

    void ShowTower(const TowerScript& ts);
    void ShowTower(TowerType type, int level, double damageBonus, double stackingBonus, bool hasPowerCrystal);
    /// Turns the card of an upgrade into what the upgrade changes for the tower as it stands:
    /// the damage now goes before the damage it brings ("7-9 → 11-13"), and the rate of fire
    /// shows only when it moves to another class (the damage then stands alone if the row has
    /// no room for both).
    void ShowChangesFrom(const TowerScript& now);
    void ShowTowerSupport(SupportType type);
    void ShowMine(MineType type);
    void ShowSellTower(int price);
    void ShowSellSupport(int price);
    void ShowSellTrap(int price);
    bool IsVisible() const;
    void Hide();
    void Unhide();
    void ClearCurrentType();
    static glm::vec4 GetColor(TowerType type);
    static glm::vec4 GetColor(SupportType type);
    static glm::vec4 GetColor(MineType type);
    void SetFireRateLocaliseKey(float cooldown);
    /// The term of the fire-rate class of a cooldown in seconds.
    static std::string_view FireRateTerm(float cooldown);
    /// Writes a text, and optionally its colour, into one of the card's labels.
    static void SetText(engine::TextLabel* label, std::string_view text);
    static void SetText(engine::TextLabel* label, std::string_view text, glm::vec4 colour);
    /// Kept for the charged shock's card line, which the card does not show.
    void UpdateOverChargeDamage(double /*damage*/) {}
    /// The damage range last shown, before rounding.
    double BaseLowDamage() const { return baseLowDamage; }
    double BaseHighDamage() const { return baseHighDamage; }

  private:
    void ShowTitle(glm::vec4 colour, std::string_view titleTerm, glm::vec2 descriptionBox);
    void ShowSale(std::string_view titleTerm, std::string_view descriptionTerm, int price);
    void ShareStatsRow();
    /// The damage range of a tower kind and level with these bonuses, before rounding.
    static std::pair<double, double> DamageRange(TowerType type, int level, double damageBonus,
                                                 double stackingBonus, bool hasPowerCrystal);

    double baseLowDamage = 0;
    double baseHighDamage = 0;
};

}  // namespace Mox
