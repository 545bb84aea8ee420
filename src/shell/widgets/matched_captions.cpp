/*
 * Shrinks a set of labels to the smallest size that one of those on show needs. LateUpdate builds
 * a string of the texts and scales and matches again only when it differs from the one kept after
 * the last match. Font sizes are not part of that string, so a match does not set off another.
 */
#include "shell/widgets/matched_captions.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/scene_object.h"
#include "engine/text_label.h"

namespace Mox {

void MatchedCaptions::Add(engine::TextLabel& caption) {
    captions.push_back({&caption, caption.FontSize});
    // A list with a caption never gives an empty state, so this forces a match at the next
    // LateUpdate.
    matchedFor.clear();
}

void MatchedCaptions::Start() {
    Match();
}

void MatchedCaptions::LateUpdate() {
    if (State() != matchedFor) Match();
}

std::string MatchedCaptions::State() {
    std::string state;
    for (const Caption& caption : captions) {
        engine::TextLabel* label = caption.label.Get();
        if (!label || !label->Object().ActiveInHierarchy()) {
            // A hidden caption still adds its line, so hiding or showing one changes the state.
            state += '\n';
            continue;
        }
        const engine::Camera* camera = engine::Camera::ForLayer(label->Object().Layer());
        state += label->Text() + '\t' + std::to_string(camera ? camera->PixelsPerUnit() : 1.0f) + '\n';
    }
    return state;
}

void MatchedCaptions::Match() {
    // Each at the size it was built with finds its own fit; the smallest of them is everyone's.
    int smallest = 0;
    for (const Caption& caption : captions) {
        engine::TextLabel* label = caption.label.Get();
        if (!label) continue;
        // The designed size goes back first; fitting from an already reduced size would keep the
        // text from growing again.
        label->FontSize = caption.designedSize;
        if (!label->Object().ActiveInHierarchy()) continue;
        const int fitted = label->LastFit().fontSize;
        smallest = smallest == 0 ? fitted : std::min(smallest, fitted);
    }
    // With fits of 30 and 24 every caption takes 24, hidden ones too, but one designed at 20 stays
    // at 20. With none on show the designed sizes stand.
    if (smallest > 0) {
        for (const Caption& caption : captions)
            if (engine::TextLabel* label = caption.label.Get())
                label->FontSize = std::min(caption.designedSize, smallest);
    }
    matchedFor = State();
}

}  // namespace Mox
