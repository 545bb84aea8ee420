#pragma once
// The menu scene as the game builds it, reached from the boot scene through the splash, with the
// saved progress set up by each test before the menu starts.

#include <functional>
#include <string>

#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_scenes.h"
#include "core/utils_state.h"
#include "engine/button.h"
#include "engine/scene.h"
#include "menus/menu/level_button.h"
#include "menus/menu/menu_screen.h"
#include "scenes/scenes.h"
#include "shell/start/loader_script.h"
#include "shell/widgets/popup_dialog.h"
#include "unit/shell/shell_fixture.h"

namespace menu_test {

namespace Utils = Mox::Common::Utils;

class MenuTest : public shell_test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        RegisterTheGame();
    }
    void TearDown() override {
        world.LoadScene("SplashScene");
        world.ApplySceneChanges();
        Utils::SetSceneLoader(nullptr);
        Utils::ActiveLevelNumber.reset();
        Utils::currentLevelOriginalData.reset();
        Utils::UnlockChapter2 = Utils::UnlockChapter3 = Utils::UnlockChapter4 = Utils::UnlockChapter5 = false;
        Utils::UnlockSurvival = Utils::UnlockSurvivalReminder = false;
        Utils::lastResult_Stars = -1;
        Utils::lastResult_GotRelic = false;
        ShellTest::TearDown();
    }

    /// Boots into the menu from a cold start; `progress` runs on the loaded records first.
    void ColdStart(const std::function<void()>& progress = {}) {
        world.LoadScene(scenes::BootScene);
        Step();
        if (progress) progress();
        Run(1.5);
        ASSERT_NE(Menu(), nullptr) << "the splash leads to the menu";
    }
    /// The menu scene as it opens after a level: the level's record as it was before, and the
    /// result already in the saved progress.
    void ReturnFrom(int level, const Mox::Common::LevelData& before) {
        Utils::ActiveLevelNumber = level;
        if (level > 0) Utils::currentLevelOriginalData = std::make_unique<Mox::Common::LevelData>(before);
        world.LoadScene("MenuScene");
        Step();
    }

    Mox::MenuScreen* Menu() const {
        engine::SceneObject* root = world.Find("Menu");
        return root ? root->GetComponent<Mox::MenuScreen>() : nullptr;
    }
    Mox::LevelButton& Shield(int level) const {
        return *Menu()
                    ->Object()
                    .FindDeep("LevelButton_" + std::to_string(level))
                    ->GetComponent<Mox::LevelButton>();
    }
    /// Waits for the title to show its play button and taps it.
    void Play() {
        Run(4);
        Tap("TS_StartButton");
    }
    /// A tap on the named button, as the button raises it.
    void Tap(const std::string& name) {
        engine::SceneObject* object = world.Find(name);
        ASSERT_NE(object, nullptr) << name << " is not on show";
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->Clicked.emit(*button);
        Step();
    }
    void Back() {
        engine::Input::QueueBack();
        Step();
    }
    Mox::Common::PlayerSave& Save() { return *Utils::playerSave; }
    Mox::Common::PlayerData& Data() { return *Utils::playerData; }
    /// Wins levels 1 to n with three stars.
    void Won(int n) {
        for (int level = 1; level <= n; ++level) {
            Save().LevelData[level].Unlocked = true;
            Save().LevelData[level].Stars = 3;
        }
        Save().LevelData[n + 1].Unlocked = true;
    }
    bool SessionLogged(std::string_view name) const { return sessionSink.Find(name) != nullptr; }
};

}  // namespace menu_test
