/*
 * Gives each screen a node of its own at the parent's origin and returns the script added to it,
 * so a screen's depth comes from the node the caller passes in, such as the menu scene's layers at
 * 0, -0.1 and -0.2.
 */
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "menus/castles/build_screen.h"
#include "menus/settings/settings_screen.h"
#include "menus/upgrades/upgrade_screen.h"
#include "scenes/kit.h"
#include "scenes/menu_screens.h"

namespace scenes {

Mox::SettingsScreen& BuildSettingsScreen(engine::SceneObject& parent) {
    return kit::Node(parent, "SettingsScreen", {0, 0, 0}).AddComponent<Mox::SettingsScreen>();
}

Mox::UpgradeScreen& BuildUpgradeScreen(engine::SceneObject& parent) {
    return kit::Node(parent, "UpgradeScreen", {0, 0, 0}).AddComponent<Mox::UpgradeScreen>();
}

Mox::BuildScreen& BuildCastlePicker(engine::SceneObject& parent) {
    return kit::Node(parent, "BuildScreen", {0, 0, 0}).AddComponent<Mox::BuildScreen>();
}

}  // namespace scenes
