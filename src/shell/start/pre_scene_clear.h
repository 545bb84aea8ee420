#pragma once
/// The scripts of the two pre-scenes: each drops the level state just left, lets go of the art
/// that nothing uses any more, and loads its target scene on top of itself.

#include "engine/component.h"

namespace Mox {

class PreGameClearScript : public engine::Component {
  public:
    void Awake() override;
};

class PreMenuClearScript : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace Mox
