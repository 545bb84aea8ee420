#pragma once
/// The scripts of the two pre-scenes: each drops the level state just left, lets go of the art
/// that nothing uses any more, and loads its target scene on top of itself.

#include "engine/component.h"

namespace engine {
class Camera;
}

namespace Mox {

/// What both pre-scenes share: the camera that shows the closed loading doors while the target
/// scene is built. The pre-scene stays loaded under its target, so the camera steps aside as soon
/// as the target's own camera is there.
class PreSceneScript : public engine::Component {
  public:
    engine::Camera* HandOverCamera = nullptr;
    void LateUpdate() override;
};

class PreGameClearScript : public PreSceneScript {
  public:
    void Awake() override;
};

class PreMenuClearScript : public PreSceneScript {
  public:
    void Awake() override;
};

}  // namespace Mox
