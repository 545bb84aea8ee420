/*
 * Switches the tunnel's end between its dig-mode button, its arrows and its portal, and animates
 * the last two. ShowPortal starts a routine that clears the arrows, waits a second, then leaves a
 * growing disc to Update. Update moves one thing a frame: a visible disc comes before sliding
 * arrows, and a pause stops both. ClosePortal only starts the shrinking; ShowDigMode runs and
 * PortalClosed is raised once the disc's scale has reached zero.
 */
#include "battle/ground/spawn_point_script.h"

#include <algorithm>

#include "battle/battle_parts.h"
#include "battle/ground/fow_script.h"
#include "battle/tutorial/level_tutorial.h"
#include "core/game_state.h"
#include "core/mathfx.h"
#include "core/player_data.h"
#include "core/utils_state.h"
#include "engine/particles.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"

namespace Mox {

namespace Utils = Common::Utils;
using Utils::DiggableType;

namespace {

// Gives null for a missing child or one without a sprite renderer; Show, Shown and SetArrow all
// accept null.
engine::SpriteRenderer* Control(engine::SceneObject& root, const char* name) {
    auto* child = root.FindDeep(name);
    return child ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void Show(engine::SpriteRenderer* sprite, bool shown) {
    if (sprite) sprite->Object().SetActive(shown);
}

bool Shown(const engine::SpriteRenderer* sprite) {
    return sprite && sprite->Object().ActiveSelf();
}

bool Paused() {
    return Utils::gameState && Utils::gameState->Paused;
}

float SpeedModifier() {
    return Utils::gameState ? Utils::gameState->SpeedModifier() : 1.5f;
}

}  // namespace

void SpawnPointScript::Awake() {
    DigModeSprite = Control(Object(), "DigModeButton");
    DigEastSprite = Control(Object(), "DigEastButton");
    DigWestSprite = Control(Object(), "DigWestButton");
    DigSouthSprite = Control(Object(), "DigSouthButton");
}

void SpawnPointScript::Start() {
    ShowDigMode();
}

void SpawnPointScript::SetPosition(glm::vec3 position) {
    Object().SetLocalPosition({position.x, position.y, Object().LocalPosition().z});
}

void SpawnPointScript::SetArrow(engine::SpriteRenderer* arrow, DiggableType state) {
    if (arrow)
        arrow->SetSprite(state == DiggableType::Diggable ? "Game_HUD_Shovel_Red" : "Game_HUD_Shovel_Grey");
}

// Changes the stored state and the shovel's colour only; the arrow appears or vanishes at the next
// ShowDiggableIcons.
void SpawnPointScript::SetEastDiggable(DiggableType state) {
    eastDiggable = state;
    SetArrow(DigEastSprite, state);
}

void SpawnPointScript::SetWestDiggable(DiggableType state) {
    westDiggable = state;
    SetArrow(DigWestSprite, state);
}

void SpawnPointScript::SetSouthDiggable(DiggableType state) {
    southDiggable = state;
    SetArrow(DigSouthSprite, state);
}

bool SpawnPointScript::AnyArrowShown() const {
    return Shown(DigEastSprite) || Shown(DigWestSprite) || Shown(DigSouthSprite);
}

void SpawnPointScript::ShowDiggableIcons() {
    Show(DigModeSprite, false);
    Show(PortalBlackHole, false);
    Show(DigEastSprite, eastDiggable != DiggableType::Blocked);
    Show(DigWestSprite, westDiggable != DiggableType::Blocked);
    Show(DigSouthSprite, southDiggable != DiggableType::Blocked);
    for (auto* arrow : {DigEastSprite, DigWestSprite, DigSouthSprite})
        if (arrow) arrow->Object().SetLocalPosition(0, 0);
    // Restarting the counter makes Update slide the arrows out from the centre again. The disc had
    // to be hidden above, because a visible one keeps Update from reaching SlideArrows.
    movingDiggableIcons = true;
    movementCounter = 0;
    HandleTutorialArrow();
    if (FOW && Object().ActiveSelf()) FOW->EnterDigMode();
}

void SpawnPointScript::ShowDigMode() {
    Object().SetActive(true);
    // Once the boss tile is dug the object is still activated, but its controls stay as they were.
    if (Utils::gameState && Utils::gameState->BossTileDug) return;
    if (Utils::playerData && !Utils::playerData->UseDigMode) {
        ShowDiggableIcons();
        return;
    }
    Show(DigModeSprite, true);
    Show(PortalBlackHole, false);
    for (auto* arrow : {DigEastSprite, DigWestSprite, DigSouthSprite})
        Show(arrow, false);
    HandleTutorialArrow();
    if (FOW) FOW->ExitDigMode();
}

// The arrow check keeps this from touching an open portal, whose disc ShowDigMode would hide.
void SpawnPointScript::CancelDigMode() {
    if (Object().ActiveSelf() && AnyArrowShown()) ShowDigMode();
}

void SpawnPointScript::HideDiggableIcons() {
    for (auto* control : {DigModeSprite, DigEastSprite, DigWestSprite, DigSouthSprite})
        Show(control, false);
    if (FOW) FOW->ExitDigMode();
}

void SpawnPointScript::ShowPortal(GroundTileScript* tile) {
    StartRoutine(OpenPortal(tile));
}

// A null tile means the boss portal: it picks Portal_Boss here and, through CurrentGroundTile, the
// larger cap in UpdatePortal.
engine::Routine SpawnPointScript::OpenPortal(GroundTileScript* tile) {
    if (Parts) Parts->PlayGameSound("PortalOpen");
    CurrentGroundTile = tile;
    for (auto* arrow : {DigEastSprite, DigWestSprite, DigSouthSprite})
        Show(arrow, false);
    if (FOW) FOW->ExitDigMode();
    co_await engine::WaitForSeconds{1};
    portalScaleCounter = 0;
    if (PortalBlackHole) {
        // Zeroed before the disc is shown, since an earlier portal leaves it at the size of its
        // last shrinking frame.
        PortalBlackHole->Object().SetLocalScale({0, 0, 1});
        Show(PortalBlackHole, true);
    }
    if (FOW) FOW->ShowPortalFog(Object().LocalPosition().x, tile == nullptr);
    if (auto* sparks = tile ? Portal_Normal : Portal_Boss) sparks->Play();
    currentPortalState = PortalState::Growing;
}

void SpawnPointScript::ClosePortal() {
    if (Parts) Parts->PlayGameSound("PortalClose");
    CurrentGroundTile = nullptr;
    currentPortalState = PortalState::Shrinking;
    for (auto* sparks : {Portal_Normal, Portal_Boss})
        if (sparks) sparks->Stop();
    if (FOW) FOW->HidePortalFog();
}

void SpawnPointScript::Update() {
    if (Paused()) return;
    if (Shown(PortalBlackHole))
        UpdatePortal();
    else if (movingDiggableIcons)
        SlideArrows();
}

void SpawnPointScript::UpdatePortal() {
    const float step = engine::Time::DeltaTime() * SpeedModifier();
    if (currentPortalState == PortalState::Shrinking) {
        portalScaleCounter -= step;
        if (portalScaleCounter <= 0) {
            portalScaleCounter = 0;
            currentPortalState = PortalState::None;
            // A vanished disc is put away, or the next frame would grow it back.
            Show(PortalBlackHole, false);
            // Runs before the event, so whatever a PortalClosed handler does to the controls
            // stands.
            ShowDigMode();
            PortalClosed();
            return;
        }
    } else if (currentPortalState == PortalState::Growing) {
        // At a speed modifier of 1.5 the scale reaches 1.2 in 0.8 seconds, or 1.5 in one second.
        // The clamp makes it land exactly on the cap, which ends the growth.
        const float cap = CurrentGroundTile ? 1.2f : 1.5f;
        portalScaleCounter = std::min(portalScaleCounter + step, cap);
        if (portalScaleCounter >= cap) currentPortalState = PortalState::None;
    }
    PortalBlackHole->Object().SetLocalScale({portalScaleCounter, portalScaleCounter, 1});
}

void SpawnPointScript::SlideArrows() {
    // The arrows keep their own pace whatever the game's speed.
    movementCounter = std::min(movementCounter + engine::Time::DeltaTime() * 3, 1.0f);
    // The counter gains 3 a second, so a slide lasts a third of a second. Its clamp at 1 lets the
    // last frame place the arrows at their full offset before the flag is cleared.
    const float offset = Common::Mathfx::Sinerp(0, diggableIconsOffset, movementCounter);
    if (DigEastSprite) DigEastSprite->Object().SetLocalPosition(offset, 0);
    if (DigWestSprite) DigWestSprite->Object().SetLocalPosition(-offset, 0);
    if (DigSouthSprite) DigSouthSprite->Object().SetLocalPosition(0, -offset);
    if (movementCounter >= 1) movingDiggableIcons = false;
}

// Points at the first shown control in the order of the anchors, so callers set the controls'
// visibility first. With none shown, the arrow stays where it was.
void SpawnPointScript::HandleTutorialArrow() {
    const auto* level = Utils::gameState.get();
    if (!TutorialArrow || !level || !(level->tutorial01_ShowDigHelp || level->tutorial01_DigEnemies)) return;
    TutorialArrow->SetActive(true);
    SetTutorialArrowReach(*TutorialArrow, 0);
    if (TutorialArrowText) TutorialArrowText->SetActive(false);
    struct Anchor {
        engine::SpriteRenderer* control;
        float dx, dy;
    };
    // The offsets suit arrows still at the centre, where ShowDiggableIcons has just put them:
    // east's 70 is 30 beyond the 40 it will slide to, and west's -10 is 30 to the right of its
    // -40.
    const Anchor anchors[] = {
        {DigModeSprite, 35, 40}, {DigEastSprite, 70, 35}, {DigSouthSprite, 30, -7}, {DigWestSprite, -10, 35}};
    for (const Anchor& anchor : anchors) {
        if (!Shown(anchor.control)) continue;
        glm::vec3 at = anchor.control->Object().Position();
        TutorialArrow->SetPosition({at.x + anchor.dx, at.y + anchor.dy, TutorialArrow->Position().z});
        return;
    }
}

}  // namespace Mox
