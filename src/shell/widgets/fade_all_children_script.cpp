/*
 * Blends one colour over all the sprites and labels collected in Awake. Fade stores the two ends
 * and shows the object, and Update moves between them until the duration is used up.
 */
#include "shell/widgets/fade_all_children_script.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "shell/widgets/widget_time.h"

// Collected once, so children added later are not coloured, and those found must live as long as
// this component is used.
void FadeAllChildrenScript::Awake() {
    Object().GetComponentsInChildren(childSprites);
    Object().GetComponentsInChildren(childLabels);
}

// Replaces the whole colour, alpha included, so the children's own tints are lost; a running fade
// overwrites it at its next step.
void FadeAllChildrenScript::SetColor(glm::vec4 colour) {
    for (auto* sprite : childSprites)
        sprite->Color = colour;
    for (auto* label : childLabels)
        label->Color = colour;
}

void FadeAllChildrenScript::Fade(glm::vec4 startColor, glm::vec4 endColor, float duration, bool hideAtEnd) {
    _startColor = startColor;
    _endColor = endColor;
    _currentColor = startColor;
    fadeCounter = 0;
    fadeDuration = duration;
    _hideAtEnd = hideAtEnd;
    fading = true;
    SetColor(startColor);
    Object().SetActive(true);
}

void FadeAllChildrenScript::Show() {
    Object().SetActive(true);
}

void FadeAllChildrenScript::Hide() {
    Object().SetActive(false);
}

void FadeAllChildrenScript::Update() {
    if (!fading || Mox::Widgets::LevelPaused()) return;
    fadeCounter += Mox::Widgets::FrameTime() * Mox::Widgets::LevelSpeed();
    // A duration of 0 fails this test at once, so the division is never reached and the end colour
    // is set directly.
    if (fadeCounter < fadeDuration) {
        const float t = std::clamp(fadeCounter / fadeDuration, 0.0f, 1.0f);
        _currentColor = _startColor + (_endColor - _startColor) * t;
        SetColor(_currentColor);
        return;
    }
    SetColor(_endColor);
    fading = false;
    if (_hideAtEnd) Object().SetActive(false);
}
