/*
 * Holds a label for a second, then fades it out over 1.5 seconds while it eases towards a point 35
 * units up. Setup passes its words on only if Awake has already found the label.
 */
#include "shell/widgets/text_fade_up_script.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text_label.h"
#include "shell/widgets/widget_time.h"

namespace Mox {

void TextFadeUpScript::Awake() {
    text = Object().GetComponent<engine::TextLabel>();
}

void TextFadeUpScript::Setup(engine::SceneObject& parent, glm::vec3 localStartPosition,
                             std::string_view labelText) {
    Object().SetParent(&parent);
    Object().SetLocalPosition(localStartPosition);
    if (text) text->SetText(labelText);
    endPosition = localStartPosition + glm::vec3{0, 35, 0};
}

void TextFadeUpScript::Update() {
    if (Widgets::LevelPaused()) return;
    const float dt = Widgets::FrameTime();
    if (fadeEffectWaitTime > 0) {
        fadeEffectWaitTime -= dt;
    } else {
        transparencyColor.a -= dt / fadeEffectTime;
        if (transparencyColor.a <= 0) {
            GetWorld().Destroy(Object());
            return;
        }
        if (text) text->Color = transparencyColor;
    }
    const glm::vec3 at = Object().LocalPosition();
    // Covers a share of the gap left, so the rise slows: at dt 0.1 the first step is 15% of 35, or
    // 5.25. The clamp keeps a very long frame from overshooting.
    Object().SetLocalPosition(at + (endPosition - at) * std::clamp(dt * 1.5f, 0.0f, 1.0f));
}

}  // namespace Mox
