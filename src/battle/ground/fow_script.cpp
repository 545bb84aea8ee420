#include "battle/ground/fow_script.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/utils_developer_switches.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/particles.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"

namespace Mox {

namespace Utils = Common::Utils;

void FOWScript::Update() {
    if (Utils::gameState && Utils::gameState->Paused) return;
    if (leftShaft) return FadeOutOfTheShaft(engine::Time::DeltaTime());
    if (updateMid) {
        // The frost clears in real frame time: the game's speed button does not hurry it.
        const float step = 0.5f * engine::Time::DeltaTime();
        if (alpha < midAlpha)
            alpha = std::min(alpha + step, midAlpha);
        else
            alpha = std::max(alpha - step, midAlpha);
        if (alpha == midAlpha) updateMid = false;
    }
    if (Overlay_Mid) Overlay_Mid->Color = {1, 1, 1, alpha};
}

void FOWScript::MoveDown(int newY, int /*newX*/, bool animate) {
    if (newY == Y) return;
    Y = newY;
    float y = 262 - (newY + 1) * Utils::GroundTileSize;
    if (Utils::gameState && Utils::gameState->BossY == newY + 1) y += lastRowYOffset;
    glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({at.x, y, at.z});
    if (animate && IceDustEffectSmall) IceDustEffectSmall->Play();
}

void FOWScript::MoveDownBoss(int /*newX*/) {
    glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({at.x, at.y - (3 * Utils::GroundTileSize + lastRowYOffset), at.z});
    if (IceDustEffectLarge) IceDustEffectLarge->Play();
    // Dropped this far the crust would stand across the cavern under the boss's portal: it breaks
    // up with the burst instead, and the veil goes with it.
    leftShaft = true;
}

void FOWScript::FadeOutOfTheShaft(float dt) {
    constexpr float FadeSpeed = 2;  // half a second
    iceAlpha = std::max(iceAlpha - FadeSpeed * dt, 0.0f);
    alpha = std::min(alpha, iceAlpha);
    for (engine::SpriteRenderer* layer : {Overlay_Ice, Overlay_Mid}) {
        if (!layer) continue;
        layer->Color.a = layer == Overlay_Ice ? iceAlpha : alpha;
        if (iceAlpha <= 0) layer->Object().SetActive(false);
    }
}

void FOWScript::EnterDigMode() {
    if (Utils::TestMode_ScreenshotMode) return;
    midAlpha = 0.5f;
    updateMid = true;
}

void FOWScript::ExitDigMode() {
    midAlpha = 0.85f;
    updateMid = true;
}

void FOWScript::ShowPortalFog(float x, bool isBoss) {
    if (!IceFogPortal) return;
    glm::vec3 at = IceFogPortal->LocalPosition();
    IceFogPortal->SetLocalPosition({x, isBoss ? 10.0f : -20.0f, at.z});
    IceFogPortal->SetActive(true);
}

void FOWScript::HidePortalFog() {
    if (IceFogPortal) IceFogPortal->SetActive(false);
}

}  // namespace Mox
