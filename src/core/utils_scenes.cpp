/*
 * Turns a scene value into a name and hands it to a loader installed from outside. ChangeScene
 * calls the keeper before the loader, so persistent objects are marked before the load begins.
 * Without an installed loader a change gets no further than the log and the keeper.
 */
#include "core/utils_scenes.h"

#include <string>

#include "core/utils_persistent.h"
#include "engine/log.h"

namespace Mox::Common::Utils {

namespace {

SceneLoader sceneLoader;
SceneKeeper keepPersistent;

}  // namespace

void SetSceneLoader(SceneLoader loader, SceneKeeper keepPersistentObjects) {
    sceneLoader = std::move(loader);
    keepPersistent = std::move(keepPersistentObjects);
}

std::string_view SceneName(Scenes scene) {
    switch (scene) {
        case Scenes::Splash:
            return "SplashScene";
        case Scenes::PreMenu:
            return "MenuPreScene";
        case Scenes::Menu:
            return "MenuScene";
        case Scenes::PreGame:
            return "GamePreScene";
        case Scenes::Game:
            return "GameScene";
    }
    // A value without a case gets an empty name, which ChangeScene takes as nothing to load.
    return {};
}

void ChangeScene(Scenes scene, bool additiveLoad) {
    const bool alive = persistentObjectsParent != nullptr;
    engine::Log(std::string("PO Alive: ") + (alive ? "True" : "False"));
    if (alive && keepPersistent) keepPersistent();
    const std::string_view name = SceneName(scene);
    if (!name.empty() && sceneLoader) sceneLoader(name, additiveLoad);
}

}  // namespace Mox::Common::Utils
