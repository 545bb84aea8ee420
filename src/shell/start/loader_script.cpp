/*
 * Boots the game from the value that SetBoot must have stored before this component wakes. Awake
 * sets up the shared services, the language, the scene loader and the sprites, in that order.
 * Start relies on all of it when it opens the analytics session and changes to the splash.
 */
#include "shell/start/loader_script.h"

#include <algorithm>
#include <cctype>

#include "core/utils_analytics.h"
#include "core/utils_persistent.h"
#include "core/utils_scenes.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sprites.h"
#include "shell/services/game_languages.h"

namespace {
// Holds its defaults until SetBoot is called; an empty contentFolder makes Awake skip loading
// sprites.
LoaderScript::Boot start;
}

void LoaderScript::SetBoot(Boot value) {
    start = std::move(value);
}

const char* LoaderScript::ChooseSpriteSet(int screenWidth, int screenHeight, int memoryMegabytes,
                                          const std::string& model) {
    // A 1280 by 720 screen ends here whatever its memory, while 1920 by 1080 goes on to the tests
    // below.
    if (std::max(screenWidth, screenHeight) <= 1280) return "1x";
    if (memoryMegabytes <= 1024) return "1x";
    std::string upper(model);
    // Models are compared in upper case and by part, so "sm-g900f" is caught by "SM-G900". The
    // unsigned char matters because toupper is undefined for negative values other than EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    for (const char* weak : {"GALAXY S5", "SM-G900", "GALAXY S4"})
        if (upper.find(weak) != std::string::npos) return "1x";
    return "2x";
}

void LoaderScript::Awake() {
    engine::App::TargetFrameRate = Mox::Common::Utils::TargetFramerate;
    Mox::Common::Utils::Setup(start.services);
    // Before the start is logged: a first start then picks the device's language.
    Mox::StartGameLanguages(start.services.preferences);
    engine::World* world = &GetWorld();
    Mox::Common::Utils::SetSceneLoader(
        [world](std::string_view name, bool additive) {
            world->LoadScene(name, additive ? engine::LoadMode::Additive : engine::LoadMode::Replace);
        },
        [world] {
            // Only a set detached by the loading doors lives on; one still under a camera goes
            // with its scene (a reset of progress).
            auto* root = Mox::Common::Utils::persistentObjectsParent;
            if (root && root->Parent() == nullptr) world->KeepAcrossScenes(*root);
        });

    const char* set = ChooseSpriteSet(static_cast<int>(start.services.screenWidth),
                                      static_cast<int>(start.services.screenHeight),
                                      start.systemMemoryMegabytes, start.deviceModel);
    auto& sprites = engine::SpriteLibrary::Instance();
    // The tests run in order, so Load is tried only when a different set is in use and a content
    // folder is known. A failed load is logged and the boot goes on.
    if (sprites.Set() != set && !start.contentFolder.empty() &&
        !sprites.Load(start.contentFolder + "/atlas", set))
        engine::LogError(std::string("the ") + set + " sprites could not be loaded");
}

void LoaderScript::Start() {
    Mox::Common::Utils::StartFlurrySession();
    Mox::Common::Utils::LogGameLoad();
    Mox::Common::Utils::ChangeScene(Mox::Common::Utils::Scenes::Splash, false);
}
