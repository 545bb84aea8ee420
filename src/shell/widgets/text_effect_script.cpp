/*
 * Shows a short-lived label with a picture, an amount or a text that rises, waits and fades out.
 * Show resets the colours, hides the parts left from the last use, and turns on those the effect
 * type needs. Update then carries the label up and lowers its alpha until Hide switches the object
 * off, ready for another Show.
 */
#include "shell/widgets/text_effect_script.h"

#include <algorithm>
#include <string>

#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "shell/widgets/widget_time.h"

namespace Mox {
namespace {

// How far above its starting point the label is headed, in its parent's units.
constexpr float Rise = 35;

// A missing label or an empty text changes nothing, so the part stays hidden as HideAll left it.
void ShowLabel(engine::TextLabel* label, std::string_view text) {
    if (!label || text.empty()) return;
    label->SetText(text);
    label->Object().SetActive(true);
}

// The rim takes the same picture as the sprite, so that its outline matches.
void ShowSprite(engine::SpriteRenderer* sprite, std::string_view name,
                engine::SpriteRenderer* rim = nullptr) {
    if (!sprite || name.empty()) return;
    sprite->SetSprite(name);
    if (rim) rim->SetSprite(name);
    sprite->Object().SetActive(true);
}

std::string Plus(int value) {
    return "+" + std::to_string(value);
}

}  // namespace

void TextEffectScript::Awake() {
    // A label the pool has just grown may be shown in the very step that made it, before this
    // runs; that one stays up.
    if (!shown) Hide();
}

void TextEffectScript::Show(EffectType type, int value1, engine::SceneObject& parent, glm::vec3 position,
                            bool useZIndex) {
    Show(type, value1, 0, "", parent, position, useZIndex);
}

void TextEffectScript::Show(EffectType type, int value1, int value2, engine::SceneObject& parent,
                            glm::vec3 position) {
    Show(type, value1, value2, "", parent, position, false);
}

void TextEffectScript::Show(EffectType type, int value1, int value2, std::string_view effectText,
                            engine::SceneObject& parent, glm::vec3 position, bool useZIndex) {
    shown = true;
    // The usual second at full alpha; the switch below may lengthen it.
    fadeEffectWaitTime = 1;
    transparencyColor = {1, 1, 1, 1};
    // A label that has faded out before still has parts with a low alpha, so they are made opaque
    // again before they are shown.
    SetTransparencyColor();
    HideAll();
    // The parent comes first because the position that follows is local to it.
    Object().SetParent(&parent);
    if (!useZIndex) position.z = 0;
    Object().SetLocalPosition(position);
    endPosition = position + glm::vec3{0, Rise, 0};
    switch (type) {
        case EffectType::Gold:
            SetEffectSprite("Interface_Resources_Gold");
            SetEffectText(Plus(value1));
            break;
        case EffectType::Crystal:
            SetEffectSprite("Interface_Resources_Crystal");
            SetEffectText(Plus(value1));
            break;
        case EffectType::Relic: {
            // The values choose the picture: 1 and 3 give "Interface_Resources-Relic-1of3".
            SetEffectSprite("Interface_Resources-Relic-" + std::to_string(value1) + "of" +
                            std::to_string(value2));
            const auto& state = Common::Utils::gameState;
            // The text comes from the game state, not from the two values; without a state the
            // picture appears alone.
            if (state) SetEffectText(std::to_string(state->Relics) + "/" + std::to_string(state->RelicCount));
            fadeEffectWaitTime = 2;
            break;
        }
        case EffectType::Map:
            SetLargeSprite("Interface_Resources_Map");
            break;
        case EffectType::PowerCyrstal1:
            SetEffectSprite("Interface_Resources_PowerOrb");
            SetEffectText(Plus(value1));
            break;
        case EffectType::Diamonds:
        case EffectType::Diamondsx2:
            SetEffectSprite(type == EffectType::Diamonds ? "Interface_Resources_Diamond"
                                                         : "Interface_Resources_Diamond_2x");
            // Only a gain gets a plus sign: 5 reads "+5", while 0 reads "0" and -5 reads "-5".
            SetEffectText(value1 > 0 ? Plus(value1) : std::to_string(value1));
            break;
        case EffectType::GoldAndCrystal:
            SetEffectSprite("Interface_Resources_Gold");
            SetEffectText(Plus(value1));
            // Without crystals the second line stays hidden and the label shows gold alone.
            if (value2 > 0) SetCrystalLabel(value2);
            break;
        case EffectType::Text:
            SetGeneralText(effectText);
            break;
    }
    // Switched on last, once the place and contents are set.
    Object().SetActive(true);
}

void TextEffectScript::Hide() {
    Object().SetActive(false);
}

// Parts that were not assigned are skipped, so a label may be built with just some of them.
void TextEffectScript::HideAll() {
    for (engine::Component* part : std::initializer_list<engine::Component*>{
             GeneralText, EffectText, SubText, LargeSprite, EffectSprite, CrystalSprite})
        if (part) part->Object().SetActive(false);
}

void TextEffectScript::SetTransparencyColor() {
    // A label draws its rim at its own colour's alpha, so the rim fades with the amount; fading
    // the rim's colour as well would take it away twice as fast, and a fading amount over a boss
    // or a crowd would lose its rim first and wash out.
    for (auto* label : {GeneralText, EffectText, SubText})
        if (label) label->Color = {label->Color.r, label->Color.g, label->Color.b, transparencyColor.a};
    for (auto* sprite : {LargeSprite, EffectSprite, CrystalSprite})
        if (sprite) sprite->Color = transparencyColor;
    // Changes the alpha alone, so the rim keeps its own tint, whereas the sprites above take the
    // whole colour.
    for (auto* rim : {EffectSpriteRim, CrystalSpriteRim})
        if (rim) rim->Color.a = transparencyColor.a;
}

void TextEffectScript::SetEffectSprite(std::string_view name) {
    ShowSprite(EffectSprite, name, EffectSpriteRim);
}

void TextEffectScript::SetLargeSprite(std::string_view name) {
    ShowSprite(LargeSprite, name);
}

void TextEffectScript::SetEffectText(std::string_view text) {
    ShowLabel(EffectText, text);
}

void TextEffectScript::SetGeneralText(std::string_view text) {
    ShowLabel(GeneralText, text);
}

void TextEffectScript::SetCrystalLabel(int value) {
    ShowLabel(SubText, Plus(value));
    ShowSprite(CrystalSprite, "Interface_Resources_Crystal", CrystalSpriteRim);
}

// The climb goes on through both the wait and the fade. A pause of the level freezes all three.
void TextEffectScript::Update() {
    if (Widgets::LevelPaused()) return;
    const float dt = Widgets::FrameTime();
    if (fadeEffectWaitTime > 0) {
        fadeEffectWaitTime -= dt;
    } else {
        // Once the wait is over, the alpha falls from 1 to 0 in fadeEffectTime.
        const float alpha = transparencyColor.a - dt / fadeEffectTime;
        if (alpha <= 0) {
            Hide();
            return;
        }
        transparencyColor.a = alpha;
        SetTransparencyColor();
    }
    const glm::vec3 at = Object().LocalPosition();
    // Covers a share of the distance left, so the climb starts fast and slows: a frame of 0.02 s
    // takes 3% of it, about 1 unit of the first 35. The clamp keeps a very long frame from
    // overshooting the end.
    Object().SetLocalPosition(at + (endPosition - at) * std::clamp(dt * 1.5f, 0.0f, 1.0f));
}

}  // namespace Mox
