#pragma once
// The build ring and the buildings it places: each builder makes one object under the parent.

namespace engine {
class SceneObject;
}

namespace Mox {
class BuildMenu;
class MineScript;
class SupportScript;
}  // namespace Mox

namespace scenes {

/// How far before the ground the ring stands, in the ground's frame; its buttons and card stand
/// a little before that, and what must show over an open ring stands before them.
constexpr float BuildRingDepth = -20;

/// The ring, closed; its buttons are named for the taps they dispatch.
Mox::BuildMenu& BuildBuildMenu(engine::SceneObject& parent);
Mox::SupportScript& BuildSupportTemplate(engine::SceneObject& parent);
Mox::MineScript& BuildMineTemplate(engine::SceneObject& parent);
/// The orb button of the heads-up display with its count; hidden while the stock is empty.
engine::SceneObject& BuildPowerOrbButton(engine::SceneObject& parent);

}  // namespace scenes
