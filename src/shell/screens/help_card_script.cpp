/*
 * Fills one encyclopedia card and opens or closes it. Each Setup overload stores the index and the
 * open height, looks its kind up and passes what it finds to SetupForGeneral, SetupForTower or
 * SetupForEnemy. Detail panels and the price label are made from templates when first needed and
 * then reused. Select sets the goal; Update feeds real time to Animate, which changes the height
 * through SetHeight and shows the panel on arrival. Setup must come before Select, which reads
 * HasSeen and ExpandedHeight.
 */
#include "shell/screens/help_card_script.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/enemy_data.h"
#include "core/enemy_definitions.h"
#include "core/item_definitions.h"
#include "core/player_save.h"
#include "core/utils_state.h"
#include "core/utils_text.h"
#include "core/utils_towers.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/sprites.h"
#include "engine/text_label.h"
#include "engine/time.h"
#include "shell/screens/encyclopedia_entries.h"
#include "shell/screens/help_card_details.h"

namespace Mox {
namespace {

namespace Utils = Common::Utils;
namespace E = Encyclopedia;

// Tints the picture of an entry not yet known, so that only a faint shape shows.
constexpr glm::vec4 Dimmed{0.3f, 0.3f, 0.3f, 0.3f};
constexpr glm::vec4 Opaque{1, 1, 1, 1};
constexpr float ShownBand = 500;

// Open heights by kind.
constexpr float TowerHeight = 310;
constexpr float GeneralHeight = 210;
constexpr float EnemyHeight = 265;

const char* BackdropSprite(HelpCardScript::HelpBackType type) {
    switch (type) {
        case HelpCardScript::HelpBackType::DirtTextured:
            return "Menu_Tutorial_BG_Dirt_Small";
        case HelpCardScript::HelpBackType::DirtPlain:
            return "Menu_Tutorial_BG_Dirt_Small_Plain";
        case HelpCardScript::HelpBackType::Path:
            return "Menu_Tutorial_BG_Tunnel_Large";
        case HelpCardScript::HelpBackType::FullTunnel:
            return "Menu_Tutorial_BG_Stone-Tunnel";
        case HelpCardScript::HelpBackType::None:
            break;
    }
    // Reached for None; SetIconBackground does not ask for a sprite in that case.
    return "";
}

bool Known(E::Flag flag) {
    const auto& save = Utils::playerSave;
    // A null flag is known even without a save; an entry with a flag is unknown until a save is
    // there.
    return flag == nullptr || (save && (*save).*flag);
}

std::string Whole(double value) {
    // Rounds to the nearest whole number; in the default rounding mode halves go to the even one,
    // so 2.5 gives "2" and 3.5 gives "4".
    return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

/// Two decimals, with the decimal mark of the language the card is read in ("0.67", "0,67").
std::string Decimal(double value) {
    std::string text = Utils::ZeroPadNumber(value, 2);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, engine::Localization::DecimalMark());
    return text;
}

}  // namespace

int HelpCardScript::TrapCost(bool upgraded) {
    return upgraded ? Utils::UpgradedTrapPrice : Utils::TrapPrice;
}

// Gives the address of the flag inside the save itself, so a write through it changes the save,
// and the pointer must not outlive that save. Null means there is no save or no row for this type
// and level.
bool* HelpCardScript::SeenFlag(Utils::EnemyType type, int level) {
    auto& save = Utils::playerSave;
    if (!save) return nullptr;
    using T = Utils::EnemyType;
    // The elementals and the final boss have one flag whatever their level.
    const bool oneFlag = type == T::IceElemental || type == T::FireElemental ||
                         type == T::LightningElemental || type == T::EarthElemental || type == T::FinalBoss;
    for (const auto& entry : E::Enemies)
        if (entry.type == type && (oneFlag || entry.level == level)) return &((*save).*entry.seen);
    return nullptr;
}

void HelpCardScript::Start() {
    if (ExpandedArea) ExpandedArea->SetActive(false);
    SetHeight(130);
    // Sets the clock now, so that the first Update does not count the time since the program
    // started.
    lastUpdateTime = engine::Time::RealtimeSinceStartup();
}

void HelpCardScript::Update() {
    double now = engine::Time::RealtimeSinceStartup();
    // The step is taken from the real clock rather than from a game time step.
    Animate(static_cast<float>(now - lastUpdateTime));
    lastUpdateTime = now;
}

// Filling ---------------------------------------------------------------------------------------

void HelpCardScript::Setup(int index, Utils::TowerType towerType) {
    Index = index;
    ExpandedHeight = TowerHeight;
    // A type missing from the table sets only the index and open height; the card's contents stay
    // as they were.
    for (const auto& entry : E::Towers)
        if (entry.type == towerType) return SetupForTower(Known(entry.known), towerType, entry.picture);
}

void HelpCardScript::Setup(int index, Utils::TileType resourceType) {
    Index = index;
    ExpandedHeight = GeneralHeight;
    for (const auto& entry : E::Resources)
        if (entry.type == resourceType) {
            // The empty strings mean a description without a number at its end and no price label.
            SetupForGeneral(std::string("Resource/") + entry.name, "", true, entry.picture,
                            static_cast<HelpBackType>(entry.backdrop), "", "");
            // Must follow SetupForGeneral, because FillPicture in there sets the scale back to 1;
            // the power orb then gets its 1.5.
            if (CardIcon) CardIcon->Object().SetLocalScale(entry.scale);
            return;
        }
}

void HelpCardScript::Setup(int index, Utils::SupportType supportType) {
    Index = index;
    ExpandedHeight = GeneralHeight;
    // The key is built from the row: XP with its bonus flag set reads "Support/XP_Name" and
    // "Support/XP_Desc2".
    for (const auto& [type, entry] : E::Supports)
        if (type == supportType)
            return SetupForGeneral(std::string("Support/") + entry.name, Known(entry.upgraded) ? "2" : "1",
                                   Known(entry.known), entry.picture, HelpBackType::DirtTextured,
                                   std::to_string(Utils::BaseSupportPrice), "Interface_Resources_Crystal");
}

void HelpCardScript::Setup(int index, Utils::MineType trapType) {
    Index = index;
    ExpandedHeight = GeneralHeight;
    for (const auto& [type, entry] : E::Traps) {
        if (type != trapType) continue;
        // Read once and used twice, so that the description and the price tell of the same state
        // of the trap.
        const bool upgraded = Known(entry.upgraded);
        return SetupForGeneral(std::string("Trap/") + entry.name, upgraded ? "2" : "1", Known(entry.known),
                               entry.picture, HelpBackType::Path, std::to_string(TrapCost(upgraded)),
                               "Interface_Resources_Crystal");
    }
}

void HelpCardScript::Setup(int index, Utils::ItemType itemType) {
    Index = index;
    ExpandedHeight = GeneralHeight;
    // The items' own order differs from the kinds': Missile, Freeze, Fireball, Treasure, Repair.
    const int entry = static_cast<int>(itemType) - 1;
    // Keeps the lookup inside the item list: kind 0 would give -1 and is skipped.
    if (entry >= 0 && entry < E::ItemCount)
        if (auto item = ItemDefinitions::GetItemDefinition(entry))
            SetupForGeneral(item->LocaliseKey, "", true, item->HelpIconName, HelpBackType::None,
                            std::to_string(item->DiamondCost), "Interface_Resources_Diamond");
    // Comes last because the label may only have been made by SetupForGeneral just above.
    if (resourceValueLabel) resourceValueLabel->PositionLabel(true);
}

void HelpCardScript::Setup(int index, Utils::EnemyType enemyType, int level, bool enemyTutorial) {
    Index = index;
    ExpandedHeight = EnemyHeight;
    EnemyType = enemyType;
    EnemyLevel = level;
    bool* seen = SeenFlag(enemyType, level);
    // Without a flag the card keeps its old contents, though index, open height, type and level
    // are already stored.
    if (!seen) return;
    SetupForEnemy(*seen, enemyType, level, enemyTutorial);
}

// The common start for towers and general entries. The shadow is switched off here, since only
// enemies use it, and the scale is reset so that a card filled again does not keep an earlier one.
void HelpCardScript::FillPicture(bool hasSeen, HelpBackType background, std::string_view iconName) {
    HasSeen = hasSeen;
    if (Arrow) Arrow->SetActive(hasSeen);
    if (CardIconShadow) CardIconShadow->Object().SetActive(false);
    SetIconBackground(background);
    if (CardIcon) {
        CardIcon->SetSprite(iconName);
        CardIcon->Object().SetLocalScale(1);
        CardIcon->Object().SetActive(true);
    }
}

// The enemies are drawn at their size in the battle, from a small slime to a boss wider than a
// tile; on a card each is shown at the size that fills the picture's frame, its shadow with it.
void HelpCardScript::FitEnemyPicture() {
    constexpr float Fill = 96;  // design units of the frame the picture fills
    constexpr float Largest = 2;
    const engine::Sprite* sprite = CardIcon->GetSprite();
    const float side = sprite != nullptr ? std::max(sprite->size.x, sprite->size.y) : 0;
    // The longer side decides: 192 units are shown at 0.5 and 48 at 2, while 24 would need 4 and
    // is held at 2. No sprite, or one without size, keeps scale 1, which also avoids dividing by
    // zero.
    CardIcon->Object().SetLocalScale(side > 0 ? std::min(Fill / side, Largest) : 1);
}

void HelpCardScript::SetDescription(std::string_view term) {
    // Made only once and only when both template and area are there; otherwise the description is
    // left out without an error.
    if (!generalDetails && Template_GeneralDetails && ExpandedArea) {
        generalDetails = &Template_GeneralDetails(*ExpandedArea);
        generalDetails->Object().SetLocalPosition({0, 0, 0});
    }
    if (generalDetails && generalDetails->Description) generalDetails->Description->SetTerm(term);
}

// Serves resources, supports, traps and items. The texts come from one key: "Trap/Acid" with
// variation "2" becomes "Trap/Acid_Name" and "Trap/Acid_Desc2". An unknown entry gets the neutral
// title and a blank description instead, so nothing about it is given away except its dimmed
// picture.
void HelpCardScript::SetupForGeneral(std::string_view localiseKey, std::string_view descriptionVariation,
                                     bool hasSeen, std::string_view iconName, HelpBackType backgroundType,
                                     std::string_view resourceValue, std::string_view resourceValueIconName) {
    FillPicture(hasSeen, backgroundType, iconName);
    const std::string key(localiseKey);
    if (hasSeen) {
        engine::Log(key + "_Name");
        if (CardTitle) CardTitle->SetTerm(key + "_Name");
        SetDescription(key + "_Desc" + std::string(descriptionVariation));
        if (CardIcon) CardIcon->Color = Opaque;
        // The price label is made only for a known entry with a price, and it goes under the
        // title's parent so that both sit side by side.
        if (!resourceValue.empty()) {
            if (!resourceValueLabel && Template_ResourceValue && CardTitle && CardTitle->Object().Parent()) {
                resourceValueLabel = &Template_ResourceValue(*CardTitle->Object().Parent());
                resourceValueLabel->Object().SetLocalPosition({0, 0, 0});
            }
            if (resourceValueLabel) {
                if (resourceValueLabel->Value) resourceValueLabel->Value->SetText(resourceValue);
                if (!resourceValueIconName.empty() && resourceValueLabel->Icon)
                    resourceValueLabel->Icon->SetSprite(resourceValueIconName);
            }
        }
    } else {
        if (CardTitle) CardTitle->SetTerm("Label/Unknown");
        SetDescription("Label/Blank");
        if (CardIcon) CardIcon->Color = Dimmed;
    }
    // Runs last because the title's place depends on whether a price label exists by now.
    PositionTitle();
}

void HelpCardScript::SetupForTower(bool hasSeen, Utils::TowerType towerType, std::string_view iconName) {
    FillPicture(hasSeen, HelpBackType::DirtTextured, iconName);
    // The table is made even for an unknown tower, which then gets only a blank description; its
    // number labels are not filled.
    if (!towerDetails && Template_TowerDetails && ExpandedArea) {
        towerDetails = &Template_TowerDetails(*ExpandedArea);
        towerDetails->Object().SetLocalPosition({0, 0, 0});
    }
    if (hasSeen) {
        const std::string key = Utils::GetTowerLocaliseKey(towerType);
        if (CardTitle) CardTitle->SetTerm(key + "_Name");
        if (towerDetails) {
            if (towerDetails->Description) towerDetails->Description->SetTerm(key + "_Desc");
            for (int level = 1; level <= 3; ++level) {
                // Game levels count from 1, the label arrays from 0.
                const int i = level - 1;
                if (auto* l = towerDetails->Damage[i])
                    l->SetText(Whole(Utils::GetTowerLowDamage(towerType, level)) + "-" +
                               Whole(Utils::GetTowerHighDamage(towerType, level)));
                if (auto* l = towerDetails->Range[i])
                    l->SetText(Whole(Utils::GetTowerRange(towerType, level)));
                // The rate is the inverse of the cooldown: 1.5 gives 0.67, so a higher number
                // means a faster tower.
                if (auto* l = towerDetails->FireRate[i])
                    l->SetText(Decimal(1.0f / Utils::GetTowerCooldown(towerType, level)));
                if (auto* l = towerDetails->Cost[i])
                    l->SetText(std::to_string(Utils::GetTowerUpgradeCost(towerType, level)));
            }
        }
        if (CardIcon) CardIcon->Color = Opaque;
    } else {
        if (CardTitle) CardTitle->SetTerm("Label/Unknown");
        if (towerDetails && towerDetails->Description) towerDetails->Description->SetTerm("Label/Blank");
        if (CardIcon) CardIcon->Color = Dimmed;
    }
    PositionTitle();
}

void HelpCardScript::SetupForEnemy(bool hasSeen, Utils::EnemyType type, int level, bool enemyTutorial) {
    auto data = Common::EnemyDefinitions::GetEnemyData(type, level, false, true);
    // Works on the local copy and must run before ShowEnemy reads the sprite and shadow names from
    // it.
    data.SetSpriteAndAnimationNames();
    HasSeen = hasSeen;
    SetIconBackground(HelpBackType::Path);
    if (!enemyDetails && Template_EnemyDetails && ExpandedArea) {
        enemyDetails = &Template_EnemyDetails(*ExpandedArea);
        enemyDetails->Object().SetLocalPosition({0, 0, 0});
        enemyDetails->Object().SetLocalScale({1, 1, 1});
    }
    // A tutorial card introduces the enemy, so it shows everything even when the seen flag is
    // still false.
    if (hasSeen || enemyTutorial) {
        ShowEnemy(data, type);
    } else {
        if (CardTitle) CardTitle->SetTerm("Label/Unknown");
        if (enemyDetails && enemyDetails->Description) enemyDetails->Description->SetTerm("Label/Blank");
        // Unlike a tower's, an unknown enemy's picture is hidden entirely rather than dimmed.
        if (CardIcon) CardIcon->Object().SetActive(false);
        if (CardIconShadow) CardIconShadow->Object().SetActive(false);
    }
    // A tutorial card has no arrow, background or top border, and a seen enemy's card is opened
    // without animation.
    if (enemyTutorial) {
        if (Arrow) Arrow->SetActive(false);
        if (hasSeen) {
            Selected = true;
            if (Height != ExpandedHeight) {
                UpdatingHeight = true;
                GrowCounter = 1;
                // With the counter at 1 a zero step jumps to the full height; the next Animate
                // finds the goal reached and switches the panel on.
                Animate(0);
            }
        }
        if (Background) Background->Color = {1, 1, 1, 0};
        if (TopBorder) TopBorder->SetActive(false);
    } else if (Arrow) {
        Arrow->SetActive(hasSeen);
    }
    PositionTitle();
}

void HelpCardScript::ShowEnemy(const Common::EnemyData& data, Utils::EnemyType type) {
    if (CardTitle) CardTitle->SetTerm(data.LocalisationKey + "_Name");
    if (enemyDetails) {
        if (enemyDetails->Description) enemyDetails->Description->SetTerm(data.LocalisationKey + "_Desc");
        if (enemyDetails->Strength) enemyDetails->Strength->SetText(std::to_string(data.Strength));
        if (enemyDetails->Health) enemyDetails->Health->SetText(Whole(data.MaxHealth));
        if (enemyDetails->Gold) enemyDetails->Gold->SetText(Whole(data.GoldValue));
        if (enemyDetails->Speed)
            enemyDetails->Speed->SetTerm(Common::EnemyDefinitions::GetSpeedLocalizeKey(data.Speed));
    }
    if (CardIcon) {
        CardIcon->SetSprite(data.SpriteName);
        CardIcon->Color = Opaque;
        CardIcon->Object().SetActive(true);
        // Has to follow SetSprite, because it measures the sprite now on the icon.
        FitEnemyPicture();
    }
    if (CardIconShadow) {
        // An enemy without a shadow name gets its shadow object switched off, so one from an
        // earlier filling cannot remain.
        CardIconShadow->Object().SetActive(data.ShadowName.has_value());
        if (data.ShadowName) CardIconShadow->SetSprite(*data.ShadowName);
        // A flier's shadow is moved 6 left and 8 down to make it seem off the ground; destroyers
        // and the final boss are excepted and keep theirs centred.
        const bool lifted =
            data.IsFlying && type != Utils::EnemyType::Destroyer && type != Utils::EnemyType::FinalBoss;
        float z = CardIconShadow->Object().LocalPosition().z;
        CardIconShadow->Object().SetLocalPosition(lifted ? glm::vec3{-6, -8, z} : glm::vec3{0, 0, z});
    }
}

// Opening and closing ---------------------------------------------------------------------------

void HelpCardScript::Select(bool selected, bool animate) {
    // An entry the player has not met cannot be opened.
    if (!HasSeen) return;
    Selected = selected;
    // On closing the panel goes at once, before the card shrinks; on opening it waits for Animate
    // to reach full height.
    if (!selected && ExpandedArea) ExpandedArea->SetActive(false);
    const float target = selected ? ExpandedHeight : CollapsedHeight;
    if (Height == target) return;
    UpdatingHeight = true;
    if (animate) {
        // Zero starts the movement, which the following Updates carry on.
        GrowCounter = 0;
    } else {
        GrowCounter = 1;
        Animate(0);
    }
}

void HelpCardScript::Animate(float deltaTime) {
    if (!UpdatingHeight) return;
    const float target = Selected ? ExpandedHeight : CollapsedHeight;
    // The exact comparison works since the clamped progress ends at 1, where whole-number heights
    // land on the goal itself. Arrival is noticed one call later, and only then does the panel
    // follow Selected.
    if (Height == target) {
        UpdatingHeight = false;
        if (ExpandedArea) ExpandedArea->SetActive(Selected);
        return;
    }
    // GrowSpeed divides, so it is the number of seconds the movement takes; a larger value makes
    // it slower.
    GrowCounter += deltaTime / GrowSpeed;
    const float c = std::clamp(GrowCounter, 0.0f, 1.0f);
    if (Selected) {
        if (Arrow) Arrow->SetLocalRotation(-90 * c);
        SetHeight(CollapsedHeight + (ExpandedHeight - CollapsedHeight) * c);
    } else {
        // Runs the opening turn backwards: from -90 at the start through -45 halfway to 0 when
        // closed.
        if (Arrow) Arrow->SetLocalRotation(90 * c - 90);
        SetHeight(ExpandedHeight + (CollapsedHeight - ExpandedHeight) * c);
    }
}

// The one place that changes Height, so background and bottom border keep in step with the value
// that the culling and the growth compare.
void HelpCardScript::SetHeight(float height) {
    Height = height;
    if (Background) {
        Background->Size.y = height;
        // The card hangs down from its top edge.
        auto& look = Background->Object();
        // Moved down by half the height to hold the top edge still: a height of 310 puts the
        // centre at -155.
        look.SetLocalPosition({look.LocalPosition().x, -height / 2, look.LocalPosition().z});
    }
    if (bottomBorder) bottomBorder->SetLocalPosition({0, -height, -0.0001f});
}

void HelpCardScript::Show() {
    Object().SetActive(true);
}

void HelpCardScript::Hide() {
    Object().SetActive(false);
}

void HelpCardScript::HideIfOffScreen() {
    const float parentY = Object().Parent() ? Object().Parent()->LocalPosition().y : 0;
    const float top = parentY + Object().LocalPosition().y;
    // The present height counts, so an open card stays active further up: a top at 800 with height
    // 310 ends at 490 and is kept, while at 130 it would be hidden.
    Object().SetActive(!(top < -ShownBand || top - Height > ShownBand));
}

void HelpCardScript::Expand(bool expand) {
    // Switches the panel only; height, arrow and Selected stay as they are.
    if (ExpandedArea) ExpandedArea->SetActive(expand);
}

void HelpCardScript::SetIconBackground(HelpBackType type) {
    if (!IconDirtBackground) return;
    // For None the sprite is left alone and its object merely switched off.
    IconDirtBackground->Object().SetActive(type != HelpBackType::None);
    if (type != HelpBackType::None) IconDirtBackground->SetSprite(BackdropSprite(type));
}

void HelpCardScript::PositionTitle() {
    if (!CardTitle) return;
    auto& title = CardTitle->Object();
    const glm::vec3 at = title.LocalPosition();
    // A price label takes the room under the title, so the title moves up by 15 and its box
    // shrinks from 75 to 50 high. Both branches set everything, so a second call gives the same
    // result.
    if (resourceValueLabel) {
        title.SetLocalPosition({at.x, 15, at.z});
        CardTitle->Box = {270, 50};
    } else {
        title.SetLocalPosition({at.x, 0, at.z});
        CardTitle->Box = {270, 75};
    }
}

void HelpCardScript::SetAsLastItem() {
    // The stored pointer doubles as the mark that the border exists, so a second call adds none.
    if (bottomBorder || !Template_BottomBorder) return;
    bottomBorder = &Template_BottomBorder(Object());
    // Placed by the current height here; from now on SetHeight moves it along.
    bottomBorder->SetLocalPosition({0, -Height, -0.0001f});
}

void HelpCardResourceValue::PositionLabel(bool forDiamond) {
    // Changes only x and passes over a missing part, so icon and value can be placed
    // independently.
    auto place = [](engine::Component* part, float x) {
        if (!part) return;
        const glm::vec3 at = part->Object().LocalPosition();
        part->Object().SetLocalPosition({x, at.y, at.z});
    };
    place(Icon, forDiamond ? -80.0f : -77.0f);
    // The value is written from its left edge, just right of the icon.
    const float half = Value && Value->Horizontal == engine::HAlign::Left ? Value->Box.x / 2 : 0;
    // Half the box width is added so that a left-aligned text starts at the given x: for a diamond
    // and a box 100 wide the centre goes to -12 and the left edge stays at -62. Other alignments
    // use the x as it is.
    place(Value, (forDiamond ? -62.0f : -55.0f) + half);
}

}  // namespace Mox
