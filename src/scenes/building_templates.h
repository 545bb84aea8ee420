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

/// The ring, closed; its buttons are named for the taps they dispatch.
Mox::BuildMenu& BuildBuildMenu(engine::SceneObject& parent);
Mox::SupportScript& BuildSupportTemplate(engine::SceneObject& parent);
Mox::MineScript& BuildMineTemplate(engine::SceneObject& parent);
/// The orb button of the heads-up display with its count; hidden while the stock is empty.
engine::SceneObject& BuildPowerOrbButton(engine::SceneObject& parent);

}  // namespace scenes
