/*
 * Clears away the old level before the next scene is built on top. Waking either script drops the
 * game state, frees unused assets and asks for the target scene; LateUpdate then switches the
 * hand-over camera off once another camera exists.
 */
#include "shell/start/pre_scene_clear.h"

#include "core/game_state.h"
#include "core/utils_scenes.h"
#include "core/utils_state.h"
#include "engine/camera.h"
#include "engine/drawable.h"
#include "engine/scene_object.h"

namespace Mox {
namespace {

void ClearAndLoad(Common::Utils::Scenes target) {
    // Goes first, so that art held only by the old state can count as unused in the release below.
    Common::Utils::gameState.reset();
    engine::ReleaseUnusedAssets();
    Common::Utils::ChangeScene(target, true);
}

}  // namespace

void PreSceneScript::LateUpdate() {
    if (!HandOverCamera || !HandOverCamera->Object().ActiveSelf()) return;
    for (const engine::Camera* camera : engine::Camera::All())
        if (camera != HandOverCamera) return HandOverCamera->Object().SetActive(false);
}

void PreGameClearScript::Awake() {
    ClearAndLoad(Common::Utils::Scenes::Game);
}

void PreMenuClearScript::Awake() {
    ClearAndLoad(Common::Utils::Scenes::Menu);
}

}  // namespace Mox
