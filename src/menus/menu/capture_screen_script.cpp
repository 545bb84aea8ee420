/*
 * Takes screenshots in several aspect ratios when a key is pressed in test mode. Capture freezes
 * time, hides the listed elements, and for each shot moves the anchored pieces inwards, waits a
 * frame and lets SaveToDisk cut the middle out of the screen and write it as a PNG. Afterwards it
 * puts anchors, elements and time scale back. This relies on the offsets recorded in Start and on
 * a renderer and folder handed over through SetScreen.
 */
#include "menus/menu/capture_screen_script.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "core/utils_developer_switches.h"
#include "core/utils_setup.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/scene_object.h"
#include "engine/screen_anchor.h"
#include "engine/sprites.h"
#include "engine/time.h"
#include "shell/services/language_toggle_script.h"

namespace Mox {

namespace {

// Shared by all instances and not owned, so the renderer must outlive any capture. While it is
// null, SaveToDisk logs a warning and writes nothing.
engine::Renderer* display = nullptr;
std::string shotFolder;

// Local time down to the second. The result has 18 characters, which fits the buffer with room to
// spare.
std::string TimePrefix() {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::Time::Now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H%M%S_", &local);
    return text;
}

/// Remembers each object's state and switches it off.
void HideAll(const std::vector<engine::SceneObject*>& objects, std::vector<bool>& wasOn) {
    // One entry for each object, null ones included, so that RestoreAll can match the two lists by
    // position.
    wasOn.assign(objects.size(), false);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i]) continue;
        wasOn[i] = objects[i]->ActiveSelf();
        objects[i]->SetActive(false);
    }
}

void RestoreAll(const std::vector<engine::SceneObject*>& objects, const std::vector<bool>& wasOn) {
    for (std::size_t i = 0; i < objects.size() && i < wasOn.size(); ++i)
        if (objects[i]) objects[i]->SetActive(wasOn[i]);
}

}  // namespace

const std::vector<CaptureScreenScript::Shot>& CaptureScreenScript::Shots() {
    // Each entry holds shift, width, height and file ending. The shift is about half of what the
    // shot lacks of 720 by 1067, so edge pieces land inside the cut: 640 by 960 lacks 80 and 107,
    // which gives 40 and 53.
    static const std::vector<Shot> shots = {
        {{60, 0}, 600, 1067, "9x16.png"}, {{60, 33}, 600, 1000, "3x5.png"}, {{60, 53}, 600, 960, "10x16.png"},
        {{40, 53}, 640, 960, "2x3.png"},  {{0, 53}, 720, 960, "3x4.png"},
    };
    return shots;
}

// Pushes a piece from its edge towards the middle. For a shift of (60, 33), an anchor point of (1,
// 1) gives (-60, -33) and (-1, -1) gives (60, 33); a point with x = 0 moves only up or down.
glm::vec2 CaptureScreenScript::AnchorShift(glm::vec2 point, glm::vec2 shift) {
    if (point.y == 0) return {shift.x, shift.y};  // the middle row moves up and right
    const float y = point.y > 0 ? -shift.y : shift.y;
    const float x = point.x < 0 ? shift.x : point.x > 0 ? -shift.x : 0;
    return {x, y};
}

std::string CaptureScreenScript::ShotPath(const std::string& folder, const std::string& prefix,
                                          const char* suffix) {
    return (std::filesystem::path(folder) / (prefix + suffix)).string();
}

void CaptureScreenScript::SetScreen(engine::Renderer* value, std::string folder) {
    display = value;
    shotFolder = std::move(folder);
}

void CaptureScreenScript::Awake() {
    // Not a part of the shipped game.
    if (!Common::Utils::TestMode) SetEnabled(false);
}

void CaptureScreenScript::Start() {
    offsets.clear();
    // A null anchor still takes a slot, which keeps offsets in step with anchors.
    for (engine::ScreenAnchor* anchor : anchors)
        offsets.push_back(anchor ? anchor->Offset : glm::vec2{0, 0});
}

void CaptureScreenScript::Update() {
    // A second run started now would record the hidden elements as off and leave them hidden for
    // good.
    if (capturing) return;
    if (engine::Input::KeyPressed('q'))
        StartRoutine(Capture(false, false));
    else if (engine::Input::KeyPressed('w'))
        StartRoutine(Capture(true, false));
    else if (engine::Input::KeyPressed('e'))
        StartRoutine(Capture(false, true));
}

void CaptureScreenScript::MoveAnchors(glm::vec2 shift) {
    // Counts from the recorded offset, not the present one, so the shifts of successive shots do
    // not add up and a shift of zero restores the layout.
    for (std::size_t i = 0; i < anchors.size() && i < offsets.size(); ++i)
        if (anchors[i]) anchors[i]->Offset = offsets[i] + AnchorShift(anchors[i]->Anchor, shift);
}

engine::Routine CaptureScreenScript::Capture(bool hideElements, bool cycleLanguages) {
    capturing = true;
    // Ten passes need a language toggle; without one, the language key takes a single set of
    // shots.
    const int passes = cycleLanguages && languageToggle ? 10 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        if (cycleLanguages && languageToggle) languageToggle->ToggleLanguage();
        // Time stands still over the frames that follow, so scaled motion does not differ between
        // the shots of one pass.
        engine::Time::SetTimeScale(0);
        // Taken once for each pass, so its shots share a prefix and differ by their suffix.
        const std::string prefix = TimePrefix();
        HideAll(UIAlwaysHideElements, alwaysHideElementWasOn);
        if (hideElements) HideAll(UIHideElements, hideElementWasOn);
        for (const Shot& shot : Shots()) {
            MoveAnchors(shot.shift);
            // The frame drawn with the bars in their new places is the one captured.
            auto drawn = engine::NextFrame{};
            co_await drawn;
            // A failed shot is only logged; the loop goes on, so the steps below still put the
            // screen back.
            SaveToDisk(shot, prefix);
        }
        MoveAnchors({0, 0});
        RestoreAll(UIAlwaysHideElements, alwaysHideElementWasOn);
        if (hideElements) RestoreAll(UIHideElements, hideElementWasOn);
        engine::Time::SetTimeScale(1);
    }
    capturing = false;
}

bool CaptureScreenScript::SaveToDisk(const Shot& shot, const std::string& prefix) {
    engine::Image screen;
    if (!display || !display->Capture(screen)) {
        engine::LogWarning("the screen cannot be captured here");
        return false;
    }
    // Shot sizes are given for the "1x" sprites and doubled for any other set: 600 by 1067 becomes
    // 1200 by 2134.
    const int scale = engine::SpriteLibrary::Instance().Set() == "1x" ? 1 : 2;
    // The shot's rectangle in the middle of the screen, cut to what the screen holds when it is
    // smaller than the shot.
    const int width = std::min(shot.width * scale, screen.width);
    const int height = std::min(shot.height * scale, screen.height);
    // Half of the surplus goes to each side: a screen 1440 wide and a cut of 1200 leave 120 on the
    // left. The cut is never larger than the screen, so this cannot go below 0.
    const int left = (screen.width - width) / 2;
    const int top = (screen.height - height) / 2;
    engine::Image cut;
    cut.width = width;
    cut.height = height;
    cut.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (int row = 0; row < height; ++row) {
        // Rows in the source are screen.width pixels apart, those in the cut only width, hence the
        // copy row by row at four bytes a pixel.
        const auto* from = &screen.pixels[(static_cast<std::size_t>(top + row) * screen.width + left) * 4];
        std::copy(from, from + static_cast<std::size_t>(width) * 4,
                  &cut.pixels[static_cast<std::size_t>(row) * width * 4]);
    }
    // The store takes opaque pictures.
    for (std::size_t i = 3; i < cut.pixels.size(); i += 4)
        cut.pixels[i] = 255;
    const std::string path = ShotPath(shotFolder, prefix, shot.suffix);
    if (!engine::WritePng(cut, path)) {
        engine::LogWarning("cannot write " + path);
        return false;
    }
    engine::Log("Screenshot " + path);
    return true;
}

}  // namespace Mox
