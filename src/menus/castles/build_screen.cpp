#include "menus/castles/build_screen.h"

namespace Mox {

void BuildScreen::Awake() {}
void BuildScreen::Start() {}
void BuildScreen::Show(bool) {}
void BuildScreen::Hide(bool) {}
bool BuildScreen::HandleBackButton() {
    return false;
}
bool BuildScreen::IsOpen() const {
    return false;
}
void BuildScreen::ShowPage(int) {}
void BuildScreen::HandleSelectButton() {}
void BuildScreen::SetupSelectButtonAsActive(bool) {}
void BuildScreen::UpdateGraphic(int, bool) {}
void BuildScreen::Refresh(bool, bool) {}
int BuildScreen::TowerCountOf(int) {
    return 0;
}
void BuildScreen::OnButton(engine::Button&) {}

}  // namespace Mox
