#pragma once
// A world on a fixed 30 frames a second with the game's shared state started on memory
// preferences, for the shell's scripts.

#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "scenes/scenes.h"
#include "shell/start/loader_script.h"
#include "unit/core/core_fixture.h"

namespace shell_test {

inline constexpr double Frame = 1.0 / 30;

class ShellTest : public core_test::CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Screen::Set(600, 960);
        Start();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        CoreTest::TearDown();
    }
    void Run(double seconds) {
        for (int frames = static_cast<int>(seconds * 30 + 0.5); frames > 0; --frames)
            Step();
    }
    void Step() {
        engine::Input::BeginFrame();
        world.Frame(Frame);
    }
    /// The game's own scenes on this world, started by the boot loader on this fixture's services,
    /// as the program does at launch; the caller loads the boot scene when it is ready.
    void RegisterTheGame() {
        LoaderScript::Boot boot;
        boot.services.preferences = &store;
        boot.services.engineAnalytics = &engineSink;
        boot.services.sessionAnalytics = &sessionSink;
        boot.services.device = &device;
        boot.services.screenWidth = 600;
        boot.services.screenHeight = 960;
        LoaderScript::SetBoot(boot);
        scenes::RegisterScenes(world);
    }

    engine::World world;
    engine::Scene& scene = world.CreateScene("test");
};

}  // namespace shell_test
