#include "engine/collider.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "scenes/kit.h"
#include "scenes/shared_screens.h"
#include "shell/screens/loading_screen.h"

namespace scenes {
namespace {

// Each door covers half of the tallest screen and more, and the widest.
constexpr float DoorDepth = 820;
constexpr float DoorWidth = 1400;

/// One half of the curtain: the plank door turned on its side so that its iron-bound edge meets
/// the other half across the middle of the screen. The planks are tiled at their own size, never
/// stretched; the band stretches only along its length.
engine::SceneObject& Door(engine::SceneObject& parent, const char* name, float turn) {
    auto& door = parent.GetScene().Create(name, &parent);
    // Both sprites pivot on the meeting edge, so the turn leaves that edge on the door's origin.
    auto& planks = kit::Picture(door, "Planks", "Loading_Door_Planks");
    planks.Mode = engine::SpriteMode::Tiled;
    planks.Size = {DoorDepth, DoorWidth};
    planks.Object().SetLocalRotation(turn);
    auto& edge = kit::Picture(door, "Edge", "Loading_Door_Edge", {0, 0}, -0.0005f);
    edge.Mode = engine::SpriteMode::Sliced;
    edge.Size = {edge.NaturalSize().x, DoorWidth};
    edge.Object().SetLocalRotation(turn);
    return door;
}

}  // namespace

Mox::LoadingScreen& BuildLoadingScreen(engine::SceneObject& parent) {
    auto& root = parent.GetScene().Create("LoadingScreen", &parent);
    auto& screen = root.AddComponent<Mox::LoadingScreen>();

    // Taps never reach the scene while the curtain is up.
    auto& blocking = root.GetScene().Create("BlockingLayer", &root);
    blocking.AddComponent<engine::BoxCollider>(glm::vec2{4000, 4000});
    blocking.SetLocalPosition({0, 0, 0.01f});

    auto& top = Door(root, "Top", -90);
    auto& bottom = Door(root, "Bottom", 90);
    bottom.SetLocalPosition({0, 0, -0.002f});
    kit::Picture(top, "Lock", "Loading_Lock", {0, 0}, -0.003f);

    // The tip rides on the lower door, so it leaves with it.
    auto& tip = kit::Label(bottom, "Tip", "Tip/Tip_01", 300, {500, 140});
    tip.Object().SetLocalPosition({0, -390, -0.004f});
    auto& tipBack = kit::Panel(tip.Object(), "TipPanel", {550, 170}, true);
    tipBack.SetLocalPosition({0, 0, 0.001f});

    auto& dust = root.GetScene().Create("Dust", &root).AddComponent<engine::ParticleSystem>();
    dust.UseEffect("Loading_Dust");
    dust.PlayOnEnable = false;
    dust.Object().SetLocalPosition({0, 0, -0.01f});

    // Shown only in test builds, so that testers know what they play.
    auto& beta = kit::Label(root, "Beta", "Label/Beta", 220, {200, 40});
    beta.Object().SetLocalPosition({0, 440, -0.01f});

    screen.Top = &top;
    screen.Bottom = &bottom;
    screen.BlockingLayer = &blocking;
    screen.DustEffect = &dust;
    screen.TipLabel = &tip;
    screen.BetaLabel = &beta.Object();
    root.SetActive(false);
    return screen;
}

}  // namespace scenes
