/*
 * Fades a group of sprites by scaling each one's recorded alpha with a counter that runs from 0 to
 * 1. FadeIn and FadeOut only set the direction, Update does the work, and visible makes a repeated
 * request do nothing.
 */
#include "shell/widgets/background_stars.h"

#include <algorithm>

#include "engine/sprite_renderer.h"
#include "engine/time.h"

void BackgroundStars::FadeIn() {
    if (visible) return;
    counter = 0;
    fadeIn = true;
    fadeOut = false;
    visible = true;
}

void BackgroundStars::FadeOut() {
    if (!visible) return;
    counter = 0;
    fadeOut = true;
    fadeIn = false;
    visible = false;
}

void BackgroundStars::Start() {
    RecordAlpha();
}

// A fade asked for before the first frame must not read brightnesses that were never recorded.
void BackgroundStars::RecordAlpha() {
    // Recording again in the middle of a fade would take dimmed values for the originals.
    if (originalAlpha.size() == Stars.size()) return;
    originalAlpha.clear();
    for (engine::SpriteRenderer* star : Stars)
        originalAlpha.push_back(star != nullptr ? star->Color.a : 1.0f);
}

void BackgroundStars::SetAlpha(float share) {
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        if (Stars[i] == nullptr) continue;
        // A star recorded at 0.8 gets 0.4 at a share of 0.5.
        Stars[i]->Color = {1, 1, 1, share * originalAlpha[i]};
    }
}

void BackgroundStars::Update() {
    if (!fadeIn && !fadeOut) return;
    RecordAlpha();
    // At 1.75 a second a fade takes about 0.57 seconds; the cap makes it end exactly on 1.
    counter = std::min(counter + FadeSpeed * engine::Time::DeltaTime(), 1.0f);
    SetAlpha(fadeIn ? counter : 1 - counter);
    if (counter >= 1) fadeIn = fadeOut = false;
}
