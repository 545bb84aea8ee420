#pragma once
/// The splash: shows the maker's picture for one second of game time, then opens the menu.

#include "engine/component.h"

namespace engine {
class Camera;
}

class SplashScreen : public engine::Component {
  public:
    engine::Camera* MainCamera = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    float waitCounter = 1;
    bool leaving = false;
};
