/*
 * Turns the battle's requests into calls on the audio manager, camera shake, item bar, pause,
 * flashes and tutorial. Sounds and tunes arrive as text names, which constant tables resolve to
 * the audio manager's enums; a name missing from its table is dropped silently. The pieces are raw
 * pointers tested before use, so an absent one turns a command into nothing and a question into
 * false. Using an item goes through two parties: the bar settles the sale, then a table row picks
 * the Game method that applies the effect, and that method asks in turn for sounds, shakes and
 * refreshed item state.
 */
#include "battle/game_parts.h"

#include <array>
#include <optional>
#include <utility>
#include <variant>

#include "battle/game.h"
#include "battle/items/item_bar_button.h"
#include "battle/items/item_bar_script.h"
#include "battle/pause/battle_pause.h"
#include "battle/tutorial/level_tutorial.h"
#include "core/utils_persistent.h"
#include "shell/services/game_audio_manager.h"
#include "shell/widgets/camera_shake.h"
#include "shell/widgets/fade_all_children_script.h"
#include "shell/widgets/flash_script.h"

namespace Mox {

namespace {

using GameSound = GameAudioManager::GameSoundEffect;
using MenuSound = GameAudioManager::MenuSoundEffect;
using Track = GameAudioManager::MusicTrack;
using Sound = std::variant<GameSound, MenuSound>;

// The battle names its sounds as the pieces that make them say them; the interface's sounds
// (taps, windows, diamonds) come from the menu's set.
constexpr std::array<std::pair<std::string_view, Sound>, 42> soundsByName{{
    {"Dig", GameSound::Dig},
    {"Dig_Ice", GameSound::Dig_Ice},
    {"Dig_Tunnel", GameSound::Dig_Tunnel},
    {"GateExplosion", GameSound::GateExplosion},
    {"CastleExplosion", GameSound::CastleExplosion},
    {"DefenseTowerExplosion", GameSound::DefenseTowerExplosion},
    {"DefenceTowerExplosion", GameSound::DefenseTowerExplosion},
    {"Sell", GameSound::Sell},
    {"PlaceTower", GameSound::PlaceTower},
    {"Upgrade", GameSound::Upgrade},
    {"Splash", GameSound::Splash},
    {"Burn", GameSound::Burn},
    {"Trap_Click", GameSound::Trap_Click},
    {"IceShatter", GameSound::IceShatter},
    {"WaveTextWhoosh", GameSound::WaveTextWhoosh},
    {"PortalOpen", GameSound::PortalOpen},
    {"PortalClose", GameSound::PortalClose},
    {"ArmourDrop", GameSound::ArmourDrop},
    {"Enemy_Armour", GameSound::ArmourDrop},
    {"Trap_Damage", GameSound::Trap_Damage},
    {"Trap_Freeze", GameSound::Trap_Freeze},
    {"Trap_Acid", GameSound::Trap_Acid},
    {"Trap_Sticky", GameSound::Trap_Sticky},
    {"Item_Repair", GameSound::Item_Repair},
    {"Item_Treasure", GameSound::Item_Treasure},
    {"Item_Freeze", GameSound::Item_Freeze},
    {"Enemy_SpeedUp", GameSound::Enemy_SpeedUp},
    {"Enemy_SpawnIceBolt", GameSound::Enemy_SpawnIceBolt},
    {"Enemy_DestoryTower", GameSound::Enemy_DestoryTower},
    {"Sheep", GameSound::Sheep},
    {"GetDiamonds", MenuSound::GetDiamonds},
    {"LevelButtonShield", MenuSound::LevelButtonShield},
    {"Button", MenuSound::Button},
    {"ButtonSmall", MenuSound::ButtonSmall},
    {"ButtonTab", MenuSound::ButtonTab},
    {"ButtonLink", MenuSound::ButtonLink},
    {"ButtonPage", MenuSound::ButtonPage},
    {"WindowOpen", MenuSound::WindowOpen},
    {"WindowClose", MenuSound::WindowClose},
    {"SurvivalScore", MenuSound::SurvivalScore},
    {"Notification", MenuSound::Notification},
    {"LoadingWoosh", MenuSound::LoadingWoosh},
}};

// The size is written by hand, so a new row needs the count raised with it or the initializer no
// longer compiles.
constexpr std::array<std::pair<std::string_view, Track>, 6> tracksByName{{
    {"Menu", Track::Menu},
    {"Game", Track::Game},
    {"FinalWave", Track::FinalWave},
    {"Victory", Track::Victory},
    {"Defeat", Track::Defeat},
    {"Credits", Track::Credits},
}};

// Linear search by exact, case-sensitive name, shared by the sound and music tables. T is deduced
// from the table, so one template returns either a Sound or a Track.
template <typename T, std::size_t N>
std::optional<T> Find(const std::array<std::pair<std::string_view, T>, N>& table, std::string_view name) {
    for (const auto& [key, value] : table)
        if (key == name) return value;
    return std::nullopt;
}

// Read afresh on each call instead of being kept, and it may be null, so callers test the result
// before using it.
GameAudioManager* Audio() {
    return Common::Utils::gameAudioManager;
}

}  // namespace

void GameParts::ShakeCamera(float multiplier) {
    if (cameraShake) cameraShake->Shake(multiplier);
}

// Several names may share one sound: Game::DestoryTower asks for "DefenceTowerExplosion", which
// resolves to the same effect as "DefenseTowerExplosion". Renaming a key here silences its callers
// without any compile error, because names are matched only at run time.
void GameParts::PlayGameSound(std::string_view name) {
    auto* audio = Audio();
    const auto sound = Find(soundsByName, name);
    if (!audio || !sound) return;
    std::visit(
        [audio](auto effect) {
            // The two enums go to different methods, so the branch is chosen at compile time for
            // each alternative. The parameter is taken by value to make decltype the bare enum; as
            // a const reference it would never equal GameSound and game effects would fall into
            // the menu branch.
            if constexpr (std::is_same_v<decltype(effect), GameSound>)
                audio->PlayGameSound(effect);
            else
                audio->PlayMenuSound(effect);
        },
        *sound);
}

// The name is resolved first and the manager checked second, so either one missing leaves the
// music as it was.
void GameParts::PrepareMusic(std::string_view tune) {
    if (auto track = Find(tracksByName, tune); track && Audio()) Audio()->PrepareMusic(*track);
}

void GameParts::PlayMusic(std::string_view tune) {
    if (auto track = Find(tracksByName, tune); track && Audio()) Audio()->PlayMusic(*track);
}

void GameParts::UnpauseMusic() {
    // The first wave's music comes in a moment after the wave opens, on this object's clock, so
    // that leaving the level at once also drops it.
    if (auto* audio = Audio()) StartRoutine(audio->UnpauseMusicDelayed(0.2f));
}

void GameParts::PlayEnvironmentSound(int levelNumber) {
    if (auto* audio = Audio()) audio->PlayEnvironmentSound(levelNumber);
}

void GameParts::AdjustEnvironmentEffect(float viewY) {
    if (auto* audio = Audio()) audio->AdjustEnvironmentEffect(viewY);
}

void GameParts::AppPaused(bool paused) {
    auto* audio = Audio();
    if (!audio) return;
    if (paused)
        audio->PauseMusicOnAppExit();
    else
        audio->UnpauseMusicOnAppEntry();
}

void GameParts::StopEnvironmentEffects() {
    if (auto* audio = Audio()) audio->StopEnvironmentEffects();
}

void GameParts::ForceStopLoopingSounds() {
    if (auto* audio = Audio()) audio->ForceStopLoopingSounds();
}

void GameParts::FadeEnvironmentSound() {
    if (auto* audio = Audio()) audio->FadeEnvironmentSound();
}

// The item bar.

namespace {

// A tap on an item: the bar's two-tap sale, then the controller's use of what was sold.
struct ItemUse {
    std::string_view button;
    // Returns true once the sale has gone through; false means the effect must not be applied, as
    // on a tap that only selects.
    bool (ItemBarScript::*sell)();
    void (Game::*apply)();
};

// Button names must stay unique, since UseItem does not stop at its first match and a repeated
// name could sell and apply twice.
constexpr std::array<ItemUse, 5> itemUses{{
    {"Item_Missile", &ItemBarScript::UseItem_Missile, &Game::UseItem_Missile},
    {"Item_Freeze", &ItemBarScript::UseItem_Freeze, &Game::UseItem_Freeze},
    {"Item_Fireball", &ItemBarScript::UseItem_Fireball, &Game::UseItem_Fireball},
    {"Item_Repair", &ItemBarScript::UseItem_Repair, &Game::UseItem_Repair},
    {"Item_Treasure", &ItemBarScript::UseItem_Treasure, &Game::UseItem_Treasure},
}};

}  // namespace

void GameParts::ShowItemBar() {
    if (itemBar) itemBar->Show(true);
}

void GameParts::HideItemBar() {
    if (itemBar) itemBar->Hide();
}

void GameParts::DeselectItems() {
    if (itemBar) itemBar->DeselectItems();
}

void GameParts::UpdateItemAffordability() {
    if (itemBar) itemBar->UpdateAffordability();
}

void GameParts::UpdateAllowMissiles() {
    if (itemBar) itemBar->UpdateAllowMissiles();
}

void GameParts::UpdateAllowRepair() {
    if (itemBar) itemBar->UpdateAllowRepair();
}

void GameParts::UnlockItems() {
    if (itemBar) itemBar->UnlockItems();
}

// The sale must come before the effect, and the && enforces that order. For "Item_Freeze" the loop
// reaches the second row and calls the bar's UseItem_Freeze; only if that returns true does
// Game::UseItem_Freeze stop the enemies. Both pointers are checked up front so that nothing is
// sold when there is no controller to apply it.
void GameParts::UseItem(std::string_view name) {
    if (!itemBar || !game) return;
    for (const ItemUse& use : itemUses)
        if (use.button == name && (itemBar->*use.sell)()) (game->*use.apply)();
}

void GameParts::MakeNothingFree() {
    if (itemBar) itemBar->MakeNothingFree();
}

// Only these three kinds can be made free; any other value leaves the bar unchanged.
void GameParts::MakeItemFree(Common::Utils::ItemType item) {
    if (!itemBar) return;
    using Common::Utils::ItemType;
    if (item == ItemType::Missile)
        itemBar->MakeMissileFree();
    else if (item == ItemType::Freeze)
        itemBar->MakeFreezeFree();
    else if (item == ItemType::Fireball)
        itemBar->MakeFireballFree();
}

void GameParts::LogItemUsageAndSpend() {
    if (itemBar) itemBar->LogItemUsageAndSpend();
}

// Goes straight to the controller, so no sale is made and, unlike Game::UseItem_Missile, item
// affordability is not refreshed.
void GameParts::LaunchCastleMissile() {
    if (game) game->LaunchMissile(Common::Utils::MissileType::Damage);
}

// The pause.

void GameParts::Pause() {
    if (pause) pause->Pause();
}

void GameParts::Unpause() {
    if (pause) pause->Unpause();
}

bool GameParts::PauseScreenOpen() const {
    return pause && pause->IsPaused();
}

// PauseScreenOpen is true only with a non-null pause, which is what makes the unchecked call below
// valid. Returning true tells the caller that the key has been used.
bool GameParts::HandleBackButtonWhilePaused() {
    if (!PauseScreenOpen()) return false;
    pause->HandleBackButton();
    return true;
}

// The full-screen flashes.

void GameParts::FlashScreen() {
    if (flash) flash->Activate();
}

// Both colours are white and differ only in alpha, from 1 to 0, so the veil starts at full
// strength and thins without changing tint.
void GameParts::ShowFrost() {
    // The veil thaws over ten seconds of the battle's time.
    if (frost) frost->Fade({1, 1, 1, 1}, {1, 1, 1, 0}, 10, true);
}

// The in-level tutorial.

void GameParts::HandleLevelSpecifics() {
    if (tutorial) tutorial->HandleLevelSpecifics();
}

void GameParts::ShowTutorialScreen(std::string_view screen) {
    if (tutorial) tutorial->ShowTutorialScreen(screen);
}

bool GameParts::TutorialScreenShowing(std::string_view screen) const {
    return tutorial && tutorial->TutorialScreenShowing(screen);
}

void GameParts::CloseTutorialScreen() {
    if (tutorial) tutorial->CloseTutorialScreen();
}

void GameParts::HandleDigTutorial(int column, int row, bool south) {
    if (tutorial) tutorial->HandleDigTutorial(column, row, south);
}

void GameParts::HandleBossDigTutorial() {
    if (tutorial) tutorial->HandleBossDigTutorial();
}

void GameParts::WatchTowerUpgrade(TowerScript& tower) {
    if (tutorial) tutorial->WatchTowerUpgrade(tower);
}

// Asked by HandleBackButton after the shared windows and the campaign's close have declined the
// key. A true result ends that chain before EndScreenTakesBack, which would otherwise leave for
// the menu if an end screen were open.
bool GameParts::TutorialTakesBack() {
    return tutorial && tutorial->HandleBackButton();
}

}  // namespace Mox
