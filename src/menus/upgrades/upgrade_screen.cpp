#include "menus/upgrades/upgrade_screen.h"

namespace Mox {

void UpgradeScreen::Show() {}
void UpgradeScreen::Hide(bool) {}
bool UpgradeScreen::HandleBackButton() {
    return false;
}
bool UpgradeScreen::IsOpen() const {
    return false;
}
bool UpgradeScreen::CanAffordUpgrades() const {
    return false;
}

}  // namespace Mox
