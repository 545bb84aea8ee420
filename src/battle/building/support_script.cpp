#include "battle/building/support_script.h"

#include "battle/ground/ground_tile_script.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"

namespace Mox {

using Common::Utils::SupportType;

namespace {

struct Look {
    const char* building;
    const char* bridge;
    float pulseAlpha;
};

// By kind: the building, its bridge and how strongly its pulses show. The experience pulses are
// pale on a pale bridge, so they show twice as strongly as the others.
constexpr Look Looks[] = {
    {"", "", 0},
    {"Towers_Support-Damage", "Towers_Support-Damage-Beam", 0.4f},
    {"Towers_Support-XP", "Towers_Support-XP-Beam", 0.8f},
    {"Towers_Support-Range", "Towers_Support-Range-Beam", 0.4f},
    {"Towers_Support-Gold", "Towers_Support-Gold-Beam", 0.4f},
};

}  // namespace

void SupportScript::Activate(SupportType type, GroundTileScript* gts, engine::SceneObject* parent) {
    Object().SetParent(parent);
    const glm::vec3 at = gts ? gts->Object().LocalPosition() : glm::vec3(0);
    Object().SetLocalPosition({at.x, at.y, 0});
    Type = type;
    if (gts) gts->SetCurrentSupport(this);
    for (int side = North; side <= West; ++side)
        SetAttached(static_cast<Side>(side), false, false);
    const int kind = static_cast<int>(type);
    if (kind < 1 || kind > 4) return;
    if (SupportTowerSprite) SupportTowerSprite->SetSprite(Looks[kind].building);
    SetBeamTransparency(Looks[kind].pulseAlpha);
    for (engine::SpriteRenderer* bridge : Bridges)
        if (bridge) bridge->SetSprite(Looks[kind].bridge);
}

void SupportScript::SetAttached(Side side, bool attached, bool attachedToAdvancedTower) {
    engine::SpriteRenderer* bridge = Bridges[side];
    if (!bridge) return;
    bridge->Object().SetActive(attached);
    // The pulses run along the bridge only; they move with the others while hidden.
    for (engine::SpriteRenderer* pulse : {Beams1[side], Beams2[side]})
        if (pulse) pulse->Object().SetActive(attached);
    UpdateBridgeSize(side, attachedToAdvancedTower);
}

void SupportScript::UpdateBridgeSize(Side side, bool attachedToAdvancedTower) {
    engine::SpriteRenderer* bridge = Bridges[side];
    if (!bridge) return;
    // The bigger advanced towers reach further toward the support, so their bridge is shorter.
    const float length = attachedToAdvancedTower ? BridgeLengthAdvanced : BridgeLength;
    bridge->Size = {BridgeWidth, length};
    const glm::vec3 at = bridge->Object().LocalPosition();
    bridge->Object().SetLocalPosition({0, length / 2, at.z});
}

bool SupportScript::BridgeShown(Side side) const {
    return Bridges[side] && Bridges[side]->Object().ActiveSelf();
}

float SupportScript::BridgeLengthOf(Side side) const {
    return Bridges[side] ? Bridges[side]->Size.y : 0;
}

void SupportScript::SetBeamTransparency(float alpha) {
    for (auto* pulses : {&Beams1, &Beams2})
        for (engine::SpriteRenderer* pulse : *pulses)
            if (pulse) pulse->Color = {1, 1, 1, alpha};
}

void SupportScript::UpdateBeamPulse(glm::vec3 newLocalPosition1, glm::vec3 newLocalPosition2) {
    for (engine::SpriteRenderer* pulse : Beams1)
        if (pulse) pulse->Object().SetLocalPosition(newLocalPosition1);
    for (engine::SpriteRenderer* pulse : Beams2)
        if (pulse) pulse->Object().SetLocalPosition(newLocalPosition2);
}

bool SupportScript::IsActive() const {
    return Object().ActiveSelf();
}

}  // namespace Mox
