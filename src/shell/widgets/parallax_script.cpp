/*
 * Shifts its object against the averaged tilt on physics steps, around a rest position taken in
 * Awake. Start finds or adds the clip region that FixedUpdate then resizes from the same lean.
 * With high-quality effects off, Awake disables the component before any of this.
 */
#include "shell/widgets/parallax_script.h"

#include <algorithm>
#include <numeric>

#include "core/player_data.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/device.h"
#include "engine/drawable.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"

void ParallaxScript::Awake() {
    const auto& data = Mox::Common::Utils::playerData;
    if (data && !data->HighQualityEffects) {
        // Switched off for good: a disabled component runs no step.
        SetEnabled(false);
        return;
    }
    NeutralPosition = Object().Position() + glm::vec3{0, -9, 0};
}

void ParallaxScript::Start() {
    if (!ClipSprite) return;
    clippedLook = ClipSprite->GetComponent<engine::SpriteRenderer>();
    clippedSprite = ClipSprite->GetComponent<engine::ClipRegion>();
    if (!clippedSprite) clippedSprite = &ClipSprite->AddComponent<engine::ClipRegion>();
}

void ParallaxScript::FixedUpdate() {
    // The sample arrays work as a ring: the newest reading overwrites the one from ten steps ago.
    if (arrayIndex >= Samples) arrayIndex = 0;
    engine::Device* device = Mox::Common::Utils::Device();
    x[arrayIndex] = device ? device->TiltX() : 0;
    y[arrayIndex] = std::min(device ? device->TiltY() : 0.0f, 0.5f);
    ++arrayIndex;
    // The arrays start at zero and the sum is divided by all ten slots, so the lean builds up
    // gradually over the first steps.
    const float ax = std::accumulate(x.begin(), x.end(), 0.0f) / Samples;
    const float ay = std::accumulate(y.begin(), y.end(), 0.0f) / Samples;
    Adjustment = {-ax * maximumOffset, -ay * maximumOffset, 0};
    Object().SetPosition(NeutralPosition + Adjustment);
    if (!clippedSprite || !clippedLook) return;
    // The clip keeps the lower part of the sprite, its top edge following the lean.
    const glm::vec2 size = clippedLook->NaturalSize();
    // Without a lean the lowest 49% of the picture shows; a downward lean raises the cut.
    const float shown = 0.49f - Adjustment.y / Mox::Common::Utils::GroundTileSize;
    clippedSprite->Min = {-size.x / 2, -size.y / 2};
    clippedSprite->Max = {size.x / 2, -size.y / 2 + size.y * shown};
}
