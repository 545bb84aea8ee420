#pragma once
/// How a content scene comes and goes: on entry it opens the loading doors (or, on a cold start
/// of the menu, takes them down at once); to leave it closes them and, once they are shut,
/// changes the scene. It also answers the shared screens' buttons and the back key, so that
/// every shared screen can be reached from both scenes.

#include <vector>

#include "core/utils_enums.h"
#include "engine/component.h"

namespace engine {
class Button;
}

namespace Mox {

class SceneHandOver : public engine::Component {
  public:
    enum class Side { Menu, Game };
    Side SceneSide = Side::Menu;
    std::vector<engine::Button*> Buttons;

    /// Closes the doors; when they are shut the scene changes to target.
    void Leave(Common::Utils::Scenes target);
    /// The shared screens in turn; true when one of them used the key.
    static bool HandleBackButton();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void OnButton(engine::Button& button);
    void OnDoorsShut();
    void OnLoginComplete(bool success, bool showAchievements, bool showLeaderboards);
    void ShowAchievements();

    Common::Utils::Scenes leavingFor = Common::Utils::Scenes::Menu;
    bool leaving = false;
};

}  // namespace Mox
