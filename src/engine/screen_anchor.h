#pragma once
/// Keeps its object at a fixed place relative to an edge or corner of what a camera shows, so
/// that bars and buttons hug the screen's edges on tall and wide screens alike.

#include <glm/vec2.hpp>

#include "engine/component.h"

namespace engine {

class Camera;

class ScreenAnchor : public Component {
  public:
    /// The point of the view to follow: (-1, -1) bottom-left, (0, 0) centre, (1, 1) top-right.
    glm::vec2 Anchor{0, 1};
    /// Design units from that point.
    glm::vec2 Offset{0, 0};
    /// The camera whose view counts; null: the first camera that shows this object's layer.
    Camera* ViewCamera = nullptr;

    void Start() override { Place(); }
    void LateUpdate() override { Place(); }
    void Place();
};

}  // namespace engine
