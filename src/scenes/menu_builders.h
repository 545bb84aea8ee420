#pragma once
/// The pieces of the menu scene, each built under the given parent with every reference its
/// script needs already set. The menu scene's builder puts them together and hands them to the
/// menu's controller.

#include <glm/vec2.hpp>

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace Mox {
class InfoScreen;
class LevelButton;
class MenuScreen;
class NewsScreen;
class TitleScreen;
}  // namespace Mox

namespace scenes {

/// The opening: the splash picture over its backdrop, the logo and the title's buttons.
Mox::TitleScreen& BuildTitleScreen(engine::SceneObject& parent, glm::vec2 halfScreen);
/// The main menu: counters, the six level pages and their navigation, and the bottom bar. The
/// references go straight into the menu's controller.
engine::SceneObject& BuildMainMenu(engine::SceneObject& parent, Mox::MenuScreen& menu);
/// One level shield, as the pages are filled with them.
Mox::LevelButton& BuildLevelButton(engine::SceneObject& page);
/// The unlock, rate-me and quit popups.
void BuildMenuPopups(engine::SceneObject& parent, Mox::MenuScreen& menu);
/// The information window with its credits.
Mox::InfoScreen& BuildInfoScreen(engine::SceneObject& parent);
/// The news window with its three tiles. The title's news button, when there is one, shows
/// whether news has come that the player has not opened yet.
Mox::NewsScreen& BuildNewsScreen(engine::SceneObject& parent, engine::SceneObject* titleNewsButton);

}  // namespace scenes
