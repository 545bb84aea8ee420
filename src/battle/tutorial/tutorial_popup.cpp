#include "battle/tutorial/tutorial_popup.h"

#include <algorithm>

#include "battle/building/build_menu.h"
#include "battle/ground/ground_tile_script.h"
#include "core/game_state.h"
#include "core/utils_persistent.h"
#include "core/utils_state.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "shell/screens/help_card_script.h"
#include "shell/services/game_audio_manager.h"
#include "shell/widgets/bounce_script.h"

namespace Mox {

namespace Utils = Common::Utils;
using MenuSound = GameAudioManager::MenuSoundEffect;

namespace {

void PlaySound(MenuSound sound) {
    if (auto* audio = Utils::gameAudioManager) audio->PlayMenuSound(sound);
}

// Growing takes a quarter of a second, shrinking an eighth.
constexpr float GrowSpeed = 4;
constexpr float ShrinkSpeed = 8;
// The dimming layer's darkness with a dialog fully grown.
constexpr float DimmingAlpha = 0.5f;

}  // namespace

void TutorialPopup::Start() {
    HideAll();
    Hide();
}

bool TutorialPopup::IsShowing() const {
    return Object().ActiveSelf();
}

void TutorialPopup::HideAll() {
    for (engine::SceneObject* holder : {Background_XL1, Background_XL2, NewEnemy})
        if (holder) holder->SetActive(false);
}

void TutorialPopup::Hide() {
    DestroyAnimatingObject();
    Animating = false;
    Object().SetActive(false);
}

void TutorialPopup::DestroyAnimatingObject() {
    // The enemy card's window stays for the whole level; only copies are thrown away.
    if (AnimatingObject && AnimatingObject != NewEnemy) engine::Destroy(*AnimatingObject);
    AnimatingObject = nullptr;
    AnimatingBackground = nullptr;
}

bool TutorialPopup::RingOpen() const {
    return BuildRing && BuildRing->IsActive() && BuildRing->SelectedTile;
}

engine::SceneObject* TutorialPopup::FieldHintHolder() const {
    if (!FieldHintTop || !FieldHintBottom) return const_cast<engine::SceneObject*>(&Object());
    const float middle = (FieldHintTop->Position().y + FieldHintBottom->Position().y) / 2;
    // The ring spreads all round its tile, so the note keeps to the other half of the view.
    if (RingOpen())
        return BuildRing->SelectedTile->Object().Position().y > middle ? FieldHintBottom : FieldHintTop;
    if (!TutorialArrow || !TutorialArrow->ActiveInHierarchy()) return FieldHintTop;
    return TutorialArrow->Position().y > middle ? FieldHintBottom : FieldHintTop;
}

void TutorialPopup::KeepBarHintClearOfRing() {
    if (!AnimatingObject) return;
    if (animatingKind != TutorialKind::ResourceHint && animatingKind != TutorialKind::ItemHint) return;
    // A note by a bar has done its work once the player opens the ring it speaks of, and it
    // would hide the ring's outer buttons near the bars; it comes back when the ring closes.
    const bool shown = !RingOpen();
    if (AnimatingObject->ActiveSelf() != shown) AnimatingObject->SetActive(shown);
}

void TutorialPopup::KeepFieldHintClear() {
    if (!AnimatingObject || animatingKind != TutorialKind::FieldHint) return;
    engine::SceneObject* holder = FieldHintHolder();
    if (AnimatingObject->Parent() == holder) return;
    const glm::vec3 at = AnimatingObject->LocalPosition();
    AnimatingObject->SetParent(holder);
    AnimatingObject->SetLocalPosition(at);
}

engine::SceneObject* TutorialPopup::ParentFor(TutorialKind kind) const {
    switch (kind) {
        case TutorialKind::FieldHint:
            return FieldHintHolder();
        case TutorialKind::ResourceHint:
            return ResourceBarTutorialParent;
        case TutorialKind::ItemHint:
            return ItemBarTutorialParent;
        case TutorialKind::Dialog:
            return Background_XL1;
        case TutorialKind::LargeDialog:
            return Background_XL2;
        case TutorialKind::EnemyCard:
            return nullptr;
    }
    return nullptr;
}

void TutorialPopup::ShowScreen(TutorialScreen screen, float delay) {
    const TutorialScreenInfo& info = Info(screen);
    // Once the level is decided the end screens take over; a dialog now would stop the battle
    // under them.
    if (Dims(info.kind) && Utils::gameState &&
        Utils::gameState->EndState != Common::GameState::EndGameState::None)
        return;
    PlaySound(MenuSound::WindowOpen);
    CurrentTutorialScreen = screen;
    showDelay = delay;
    DestroyAnimatingObject();
    HideAll();
    for (engine::SceneObject* button : {CloseButton_XL1, CloseButton_XL2})
        if (button) button->SetLocalScale(1);

    MakeScreenObject(screen, info);
    if (info.chimes) PlaySound(MenuSound::Notification);
    if (!AnimatingObject) return;
    GrowIn(info);
}

void TutorialPopup::MakeScreenObject(TutorialScreen screen, const TutorialScreenInfo& info) {
    if (info.kind == TutorialKind::EnemyCard) {
        if (NewEnemyHeldCard && Utils::gameState) {
            NewEnemyHeldCard->Show();
            NewEnemyHeldCard->Setup(0, Utils::gameState->NewlySeenEnemy,
                                    Utils::gameState->NewlySeenEnemyLevel, true);
        }
        AnimatingObject = NewEnemy;
    } else if (engine::SceneObject* parent = ParentFor(info.kind);
               parent && Templates[static_cast<int>(screen)]) {
        AnimatingObject = &Templates[static_cast<int>(screen)](*parent);
        AnimatingObject->SetLocalPosition(
            {info.at.x, info.at.y, info.kind == TutorialKind::FieldHint ? -0.1f : -0.001f});
        AnimatingObject->SetLocalScale(1);
    }
}

void TutorialPopup::GrowIn(const TutorialScreenInfo& info) {
    animatingKind = info.kind;
    dimming = Dims(info.kind);
    AnimatingObject->SetActive(true);
    if (dimming) {
        SetDimming(0);
        AnimatingBackground =
            info.kind == TutorialKind::EnemyCard ? AnimatingObject : AnimatingObject->Parent();
        AnimatingBackground->SetActive(true);
    } else {
        SetDimming(-1);
        AnimatingBackground = AnimatingObject;
        // A hint leaves the battle running, so a dialog it replaces gives back what it stopped.
        ResumeBattle();
    }
    AnimatingBackground->SetLocalScale({0, 0, 1});
    scale = 0;
    scaleSpeed = GrowSpeed;
    Animating = true;
    Growing = true;
    Object().SetActive(true);
}

void TutorialPopup::Close() {
    PlaySound(MenuSound::WindowClose);
    ResumeBattle();
    CurrentTutorialScreen = TutorialScreen::None;
    if (!AnimatingObject) {
        Hide();
        return;
    }
    Animating = true;
    Growing = false;
    scaleSpeed = ShrinkSpeed;
    if (auto* bounce = AnimatingObject->GetComponentInChildren<BounceScript>()) bounce->Stop();
}

void TutorialPopup::Update() {
    KeepFieldHintClear();
    KeepBarHintClearOfRing();
    if (!Animating || !AnimatingBackground) return;
    // The screens run on the battle's time, so a delay waits while the battle stands; but a
    // dialog that replaces one which stopped the battle must grow all the same.
    const float dt = stoppedBattle ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    if (showDelay > 0) {
        showDelay -= dt;
        return;
    }
    // A dialog still on its way when the level is decided never opens over the end screens.
    if (dimming && Growing && Utils::gameState &&
        Utils::gameState->EndState != Common::GameState::EndGameState::None) {
        CurrentTutorialScreen = TutorialScreen::None;
        Hide();
        return;
    }
    if (Growing) {
        scale = std::min(1.0f, scale + dt * scaleSpeed);
        if (scale >= 1) {
            Animating = false;
            if (dimming) StopBattle();
        }
    } else {
        scale = std::max(0.0f, scale - dt * scaleSpeed);
        if (scale <= 0) {
            Hide();
            return;
        }
    }
    AnimatingBackground->SetLocalScale({scale, scale, 1});
    if (dimming) SetDimming(scale * DimmingAlpha);
}

void TutorialPopup::SetDimming(float alpha) {
    if (!TutorialScreenBackground) return;
    TutorialScreenBackground->Object().SetActive(alpha >= 0);
    if (alpha < 0) return;
    glm::vec4 colour = TutorialScreenBackground->Color;
    colour.a = alpha;
    TutorialScreenBackground->Color = colour;
}

void TutorialPopup::StopBattle() {
    auto* level = Utils::gameState.get();
    // A battle already held (by the pause screen) stays that holder's to release.
    if (!level || level->Paused) return;
    level->Paused = true;
    engine::Time::SetTimeScale(0);
    stoppedBattle = true;
}

void TutorialPopup::ResumeBattle() {
    if (!stoppedBattle) return;
    stoppedBattle = false;
    if (auto* level = Utils::gameState.get()) level->Paused = false;
    engine::Time::SetTimeScale(1);
}

}  // namespace Mox
