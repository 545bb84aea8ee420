// The controller's side of the heads-up display: the resource bar follows every change of the
// level's resources, and the wave and relic banners are queued as the shaft is dug and played
// one after the other.

#include <string>

#include "battle/game.h"
#include "battle/hud/action_shield.h"
#include "battle/hud/game_ui_script.h"
#include "core/game_state.h"
#include "core/utils_state.h"

namespace Mox {

namespace Utils = Common::Utils;

void Game::SetupHud() {
    if (GameUI) {
        GameUI->SetupResourcesBar();
        GameUI->SetupRelicUI();
    }
    UpdateLabels();
    if (ActionShield_Wave)
        ActionShield_Wave->PlaySound = [this](std::string_view sound) { Rest().PlayGameSound(sound); };
    if (ActionShield_Relic)
        ActionShield_Relic->PlaySound = [this](std::string_view sound) { Rest().PlayGameSound(sound); };
}

void Game::UpdateLabels() {
    if (GameUI) GameUI->UpdateLabels();
}

void Game::ShowResourceBar() {
    if (GameUI) GameUI->ShowResourceBar(true);
}

void Game::UpdatePauseButtonSprite() {
    if (GameUI) GameUI->UpdatePauseButtonSprite();
}

void Game::UpdateSpeedButtonSprite() {
    if (GameUI) GameUI->UpdateSpeedButtonSprite();
}

void Game::QueueWaveBanner(int wave, int waveCount, bool finalWave) {
    if (!ActionShield_Wave) return;
    // The final wave has a banner of its own; the others are numbered, out of the level's count
    // except in survival, which has no end.
    const bool survival = Utils::gameState->LevelDefinition.LevelNumber == -1;
    if (finalWave)
        ActionShield_Wave->SetupReadyForPlay("Label/Wave_Final", true);
    else if (survival)
        ActionShield_Wave->SetupReadyForPlay("Label/Wave", true, {{"[X]", std::to_string(wave)}});
    else
        ActionShield_Wave->SetupReadyForPlay(
            "Label/WaveXofY", true, {{"[X]", std::to_string(wave)}, {"[Y]", std::to_string(waveCount)}});
}

void Game::QueueRelicBanner(std::string_view term) {
    if (ActionShield_Relic) ActionShield_Relic->SetupReadyForPlay(term, true);
}

void Game::PlayBanners() {
    // A wave comes first unless a relic message is still on screen; whichever waits is played
    // by the other as it leaves.
    if (ActionShield_Wave && ActionShield_Wave->ReadyToPlay) {
        if (!ActionShield_Relic || !ActionShield_Relic->Playing) ActionShield_Wave->Play(true);
    } else if (ActionShield_Relic && ActionShield_Relic->ReadyToPlay) {
        ActionShield_Relic->Play(true);
    }
}

}  // namespace Mox
