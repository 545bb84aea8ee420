/*
 * Shows one step of a walk-through at a time, either as a dialog or as a dark overlay with an open
 * band. The public calls set texts and heights through ShowDialog or ShowOverlay, then record the
 * step in CurrentTutorialScreen. OnOK reads that number to tell whether closing the dialog leads
 * on to step 2. Widgets are tested for null before use, so a scene that lacks one still gets the
 * rest.
 */
#include "menus/upgrades/upgrade_screen_tutorial.h"

#include "engine/button.h"
#include "engine/scene_object.h"
#include "engine/text_label.h"
#include "shell/widgets/popup_dialog.h"

namespace Mox {
namespace {

// Changes only the local y and keeps x and z as they stand.
void SetHeight(engine::SceneObject* object, float y) {
    if (!object) return;
    glm::vec3 at = object->LocalPosition();
    object->SetLocalPosition({at.x, y, at.z});
}

}  // namespace

void UpgradeScreenTutorial::Start() {
    if (TutorialOverlay) TutorialOverlay->SetActive(false);
    if (TutorialDialog) TutorialDialog->Hide(false);
    if (TutorialDialogOKButton)
        TutorialDialogOKButton->Clicked.connect(sigc::mem_fun(*this, &UpgradeScreenTutorial::OnOK));
}

void UpgradeScreenTutorial::ShowDialog(const char* title, const char* text) {
    if (dialogTitle) dialogTitle->SetTerm(title);
    if (dialogText) dialogText->SetTerm(text);
    if (TutorialOverlay) TutorialOverlay->SetActive(false);
    if (TutorialDialog) TutorialDialog->Show(true);
    Object().SetActive(true);
}

void UpgradeScreenTutorial::ShowOverlay(const char* text, float bandCentre, float bandHalfHeight,
                                        float message, int tail) {
    if (overlayText) overlayText->SetTerm(text);
    if (TutorialOverlay) TutorialOverlay->SetActive(true);
    Object().SetActive(true);
    SetHeight(BlockingParent, bandCentre);
    // With a centre of 180 and a half height of 50, the edges sit 50 above and below the centre,
    // so the band runs from 130 to 230.
    SetHeight(BlockingTop, bandHalfHeight);
    SetHeight(BlockingBottom, -bandHalfHeight);
    SetHeight(TutorialMessage, message);
    // Tails count from 1 and the array from 0: a tail of 2 turns Tail2 on and the other two off.
    engine::SceneObject* tails[] = {Tail1, Tail2, Tail3};
    for (int i = 0; i < 3; ++i)
        if (tails[i]) tails[i]->SetActive(i + 1 == tail);
}

// The bands: over the page tabs, over the first node of a tree, over the buy button.
void UpgradeScreenTutorial::ShowMessage1() {
    // Closed first, so that the welcome grows again even when it was open.
    if (TutorialDialog) TutorialDialog->Hide(false);
    ShowDialog("Upgrade/Tutorial_01_Title", "Upgrade/Tutorial_01");
    CurrentTutorialScreen = 1;
}

void UpgradeScreenTutorial::ShowMessage2() {
    ShowOverlay("Upgrade/Tutorial_02", 275, 45, 160, 1);
    CurrentTutorialScreen = 2;
}

void UpgradeScreenTutorial::ShowMessage3() {
    ShowOverlay("Upgrade/Tutorial_03", 180, 50, 60, 2);
    CurrentTutorialScreen = 3;
}

void UpgradeScreenTutorial::ShowMessage4() {
    ShowOverlay("Upgrade/Tutorial_04", -242, 65, -92, 3);
    CurrentTutorialScreen = 4;
}

void UpgradeScreenTutorial::ShowMessage5() {
    ShowDialog("Upgrade/Tutorial_05_Title", "Upgrade/Tutorial_05");
    CurrentTutorialScreen = 5;
}

void UpgradeScreenTutorial::ShowRelicTipMessage() {
    ShowDialog("Upgrade/Tutorial_RelicTip_Title", "Upgrade/Tutorial_RelicTip");
    // Step 0 keeps OnOK from opening step 2 when this note is closed.
    CurrentTutorialScreen = 0;
}

void UpgradeScreenTutorial::ShowRelicMessage() {
    ShowDialog("Upgrade/Tutorial_Relic_Title", "Upgrade/Tutorial_Relic");
    CurrentTutorialScreen = 0;
}

void UpgradeScreenTutorial::Hide() {
    CurrentTutorialScreen = 0;
    Object().SetActive(false);
}

// ShowOverlay leaves the dialog as it is, so after step 1 the overlay is set up and the dialog is
// then closed here. Other dialogs just end with no step standing.
void UpgradeScreenTutorial::OnOK(engine::Button&) {
    if (CurrentTutorialScreen == 1)
        ShowMessage2();
    else
        CurrentTutorialScreen = 0;
    if (TutorialDialog) TutorialDialog->Hide(true);
}

}  // namespace Mox
