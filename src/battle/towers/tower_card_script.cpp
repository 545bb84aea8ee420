#include "battle/towers/tower_card_script.h"

#include <array>
#include <string>
#include <tuple>

#include "battle/towers/tower_script.h"
#include "core/player_save.h"
#include "core/utils_state.h"
#include "core/utils_towers.h"
#include "engine/localization.h"
#include "engine/numbers.h"
#include "engine/scene_object.h"

namespace Mox {

namespace {

struct FireRateClass {
    float atLeast;
    std::string_view term;
};
constexpr std::array<FireRateClass, 6> FireRateClasses{{
    {3.0f, "Tower/FireRate_Speed1"},
    {1.5f, "Tower/FireRate_Speed2"},
    {1.0f, "Tower/FireRate_Speed3"},
    {0.5f, "Tower/FireRate_Speed4"},
    {0.27f, "Tower/FireRate_Speed5"},
    {0.0f, "Tower/FireRate_Speed6"},
}};

struct CardTerms {
    glm::vec4 colour;
    std::string_view title, description;
};
// clang-format off
constexpr std::array<CardTerms, 5> SupportCards{{
    {{1, 1, 1, 1},             "", ""},
    {{0.92f, 0.42f, 0.48f, 1}, "Support/Damage_Name", "Support/Damage_Desc_BuildMenu"},
    {{0.95f, 0.83f, 0.93f, 1}, "Support/XP_Name",     "Support/XP_Desc_BuildMenu"},
    {{0.51f, 0.89f, 0.80f, 1}, "Support/Range_Name",  "Support/Range_Desc_BuildMenu"},
    {{1, 0.79f, 0.22f, 1},     "Support/Gold_Name",   "Support/Gold_Desc_BuildMenu"},
}};
constexpr std::array<CardTerms, 4> TrapCards{{
    {{0.91f, 0.33f, 0.25f, 1}, "Trap/Damage_Name", "Trap/Damage_Desc_BuildMenu"},
    {{0.51f, 0.73f, 0.88f, 1}, "Trap/Freeze_Name", "Trap/Freeze_Desc_BuildMenu"},
    {{1, 0.93f, 0, 1},         "Trap/Acid_Name",   "Trap/Acid_Desc_BuildMenu"},
    {{0, 0.57f, 0.27f, 1},     "Trap/Sticky_Name", "Trap/Sticky_Desc_BuildMenu"},
}};
// clang-format on

constexpr glm::vec2 TowerDescriptionBox{150, 65};
constexpr glm::vec2 OtherDescriptionBox{150, 110};
constexpr glm::vec4 SaleColour{0.97f, 0.65f, 0, 1};

// A tower's description sits between its title and its stats row. Without the stats the
// description has the whole card under the title: its taller box is centred there, so that a
// short line does not hang under the title over an empty panel. Both are set in the smallest
// type that still reads on a phone; every language's longest description fits the shorter box
// at that size.
void PlaceDescription(engine::TextLabel& label, glm::vec2 box) {
    const bool wholeCard = box.y > TowerDescriptionBox.y;
    label.Box = box;
    label.FontSize = 150;
    const glm::vec3 at = label.Object().LocalPosition();
    label.Object().SetLocalPosition({at.x, wholeCard ? -20.0f : -3.0f, at.z});
}

const CardTerms* SupportCard(Common::Utils::SupportType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < SupportCards.size() ? &SupportCards[i] : nullptr;
}

const CardTerms* TrapCard(Common::Utils::MineType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < TrapCards.size() ? &TrapCards[i] : nullptr;
}

// The stats row, in the card's units: it keeps to the slate inside the card's wooden rim.
constexpr float StatsLeft = -51;  // where the damage figure starts, after its picture
constexpr float StatsRight = 74;  // where the rate of fire must end, outline and all
constexpr float RateIconWidth = 22;
/// The damage figure's own box, as wide as the longest single range.
constexpr float DamageBox = 38;
constexpr float StatsGap = 2;

std::string Decimal(double value) {
    return std::to_string(engine::RoundToInt(value));
}

/// A damage range as the card writes it, "7-9".
std::string Range(double low, double high) {
    return Decimal(low) + "-" + Decimal(high);
}

}  // namespace

glm::vec4 TowerCardScript::GetColor(TowerType type) {
    namespace U = Common::Utils;
    if (U::IsIceTowerType(type)) return {0.51f, 0.73f, 0.88f, 1};
    if (U::IsFireTowerType(type)) return {0.91f, 0.33f, 0.25f, 1};
    if (U::IsLightningTowerType(type)) return {1, 0.93f, 0, 1};
    if (U::IsEarthTowerType(type)) return {1, 0.62f, 0.14f, 1};
    return {1, 1, 1, 1};
}

glm::vec4 TowerCardScript::GetColor(SupportType type) {
    const CardTerms* card = SupportCard(type);
    return card != nullptr ? card->colour : glm::vec4(1);
}

glm::vec4 TowerCardScript::GetColor(MineType type) {
    const CardTerms* card = TrapCard(type);
    return card != nullptr ? card->colour : glm::vec4(1);
}

void TowerCardScript::ClearCurrentType() {
    CurrentTowerType = TowerType::None;
    CurrentSupportType = SupportType::None;
    CurrentMineType = MineType::None;
    CurrentTowerTypeLevel = -1;
    if (TowerStats != nullptr) TowerStats->SetActive(false);
}

bool TowerCardScript::IsVisible() const {
    return Object().ActiveSelf();
}

void TowerCardScript::Hide() {
    Object().SetActive(false);
}

void TowerCardScript::Unhide() {
    Object().SetActive(true);
}

void TowerCardScript::ShowTower(const TowerScript& ts) {
    ShowTower(ts.Type, ts.Level, ts.CurrentDamageBonus(), ts.StackingBonusPercentage, ts.HasPowerCrystal());
}

void TowerCardScript::ShowTower(TowerType type, int level, double damageBonus, double stackingBonus,
                                bool hasPowerCrystal) {
    namespace U = Common::Utils;
    ClearCurrentType();
    CurrentTowerType = type;
    CurrentTowerTypeLevel = level;
    if (TowerStats != nullptr) {
        TowerStats->SetActive(true);
        // An upgrade's card may have put the rate of fire away.
        for (engine::SceneObject* part : TowerStats->Children())
            part->SetActive(true);
    }
    Unhide();

    const std::string name(U::TowerTypeName(type));
    if (TitleLabel != nullptr) {
        TitleLabel->Color = GetColor(type);
        const std::string title =
            engine::Localization::Upper(engine::Localization::Text("Tower/" + name + "_Name"));
        // No-break spaces around a minus sign keep "- 2" with the name when a long title wraps.
        TitleLabel->SetText(title + "\u00A0\u2212\u00A0" + std::to_string(level));
    }
    if (DescriptionLabel != nullptr) {
        PlaceDescription(*DescriptionLabel, TowerDescriptionBox);
        DescriptionLabel->SetTerm("Tower/" + name + "_Desc_BuildMenu");
    }

    std::tie(baseLowDamage, baseHighDamage) =
        DamageRange(type, level, damageBonus, stackingBonus, hasPowerCrystal);
    if (DamageLabel != nullptr) {
        DamageLabel->Box.x = DamageBox;
        DamageLabel->SetText(Range(baseLowDamage, baseHighDamage));
        DamageLabel->Color = hasPowerCrystal   ? textColor_PowerOrbBonus
                             : damageBonus > 0 ? textColor_DamageBonus
                                               : textColor_Normal;
    }
    const float speed = hasPowerCrystal ? U::playerSave->GetPowerOrbSpeedBonus() : 1.0f;
    SetFireRateLocaliseKey(U::GetTowerCooldown(type, level) / speed);
    if (FireRateLabel != nullptr)
        FireRateLabel->Color = hasPowerCrystal ? textColor_PowerOrbBonus : textColor_Normal;
    ShareStatsRow();
}

std::pair<double, double> TowerCardScript::DamageRange(TowerType type, int level, double damageBonus,
                                                       double stackingBonus, bool hasPowerCrystal) {
    namespace U = Common::Utils;
    // The card multiplies the orb into the bonuses, so with both it shows a little more than a
    // shot deals; players have always read it that way.
    const double orb = hasPowerCrystal ? U::playerSave->GetPowerOrbDamageBonus() : 1.0;
    const double factor = orb * (1 + damageBonus + stackingBonus);
    return {U::GetTowerLowDamage(type, level) * factor, U::GetTowerHighDamage(type, level) * factor};
}

void TowerCardScript::ShowChangesFrom(const TowerScript& now) {
    if (DamageLabel == nullptr || FireRateLabel == nullptr || TowerStats == nullptr || !IsVisible()) return;
    namespace U = Common::Utils;
    const auto [low, high] = DamageRange(now.Type, now.Level, now.CurrentDamageBonus(),
                                         now.StackingBonusPercentage, now.HasPowerCrystal());
    // The card shows the upgraded tower: its damage is the range after.
    const std::string after = Range(baseLowDamage, baseHighDamage);
    const std::string before = Range(low, high);
    // A rate of fire the upgrade leaves in its class is not news: the damage takes the row.
    const float speed = now.HasPowerCrystal() ? U::playerSave->GetPowerOrbSpeedBonus() : 1.0f;
    const bool rateChanges =
        FireRateTerm(U::GetTowerCooldown(now.Type, now.Level) / speed) != FireRateLabel->Term();
    engine::SceneObject* rateIcon = TowerStats->Find("FireRateIcon");
    if (rateIcon) rateIcon->SetActive(rateChanges);
    FireRateLabel->Object().SetActive(rateChanges);
    if (before == after) return;
    // The arrow and the figures keep together: the label takes the width they need.
    DamageLabel->Box.x = StatsRight - StatsLeft;
    DamageLabel->SetText(before + "\u00A0\u2192\u00A0" + after);
    DamageLabel->Box.x = DamageLabel->LastFit().size.x;
    ShareStatsRow();
    // Beside a new rate of fire squeezed below its smallest size, the damage it brings alone.
    if (!rateChanges) return;
    const engine::TextLabel::Fit& rate = FireRateLabel->LastFit();
    if (!rate.overflows && rate.fontSize >= FireRateLabel->MinFontSize) return;
    DamageLabel->Box.x = DamageBox;
    DamageLabel->SetText(after);
    ShareStatsRow();
}

// The two figures share the row: the damage takes the width its digits need, and the rate of
// fire, behind its picture, the rest up to the rim. Short damage ("4-5") leaves room for the
// longest rate words; the big damage of a slow tower goes with a short one.
void TowerCardScript::ShareStatsRow() {
    if (TowerStats == nullptr || DamageLabel == nullptr || FireRateLabel == nullptr) return;
    engine::SceneObject* rateIcon = TowerStats->Find("FireRateIcon");
    if (rateIcon == nullptr) return;
    DamageLabel->Object().SetLocalPosition(StatsLeft + DamageLabel->Box.x / 2, 0);
    const float damageEnd = StatsLeft + DamageLabel->LastFit().size.x + DamageLabel->Outline;
    const float iconX = damageEnd + StatsGap + RateIconWidth / 2;
    rateIcon->SetLocalPosition(iconX, rateIcon->LocalPosition().y);
    const float rateLeft = iconX + RateIconWidth / 2 + FireRateLabel->Outline;
    const float rateRight = StatsRight - FireRateLabel->Outline;
    FireRateLabel->Box.x = rateRight - rateLeft;
    FireRateLabel->Object().SetLocalPosition((rateLeft + rateRight) / 2, 0);
}

std::string_view TowerCardScript::FireRateTerm(float cooldown) {
    for (const FireRateClass& entry : FireRateClasses)
        if (cooldown >= entry.atLeast) return entry.term;
    return FireRateClasses.back().term;
}

void TowerCardScript::SetFireRateLocaliseKey(float cooldown) {
    if (FireRateLabel != nullptr) FireRateLabel->SetTerm(FireRateTerm(cooldown));
}

void TowerCardScript::SetText(engine::TextLabel* label, std::string_view text) {
    if (label != nullptr) label->SetText(text);
}

void TowerCardScript::SetText(engine::TextLabel* label, std::string_view text, glm::vec4 colour) {
    if (label == nullptr) return;
    label->SetText(text);
    label->Color = colour;
}

void TowerCardScript::ShowTitle(glm::vec4 colour, std::string_view titleTerm, glm::vec2 descriptionBox) {
    if (TitleLabel != nullptr) TitleLabel->Color = colour;
    if (DescriptionLabel != nullptr) {
        PlaceDescription(*DescriptionLabel, descriptionBox);
        DescriptionLabel->Object().SetActive(true);
    }
    Unhide();
    if (TitleLabel != nullptr && !titleTerm.empty()) TitleLabel->SetTerm(titleTerm);
}

void TowerCardScript::ShowTowerSupport(SupportType type) {
    ClearCurrentType();
    CurrentSupportType = type;
    const CardTerms* card = SupportCard(type);
    ShowTitle(GetColor(type), card != nullptr ? card->title : "", OtherDescriptionBox);
    if (card != nullptr && !card->description.empty() && DescriptionLabel != nullptr)
        DescriptionLabel->SetTerm(card->description);
}

void TowerCardScript::ShowMine(MineType type) {
    ClearCurrentType();
    CurrentMineType = type;
    const CardTerms* card = TrapCard(type);
    ShowTitle(GetColor(type), card != nullptr ? card->title : "", OtherDescriptionBox);
    if (card != nullptr && DescriptionLabel != nullptr) DescriptionLabel->SetTerm(card->description);
}

void TowerCardScript::ShowSale(std::string_view titleTerm, std::string_view descriptionTerm, int price) {
    ClearCurrentType();
    ShowTitle(SaleColour, titleTerm, OtherDescriptionBox);
    // The price keeps to the word after it ("50 gold"), so that a wrapped line never ends in a
    // bare number with its unit on the next.
    const std::string figure = std::to_string(price);
    if (DescriptionLabel != nullptr)
        DescriptionLabel->SetTerm(descriptionTerm, {{"[X] ", figure + "\u00A0"}, {"[X]", figure}});
}

void TowerCardScript::ShowSellTower(int price) {
    ShowSale("Label/SellTower", "Label/SellTowerDesc", price);
}

void TowerCardScript::ShowSellSupport(int price) {
    ShowSale("Label/SellSupport", "Label/SellSupportDesc", price);
}

void TowerCardScript::ShowSellTrap(int price) {
    ShowSale("Label/SellTrap", "Label/SellTrapDesc", price);
}

}  // namespace Mox
