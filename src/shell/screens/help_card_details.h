#pragma once
/// The parts of an encyclopedia card's open panel: a tower's table of numbers per level, an
/// enemy's figures, a plain description, and the price label with its currency.

#include "engine/component.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {

class HelpCardTowerDetails : public engine::Component {
  public:
    engine::TextLabel* Description = nullptr;
    // Index 0 to 2 is the tower level 1 to 3.
    engine::TextLabel* Damage[3] = {};
    engine::TextLabel* Range[3] = {};
    engine::TextLabel* FireRate[3] = {};
    engine::TextLabel* Cost[3] = {};
};

class HelpCardEnemyDetails : public engine::Component {
  public:
    engine::TextLabel* Description = nullptr;
    engine::TextLabel* Health = nullptr;
    engine::TextLabel* Gold = nullptr;
    engine::TextLabel* Speed = nullptr;
    engine::TextLabel* Strength = nullptr;
};

class HelpCardGeneralDetails : public engine::Component {
  public:
    engine::TextLabel* Description = nullptr;
};

class HelpCardResourceValue : public engine::Component {
  public:
    engine::TextLabel* Value = nullptr;
    engine::SpriteRenderer* Icon = nullptr;

    /// The diamond icon is wider than the crystal, so the value moves along with it.
    void PositionLabel(bool forDiamond);
};

}  // namespace Mox
