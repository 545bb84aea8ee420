#pragma once
/// Finds the distant castle a place on the hills where the level pages and the page row leave it
/// in sight. On tall screens it stands large in the middle of the open band between them; as the
/// screen gets shorter the band closes, so the castle shrinks, comes up onto the page row's top
/// edge and moves aside between the tips of the two right-hand shields of the bottom row.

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
