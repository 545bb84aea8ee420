#pragma once
/// A line of text that rises from where it was put, fades and removes itself.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string_view>

#include "engine/component.h"

namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine

namespace Mox {

class TextFadeUpScript : public engine::Component {
  public:
    void Setup(engine::SceneObject& parent, glm::vec3 localStartPosition, std::string_view labelText);
    void Awake() override;
    void Update() override;

  private:
    engine::TextLabel* text = nullptr;
    glm::vec4 transparencyColor{1, 1, 1, 1};
    glm::vec3 endPosition{0, 0, 0};
    float fadeEffectWaitTime = 1;
    float fadeEffectTime = 1.5f;
};

}  // namespace Mox
