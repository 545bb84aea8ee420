#pragma once
/// Finds the distant castle its place on the hills, always in the middle and always the same size.
/// On tall screens it stands whole in the open band between the level pages and the page row; as
/// the screen gets shorter the band closes, until the castle stands on the page row's top edge
/// behind the bottom row's middle shield, as a castle on the horizon would.

#include <glm/vec2.hpp>

#include "engine/component.h"

class DistantCastlePlace : public engine::Component {
  public:
    /// Where and how large the castle stands on a view of this half height.
    struct Place {
        glm::vec2 foot;
        float scale;
    };
    static Place For(float viewHalfHeight);

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

  private:
    void Apply();
    float placedFor = -1;
};
