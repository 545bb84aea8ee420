// The controller's side of the heads-up display: the resource bar follows every change of the
// level's resources, and the wave and relic banners are queued as the shaft is dug and played
// one after the other.

#include <string>

#include "battle/game.h"
#include "battle/hud/action_shield.h"
#include "battle/hud/game_ui_script.h"
#include "core/game_state.h"
#include "core/utils_state.h"
#include "engine/localization.h"

namespace Mox {

namespace Utils = Common::Utils;

namespace {

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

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

std::string Game::WaveBannerText(int wave, int waveCount, bool finalWave) {
    if (finalWave) return "Label/Wave_Final";
    const bool survival = Utils::gameState->LevelDefinition.LevelNumber == -1;
    std::string text = engine::Localization::Text(survival ? "Label/Wave" : "Label/WaveXofY");
    ReplaceAll(text, "[X]", std::to_string(wave));
    if (!survival) ReplaceAll(text, "[Y]", std::to_string(waveCount));
    return text;
}

void Game::QueueWaveBanner(int wave, int waveCount, bool finalWave) {
    // The final wave's banner is a term of its own; the others are numbered as they come.
    if (ActionShield_Wave)
        ActionShield_Wave->SetupReadyForPlay(WaveBannerText(wave, waveCount, finalWave), finalWave);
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
