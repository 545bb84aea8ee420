#include "battle/ground/fow_script.h"

#include <algorithm>
#include <vector>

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

namespace {

/// The ice's height in the shaft above the top row; each row lower takes it a tile further down.
constexpr float TopOfTheIce = 262;
/// Dropping from the last wave's row into the boss's cavern takes it this many tiles down.
constexpr float RowsDownToTheCavern = 3;
/// The frosted layer clears this much a second towards its goal.
constexpr float ClearingRate = 0.5f;
/// Its goal while the dig arrows are out, and after.
constexpr float DigModeAlpha = 0.5f;
constexpr float SettledAlpha = 0.85f;
/// The portal's mist stands this far above its own place in the cavern, and below it in the ice.
constexpr float CavernMistRaise = 10;
constexpr float IceMistDrop = 20;

}  // namespace

void FOWScript::Update() {
    if (Utils::gameState && Utils::gameState->Paused) return;
    if (leftShaft) return FadeOutOfTheShaft(engine::Time::DeltaTime());
    if (updateMid) {
        // The frost clears in real frame time: the game's speed button does not hurry it.
        const float step = ClearingRate * engine::Time::DeltaTime();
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
    float y = TopOfTheIce - static_cast<float>(newY + 1) * Utils::GroundTileSize;
    if (Utils::gameState && Utils::gameState->BossY == newY + 1) y += lastRowYOffset;
    glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({at.x, y, at.z});
    if (animate && IceDustEffectSmall) IceDustEffectSmall->Play();
}

void FOWScript::MoveDownBoss(int /*newX*/) {
    glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition(
        {at.x, at.y - (RowsDownToTheCavern * Utils::GroundTileSize + lastRowYOffset), at.z});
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
    midAlpha = DigModeAlpha;
    updateMid = true;
}

void FOWScript::ExitDigMode() {
    midAlpha = SettledAlpha;
    updateMid = true;
}

void FOWScript::ShowPortalFog(float x, bool isBoss) {
    if (!IceFogPortal) return;
    glm::vec3 at = IceFogPortal->LocalPosition();
    IceFogPortal->SetLocalPosition({x, isBoss ? CavernMistRaise : -IceMistDrop, at.z});
    DressPortalMist(isBoss || leftShaft);
    IceFogPortal->SetActive(true);
}

void FOWScript::DressPortalMist(bool inTheOpen) {
    // Under the ice the white mist melts into the frost. In the dug cavern there is no ice about
    // it, and the same white bank would lie on the dark floor like a smudge: there the bank is
    // left out and only a faint violet breath of the portal drifts over the floor.
    for (engine::SceneObject* child : IceFogPortal->Children())
        if (child->Name() == "Bank") child->SetActive(!inTheOpen);
    auto* mist = IceFogPortal->GetComponent<engine::ParticleSystem>();
    if (!mist) return;
    std::vector<engine::ParticleSettings*> emitters{&mist->Settings};
    for (engine::ParticleSettings& layer : mist->Layers)
        emitters.push_back(&layer);
    if (mistColours.empty())
        for (const engine::ParticleSettings* emitter : emitters)
            mistColours.emplace_back(emitter->colorStart, emitter->colorEnd);
    for (std::size_t i = 0; i < emitters.size() && i < mistColours.size(); ++i) {
        auto [start, end] = mistColours[i];
        if (inTheOpen) {
            start = {PortalBreath.r, PortalBreath.g, PortalBreath.b, start.a * PortalBreath.a};
            end = {PortalBreath.r, PortalBreath.g, PortalBreath.b, 0};
        }
        emitters[i]->colorStart = start;
        emitters[i]->colorEnd = end;
    }
}

void FOWScript::HidePortalFog() {
    if (IceFogPortal) IceFogPortal->SetActive(false);
}

}  // namespace Mox
