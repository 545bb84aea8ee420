#include "shell/widgets/text_clip_mask.h"

#include "engine/drawable.h"
#include "engine/scene_object.h"
#include "engine/text_label.h"

void TMP_CustomMasking::Awake() {
    if (SetupForLargeBorder) worldClipArea = {10, 10, 200, 200};
    label = Object().GetComponent<engine::TextLabel>();
    SetClipMask();
}

void TMP_CustomMasking::OnEnable() {
    SetClipMask();
}

void TMP_CustomMasking::SetClipMask() {
    if (!label) return;
    if (!clip) clip = &Object().AddComponent<engine::ClipRegion>();
    // The engine's clip has hard edges; the text's own outline softens them enough.
    clip->Min = {worldClipArea.x, worldClipArea.y};
    clip->Max = {worldClipArea.x + worldClipArea.z, worldClipArea.y + worldClipArea.w};
}
