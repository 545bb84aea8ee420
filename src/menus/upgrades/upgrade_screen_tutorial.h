#pragma once
/// The walk-through over the upgrade screen the first time the player has stars to spend: a
/// welcome dialog, then a dark overlay that leaves one band open over the fire tab, over the
/// fire tree's first node and over the buy button, each with a message and an arrow, then a
/// closing dialog. It also shows the two notes about the relic tree. The upgrade screen decides
/// when each step comes; this only shows it and remembers which one stands.

#include "engine/component.h"

namespace engine {
class Button;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace Mox {

class PopupDialog;

class UpgradeScreenTutorial : public engine::Component {
  public:
    engine::SceneObject* TutorialOverlay = nullptr;
    PopupDialog* TutorialDialog = nullptr;
    engine::Button* TutorialDialogOKButton = nullptr;
    /// Its local height is the centre of the open band.
    engine::SceneObject* BlockingParent = nullptr;
    /// Their local heights are the band's edges, measured from its centre.
    engine::SceneObject* BlockingTop = nullptr;
    engine::SceneObject* BlockingBottom = nullptr;
    engine::SceneObject* TutorialMessage = nullptr;
    engine::SceneObject* Tail1 = nullptr;
    engine::SceneObject* Tail2 = nullptr;
    engine::SceneObject* Tail3 = nullptr;
    engine::TextLabel* overlayText = nullptr;
    engine::TextLabel* dialogTitle = nullptr;
    engine::TextLabel* dialogText = nullptr;
    /// 0 when no step stands, else the step, 1 to 5.
    int CurrentTutorialScreen = 0;

    void ShowMessage1();
    void ShowMessage2();
    void ShowMessage3();
    void ShowMessage4();
    void ShowMessage5();
    void ShowRelicTipMessage();
    void ShowRelicMessage();
    void Hide();

    void Start() override;

  private:
    void ShowDialog(const char* title, const char* text);
    void ShowOverlay(const char* text, float bandCentre, float bandHalfHeight, float message, int tail);
    void OnOK(engine::Button& button);
};

}  // namespace Mox
