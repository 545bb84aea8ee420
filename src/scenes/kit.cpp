/*
 * Builds the parts of a screen as small trees of scene objects: a builder makes a child of the
 * object it is given, hangs sprites, labels, colliders or widgets on it, and leaves it for the
 * caller to move or adjust. The larger ones are put together from the smaller, so a popup goes
 * through Window and Ribbon, and a scrolling list through ScrollBar. Depth counts from the parent,
 * and a more negative z lies further forward. Nothing is remembered here between calls.
 */
#include "scenes/kit.h"

#include <algorithm>
#include <string>

#include "core/utils_screen.h"
#include "engine/button.h"
#include "engine/collider.h"
#include "engine/drawable.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "shell/widgets/matched_captions.h"
#include "shell/widgets/menu_scroll.h"
#include "shell/widgets/popup_dialog.h"
#include "shell/widgets/pressed_caption.h"
#include "shell/widgets/scroll_indicator.h"

namespace kit {
namespace {

// Small steps of depth keep a window's parts in order without reaching into what lies in front.
constexpr float Above = -0.001f;

// The layer is read from the parent at this moment, so give a parent its layer before building
// under it. Moving a child afterwards replaces its depth too, so callers state the depth again.
engine::SceneObject& Child(engine::SceneObject& parent, std::string_view name, float z = Above) {
    auto& object = parent.GetScene().Create(std::string(name), &parent);
    object.SetLocalPosition({0, 0, z});
    object.SetLayer(parent.Layer());
    return object;
}

engine::SpriteRenderer& Sliced(engine::SceneObject& object, std::string_view sprite, glm::vec2 size) {
    auto& look = object.AddComponent<engine::SpriteRenderer>(sprite);
    look.Mode = engine::SpriteMode::Sliced;
    look.Size = size;
    return look;
}

const char* ButtonSprite(Colour colour) {
    switch (colour) {
        case Colour::Green:
            return "Menu_Button_Green";
        case Colour::Grey:
            return "Menu_Button_Grey";
        case Colour::Blue:
            return "Menu_Button_Blue";
        case Colour::Red:
            return "Menu_Button_Red";
    }
    // Reached only by a value outside the enum's four names, so that path returns a usable sprite
    // too.
    return "Menu_Button_Green";
}

}  // namespace

engine::SceneObject& Window(engine::SceneObject& parent, std::string_view name, glm::vec2 size) {
    auto& window = Child(parent, name, 0);
    Sliced(window, "UI_Window", size);
    return window;
}

engine::SceneObject& Panel(engine::SceneObject& parent, std::string_view name, glm::vec2 size, bool dark) {
    auto& panel = Child(parent, name);
    Sliced(panel, dark ? "UI_Panel_Dark" : "UI_Panel_Paper", size);
    return panel;
}

engine::SceneObject& Ribbon(engine::SceneObject& parent, std::string_view term, float width,
                            glm::vec2 window) {
    auto& ribbon = Child(parent, "Title", Above * 2);
    // For a window 600 high the ribbon's centre comes to y 294, so the ribbon straddles the top
    // edge.
    ribbon.SetLocalPosition({0, window.y / 2 - 6, Above * 2});
    Sliced(ribbon, "UI_Window_Title", {width, 84});
    auto& caption = Label(ribbon, "TitleLabel", term, 340, {width - 120, 56});
    caption.Object().SetLocalPosition({0, 6, Above});
    return ribbon;
}

engine::TextLabel& Label(engine::SceneObject& parent, std::string_view name, std::string_view term,
                         int fontSize, glm::vec2 box, bool literal) {
    auto& object = Child(parent, name);
    auto& label = object.AddComponent<engine::TextLabel>();
    label.FontSize = fontSize;
    label.Box = box;
    label.Outline = fontSize >= 250 ? 3.0f : 2.0f;
    label.OutlineColor = Ink;
    if (literal)
        label.SetText(term);
    else
        label.SetTerm(term);
    return label;
}

engine::TextLabel& InkLabel(engine::SceneObject& parent, std::string_view name, std::string_view term,
                            int fontSize, glm::vec2 box) {
    auto& label = Label(parent, name, term, fontSize, box);
    label.Outline = 0;
    label.Color = Ink;
    return label;
}

engine::Button& TextButton(engine::SceneObject& parent, std::string_view name, std::string_view term,
                           Colour colour, glm::vec2 size) {
    auto& object = Child(parent, name);
    Sliced(object, ButtonSprite(colour), size);
    object.AddComponent<engine::BoxCollider>(size);
    auto& button = object.AddComponent<engine::Button>();
    // The pressed look is found by name: Menu_Button_Red leads to Menu_Button_Red_Pressed, so a
    // new colour needs both sprites.
    button.PressedSprite = std::string(ButtonSprite(colour)) + "_Pressed";
    // MatchCaptions finds this label by the name Caption, so the two must change together. The
    // default 220 by 80 button leaves it a box of 184 by 54.
    auto& caption = Label(object, "Caption", term, 320, {size.x - 36, size.y - 26});
    caption.Object().SetLocalPosition({0, 3, Above});
    auto& sink = object.AddComponent<Mox::PressedCaption>();
    sink.Target = &button;
    sink.Caption = &caption.Object();
    return button;
}

void MatchCaptions(engine::SceneObject& holder, std::initializer_list<engine::Button*> buttons) {
    // A second call on the same holder adds to the rule already there.
    auto* rule = holder.GetComponent<Mox::MatchedCaptions>();
    if (!rule) rule = &holder.AddComponent<Mox::MatchedCaptions>();
    for (engine::Button* button : buttons) {
        // Null buttons and those without a text caption, such as icon buttons, are passed over, so
        // a caller may list optional ones.
        engine::SceneObject* caption = button ? button->Object().Find("Caption") : nullptr;
        if (auto* label = caption ? caption->GetComponent<engine::TextLabel>() : nullptr) rule->Add(*label);
    }
}

engine::Button& IconButton(engine::SceneObject& parent, std::string_view name, std::string_view sprite) {
    auto& object = Child(parent, name);
    auto& look = object.AddComponent<engine::SpriteRenderer>(sprite);
    // Each side is raised on its own, so a 40 by 90 picture gets a 64 by 90 target.
    glm::vec2 size = look.NaturalSize();
    // Small icons still get a finger-sized target.
    object.AddComponent<engine::BoxCollider>(glm::vec2{std::max(size.x, 64.0f), std::max(size.y, 64.0f)});
    return object.AddComponent<engine::Button>();
}

PopupParts Popup(engine::SceneObject& parent, std::string_view name, glm::vec2 size,
                 std::string_view titleTerm) {
    auto& root = Child(parent, name, 0);
    auto& popup = root.AddComponent<Mox::PopupDialog>();
    // The blocker darkens the scene and swallows every tap that misses the window.
    auto& blocker = Child(root, "Blocker", 0);
    auto& dark = Sliced(blocker, "UI_White", {4000, 4000});
    dark.Color = {0, 0, 0, 0.5f};
    blocker.AddComponent<engine::BoxCollider>(glm::vec2{4000, 4000});
    auto& window = Window(root, "Window", size);
    window.SetLocalPosition({0, 0, Above * 4});
    if (!titleTerm.empty()) {
        // The ribbon overhangs the window by 20 on each side until the cap: a 400 wide window gets
        // 440, and from 480 up it stays at 520.
        Ribbon(window, titleTerm, std::min(size.x + 40, 520.0f), size);
    }
    popup.MainBackground = &window;
    popup.BlockingBackground = &dark;
    return {popup, window};
}

engine::Button& CloseButton(engine::SceneObject& window, std::string_view name, glm::vec2 windowSize) {
    auto& button = IconButton(window, name, "UI_Button_Close");
    // It sits on the window's top right corner, but never past the side of the narrowest screen
    // (the windows stand in its middle): on a window nearly as wide as the screen it moves in.
    constexpr float Reach = 32;
    // The second limit takes over once the window is wider than the native width less 36.
    const float x = std::min(windowSize.x / 2 - 14, Mox::Common::Utils::ScreenNativeWidth / 2 - Reach);
    button.Object().SetLocalPosition({x, windowSize.y / 2 - 14, Above * 6});
    return button;
}

engine::SceneObject& Node(engine::SceneObject& parent, std::string_view name, glm::vec3 at) {
    auto& object = Child(parent, name);
    object.SetLocalPosition(at);
    return object;
}

ScrollingList ScrollList(engine::SceneObject& window, glm::vec2 windowSize, float offset, float top,
                         float band) {
    auto& strip = Node(window, "ListBand", {0, offset, Above});
    auto& clip = strip.AddComponent<engine::ClipRegion>();
    clip.Min = {-windowSize.x / 2 + 14, top - band};
    clip.Max = {windowSize.x / 2 - 14, top};
    auto& column = Node(strip, "Cards", {0, top, 0});
    auto& scroll = column.AddComponent<Mox::MenuScroll>();
    // The same height the column is placed at above, so the list starts at this end of its scroll.
    scroll.MinYPosition = top;
    scroll.VisibleScreenHeight = band;
    // The bar hangs from the strip and not from the column, so it stays put while the cards move.
    // Its right side meets the clip's edge, and it stops 8 short of the band at both ends.
    ScrollBar(strip, scroll, windowSize.x / 2 - 20, top - 8, band - 16);
    return {column, scroll};
}

void ScrollBar(engine::SceneObject& parent, Mox::MenuScroll& scroll, float x, float top, float height) {
    auto& bar = Child(parent, "ScrollBar", Above * 3);
    bar.SetLocalPosition({x, top - height / 2, Above * 3});
    Sliced(bar, "UI_Scroll_Track", {12, height});
    constexpr float ThumbHeight = 70;
    auto& thumb = Child(bar, "Thumb");
    Sliced(thumb, "UI_Scroll_Thumb", {12, ThumbHeight});
    auto& indicator = bar.AddComponent<Mox::ScrollIndicator>();
    indicator.Scroll = &scroll;
    indicator.Thumb = &thumb;
    // Both values are for the thumb's centre, measured from the bar's middle. A height of 484
    // gives Top 207 and Travel 414, so the lowest place is -207; height must exceed ThumbHeight to
    // leave any travel.
    indicator.Top = height / 2 - ThumbHeight / 2;
    indicator.Travel = height - ThumbHeight;
}

engine::SpriteRenderer& Picture(engine::SceneObject& parent, std::string_view name, std::string_view sprite,
                                glm::vec2 at, float z) {
    auto& object = Child(parent, name, z);
    object.SetLocalPosition({at.x, at.y, z});
    return object.AddComponent<engine::SpriteRenderer>(sprite);
}

float FitInside(engine::SpriteRenderer& picture, glm::vec2 box) {
    const glm::vec2 natural = picture.NaturalSize();
    // With no size to divide by, the picture's scale is left as it was and 1 is returned.
    if (natural.x <= 0 || natural.y <= 0) return 1;
    // The tighter side decides: a 200 by 100 picture in an 80 by 80 box gets 0.4 and shows at 80
    // by 40. A picture smaller than the box is enlarged.
    const float scale = std::min(box.x / natural.x, box.y / natural.y);
    picture.Object().SetLocalScale(scale);
    return scale;
}

}  // namespace kit
