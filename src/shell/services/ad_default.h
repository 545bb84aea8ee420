#pragma once
/// The house banner: two pictures of the game's own that take turns every thirty seconds where
/// the advertising banner would stand; a tap (not a drag) on one opens its page. It shows only
/// when the advertising banner could not load and the ads setting is on.

#include <string>

#include "engine/component.h"

namespace engine {
class Button;
class Camera;
class ScreenAnchor;
class SceneObject;
}  // namespace engine

namespace Mox {

class AdDefault : public engine::Component {
  public:
    engine::ScreenAnchor* Anchor = nullptr;
    engine::SceneObject* Banner_Blank = nullptr;
    engine::Button* Banner_01 = nullptr;
    engine::Button* Banner_02 = nullptr;
    std::string linkURL01 = "https://vellmoor.example/game";
    std::string linkURL02 = "https://vellmoor.example/game";
    float adCycleTime = 30;

    void Show();
    void Hide(bool showBlank);
    void SetCamera(engine::Camera* camera);
    bool IsShowing() const { return showing; }

    /// A press that moved this many pixels up or down is a drag, not a tap.
    static constexpr float TapSlack = 15;
    static bool IsTap(float pressY, float releaseY);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

  private:
    void OnPressed(engine::Button& button);

    static constexpr float NoPress = -99999;
    float mouseButtonDownY = NoPress;
    bool showing = false;
    float cycleCounter = 0;
};

}  // namespace Mox
