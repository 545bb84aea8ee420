#pragma once
/// The upgrade screen of the menu: five pages of skill trees (ice, fire, lightning and earth,
/// bought with stars, and the relic tree, bought with relics) on which the player selects a node
/// to read it, buys it, or undoes it for a full refund.
#include "engine/component.h"
namespace Mox {
class UpgradeScreen : public engine::Component {
  public:
    /// Opens on the ice page with nothing selected.
    void Show();
    /// Closes the window; the progress is saved 0.3 s later either way.
    void Hide(bool animate);
    bool HandleBackButton();
    bool IsOpen() const;
    /// Whether any page has a node that can be bought now; the menu's upgrade marker follows it.
    bool CanAffordUpgrades() const;
};
}  // namespace Mox
