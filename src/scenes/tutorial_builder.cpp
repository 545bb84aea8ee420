// The in-level tutorial's pieces: the bouncing arrow that points at tiles and buttons, the popup
// with a template for each of its screens, and the lessons' script beside the controller.
//
// Each dialog carries a picture laid out of the game's own sprites: a few tiles of the shaft with
// the towers, enemies, traps or finds the dialog speaks of, so that the words have something to
// point at.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "battle/game.h"
#include "battle/game_parts.h"
#include "battle/ground/spawn_point_script.h"
#include "battle/hud/action_shield.h"
#include "battle/tutorial/level_tutorial.h"
#include "battle/tutorial/tutorial_popup.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/screen_anchor.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "scenes/builders.h"
#include "scenes/kit.h"
#include "scenes/shared_screens.h"
#include "shell/screens/help_card_script.h"
#include "shell/widgets/bounce_script.h"

namespace scenes {

namespace {

using Mox::TutorialKind;
using S = Mox::TutorialScreen;

// In front of the heads-up display (-50): the screens speak of it and may cover it.
constexpr float PopupDepth = -60;
// In front of the ground, the buildings and the build ring, behind the display.
constexpr float ArrowDepth = -45;

// The two sizes of dialog, and what goes where in them. The words stand in the middle of the
// room between the picture and the button, so that four lines keep clear of both.
struct DialogLayout {
    glm::vec2 window;
    glm::vec2 picture;
    float pictureY;
    glm::vec2 text;
    float textY;
    float buttonY;
};
constexpr DialogLayout Dialog{{540, 500}, {470, 180}, 105, {470, 130}, -66, -190};
constexpr DialogLayout LargeDialog{{540, 680}, {470, 300}, 150, {470, 150}, -110, -275};

// ---- Pictures ----------------------------------------------------------------------------------

/// One sprite of a picture, at a place in the picture's units, scaled and turned (degrees).
struct Piece {
    const char* sprite = nullptr;
    float x = 0, y = 0, scale = 1, rotation = 0;
};

/// A dialog's picture: up to three rows of shaft tiles, centred, and sprites laid over them.
/// Tiles: d dirt, T tunnel, G g gold, C c crystal, D diamond, m map, r relic, p power orb,
/// s stone, '.' nothing.
struct Art {
    S screen;
    float tile;
    std::array<const char*, 3> rows;
    std::array<Piece, 8> pieces;
};

// Whole towers as the build ring shows them.
constexpr const char* Ice = "Towers_IceBolt-Ghost";
constexpr const char* Fire = "Towers_Fire-Ghost";
constexpr const char* Lightning = "Towers_Lightning-Ghost";
constexpr const char* Earth = "Towers_Earth-Ghost";

// clang-format off
constexpr Art Arts[] = {
    // The tunnel runs from the deep up to the castle; towers beside it shoot what walks it.
    {S::Level_01_Startup, 70, {"sdTdg", "gdTds"},
     {{{Ice, -70, 35, 0.7f}, {Fire, 70, -35, 0.7f}, {"Enemies_Weak-1", 0, 25, 0.9f},
       {"Enemies_Normal-1", 0, -45, 0.9f}}}},
    {S::Level_01_Towers, 70, {"sdTds", "gdTdc"},
     {{{Ice, -70, 35, 0.7f}, {Fire, 70, 35, 0.7f}, {"Effects_Ice_Icebolt_Projectile", -28, 20, 1, 0},
       {"Effects_Fire_Fire_Projectile", 30, 0, 1, 180}, {"Enemies_Weak-1", 0, -10, 0.9f}}}},
    {S::Level_01_Gold, 70, {"dGTgd", "dgTGd"},
     {{{"Interface_Resources_Gold", 0, 35, 1.1f}, {"FX_Coin", -18, -20, 1}, {"FX_Coin", 16, -40, 1},
       {"Enemies_Weak-1", 0, -35, 0.8f}}}},
    {S::Level_01_Map, 70, {"dmTdd", "rdTdr"},
     {{{"Interface_Resources_Map", -140, 35, 0.9f}}}},
    {S::Level_01_SpeedMode, 70, {"", "", ""},
     {{{"Interface_Button_FF", -90, 0, 1.6f}, {"UI_Arrow", 0, 0, 1.4f}, {"Interface_Button_FF_Active", 90, 0, 1.6f},
       {"Enemies_Fast-1", -190, 0, 1, 90}, {"Enemies_Fast-1", 190, 0, 1, 90}}}},
    {S::Level_02_Startup1, 70, {"", "", ""},
     {{{Ice, -110, 0, 1}, {"FX_Star", -160, 45, 1}, {"FX_Star", -60, 50, 0.8f}, {"UI_Arrow", 0, 0, 1.4f},
       {"Towers_FrostBolt-Ghost", 110, 0, 1}, {"Game_HUD_Icon_Upgrade", 160, 45, 0.9f},
       {"Interface_Resources_Gold", 60, -50, 0.7f}}}},
    {S::Level_02_Startup2, 70, {"sdTds", "gdTsd"},
     {{{Lightning, -70, 0, 0.8f}, {"Effects_Lightning_Lightning_Projectile-1", -28, 22, 1, 30},
       {"Effects_Lightning_Lightning_Projectile-1", -28, -22, 1, -30}, {"Enemies_Armoured-1", 0, 35, 0.8f},
       {"Enemies_Normal-1", 0, -35, 0.8f}}}},
    // Three rows of tiles must stay inside the small picture's well (163 high).
    {S::Level_03_SupportSummary, 52, {"ddd", "ddd", "ddd"},
     {{{"Towers_Support-Range", 0, 0, 0.54f}, {Ice, 0, 52, 0.52f}, {Fire, 52, 0, 0.52f}, {Lightning, -52, 0, 0.52f},
       {Earth, 0, -52, 0.52f}, {"Game_HUD_Icon_Range", 150, 0, 1.1f}, {"Game_HUD_Icon_Range", -150, 0, 1.1f}}}},
    {S::Level_03_Crystal, 70, {"dCTcd", "dcTCd"},
     {{{"Interface_Resources_Crystal", 0, 35, 1.1f}, {"Towers_Support-Range", 140, -35, 0.6f},
       {"Effects_Trap_Explosive", 0, -35, 1.2f}}}},
    {S::Level_04_Startup, 70, {"sdTdg", "ddTds"},
     {{{Earth, -70, 35, 0.75f}, {"Effects_Earth_Earth_Projectile", -20, 0, 1.2f}, {"Enemies_Normal-1", 0, -20, 0.8f},
       {"Enemies_Weak-1", -2, -55, 0.8f}, {"Enemies_Weak-1", 4, 15, 0.8f}, {"FX_Pebble", 24, -10, 1}}}},
    {S::Level_05_TrapSummary, 70, {"sdTdd", "ddTds"},
     {{{"Effects_Trap_Hole_L", 0, 35, 0.8f}, {"Effects_Trap_Freeze", 0, -35, 1.3f},
       {"Game_HUD_Icon_Trap_Freeze", 140, -35, 0.9f}, {"Game_HUD_Icon_Trap_Damage", -140, 35, 0.9f}}}},
    {S::Level_06_Startup, 70, {"gddddd", "dddddc"},
     {{{Ice, -110, 0, 1}, {"UI_Arrow", 0, 0, 1.4f}, {"Towers_LongBolt-Ghost", 110, 0, 1.2f}}}},
    {S::Level_07_Startup, 70, {"gddddd", "dddddc"},
     {{{Fire, -110, 0, 1}, {"UI_Arrow", 0, 0, 1.4f}, {"Towers_Rapid-Ghost", 110, 0, 1.2f}}}},
    {S::Level_08_Startup, 70, {"gddddd", "dddddc"},
     {{{Lightning, -110, 0, 1}, {"UI_Arrow", 0, 0, 1.4f}, {"Towers_Branching-Ghost", 110, 0, 1.2f}}}},
    {S::Level_09_Startup, 80, {"ddd", "", ""},
     {{{Ice, -80, 0, 0.8f}, {"Towers_Support-Damage", 0, 0, 0.8f}, {Fire, 80, 0, 0.8f},
       {"Game_HUD_Icon_Damage", -180, 0, 1}, {"Game_HUD_Icon_Damage", 180, 0, 1}}}},
    {S::Level_10_Startup, 70, {"gddddd", "dddddc"},
     {{{Earth, -110, 0, 1}, {"UI_Arrow", 0, 0, 1.4f}, {"Towers_Splash-Ghost", 110, 0, 1.2f}}}},
    {S::Level_11_Startup, 70, {"gddddd", "dddddc"},
     {{{Ice, -110, 0, 1}, {"UI_Arrow", 0, 0, 1.4f}, {"Towers_FrostBolt-Ghost", 110, 0, 1.2f}}}},
    {S::Level_12_Startup, 70, {"gddddd", "dddddc"},
     {{{Fire, -110, 0, 1}, {"UI_Arrow", 0, 0, 1.4f}, {"Towers_FireBomb-Ghost", 110, 0, 1.2f}}}},
    {S::Level_13_Startup, 70, {"sdTdd", "gdTds"},
     {{{"Effects_Trap_Sticky", 0, 35, 1.3f}, {"Effects_Trap_Sticky_AOE", 0, -35, 0.6f},
       {"Enemies_Normal-1", 0, -35, 0.8f}, {"Effects_Status_Sticky", 22, -15, 0.8f},
       {"Game_HUD_Icon_Trap_Sticky", 140, 0, 1}}}},
    {S::Level_19_Startup, 80, {"ddd", "", ""},
     {{{Ice, -80, 0, 0.8f}, {"Towers_Support-Gold", 0, 0, 0.8f}, {Lightning, 80, 0, 0.8f},
       {"Game_HUD_Icon_Gold", -180, 0, 1}, {"Game_HUD_Icon_Gold", 180, 0, 1}}}},
    {S::Level_22_Startup, 70, {"sdTdd", "cdTds"},
     {{{"Effects_Trap_Acid", 0, 35, 1.3f}, {"Enemies_Normal-1", 0, -35, 0.8f}, {"Effects_Status_Acid", 22, -15, 0.8f},
       {"FX_AcidDrop", -12, -55, 1}, {"Game_HUD_Icon_Trap_Acid", 140, 0, 1}}}},
    {S::Survival_Startup, 70, {"", "", ""},
     {{{"Menu_Survival_Shield_Small", 0, 0, 1.6f}, {"Enemies_Tough-1", -130, 0, 1.1f}, {"Enemies_Ogre-1", 150, 0, 0.8f}}}},

    // Large dialogs.
    {S::Level_01A_RelicMode, 80, {"drTdd", "ddTdr", "ddTdd"},
     {{{"Enemies_Tough-1", 0, -80, 0.9f}, {"Interface_Status_Relic_Active", 170, -80, 1.2f}}}},
    {S::Level_01A_Relic, 80, {"", "", ""},
     {{{"Interface_Resources-Relic-1of4", -150, 60, 1.3f}, {"Interface_Resources-Relic-2of4", -50, 60, 1.3f},
       {"Interface_Resources-Relic-3of4", 50, 60, 1.3f}, {"Interface_Resources-Relic-4of4", 150, 60, 1.3f},
       {"Enemies_Normal-1", -70, -70, 1.2f}, {"Effects_Status_SpeedUp", -40, -45, 1},
       {"Enemies_Tough-1", 70, -70, 1.2f}, {"Effects_Status_Shield", 100, -45, 1}}}},
    {S::Level_03_Startup, 80, {"dddTd", "dddTd", "dddTd"},
     {{{"Towers_Support-Range", -80, 0, 0.8f}, {Ice, -80, 80, 0.75f}, {Fire, -160, 0, 0.75f},
       {Lightning, 0, 0, 0.75f}, {Earth, -80, -80, 0.75f}, {"Enemies_Weak-1", 80, -30, 1},
       {"Interface_Resources_Crystal", 160, 80, 1}}}},
    {S::Level_04_Power, 80, {"dpTdd", "", ""},
     {{{"Interface_PowerOrb_BG", -110, -70, 1.3f}, {"Resources_PowerOrb", -110, -70, 1},
       {"UI_Arrow", 0, -70, 1.4f}, {Fire, 110, -70, 1}, {"Resources_PowerOrb", 150, -35, 0.6f}}}},
    {S::Level_05_Startup, 80, {"ddTdd", "ddTdd", "ddTdd"},
     {{{"Effects_Trap_Explosive", 0, 40, 1.5f}, {"Effects_Trap_Freeze", 0, -40, 1.5f},
       {"Enemies_Weak-1", 0, -105, 1}, {"Game_HUD_Icon_Trap_Damage", -160, 40, 1},
       {"Game_HUD_Icon_Trap_Freeze", 160, -40, 1}}}},
    {S::Level_05_Diamond, 80, {"dDTdd", "", ""},
     {{{"Interface_Items_Missile", -180, -70, 1}, {"Interface_Items_Freeze", -90, -70, 1},
       {"Interface_Items_Fireball", 0, -70, 1}, {"Interface_Items_Treasure", 90, -70, 1},
       {"Interface_Items_Repair", 180, -70, 1}, {"Interface_Resources_Diamond", 0, 80, 1.2f}}}},
    {S::Level_08_Armored, 80, {"", "", ""},
     {{{"Enemies_Armoured-1", -130, -40, 1.5f}, {"Enemies_Armoured-2", 0, -40, 1.5f},
       {"Enemies_Armoured-3", 130, -40, 1.5f}, {Lightning, 0, 80, 0.9f},
       {"Effects_Lightning_Lightning_Projectile-1", -60, 25, 1, 35},
       {"Effects_Lightning_Lightning_Projectile-1", 60, 25, 1, -35}}}},
    {S::Level_14_Startup, 80, {"", "", ""},
     {{{Earth, -120, 40, 1}, {"UI_Arrow", 0, 40, 1.4f}, {"Towers_Concussion-Ghost", 120, 40, 1.2f},
       {"Enemies_Normal-1", 0, -85, 1.1f}, {"Effects_Status_Stun", 0, -55, 1.2f}}}},
    {S::Level_15_Startup, 80, {"", "", ""},
     {{{Lightning, -120, 40, 1}, {"UI_Arrow", 0, 40, 1.4f}, {"Towers_Charging-Ghost", 120, 40, 1.2f},
       {"Effects_Lightning_Charging_Projectile-1", 0, -80, 1.4f}}}},
    {S::Level_16_Elemental_Ice, 80, {"", "", ""},
     {{{"Enemies_Elemental-Ice", -90, 0, 2}, {"Game_HUD_Icon_IceBolt", 110, 50, 2},
       {"Game_HUD_Line_Diagonal_Grey", 110, 50, 1.6f}, {"Effects_Status_Freeze", 110, -70, 2.4f}}}},
    {S::Level_21_Elemental_Fire, 80, {"", "", ""},
     {{{"Enemies_Elemental-Fire", -90, 0, 2}, {"Game_HUD_Icon_Fire", 110, 50, 2},
       {"Game_HUD_Line_Diagonal_Grey", 110, 50, 1.6f}, {"Effects_Status_Burn", 110, -70, 2.4f}}}},
    {S::Level_27_Elemental_Lightning, 80, {"", "", ""},
     {{{"Enemies_Elemental-Lightning", -90, 0, 2}, {"Game_HUD_Icon_Lightning", 110, 50, 2},
       {"Game_HUD_Line_Diagonal_Grey", 110, 50, 1.6f}, {"Effects_Status_SpeedUp", 110, -70, 2.4f}}}},
    {S::Level_30_Elemental_Earth, 80, {"", "", ""},
     {{{"Enemies_Elemental-Earth", -90, 0, 2}, {"Game_HUD_Icon_Earth", 110, 50, 2},
       {"Game_HUD_Line_Diagonal_Grey", 110, 50, 1.6f}, {"Enemies_Normal-1", 110, -80, 1},
       {"Effects_Enemies_Health_Full", 110, -45, 1.4f}, {"Game_HUD_Icon_Upgrade", 150, -65, 0.8f}}}},
};
// clang-format on

const Art* ArtFor(S screen) {
    for (const Art& art : Arts)
        if (art.screen == screen) return &art;
    return nullptr;
}

/// Rows of earth alternate between a lighter and a darker shade, as in the shaft.
const char* Shade(int row) {
    return row % 2 == 0 ? "-L" : "-D";
}

std::string TileSprite(char code, int row) {
    return std::string(code == 'T' ? "Dirt_Tunnel-NS" : "Dirt_Dirt") + Shade(row);
}

const char* FindSprite(char code) {
    switch (code) {
        case 'G':
            return "Dirt_Resources-Gold-LGE";
        case 'g':
            return "Dirt_Resources-Gold-SML";
        case 'C':
            return "Dirt_Resources-Crystal-LGE";
        case 'c':
            return "Dirt_Resources-Crystal-SML";
        case 'D':
            return "Dirt_Resources-Diamond-LGE";
        case 'm':
            return "Dirt_Resources-Map";
        case 'r':
            return "Dirt_Resources-Relic-1of2";
        case 'p':
            return "Dirt_Resources-PowerOrb-01_00000";
        case 's':
            // A stone lies on earth, as it does in the shaft; on its own it would show the frame.
            return "Dirt_Stone-01";
        default:
            return nullptr;
    }
}

void LayPicture(engine::SceneObject& frame, const Art& art) {
    int rowCount = 0;
    for (const char* row : art.rows)
        if (row && *row) ++rowCount;
    for (int r = 0; r < rowCount; ++r) {
        const std::string_view row = art.rows[r];
        const float y = (rowCount - 1) * art.tile / 2 - r * art.tile;
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            if (row[c] == '.') continue;
            const float x = (c - (static_cast<int>(row.size()) - 1) / 2.0f) * art.tile;
            const float scale = art.tile / 100;
            // A dug tile is open in its middle; in the shaft its floor shows there, here it must be
            // laid too, or the tunnel would look like a hole in the picture.
            if (row[c] == 'T')
                kit::Picture(frame, "TunnelFloor", std::string("Dirt_Tunnel-BG-01") + Shade(r), {x, y},
                             -0.0005f)
                    .Object()
                    .SetLocalScale(scale);
            kit::Picture(frame, "Tile", TileSprite(row[c], r), {x, y}, -0.001f).Object().SetLocalScale(scale);
            if (const char* find = FindSprite(row[c]))
                kit::Picture(frame, "Find", find, {x, y}, -0.002f).Object().SetLocalScale(scale);
        }
    }
    float z = -0.003f;
    for (const Piece& piece : art.pieces) {
        if (!piece.sprite) continue;
        auto& sprite = kit::Picture(frame, "Piece", piece.sprite, {piece.x, piece.y}, z);
        sprite.Object().SetLocalScale(piece.scale);
        sprite.Object().SetLocalRotation(piece.rotation);
        z -= 0.0005f;
    }
}

// ---- Screens -----------------------------------------------------------------------------------

std::string Term(S screen, const char* suffix = "") {
    return std::string("Tutorial/") + std::string(Mox::Info(screen).name) + suffix;
}

/// The title ribbon across the top of a window of this size.
void TitleRibbon(engine::SceneObject& parent, std::string_view term, glm::vec2 window) {
    kit::Ribbon(parent, term, window.x - 40, window);
}

/// The button that closes a tutorial window, at this height in it.
engine::SceneObject& GotItButton(engine::SceneObject& window, float y) {
    auto& close =
        kit::TextButton(window, "TutorialCloseButton", "Tutorial/GotIt", kit::Colour::Green, {240, 84});
    close.Object().SetLayer(engine::Layers::Get("GUIButton"));
    close.Object().SetLocalPosition({0, y, -0.02f});
    return close.Object();
}

/// A dialog's content: its title on the ribbon, its picture and its words. The frame and the
/// button belong to the holder, which stays.
engine::SceneObject& DialogContent(engine::SceneObject& holder, S screen, const DialogLayout& layout) {
    auto& content = kit::Node(holder, Mox::Info(screen).name, {0, 0, -0.01f});
    TitleRibbon(content, Term(screen, "_Title"), layout.window);
    auto& frame = kit::Panel(content, "Picture", layout.picture, true);
    frame.SetLocalPosition({0, layout.pictureY, -0.001f});
    if (const Art* art = ArtFor(screen)) LayPicture(frame, *art);
    auto& text = kit::InkLabel(content, "Text", Term(screen), 280, layout.text);
    text.MinFontSize = 200;
    text.Object().SetLocalPosition({0, layout.textY, -0.001f});
    return content;
}

/// Where a hint's pointer stands on its edge and which way it points (degrees, 0 down).
struct Pointer {
    float x, y, rotation;
};

constexpr int NoteFontSize = 260;
// Two lines of a note's words.
constexpr float MostANoteGrows = 80;

/// A hint: a dark note with the words, and a pointer towards what it speaks of when it stands
/// apart from it.
engine::SceneObject& Hint(engine::SceneObject& parent, S screen, glm::vec2 size, const Pointer* pointer) {
    auto& hint = kit::Node(parent, Mox::Info(screen).name, {0, 0, 0});
    auto& text = kit::Label(hint, "Text", Term(screen), NoteFontSize, {size.x - 30, 0});
    text.MinFontSize = 180;
    // Words that fit the note only well below the size of every other note's make it grow
    // downwards to hold them two steps of shrinking below it, its top edge (and a pointer from
    // it) staying where it was; only words longer still are made smaller.
    text.FontSize = NoteFontSize - 20;
    const float words = std::clamp(text.LastFit().size.y - (size.y - 16), 0.0f, MostANoteGrows);
    text.FontSize = NoteFontSize;
    text.Box.y = size.y - 16 + words;
    // A note that grew keeps a wider margin, so that its many lines do not brush its edges.
    const float grow = words > 0 ? words + 10 : 0;
    text.Object().SetLocalPosition({0, -grow / 2, -0.002f});
    kit::Panel(hint, "Note", {size.x, size.y + grow}, true).SetLocalPosition({0, -grow / 2, 0});
    if (pointer) {
        const float y = pointer->y < 0 ? pointer->y - grow : pointer->y;
        auto& arrow = kit::Picture(hint, "Pointer", "UI_Tutorial_Arrow", {pointer->x, y}, -0.003f);
        arrow.Object().SetLocalScale(0.6f);
        arrow.Object().SetLocalRotation(pointer->rotation);
    }
    return hint;
}

// Notes over the playfield stand across the view, at its top or its bottom, wherever the arrow is not.
constexpr glm::vec2 FieldHintSize{540, 90};
constexpr glm::vec2 BarHintSize{440, 120};

// Pointers of the hints by the bars, in the hint's units.
constexpr Pointer AtGold{-186, 72, 180};
constexpr Pointer AtSpeedButton{104, 72, 180};
// How near the note's ends a pointer may stand.
constexpr float PointerInset = 30;

/// Anything of the scene by its name, however deep.
const engine::SceneObject* FindInScene(const engine::SceneObject& near, std::string_view name) {
    for (engine::SceneObject* root : near.GetScene().Roots())
        if (const engine::SceneObject* found = root->Name() == name ? root : root->FindDeep(name))
            return found;
    return nullptr;
}

/// The speed button sits in the view's top-right corner, so how far it lies from the resource bar
/// depends on the screen's width: the pointer is aimed at where the button is when the note
/// opens, and the note slides along when the button lies beyond its end.
engine::SceneObject& SpeedButtonHint(engine::SceneObject& parent, S screen) {
    const engine::SceneObject* button = FindInScene(parent, "GameMenu_SpeedButton");
    if (!button) return Hint(parent, screen, BarHintSize, &AtSpeedButton);
    const float noteX = parent.Position().x + Mox::Info(screen).at.x;
    const float toButton = button->Position().x - noteX;
    const float reach = BarHintSize.x / 2 - PointerInset;
    const float slide = toButton - std::clamp(toButton, -reach, reach);
    const Pointer pointer{toButton - slide, AtSpeedButton.y, AtSpeedButton.rotation};
    engine::SceneObject& hint = Hint(parent, screen, BarHintSize, &pointer);
    for (engine::SceneObject* piece : hint.Children()) {
        const glm::vec3 at = piece->LocalPosition();
        piece->SetLocalPosition({at.x + slide, at.y, at.z});
    }
    return hint;
}

Mox::TutorialPopup::Template TemplateFor(S screen) {
    const TutorialKind kind = Mox::Info(screen).kind;
    switch (kind) {
        case TutorialKind::FieldHint:
            return [screen](engine::SceneObject& parent) -> engine::SceneObject& {
                return Hint(parent, screen, FieldHintSize, nullptr);
            };
        case TutorialKind::ResourceHint:
            return [screen](engine::SceneObject& parent) -> engine::SceneObject& {
                if (screen == S::Level_02_GameSpeed) return SpeedButtonHint(parent, screen);
                return Hint(parent, screen, BarHintSize,
                            screen == S::Level_01_AffordTower ? &AtGold : nullptr);
            };
        case TutorialKind::ItemHint:
            return [screen](engine::SceneObject& parent) -> engine::SceneObject& {
                // The note stands over the bar; its pointer drops onto the item it offers.
                const char* slot = screen == S::Level_05_FreeMissile  ? "Item_Missile"
                                   : screen == S::Level_05_FreeFreeze ? "Item_Freeze"
                                                                      : "Item_Fireball";
                const engine::SceneObject* item = parent.Parent() ? parent.Parent()->FindDeep(slot) : nullptr;
                const float slotX = item ? item->LocalPosition().x : 0;
                const Pointer down{slotX - Mox::Info(screen).at.x, -74, 0};
                return Hint(parent, screen, BarHintSize, &down);
            };
        case TutorialKind::Dialog:
            return [screen](engine::SceneObject& parent) -> engine::SceneObject& {
                return DialogContent(parent, screen, Dialog);
            };
        case TutorialKind::LargeDialog:
            return [screen](engine::SceneObject& parent) -> engine::SceneObject& {
                return DialogContent(parent, screen, LargeDialog);
            };
        case TutorialKind::EnemyCard:
            return {};
    }
    return {};
}

/// A dialog's frame with its button; the screens' contents come and go inside it.
engine::SceneObject& DialogHolder(engine::SceneObject& popup, const char* name, const DialogLayout& layout,
                                  engine::SceneObject*& button) {
    auto& holder = kit::Node(popup, name, {0, 0, -0.01f});
    kit::Window(holder, "Window", layout.window);
    button = &GotItButton(holder, layout.buttonY);
    return holder;
}

/// The window of the enemy card, kept for the whole level.
engine::SceneObject& EnemyCardWindow(engine::SceneObject& popup, Mox::TutorialPopup& screens) {
    constexpr glm::vec2 size{540, 440};
    auto& window = kit::Node(popup, "NewEnemy", {0, 40, -0.01f});
    kit::Window(window, "Window", size);
    TitleRibbon(window, "Tutorial/NewEnemy_Title", size);
    Mox::HelpCardScript& card = BuildHelpCard(window);
    card.Object().SetLocalPosition({0, size.y / 2 - 50, -0.003f});
    screens.NewEnemyHeldCard = &card;
    GotItButton(window, -size.y / 2 + 70);
    return window;
}

engine::SceneObject& Anchored(engine::Scene& scene, engine::Camera& camera, engine::SceneObject* parent,
                              const char* name, glm::vec2 anchor, glm::vec2 offset, float z) {
    auto& object = scene.Create(name, parent);
    object.SetLocalPosition({0, 0, z});
    auto& pin = object.AddComponent<engine::ScreenAnchor>();
    pin.Anchor = anchor;
    pin.Offset = offset;
    pin.ViewCamera = &camera;
    return object;
}

/// A piece of another part of the scene, found under its root; null when that part is missing.
engine::SceneObject* FindBelow(engine::Scene& scene, std::string_view root, std::string_view name) {
    for (engine::SceneObject* object : scene.Roots())
        if (object->Name() == root) return object->FindDeep(name);
    return nullptr;
}

Mox::TutorialPopup& BuildPopup(engine::Scene& scene, engine::Camera& camera) {
    auto& root = Anchored(scene, camera, nullptr, "TutorialScreens", {0, 0}, {0, 0}, PopupDepth);
    auto& screens = root.AddComponent<Mox::TutorialPopup>();

    // The dimming layer covers any screen and swallows the taps meant for the battle under it.
    auto& dim = kit::Node(root, "TutorialScreenBackground", {0, 0, 0.05f});
    dim.SetLayer(engine::Layers::Get("GUIButton"));
    auto& shade = dim.AddComponent<engine::SpriteRenderer>("UI_White");
    shade.Mode = engine::SpriteMode::Sliced;
    shade.Size = {4000, 4000};
    shade.Color = {kit::Ink.r, kit::Ink.g, kit::Ink.b, 0};
    dim.AddComponent<engine::BoxCollider>(glm::vec2{4000, 4000});
    screens.TutorialScreenBackground = &shade;

    screens.Background_XL1 = &DialogHolder(root, "Background_XL1", Dialog, screens.CloseButton_XL1);
    screens.Background_XL2 = &DialogHolder(root, "Background_XL2", LargeDialog, screens.CloseButton_XL2);
    screens.NewEnemy = &EnemyCardWindow(root, screens);
    // Notes over the playfield clear the resource bar at the top and the item bar at the bottom.
    screens.FieldHintTop = &Anchored(scene, camera, &root, "FieldHintTop", {0, 1}, {0, -150}, 0);
    screens.FieldHintBottom = &Anchored(scene, camera, &root, "FieldHintBottom", {0, -1}, {0, 230}, 0);
    // The notes by the bars hang from the bars themselves, so that they slide in and out with
    // them; without a bar they keep to its corner of the view.
    engine::SceneObject* resources = FindBelow(scene, "ResourcesAnchor", "ResourcesBackground");
    screens.ResourceBarTutorialParent =
        resources ? &kit::Node(*resources, "ResourceBarTutorialParent", {0, 0, -0.05f})
                  : &Anchored(scene, camera, &root, "ResourceBarTutorialParent", {-1, 1}, {34, -40}, 0);
    engine::SceneObject* items = FindBelow(scene, "ItemBar", "Background");
    screens.ItemBarTutorialParent =
        items ? &kit::Node(*items, "ItemBarTutorialParent", {0, 0, -0.05f})
              : &Anchored(scene, camera, &root, "ItemBarTutorialParent", {0, -1}, {0, 62}, 0);
    for (const Mox::TutorialScreenInfo& info : Mox::TutorialScreens())
        if (info.screen != S::None)
            screens.Templates[static_cast<int>(info.screen)] = TemplateFor(info.screen);
    return screens;
}

/// The arrow that points at a tile or a button of the ring, with a word beside it.
engine::SceneObject& BuildArrow(engine::Scene& scene) {
    auto& arrow = scene.Create("TutorialArrow");
    arrow.SetLocalPosition({0, 0, ArrowDepth});
    // It points down and to the left; its tip lies about 27 units each way from the object.
    auto& sprite = kit::Node(arrow, "ArrowSprite", {0, 0, 0});
    sprite.AddComponent<engine::SpriteRenderer>("UI_Tutorial_Arrow");
    sprite.SetLocalRotation(-45);
    auto& bounce = sprite.AddComponent<Mox::BounceScript>();
    bounce.BounceX = bounce.BounceY = true;
    bounce.StartX = bounce.StartY = 0;
    bounce.EndX = bounce.EndY = Mox::TutorialArrowSwing;
    bounce.BounceDuration = 0.45f;
    // Room for two lines at full size: most languages need them for "tap again to build", and
    // the lesson stands the word on its lower edge, so the second line goes up, away from the ring.
    auto& text = kit::Label(arrow, "TutorialArrowText", "Tutorial/Arrow_TapToSelectTower", 260, {200, 72});
    // Left of the arrow, clear of the ring's buttons, which lie to its right and below it.
    text.Horizontal = engine::HAlign::Right;
    text.Object().SetLocalPosition({-105, 10, -0.001f});
    text.Object().SetActive(false);
    return arrow;
}

}  // namespace

void BuildTutorial(engine::Scene& scene, engine::Camera& camera, Mox::Game& game, Mox::GameParts& parts) {
    engine::SceneObject& arrow = BuildArrow(scene);
    game.TutorialArrow = &arrow;
    if (game.spawnPoint) {
        game.spawnPoint->TutorialArrow = &arrow;
        game.spawnPoint->TutorialArrowText = arrow.Find("TutorialArrowText");
    }
    auto& tutorial = game.Object().AddComponent<Mox::LevelTutorial>();
    tutorial.game = &game;
    tutorial.popup = &BuildPopup(scene, camera);
    tutorial.popup->TutorialArrow = &arrow;
    tutorial.popup->BuildRing = game.buildMenu;
    for (Mox::ActionShield* banner : {game.ActionShield_Wave, game.ActionShield_Relic})
        if (banner) banner->Held = [popup = tutorial.popup] { return popup->DialogShowing(); };
    tutorial.parts = &parts;
    parts.tutorial = &tutorial;
}

}  // namespace scenes
