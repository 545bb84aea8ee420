#pragma once
// The menu's windows built by their own builders under a camera, so that taps go through the
// buttons as a finger's would, with the game's real text catalogues.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/button.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/localization.h"
#include "engine/scene_object.h"
#include "scenes/builders.h"
#include "scenes/kit.h"
#include "unit/shell/shell_fixture.h"

namespace menu_screens_test {

class MenuScreensTest : public shell_test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        const char* content = std::getenv("VELLMOOR_CONTENT");
        ASSERT_NE(content, nullptr);
        engine::Localization::SetFolder(std::string(content) + "/locale");
        ASSERT_TRUE(engine::Localization::SetLanguage("en-us"));
        camera = &scenes::MakeCamera(scene);
        menu = &kit::Node(scene.Create("MenuHolder"), "Menu", {0, 0, 10});
    }

    /// Builds are done; the next frames run the screens' first steps.
    void Settle() {
        world.FlushCreated();
        Step();
        Step();
    }

    glm::vec2 ScreenPoint(const engine::SceneObject& object) const {
        const glm::vec3 at = object.Position();
        return camera->WorldToScreen({at.x, at.y});
    }
    engine::SceneObject& Named(std::string_view name) const {
        auto* object = world.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    /// A finger's tap on the named object; with travel it slides that many pixels down before
    /// it lifts, with hold it rests that many seconds.
    void Tap(std::string_view name, float travel = 0, double hold = 0) { Tap(Named(name), travel, hold); }
    void Tap(const engine::SceneObject& object, float travel = 0, double hold = 0) {
        glm::vec2 at = ScreenPoint(object);
        engine::Input::QueuePress(at);
        Step();
        if (travel != 0) {
            at.y += travel;
            engine::Input::QueueMove(at);
            Step();
        }
        Run(hold);
        engine::Input::QueueRelease(at);
        Step();
        Step();
    }

    engine::Camera* camera = nullptr;
    engine::SceneObject* menu = nullptr;
};

}  // namespace menu_screens_test
