#pragma once
/// A trail behind a moving object: a ribbon through the places it passed in the last Lifetime
/// seconds, narrowing and fading towards its tail.

#include <deque>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/drawable.h"

namespace engine {

class TrailRenderer : public Drawable {
  public:
    std::string SpriteName;  // stretched along the ribbon
    float Lifetime = 0.3f;
    float WidthStart = 12, WidthEnd = 0;
    glm::vec4 ColorStart{1, 1, 1, 0.8f}, ColorEnd{1, 1, 1, 0};
    bool Additive = true;
    /// Points closer than this to the last one are not added.
    float MinDistance = 4;

    void Clear() { points.clear(); }

    void OnEnable() override;
    void LateUpdate() override;
    void Draw(DrawContext& context) override;

  private:
    struct Point {
        glm::vec2 at;
        double time;
    };
    std::deque<Point> points;
};

}  // namespace engine
