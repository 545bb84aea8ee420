// The campaign's closing sequence: a black cover over the whole view, two closing lines in its
// middle, and the credits that follow them up from below: the game's name, who made it, and the
// libraries, fonts and sound it was made with. A button near the foot of the view skips or goes on.

#include <string>

#include "battle/end/game_complete_script.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/drawable.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/screen_anchor.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "scenes/battle_end_builders.h"
#include "scenes/hud_bars.h"
#include "scenes/kit.h"

namespace scenes {

namespace {

constexpr float Front = -0.001f;

/// One block of the credits, top down from where the last one ended: a heading, then its text.
struct CreditBlock {
    const char* term;
    int fontSize;
    float height;  // of its box, design units
    float gap;     // below it
};
constexpr CreditBlock Credits[] = {
    {"Credits/Title", 700, 100, 60},           {"Credits/MadeBy_Title", 300, 44, 6},
    {"Credits/MadeBy", 380, 56, 70},           {"Credits/Libraries_Title", 300, 44, 10},
    {"Credits/Libraries_Names", 260, 240, 60}, {"Credits/Fonts_Title", 300, 44, 6},
    {"Credits/Fonts_Names", 300, 44, 70},      {"Credits/Sound_Title", 300, 44, 10},
    {"Credits/Sound", 260, 110, 110},          {"Credits/Thanks", 440, 70, 0},
};
/// The credits begin below the view, so they rise into it.
constexpr float CreditsTop = -560;
constexpr float CreditsWidth = 500;

}  // namespace

Mox::GameCompleteScript& BuildGameComplete(engine::SceneObject& parent) {
    auto& root = kit::Node(parent, "GameComplete", {0, 0, 0});
    auto& script = root.AddComponent<Mox::GameCompleteScript>();

    // The cover is also a button the size of the screen: a tap anywhere offers the skip.
    auto& cover = kit::Node(root, "GameCompleteCover", {0, 0, 0});
    auto& black = cover.AddComponent<engine::SpriteRenderer>("UI_White");
    black.Mode = engine::SpriteMode::Sliced;
    black.Size = {4000, 4000};
    black.Color = {0, 0, 0, 0};
    cover.AddComponent<engine::BoxCollider>(glm::vec2{4000, 4000});
    script.Background = &black;
    script.BackgroundButton = &cover.AddComponent<engine::Button>();

    // The credits show only within the view, which they cross from its foot to its head.
    auto& view = kit::Node(root, "CreditsView", {0, 0, 0});
    auto& clip = view.AddComponent<engine::ClipRegion>();
    const auto* camera = parent.Parent() ? parent.Parent()->GetComponent<engine::Camera>() : nullptr;
    const glm::vec2 half = camera ? camera->HalfExtents() : glm::vec2{300, 480};
    clip.Min = -half;
    clip.Max = half;
    auto& scroll = kit::Node(view, "TextScrollParent", {0, 0, 2 * Front});
    script.TextScrollParent = &scroll;
    // The closing lines stand in the middle of the view and lead the credits up out of it.
    auto& line1 = kit::Label(scroll, "FadeText1Label", "Complete/Line1", 380, {520, 110});
    line1.Object().SetLocalPosition({0, 70, Front});
    script.FadeText1Label = &line1;
    auto& line2 = kit::Label(scroll, "FadeText2Label", "Complete/Line2", 380, {520, 110});
    line2.Object().SetLocalPosition({0, -50, Front});
    script.FadeText2Label = &line2;
    float y = CreditsTop;
    for (const CreditBlock& block : Credits) {
        auto& label =
            kit::Label(scroll, block.term, block.term, block.fontSize, {CreditsWidth, block.height});
        label.Object().SetLocalPosition({0, y - block.height / 2, Front});
        // The credits pass over the shaft's stones and finds under a cover only half dark: a
        // heavier rim and a shadow keep them readable.
        label.Outline += 1;
        label.Shadow = 5;
        label.ShadowColor.a = 0.75f;
        script.CreditsLabels.push_back(&label);
        y -= block.height + block.gap;
    }

    constexpr glm::vec2 ButtonSize{240, 84};
    auto& button =
        kit::TextButton(root, "GameCompleteContinue", "Label/Skip", kit::Colour::Green, ButtonSize);
    button.Object().SetLocalPosition({0, 0, 4 * Front});
    auto& anchor = button.Object().AddComponent<engine::ScreenAnchor>();
    anchor.Anchor = {0, -1};
    // The item bar stays up under the cover until the credits begin to roll, and a skip is
    // offered from the first tap: the button stands clear above the bar.
    constexpr float BarTop = hud_bars::ItemBarShownCentre + hud_bars::ItemBarSize.y / 2;
    anchor.Offset = {0, BarTop + 16 + ButtonSize.y / 2};
    script.ContinueButton = &button;
    script.ContinueButtonLabel = button.Object().Find("Caption")->GetComponent<engine::TextLabel>();
    script.ContinueButtonAnchor = &anchor;

    // On the controller's button layer, so no tap reaches the ground under the cover.
    root.SetLayerRecursively(engine::Layers::Get("GUIButton"));
    return script;
}

}  // namespace scenes
