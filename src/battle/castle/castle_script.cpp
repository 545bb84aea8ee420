/*
 * Brings the castle's picture into line with the level's life count. UpdateTowersRemaining
 * compares each tower's active flag with the count and sends only the differences to Rebuild or
 * Knock, so that flag serves as the memory of what was last shown. Ruins and smoke are set again
 * on each pass, while Update finishes the fades that Rebuild queues. The gate methods stand apart
 * from this and are called when a gate breaks.
 */
#include "battle/castle/castle_script.h"

#include <algorithm>

#include "battle/backdrop/game_background_script.h"
#include "battle/castle/castle_hooks.h"
#include "core/castle_designs.h"
#include "core/game_state.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_state.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"

namespace Utils = Mox::Common::Utils;

namespace {

int CastleInPlay() {
    return Utils::gameState ? Utils::gameState->GameCastle : 0;
}

// Takes null, so callers can hand over a lookup's result directly. The object is activated first
// because effects such as the tower smoke may have been switched off.
void PlayEffect(engine::ParticleSystem* effect) {
    if (effect == nullptr) return;
    effect->Object().SetActive(true);
    effect->Play();
}

}  // namespace

// Counts from 1, unlike the tower indices. Higher towers stop smoking as the castle shrinks: tower
// 8 smokes with 7, 6 or 5 left and stops at 4.
bool CastleScript::AllowSmoke(int n, int towersRemaining) {
    if (n >= 1 && n < 5) return true;
    switch (n) {
        case 5:
            return towersRemaining > 0;
        case 6:
            return towersRemaining > 1;
        case 7:
            return towersRemaining > 2;
        case 8:
            return towersRemaining > 4;
        case 9:
            return towersRemaining > 5;
        case 10:
            return towersRemaining > 7;
        default:
            return false;
    }
}

// Takes the zero-based index. Callers add the result to their own base height: for castle 2, index
// 6, the explosion sits at 140 + 220 = 360, but index 0 gets 140 - 35 = 105.
float CastleScript::GetTowerExplosionAdjustment(int castle, int index) {
    switch (castle) {
        case 1:
            return 15;
        case 2:
            return index < 4 ? -35.0f : index == 6 ? 220.0f : 125.0f;
        case 3:
            return index < 4 ? 40.0f : 145.0f;
        default:
            return 0;
    }
}

void CastleScript::Start() {
    if (backgroundScript != nullptr) {
        for (engine::ParticleSystem* smoke : backgroundScript->TowerSmokeEffects)
            if (smoke != nullptr) smoke->Object().SetActive(false);
    }
    // Comes after the smoke is switched off, since it may light some again. Unanimated, it sets
    // the opening picture without explosions or gold.
    UpdateTowersRemaining(false);
}

int CastleScript::UpdateTowersRemaining(bool animate) {
    if (!Utils::gameState) return 0;
    Mox::Common::GameState& state = *Utils::gameState;
    // A strong blow can overshoot: 2 towers less a strength of 5 gives -3, stored back as 0.
    // AbsorbEscape relies on this when it counts the towers lost.
    state.TowersRemaining = std::max(state.TowersRemaining, 0);
    int gold = 0;
    // Both counts are read afresh each step: a tower's explosion may run code that changes them.
    for (int i = 0; i < state.TowersRemainingMax && i < std::ssize(Towers); ++i) {
        if (Towers[i] == nullptr) continue;
        // Towers fall from the highest index down: with 7 left, indices 0 to 6 stand.
        const bool standing = i < state.TowersRemaining;
        const bool shown = Towers[i]->Object().ActiveSelf();
        if (standing && !shown) Rebuild(i, animate);
        if (!standing && shown) gold += Knock(i, animate);
        ShowRuin(i, !standing);
        // Needed for unchanged towers too, because smoke over an old ruin depends on the total
        // still standing.
        UpdateSmoke(i, standing);
    }
    return gold;
}

void CastleScript::Rebuild(int index, bool animate) {
    engine::SpriteRenderer& tower = *Towers[index];
    tower.Object().SetActive(true);
    tower.Color.a = 1;
    if (!animate) return;
    tower.Color.a = 0;
    // A tower knocked down in mid-fade may still be listed. A second entry would make it fade in
    // twice as fast.
    if (std::find(RebuildingTowers.begin(), RebuildingTowers.end(), &tower) == RebuildingTowers.end())
        RebuildingTowers.push_back(&tower);
    if (RebuildEffectTemplate && tower.Object().Parent() != nullptr) {
        engine::SceneObject& effect = RebuildEffectTemplate(*tower.Object().Parent());
        const float lift = 60 + GetTowerExplosionAdjustment(CastleInPlay(), index);
        effect.SetLocalPosition(tower.Object().LocalPosition() + glm::vec3(0, lift, -0.5f));
        PlayEffect(effect.GetComponentInChildren<engine::ParticleSystem>(true));
        engine::Destroy(effect, 2);
    }
}

// Pays only on an animated fall with recycling on. Gold is returned even when there is no anchor
// or hook to show the text, so three towers lost at once bring 450.
int CastleScript::Knock(int index, bool animate) {
    engine::SpriteRenderer& tower = *Towers[index];
    int gold = 0;
    if (animate) {
        const float adjust = GetTowerExplosionAdjustment(CastleInPlay(), index);
        if (TowerExplosionTemplate && tower.Object().Parent() != nullptr) {
            engine::SceneObject& blast = TowerExplosionTemplate(*tower.Object().Parent());
            blast.SetLocalPosition(tower.Object().LocalPosition() + glm::vec3(0, 140 + adjust, -1));
            PlayEffect(blast.GetComponentInChildren<engine::ParticleSystem>(true));
        }
        if (Utils::playerSave && Utils::playerSave->RecycleTowers) {
            engine::SceneObject* anchor = nullptr;
            if (backgroundScript != nullptr && index < std::ssize(backgroundScript->SmokeParents))
                anchor = backgroundScript->SmokeParents[index];
            if (Hooks != nullptr && anchor != nullptr) {
                const float base = index == 9 ? 120.0f : 160.0f;
                Hooks->ShowGoldText(*anchor, {0, base + adjust, -410}, RecycledTowerGold);
            }
            gold = RecycledTowerGold;
        }
    }
    tower.Object().SetActive(false);
    return gold;
}

void CastleScript::ShowRuin(int index, bool fallen) {
    if (backgroundScript == nullptr) return;
    if (engine::SpriteRenderer* ruin = backgroundScript->Ruins[index]) ruin->Object().SetActive(fallen);
}

// The caller must have checked that the game state exists, as it is read here without a test.
void CastleScript::UpdateSmoke(int index, bool standing) {
    if (backgroundScript == nullptr || index >= std::ssize(backgroundScript->TowerSmokeEffects)) return;
    engine::ParticleSystem* smoke = backgroundScript->TowerSmokeEffects[index];
    if (smoke == nullptr) return;
    // Handled before the effects setting is consulted, so a rebuilt tower loses its smoke under
    // plain effects as well.
    if (standing) {
        smoke->Stop();
        return;
    }
    // With plain effects chosen, the smoke over the ruins is left as it was.
    if (!Utils::playerData || !Utils::playerData->HighQualityEffects) return;
    if (AllowSmoke(index + 1, Utils::gameState->TowersRemaining))
        PlayEffect(smoke);
    else
        smoke->Stop();
}

void CastleScript::Update() {
    const float dt = engine::Time::DeltaTime();
    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (auto i = std::ssize(RebuildingTowers) - 1; i >= 0; --i) {
        engine::SpriteRenderer& tower = *RebuildingTowers[i];
        // Tested before adding, so alpha ends at exactly 1 and never passes it.
        if (tower.Color.a + dt >= 1) {
            tower.Color.a = 1;
            RebuildingTowers.erase(RebuildingTowers.begin() + i);
        } else {
            tower.Color.a += dt;
        }
    }
}

// Without a gate sprite, or with a castle number outside 0 to 3, not even the effect plays.
void CastleScript::DestroyGate() {
    const int castle = CastleInPlay();
    if (castle < 0 || castle > 3 || Gate == nullptr) return;
    Gate->SetSprite(Mox::Common::GetCastleDesign(castle).open);
    if (castle < 3) {
        PlayEffect(CastleGateDestroy);
        return;
    }
    // The ice palace's broken gate breathes out a fog that slows whatever comes through.
    if (SlowFogTemplate) {
        engine::SceneObject& fog = SlowFogTemplate(Gate->Object());
        fog.SetLocalPosition({0, 12, -1});
        fog.SetActive(true);
        if (auto* particles = fog.GetComponentInChildren<engine::ParticleSystem>(true)) {
            // Set before playing so that the first particles already carry the gate's tint.
            particles->Settings.colorStart = Gate->Color;
            PlayEffect(particles);
        }
    }
    PlayEffect(CastleGateDestroy2);
}

// Both gates share one sprite: this shows the outer one fallen, and DestroyGate later replaces it
// with the open picture. The effect plays even when no sprite changes.
void CastleScript::DestroyGate2() {
    const int castle = CastleInPlay();
    if ((castle == 2 || castle == 3) && Gate != nullptr)
        Gate->SetSprite(Mox::Common::GetCastleDesign(castle).outerFallen);
    PlayEffect(CastleGateDestroy2);
}
