#include "shell/start/pre_scene_clear.h"

#include "core/game_state.h"
#include "core/utils_scenes.h"
#include "core/utils_state.h"
#include "engine/drawable.h"

namespace Mox {
namespace {

void ClearAndLoad(Common::Utils::Scenes target) {
    Common::Utils::gameState.reset();
    engine::ReleaseUnusedAssets();
    Common::Utils::ChangeScene(target, true);
}

}  // namespace

void PreGameClearScript::Awake() {
    ClearAndLoad(Common::Utils::Scenes::Game);
}

void PreMenuClearScript::Awake() {
    ClearAndLoad(Common::Utils::Scenes::Menu);
}

}  // namespace Mox
