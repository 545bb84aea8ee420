#pragma once
/// Scene changes. The scene loading itself belongs to whoever starts the game, which installs it
/// here, so the rules need no scene code.

#include <functional>
#include <string_view>

#include "core/utils_enums.h"

namespace Mox::Common::Utils {

using SceneLoader = std::function<void(std::string_view sceneName, bool additive)>;
/// Keeps a scene object alive through the coming scene load.
using SceneKeeper = std::function<void()>;

void SetSceneLoader(SceneLoader loader, SceneKeeper keepPersistentObjects = nullptr);

/// The scene's name, or empty for a value that names none.
std::string_view SceneName(Scenes scene);
void ChangeScene(Scenes scene, bool additiveLoad);

}  // namespace Mox::Common::Utils
