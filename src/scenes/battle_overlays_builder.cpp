// The two veils laid over the whole battle view: the white flash of a blow to the castle and the
// frost that thaws after a freeze. Both ride with the camera, behind the heads-up display.

#include <algorithm>

#include "battle/game_parts.h"
#include "engine/camera.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/sprite_renderer.h"
#include "scenes/builders.h"
#include "scenes/kit.h"
#include "shell/widgets/fade_all_children_script.h"
#include "shell/widgets/flash_script.h"

namespace scenes {

namespace {

// In front of the shaft and everything in it; behind the heads-up display at -50.
constexpr float FrostDepth = -44;
constexpr float FlashDepth = -45;

/// What the camera shows in design units: at least 600 x 960, more on a longer or wider screen.
glm::vec2 ViewSize() {
    const float w = static_cast<float>(std::max(engine::Screen::Width(), 1));
    const float h = static_cast<float>(std::max(engine::Screen::Height(), 1));
    const float zoom = std::min(w / 600.0f, h / 960.0f);
    return {w / zoom, h / zoom};
}

}  // namespace

void BuildBattleOverlays(engine::Camera& camera, Mox::GameParts& parts) {
    const glm::vec2 view = ViewSize();

    auto& flash = kit::Picture(camera.Object(), "FlashSprite", "UI_White", {0, 0}, FlashDepth);
    flash.Mode = engine::SpriteMode::Sliced;
    // A little over the edges, so that a shaking camera never shows a seam.
    flash.Size = view + glm::vec2{80, 80};
    parts.flash = &flash.Object().AddComponent<Mox::FlashScript>();
    flash.Object().SetActive(false);

    auto& frost = kit::Node(camera.Object(), "FreezeBackground", {0, 0, FrostDepth});
    auto& rim = kit::Picture(frost, "Frost", "Interface_Frost_Overlay");
    rim.Mode = engine::SpriteMode::Sliced;
    rim.Size = view + glm::vec2{80, 80};
    parts.frost = &frost.AddComponent<FadeAllChildrenScript>();
    frost.SetActive(false);
}

}  // namespace scenes
