#pragma once
// A world on a fixed 30 frames a second with the game's shared state started on memory
// preferences, for the shell's scripts.

#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/time.h"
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

    engine::World world;
    engine::Scene& scene = world.CreateScene("test");
};

}  // namespace shell_test
