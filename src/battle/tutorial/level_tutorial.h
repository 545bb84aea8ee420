#pragma once
/// The lessons of the first levels and the notes that open later ones. Levels 1, 2, 3 and 5
/// walk a new player through digging, building, upgrading, supports and traps one step at a
/// time; the other early levels open with a word on what they add and unlock it. A level that has
/// been won once plays without any of this.
///
/// The steps themselves are flags of the level's state, which the tapped pieces test (the
/// controller refuses other tiles and buildings while a step waits). This piece starts each
/// lesson, moves it on when its screens close, and serves the lessons that follow the digging.

#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

#include "battle/tutorial/tutorial_screen.h"
#include "core/utils_enums.h"
#include "engine/component.h"
#include "engine/routine.h"

namespace engine {
class SceneObject;
}
namespace Mox::Common {
class GameState;
class PlayerSave;
}  // namespace Mox::Common

namespace Mox {

/// How far the tutorial arrow swings away from its rest along the way it points.
inline constexpr float TutorialArrowSwing = 10;
/// Where the arrow stands beside a tile it points at, and beside a tower ready to upgrade.
inline constexpr glm::vec3 ArrowOnTile{20, 10, 0};
inline constexpr glm::vec3 ArrowOnTower{20, 20, 0};
/// How far up and to the right of its place the arrow's head is drawn, with its swing started
/// over. At 0 the tip rests on the middle of what it points at; over a ring button it rests on
/// the button's upper rim instead, so that the head leaves the button's picture in sight.
/// `fromLeft` turns the arrow to come down from the upper left, head and word with it: for a ring
/// button whose upper right neighbour would lie under the head.
void SetTutorialArrowReach(engine::SceneObject& arrow, float reach, bool fromLeft = false);

/// A ground tile by its column and row.
struct LessonTile {
    int x, y;
};
/// The tile that the building lesson now waiting asks for: only that tile opens the build ring,
/// and the arrow points at it. None while no building lesson waits.
std::optional<LessonTile> WaitingLessonTile(const Common::GameState& level);

/// One building: a tower, a support or a trap, the other two left at None.
struct LessonBuilding {
    Common::Utils::TowerType tower = Common::Utils::TowerType::None;
    Common::Utils::SupportType support = Common::Utils::SupportType::None;
    Common::Utils::MineType mine = Common::Utils::MineType::None;
    bool operator==(const LessonBuilding&) const = default;
};
/// False while a building lesson waits for anything but this to be built.
bool LessonsAllow(const Common::GameState& level, LessonBuilding building);

/// What the lessons of the first `won` levels leave in a save: the unlocks of each level opened,
/// the crystal lesson's supports, and the first finds whose screens have been shown.
void GrantLessonsOfLevelsWon(Common::PlayerSave& save, int won);

class BattleParts;
class Game;
class TowerScript;
class TutorialPopup;

class LevelTutorial : public engine::Component {
  public:
    // Set by the scene's builder.
    Game* game = nullptr;
    TutorialPopup* popup = nullptr;
    /// The rest of the level, for the item bar's free items.
    BattleParts* parts = nullptr;

    /// At the start of a level, once its ground is laid: unlocks and the opening screen.
    void HandleLevelSpecifics();
    /// Closes the present screen and moves its lesson on.
    void CloseTutorialScreen();
    void ShowTutorialScreen(std::string_view name);
    bool TutorialScreenShowing(std::string_view name) const;
    /// The back key, while a screen shows. A battle the pause screen holds is left to it.
    bool HandleBackButton();
    /// Before each dig, with the tile it opens.
    void HandleDigTutorial(int column, int row, bool south);
    void HandleBossDigTutorial();
    /// The upgrade lesson waits for this tower to earn its first upgrade.
    void WatchTowerUpgrade(TowerScript& tower);

  private:
    void SetStartupScreen(int levelNumber, TutorialScreen screen);
    bool LevelWon(int levelNumber) const;
    void PointArrowAtLessonTile();
    void PointArrow(glm::vec3 world, glm::vec3 offset);
    void ForcedScroll(float from, float to);
    void GiveCrystalForTrap();
    void HandleTowerCanUpgrade(TowerScript* tower);
    engine::Routine ShowDelayedTutorial(TutorialScreen screen, float delay);
    engine::Routine ShowFreeItemTutorial(TutorialScreen screen, float delay, bool adjustForSpeedMode,
                                         int item);

    bool startupShown = false;
};

}  // namespace Mox
