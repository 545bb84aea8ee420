#pragma once
/// The boot scene's only script: it starts the game's services and hands over to the splash.

#include "engine/component.h"

class LoaderScript : public engine::Component {
  public:
    void Start() override;
};
