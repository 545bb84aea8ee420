#pragma once
// An offscreen display with the built content loaded, for the tests that draw a picture of the
// battle to look at. When it goes, the sprites lose their renderer and are unloaded.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/drawable.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/screen.h"
#include "engine/sprites.h"
#include "platform/content_setup.h"
#include "platform/sdl_display.h"

namespace battle_pictures {

class PictureDisplay {
  public:
    /// Empty when the display is open and the content loaded; otherwise why not. A large screen
    /// gets the sharper set of pictures, as in the game.
    std::string Open(const char* title, int width = 600, int height = 960) {
        const char* content = std::getenv("VELLMOOR_CONTENT");
        if (content == nullptr) return "VELLMOOR_CONTENT is not set";
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Screen::Set(width, height);
        std::string error;
        display = platform::SdlDisplay::Open({width, height, title}, error);
        if (!display) return error;
        engine::SpriteLibrary::Instance().SetRenderer(display.get());
        if (!platform::LoadContent(content, std::max(width, height) <= 1280 ? "1x" : "2x", error)) {
            contentFailed = true;
            return error;
        }
        return {};
    }
    /// The built content is there but does not load: a fault, not a reason to skip.
    bool ContentFailed() const { return contentFailed; }
    // The sprites loaded for the picture go too, so that a later test in the same run starts
    // without them (and without their set).
    ~PictureDisplay() {
        engine::SpriteLibrary::Instance().SetRenderer(nullptr);
        engine::SpriteLibrary::Instance().Clear();
    }

    platform::SdlDisplay& Display() { return *display; }
    /// Draws the scene as it stands and reads the frame back; false when it can't be read.
    bool Capture(engine::Image& image) {
        engine::DrawList list;
        engine::BuildDrawList(list);
        display->Present(list);
        return display->Capture(image);
    }

  private:
    std::unique_ptr<platform::SdlDisplay> display;
    bool contentFailed = false;
};

/// A fixture that opens a picture display once the fixture beneath it is set up. Content that is
/// built but does not load fails the test; no display or no built content skips it. The display
/// closes before the fixture beneath it tears down, as a display local to the test would.
template <class Base>
class PictureTest : public Base {
  protected:
    explicit PictureTest(const char* title) : title(title) {}

    void SetUp() override {
        Base::SetUp();
        picture.emplace();
        const std::string why = picture->Open(title);
        ASSERT_FALSE(picture->ContentFailed()) << why;
        if (!why.empty()) GTEST_SKIP() << why;
        engine::ResetLogOnce();
        missingAtOpen = engine::MissingContentCount();
    }
    void TearDown() override {
        picture.reset();
        Base::TearDown();
    }

    /// Draws the scene as it stands and reads the frame back; false when it can't be read.
    bool Capture(engine::Image& image) { return picture->Capture(image); }
    /// Sprites, clips and effects asked for since the display opened that the build lacks.
    int NewlyMissing() const { return engine::MissingContentCount() - missingAtOpen; }

  private:
    const char* title;
    std::optional<PictureDisplay> picture;
    int missingAtOpen = 0;
};

}  // namespace battle_pictures
