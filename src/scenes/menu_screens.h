#pragma once
/// The menu's settings, upgrade and castle-picker screens: each builder makes its screen under
/// the given parent, with every reference its script needs already set, and returns the script.
/// The screen starts hidden; the menu opens it with Show.

namespace engine {
class SceneObject;
}  // namespace engine

namespace Mox {
class BuildScreen;
class SettingsScreen;
class UpgradeScreen;
}  // namespace Mox

namespace scenes {

Mox::SettingsScreen& BuildSettingsScreen(engine::SceneObject& parent);
Mox::UpgradeScreen& BuildUpgradeScreen(engine::SceneObject& parent);
/// The castle picker.
Mox::BuildScreen& BuildCastlePicker(engine::SceneObject& parent);

}  // namespace scenes
