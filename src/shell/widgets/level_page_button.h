#pragma once
/// One dot of the level pages' indicator: bright for the page on show.

#include "engine/component.h"

class LevelPageButton : public engine::Component {
  public:
    void Select(bool select);
};
