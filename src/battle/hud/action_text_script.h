#pragma once
/// A plainer sweeping banner: a label slides in from the left, drifts steadily in the middle and
/// leaves to the right while its bars cross from the other side. It waits for no other banner.

#include <string_view>

#include <glm/vec3.hpp>

#include "battle/hud/banner_sweep.h"
#include "engine/component.h"

namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine

namespace Mox {

class ActionTextScript : public engine::Component {
  public:
    using ActionState = BannerState;

    static constexpr BannerLeg StartLeg{-640, -30, 2};
    static constexpr BannerLeg MiddleLeg{-30, 30, 1};
    static constexpr BannerLeg EndLeg{30, 640, 2};

    engine::TextLabel* WaveText = nullptr;
    engine::TextLabel* WaveTextShadow = nullptr;  // may be absent
    engine::SceneObject* ActionLabel = nullptr;
    engine::SceneObject* ActionBars = nullptr;

    ActionState CurrentState = ActionState::None;
    glm::vec3 startPosition{-640, 0, 0};
    glm::vec3 endPosition{-30, 0, 0};
    float counter = 0;
    float speed = 0;

    /// Shows the text (or term) and starts the sweep from the left, also when one is running.
    void Play(std::string_view text, bool textIsLocaliseKey);

    void Start() override;
    void Update() override;

  private:
    void Place(glm::vec3 at);
};

}  // namespace Mox
