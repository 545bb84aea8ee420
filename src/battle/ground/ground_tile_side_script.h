#pragma once
/// The rock wall left or right of the shaft, one per row: its boundary edge, the shadow it throws
/// onto the shaft, and the ground behind it, stone where the shaft's edge cell is stone.

#include <string>

#include "engine/component.h"

namespace Mox {

class GroundTileSideScript : public engine::Component {
  public:
    void Setup(bool isLeft, bool showDirt, bool isLight, bool isStone, bool isLava,
               bool isStoneOrLavaUnderneath, int y);

  private:
    void AddSprite(const char* name, const std::string& sprite, float x, float y, float z);
};

}  // namespace Mox
