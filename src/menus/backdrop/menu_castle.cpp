/*
 * Builds one castle picture by dressing parts that already exist: wall, arch and gate take the
 * design's sprites, then the ten tower slots are filled or switched off in order. SetupCastle
 * overwrites sprites, parents and positions, so it can be called again for another castle. With
 * AttachToUtilEvents set, Start builds the selected castle without the effect, and each change of
 * selection rebuilds it with the effect.
 */
#include "menus/backdrop/menu_castle.h"

#include "core/castle_designs.h"
#include "core/utils_castle.h"
#include "engine/particles.h"
#include "engine/scene_object.h"
#include "engine/sprite_animator.h"
#include "engine/sprite_renderer.h"

void MenuCastle::Awake() {
    if (AttachToUtilEvents)
        Mox::Common::Utils::SelectedCastleChanged.connect(
            sigc::mem_fun(*this, &MenuCastle::HandleSelectedCastleChanged));
}

void MenuCastle::Start() {
    if (AttachToUtilEvents) SetupCastle(Mox::Common::Utils::GetSelectedCastle(), false);
}

void MenuCastle::HandleSelectedCastleChanged() {
    SetupCastle(Mox::Common::Utils::GetSelectedCastle(), true);
}

void MenuCastle::SetupCastle(int castleID, bool animate) {
    const int castle = Mox::Common::ClampCastleID(castleID);
    const Mox::Common::CastleDesign& design = Mox::Common::GetCastleDesign(castle);
    Mox::Common::StandTowerRows(TowerLayers, design);
    if (CastleWall != nullptr) CastleWall->SetSprite(design.wall);
    if (CastleArch != nullptr) CastleArch->SetSprite(design.arch);
    if (CastleGate != nullptr) CastleGate->SetSprite(design.startGate);
    for (int i = 0; i < 10; ++i) {
        // With a towerCount of 7, slots 0 to 6 are filled and 7 to 9 go dark, so no tower of a
        // larger castle is left standing.
        if (i >= design.towerCount) {
            if (Towers[i] != nullptr) Towers[i]->Object().SetActive(false);
            continue;
        }
        const Mox::Common::CastleTowerPlace& place = design.towers[i];
        // Without its row a tower is passed over whole: the slot keeps the sprite, place and flag
        // it had.
        if (TowerLayers[place.layer] == nullptr) continue;
        SetupTower(i, *TowerLayers[place.layer], place.sprite, place.x);
        Mox::Common::HangFlag(Flags[i], place);
    }
    engine::ParticleSystem* effect = castle == 0 ? Castle0_PS : castle == 1 ? Castle1_PS : Castle2_PS;
    if (animate && effect != nullptr) {
        effect->Object().SetActive(true);
        effect->Play();
    }
}

void MenuCastle::SetupTower(int index, engine::SceneObject& parent, const char* spriteName, float towerX) {
    if (Towers[index] != nullptr) {
        engine::SceneObject& tower = Towers[index]->Object();
        Towers[index]->SetSprite(spriteName);
        // The new row comes first, so towerX is then set as an offset within that row.
        tower.SetParent(&parent);
        tower.SetLocalPosition({towerX, 0, 0});
        tower.SetActive(true);
    }
}

void MenuCastle::Show() {
    if (CastleParent != nullptr) CastleParent->SetActive(true);
}

void MenuCastle::Hide() {
    if (CastleParent != nullptr) CastleParent->SetActive(false);
}
