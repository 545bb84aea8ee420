#pragma once
/// Finds the distant castle its place on the hills. Where the open band between the level pages
/// and the page row is tall enough, it stands whole in the middle of it; on shorter views, where
/// the bottom row of shields would come down over it, it stands smaller to the right of the
/// shields, above the next-page arrow, so that no button ever covers it.

#include <glm/vec2.hpp>

#include "engine/component.h"

class DistantCastlePlace : public engine::Component {
  public:
    /// Where and how large the castle stands on a view of these half extents.
    struct Place {
        glm::vec2 foot;
        float scale;
    };
    static Place For(glm::vec2 viewHalfExtents);

    /// The castle picture's reach about its foot, at scale 1: the widest of the four castles.
    static constexpr float HalfWidth = 126, Top = 226, Below = 8;

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

  private:
    void Apply();
    glm::vec2 placedFor{-1, -1};
};
