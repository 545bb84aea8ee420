/*
 * Shows the sprite at a starting alpha, lowers it steadily and hides the object once it reaches
 * zero, ready for the next Activate.
 */
#include "shell/widgets/flash_script.h"

#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "shell/widgets/widget_time.h"

namespace Mox {

void FlashScript::Awake() {
    sprite = Object().GetComponent<engine::SpriteRenderer>();
}

void FlashScript::Activate() {
    flashColor.a = FlashStartingAlpha;
    if (sprite) sprite->Color = flashColor;
    Object().SetActive(true);
}

void FlashScript::Update() {
    if (Widgets::LevelPaused()) return;
    // FlashTime is the time for a whole unit of alpha, so a start of 0.75 with a FlashTime of 1
    // lasts 0.75 seconds.
    flashColor.a -= Widgets::FrameTime() / FlashTime;
    if (flashColor.a > 0) {
        if (sprite) sprite->Color = flashColor;
    } else {
        Object().SetActive(false);
    }
}

}  // namespace Mox
