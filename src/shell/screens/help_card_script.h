#pragma once
/// One card of the encyclopedia. Closed it shows the entry's picture and name; tapped it grows
/// to show the description and, by kind, a tower's numbers per level, an enemy's figures or a
/// price. Entries the player has not met yet read "unknown" and stay shut. The battle's
/// new-enemy screen uses one card on its own, shown open.

#include <functional>
#include <string_view>

#include "core/utils_enums.h"
#include "engine/component.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {

namespace Common {
class EnemyData;
}

class HelpCardEnemyDetails;
class HelpCardGeneralDetails;
class HelpCardResourceValue;
class HelpCardTowerDetails;

class HelpCardScript : public engine::Component {
  public:
    enum class HelpBackType { None = 0, DirtTextured, DirtPlain, Path, FullTunnel };

    template <typename T>
    using Template = std::function<T&(engine::SceneObject& parent)>;
    Template<HelpCardEnemyDetails> Template_EnemyDetails;
    Template<HelpCardTowerDetails> Template_TowerDetails;
    Template<HelpCardGeneralDetails> Template_GeneralDetails;
    Template<HelpCardResourceValue> Template_ResourceValue;
    Template<engine::SceneObject> Template_BottomBorder;

    engine::SpriteRenderer* Background = nullptr;
    engine::SceneObject* Arrow = nullptr;
    engine::SceneObject* ExpandedArea = nullptr;
    engine::SceneObject* TopBorder = nullptr;
    engine::TextLabel* CardTitle = nullptr;
    engine::SpriteRenderer* CardIcon = nullptr;
    engine::SpriteRenderer* CardIconShadow = nullptr;
    engine::SpriteRenderer* IconDirtBackground = nullptr;

    bool Selected = false;
    float Height = 130;
    bool UpdatingHeight = false;
    bool HasSeen = true;
    float CollapsedHeight = 130;
    float ExpandedHeight = 180;
    float GrowSpeed = 0.15f;
    float GrowCounter = 0;
    int Index = -1;
    Common::Utils::EnemyType EnemyType = Common::Utils::EnemyType::None;
    int EnemyLevel = 0;

    void Setup(int index, Common::Utils::TowerType towerType);
    void Setup(int index, Common::Utils::TileType resourceType);
    void Setup(int index, Common::Utils::SupportType supportType);
    void Setup(int index, Common::Utils::MineType trapType);
    void Setup(int index, Common::Utils::EnemyType enemyType, int level, bool enemyTutorial);
    void Setup(int index, Common::Utils::ItemType itemType);

    void SetupForGeneral(std::string_view localiseKey, std::string_view descriptionVariation, bool hasSeen,
                         std::string_view iconName, HelpBackType backgroundType,
                         std::string_view resourceValue, std::string_view resourceValueIconName);
    void SetupForTower(bool hasSeen, Common::Utils::TowerType towerType, std::string_view iconName);

    void Select(bool selected, bool animate = true);
    void Show();
    void Hide();
    void HideIfOffScreen();
    void SetHeight(float height);
    void Animate(float deltaTime);
    void Expand(bool expand);
    void SetIconBackground(HelpBackType type);
    void PositionTitle();
    void SetAsLastItem();

    /// The price of a trap as the battle charges it, in crystal.
    static int TrapCost(bool upgraded);
    /// The seen flag of an enemy kind and level in the saved progress, or null when it has none.
    static bool* SeenFlag(Common::Utils::EnemyType type, int level);

    /// What the open panel shows now, for the screens' checks.
    HelpCardGeneralDetails* GeneralDetails() const { return generalDetails; }
    HelpCardTowerDetails* TowerDetails() const { return towerDetails; }
    HelpCardEnemyDetails* EnemyDetails() const { return enemyDetails; }
    HelpCardResourceValue* ResourceValue() const { return resourceValueLabel; }

    void Start() override;
    void Update() override;

  private:
    void SetupForEnemy(bool hasSeen, Common::Utils::EnemyType type, int level, bool enemyTutorial);
    /// The enemy's name, figures and picture, its shadow set off below it when it flies.
    void ShowEnemy(const Common::EnemyData& data, Common::Utils::EnemyType type);
    void FitEnemyPicture();
    void FillPicture(bool hasSeen, HelpBackType background, std::string_view iconName);
    void SetDescription(std::string_view term);

    HelpCardEnemyDetails* enemyDetails = nullptr;
    HelpCardTowerDetails* towerDetails = nullptr;
    HelpCardGeneralDetails* generalDetails = nullptr;
    HelpCardResourceValue* resourceValueLabel = nullptr;
    engine::SceneObject* bottomBorder = nullptr;
    double lastUpdateTime = 0;
};

}  // namespace Mox
