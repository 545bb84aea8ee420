#pragma once
/// Moves its object to a place, or by an offset, along an eased curve, after an optional wait.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/component.h"

namespace Mox {

class ScrollScript : public engine::Component {
  public:
    enum class ScrollType { None = 0, EaseInAndOut, EaseOut, EaseIn };

    void ScrollToPosition(glm::vec3 destination, float scrollDuration, ScrollType type, float wait = 0);
    void ScrollVertical(float scrollYOffset, float scrollDuration, ScrollType type, float wait = 0);
    void ScrollHorizontal(float scrollXOffset, float scrollDuration, ScrollType type);

    void Update() override;

  private:
    void StartFromHereOnce();
    void Begin(float scrollDuration, ScrollType type);

    float duration = 1;
    bool scroll = false;
    float distance = 0;
    float waitTimer = 0;
    glm::vec2 startPosition{0, 0};
    glm::vec3 destinationPosition{0, 0, 0};
    ScrollType scrollType = ScrollType::None;
};

}  // namespace Mox
