/*
 * Adds the text's height to the fixed gaps, then places title, text and button from the resulting
 * edges. Start and each LateUpdate run the same Fit, which stops early while the text's height is
 * unchanged.
 */
#include "shell/widgets/window_fit_to_text.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"

namespace Mox {
namespace {

void PlaceY(engine::SceneObject* object, float y) {
    if (!object) return;
    const glm::vec3 at = object->LocalPosition();
    object->SetLocalPosition({at.x, y, at.z});
}

}  // namespace

float WindowFitToText::HeightFor(float textHeight) const {
    return TextBelowTop + std::max(textHeight, MinTextHeight) + TextAboveButton + 2 * ButtonHalfHeight +
           ButtonAboveBottom;
}

void WindowFitToText::Fit() {
    if (!Window || !Text) return;
    const float textHeight = std::max(Text->LastFit().size.y, MinTextHeight);
    // fittedFor starts at -1, so the first fit goes through; changing only a gap later triggers no
    // new layout.
    if (textHeight == fittedFor) return;
    fittedFor = textHeight;
    const float height = HeightFor(textHeight);
    const float top = height / 2;
    Window->Size.y = height;
    PlaceY(Title.Get(), top - TitleBelowTop);
    PlaceY(&Text->Object(), top - TextBelowTop - textHeight / 2);
    PlaceY(Button.Get(), -top + ButtonAboveBottom + ButtonHalfHeight);
}

}  // namespace Mox
