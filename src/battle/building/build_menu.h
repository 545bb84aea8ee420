#pragma once
/// The ring of round buttons that opens on a selected ground tile. It holds the current prices
/// of everything that can be built, the sale value and upgrade choice of what stands on the tile,
/// and the previews that the first tap of a build shows: the card beside the ring with its
/// connecting line, a ghost of the building, the range circle and the experience ring. It decides
/// nothing about money; the controller asks it for prices and charges the level.

#include <array>

#include <glm/vec3.hpp>

#include "core/utils_enums.h"
#include "engine/component.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Mox {

class GroundTileScript;
class MineScript;
class SupportScript;
class TowerButtonScript;
class TowerCardScript;
class TowerScript;

class BuildMenu : public engine::Component {
  public:
    using TowerType = Common::Utils::TowerType;
    using SupportType = Common::Utils::SupportType;
    using MineType = Common::Utils::MineType;
    enum class MenuType { None, DefenceTowers, SupportTowers, Upgrades, Mines };

    GroundTileScript* SelectedTile = nullptr;
    MenuType CurrentMenu = MenuType::None;
    int iceCost = 100, fireCost = 100, lightningCost = 100, earthCost = 100;
    int damageCost = 100, xpCost = 100, rangeCost = 100, goldCost = 100;
    int damageMineCost = 40, freezeMineCost = 40, stickyMineCost = 40, acidMineCost = 40;
    TowerScript* SelectedTower = nullptr;
    SupportScript* SelectedSupport = nullptr;
    MineScript* SelectedMine = nullptr;
    bool UpgradesEnabled = false;
    int UpgradeLevel = 0;
    TowerType UpgradeType1 = TowerType::None;
    TowerType UpgradeType2 = TowerType::None;
    int Cost = 0;
    int Sell = 0;
    double adjustedXP = -1;
    float rangeCircleRadius = 182;
    float rangeCircleRadiusPlus30 = 235;
    float rangeCircleRadiusPlus50 = 271;

    // The ring's pieces, set by its builder.
    engine::SpriteRenderer* MenuCircle = nullptr;
    engine::SpriteRenderer* RangeCircle = nullptr;
    TowerCardScript* CurrentTowerCard = nullptr;
    engine::SpriteRenderer* CardLine = nullptr;
    engine::SpriteRenderer* CardLineOutline = nullptr;
    engine::SpriteRenderer* TowerGhost = nullptr;
    /// North, east, south and west.
    std::array<engine::SpriteRenderer*, 4> TowerGhostBeams{};
    engine::SpriteRenderer* TrapGhost = nullptr;
    engine::SceneObject* TowerButtons = nullptr;
    engine::SceneObject* SupportButtons = nullptr;
    engine::SceneObject* UpgradeButtons = nullptr;
    engine::SceneObject* MineButtons = nullptr;
    TowerButtonScript *IceButton = nullptr, *FireButton = nullptr, *LightningButton = nullptr,
                      *EarthButton = nullptr;
    TowerButtonScript *DamageButton = nullptr, *RangeButton = nullptr, *XPButton = nullptr,
                      *GoldButton = nullptr;
    TowerButtonScript *LandMineButton = nullptr, *FreezeMineButton = nullptr, *AcidMineButton = nullptr,
                      *StickyMineButton = nullptr;
    TowerButtonScript *BuildMenuInfoButton = nullptr, *BuildMenuSellButton = nullptr,
                      *BasicUpgradeButton = nullptr, *UpgradeTowerButton1 = nullptr,
                      *UpgradeTowerButton2 = nullptr;
    engine::SpriteRenderer* XPBar = nullptr;
    engine::SceneObject* XPBarParent = nullptr;
    engine::SceneObject* XPBarEndParent = nullptr;
    /// Menu sounds go through the rest of the level; none without it.
    class BattleParts* Parts = nullptr;

    void Show(GroundTileScript* tile, MenuType type);
    void Hide(bool instantHide);
    void UpdateCosts();
    void UpdateMineCosts();
    void UpdateAffordability();
    bool IsActive() const;
    void DeselectAllButtons();
    void HideInfo();
    bool InfoVisible() const;
    void HideRangeCircle();
    void HideAllBeams();
    void SetupForMines();

    void ShowTowerInfoForNew(TowerType type, int level, bool hasPowerOrb, SupportType northSupport,
                             SupportType eastSupport, SupportType southSupport, SupportType westSupport);
    void ShowTowerInfoForUpgrade(TowerType type, int level, bool damageSupport, bool rangeSupport,
                                 bool hasPowerOrb);
    void ShowSupportInfoForNew(SupportType type);
    void ShowMineInfoForNew(MineType type);
    void ShowActiveTowerInfo(const TowerScript& ts);
    void ShowActiveSupportInfo(SupportType type);
    void ShowActiveMineInfo(MineType type);
    void ShowSellInfo();

    bool ShowingTower(TowerType type, int level) const;
    bool ShowingSupport(SupportType type) const;
    bool ShowingMine(MineType type) const;
    bool ShowingSellInfo() const;
    bool CanBuild(TowerType type) const;
    bool CanBuild(SupportType type) const;
    bool CanBuild(MineType type) const;
    int GetBuyPrice(TowerType type) const;
    int GetBuyPrice(SupportType type) const;
    int GetBuyPrice(MineType type) const;
    /// What a trap of this kind costs once the level's first free one (a relic upgrade) stands.
    static int FullPrice(MineType type);
    int GetTowerSellPrice() const { return Sell; }
    int GetSupportSellPrice() const { return Sell; }
    int GetUpgradeCost() const { return Cost; }
    int GetUpgradeLevel() const { return UpgradeLevel; }
    TowerType GetUpgradeType(int upgradeNumber) const;
    bool IsLocked(SupportType type) const;
    bool IsLocked(MineType type) const;
    bool IsLocked(int upgradeNumber) const;
    bool IsBasicUpgradeButtonEnabled() const;
    /// The button of a scene object's name, or none.
    TowerButtonScript* Button(std::string_view name) const;
    /// How far the card and its line stand from the tile, by the tile's column.
    struct CardPlace {
        float cardX, lineX, lineLength;
    };
    static CardPlace CardPlacement(int column, bool wide, float screenWidth);
    /// How far below the tile the open ring reaches at its full size: the foot of its lowest
    /// shown button, price tag and all.
    float ReachBelow() const;

    /// Dresses every button as what it stands for; once, before the ring first shows.
    void Dress();
    void Start() override;
    void Update() override;

  private:
    std::array<TowerButtonScript*, 17> AllButtons() const;
    std::array<TowerButtonScript*, 15> PricedButtons() const;
    TowerButtonScript* ButtonOf(TowerType type) const;
    TowerButtonScript* ButtonOf(SupportType type) const;
    TowerButtonScript* ButtonOf(MineType type) const;
    /// A tower's reach as its card previews it, with a range support beside it or without.
    static float PreviewRange(TowerType type, int level, bool rangeSupport);
    void HideUpgradeChoices();
    void MoveTowerAndSupportButtons(int column);
    void KeepButtonsOnScreen();
    void SetupForUpgrades();
    void SetupTowerUpgrades(TowerScript& tower);
    void StartPreview();
    void PlaceCard(bool wide);
    void ShowGhost(const char* sprite);
    void SetGhostBeam(int side, SupportType type);
    void ShowRangeCircle(float range, bool rangeSupport);
    void UpdateXPRing();
    void PlayMenuSound(const char* sound);
    void AnimateScale();

    float scaleFrom = 1, scaleTo = 1, scaleTime = 0;
    bool scaling = false;
    bool hideAfterScale = false;
    bool dressed = false;
    /// Where each button stands in its group as laid out, before any pulling in at the edge.
    std::array<glm::vec3, 17> laidOut{};
    bool laidOutKnown = false;
};

}  // namespace Mox
