/*
 * Shows the reward popup and plays a particle burst chosen by the amount. ShowSuccessVideoDiamonds
 * fills and opens the window, then hands the amount to ShowDiamondEffect, which takes its burst
 * from BurstSizeFor.
 */
#include "shell/screens/diamonds_received_dialog.h"

#include <string>

#include "engine/localization.h"
#include "engine/particles.h"
#include "engine/scene_object.h"
#include "engine/text_label.h"
#include "engine/time.h"
#include "shell/services/game_audio_manager.h"
#include "shell/widgets/popup_dialog.h"

namespace Mox {
namespace {

// The smallest amount that earns each burst, largest first.
constexpr int BurstThresholds[] = {30000, 10000, 4000, 1500, 1};

}  // namespace

int ShopIAPDialog::BurstSizeFor(int diamonds) {
    for (int i = 0; i < 5; ++i)
        if (diamonds >= BurstThresholds[i]) return 4 - i;
    // Reached for zero or less. Otherwise the first threshold met decides: 5000 fails 30000 and
    // 10000 but meets 4000 at index 2, giving size 2.
    return -1;
}

void ShopIAPDialog::Start() {
    if (PopupScript) PopupScript->Hide(false);
}

void ShopIAPDialog::ShowSuccessVideoDiamonds(int diamonds) {
    if (Background_Small) Background_Small->SetActive(true);
    if (Success_General) Success_General->SetActive(true);
    if (PopupScript) PopupScript->Show(true, 0.1f);
    if (SuccessGeneralDesc)
        SuccessGeneralDesc->SetText("+" + std::to_string(diamonds) + " " +
                                    engine::Localization::Text("Shop/Diamonds"));
    if (SuccessGeneralTitle) SuccessGeneralTitle->SetTerm("Shop/Success");
    ShowDiamondEffect(diamonds);
}

void ShopIAPDialog::ShowDiamondEffect(int diamonds) {
    int size = BurstSizeFor(diamonds);
    if (size < 0) return;
    // Time is set to normal speed before the burst plays and is left so; an amount without a burst
    // does not touch it.
    engine::Time::SetTimeScale(1);
    PlayMenuEffect(GameAudioManager::MenuSoundEffect::GetDiamonds);
    // The order must match BurstSizeFor, whose result is the index: 0 is XS, 4 is XL.
    engine::ParticleSystem* bursts[] = {Diamonds_XS, Diamonds_S, Diamonds_M, Diamonds_L, Diamonds_XL};
    if (auto* burst = bursts[size]) {
        burst->Object().SetActive(true);
        burst->Play();
    }
}

bool ShopIAPDialog::HandleBackButton() {
    if (!PopupScript || !PopupScript->IsActive()) return false;
    PopupScript->Hide(true);
    return true;
}

}  // namespace Mox
