#pragma once
/// Finds the distant castle its place on the hills. Over the title it stands in the middle. Over
/// the level pages it stands whole in the middle of the open band between the pages and the page
/// row where that band is tall enough; on shorter views, where the bottom row of shields would
/// come down over it, it stands to the right of the shields, above the next-page arrow, so that
/// no button ever covers it.

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/handle.h"

class DistantCastlePlace : public engine::Component {
  public:
    /// Where and how large the castle stands on a view of these half extents, over the level
    /// pages or over the title.
    struct Place {
        glm::vec2 foot;
        float scale;
    };
    static Place For(glm::vec2 viewHalfExtents, bool overLevelPages);

    /// The main menu's root: the level pages are on show while it stands in the view's middle
    /// (the menu sends it far aside for the title).
    engine::Handle<engine::SceneObject> MainMenu;

    /// The castle picture's reach about its foot, at scale 1: the widest of the four castles.
    static constexpr float HalfWidth = 126, Top = 226, Below = 8;

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

  private:
    void Apply();
    glm::vec2 placedFor{-1, -1};
    bool placedOverPages = false;
};
