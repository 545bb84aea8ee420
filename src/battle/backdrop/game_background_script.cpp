/*
 * Builds the castle and dresses the scenery as two separate jobs on the same renderers.
 * SetupCastle decides which sprites stand where, and UpdateSprites then recolours and swaps them
 * for the chapter of a level. Awake makes the smoke plumes, Start dresses the scene if a level is
 * running, and Update only drifts the clouds. The tower, ruin, flag and smoke arrays share one
 * index per tower slot. UpdateSprites tints the plumes that Awake listed, so plumes made after it
 * keep their template's colour until it runs again.
 */
#include "battle/backdrop/game_background_script.h"

#include <vector>

#include "battle/castle/castle_hooks.h"
#include "core/castle_designs.h"
#include "core/game_state.h"
#include "core/utils_ads.h"
#include "core/utils_colours.h"
#include "core/utils_screen.h"
#include "core/utils_state.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/sprite_animator.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "shell/widgets/cloud_drift.h"

namespace Utils = Mox::Common::Utils;

namespace {

// How fast the flags flap in each chapter's wind: the autumn gales and the storm blow harder.
constexpr float ChapterFlagSpeed[GameBackgroundScript::ChapterCount] = {15, 15, 30, 15, 30, 15};

// How far in front of its anchor a plume of smoke draws: ahead of all four tower rows.
constexpr float SmokeDepth = -4.5f;

// Clouds cross the sky slowly, in game time.
constexpr float CloudSpeed = 3;

// The running level wins over the number chosen beforehand, and with neither set the answer is
// level 1.
int LevelInPlay() {
    if (Utils::gameState) return Utils::gameState->LevelDefinition.LevelNumber;
    return Utils::ActiveLevelNumber.value_or(1);
}

// Overwrites the last character whatever it is, so a name has to end in its one chapter digit:
// "Hill_3" with 5 gives "Hill_5". The result ends in a digit again, so the swap can be repeated
// for another chapter. The digit must lie between 0 and 9.
std::string WithLastDigit(const std::string& name, int digit) {
    if (name.empty()) return name;
    std::string renamed = name;
    renamed.back() = static_cast<char>('0' + digit);
    return renamed;
}

}  // namespace

// The upper bounds belong to the lower chapter: level 30 is chapter 2 and level 31 is chapter 3.
// Everything above 60 is chapter 5, so the result stays within 0 to 5 and can index the
// per-chapter arrays directly.
int GameBackgroundScript::ChapterOfLevel(int levelNumber) {
    if (levelNumber < 0) return 0;
    if (levelNumber <= 15) return 1;
    if (levelNumber <= 30) return 2;
    if (levelNumber <= 45) return 3;
    if (levelNumber <= 60) return 4;
    return 5;
}

// A 16:9 screen (1.78) gets 850, a 2:1 screen 910 and a 19.5:9 screen (2.17) 1000.
float GameBackgroundScript::SkyHeightFor(double screenRatio) {
    if (screenRatio <= 1.8) return 850;
    if (screenRatio <= 2.1) return 910;
    return 1000;
}

void GameBackgroundScript::Awake() {
    MakeSmokeEffects();
    if (Jeweller != nullptr) Jeweller->SetActive(true);
    // The sheep keeps away while the game's own banners are on.
    if (Sheep != nullptr) Sheep->SetActive(!Utils::ShowAds);
    // Only the height follows the screen. The width stays as set, or is taken from the sprite
    // itself when no size was given.
    if (Sky != nullptr) {
        const float width = Sky->Size.x > 0 ? Sky->Size.x : Sky->NaturalSize().x;
        Sky->Size = {width, SkyHeightFor(Utils::ScreenRatio)};
    }
}

void GameBackgroundScript::MakeSmokeEffects() {
    const int level = LevelInPlay();
    // Levels 16 to 30 are chapter 2 in ChapterOfLevel, so the two ranges must change together. The
    // template is picked here only; UpdateSprites later changes a plume's colour but not its kind.
    const Mox::Common::TemplateBuilder& smoke =
        level >= 16 && level <= 30 ? WindySmokeTemplate : SmokeTemplate;
    TowerSmokeEffects.clear();
    for (engine::SceneObject* anchor : SmokeParents) {
        engine::ParticleSystem* effect = nullptr;
        if (anchor != nullptr && smoke) {
            engine::SceneObject& made = smoke(*anchor);
            // Drawn in front of every tower row, so that a back tower's ruin smokes over the front.
            made.SetLocalPosition({0, 0, SmokeDepth});
            effect = made.GetComponentInChildren<engine::ParticleSystem>(true);
        }
        // A missing anchor or template still adds a null entry, so that entry i keeps belonging to
        // tower i. Readers of the list have to check for null.
        TowerSmokeEffects.push_back(effect);
    }
}

// Without a running level the scenery keeps its present look until UpdateSprites is called from
// elsewhere.
void GameBackgroundScript::Start() {
    if (Utils::gameState) UpdateSprites(Utils::gameState->LevelDefinition.LevelNumber);
}

// Fills the ten tower slots from the design's list. A design with seven towers uses slots 0 to 6,
// and slots 7 to 9 have their tower and ruin switched off. The camera may be null, in which case
// the rows are still placed but no offsets are handed on.
void GameBackgroundScript::SetupCastle(int castleID, CastleCamera* cameraScript) {
    const Mox::Common::CastleDesign& design = Mox::Common::GetCastleDesign(castleID);
    if (cameraScript != nullptr) {
        cameraScript->SetCastleWallOffsets(design.layerHeights);
        cameraScript->SetCastleWallParallaxRates(design.parallaxRates);
    }
    // Until the camera first slides them, the rows stand at their resting heights.
    Mox::Common::StandTowerRows(TowerLayers, design);
    if (CastleWall != nullptr) CastleWall->SetSprite(design.wall);
    if (CastleArch != nullptr) CastleArch->SetSprite(design.arch);
    if (CastleGate != nullptr) CastleGate->SetSprite(design.startGate);
    for (int i = 0; i < 10; ++i) {
        engine::SceneObject* tower = TintSprites[i] != nullptr ? &TintSprites[i]->Object() : nullptr;
        if (i >= design.towerCount) {
            if (tower != nullptr) tower->SetActive(false);
            if (Ruins[i] != nullptr) Ruins[i]->Object().SetActive(false);
            continue;
        }
        const Mox::Common::CastleTowerPlace& place = design.towers[i];
        // A tower whose row is missing is left untouched, together with its flag and smoke.
        if (TowerLayers[place.layer] == nullptr) continue;
        SetupTower(i, *TowerLayers[place.layer], place.sprite, place.x);
        Mox::Common::HangFlag(Flags[i], place);
        // SetupTower has just put the anchor back at height 0, so the raise is added once. Without
        // that reset, each further call would lift the smoke higher.
        if (SmokeParents[i] != nullptr) {
            const glm::vec3 anchor = SmokeParents[i]->LocalPosition();
            SmokeParents[i]->SetLocalPosition({anchor.x, anchor.y + place.smokeRaise, anchor.z});
        }
    }
}

// Hangs the tower, its ruin and its smoke anchor in one row, so that they slide together with it.
// Each position is set after the parent because it is local to the new row.
void GameBackgroundScript::SetupTower(int index, engine::SceneObject& parent, const char* spriteName,
                                      float towerX) {
    if (TintSprites[index] != nullptr) {
        TintSprites[index]->SetSprite(spriteName);
        TintSprites[index]->Object().SetParent(&parent);
        TintSprites[index]->Object().SetLocalPosition({towerX, 0, 0});
    }
    if (Ruins[index] != nullptr) {
        Ruins[index]->SetSprite(Mox::Common::RuinSprite(spriteName));
        Ruins[index]->Object().SetParent(&parent);
        // Smaller depths are nearer: the ruin lies just behind its tower and the smoke anchor just
        // in front of it.
        Ruins[index]->Object().SetLocalPosition({towerX, 0, 0.01f});
    }
    if (SmokeParents[index] != nullptr) {
        SmokeParents[index]->SetParent(&parent);
        // The smoke rises 15 to the left of the tower's own x, so a tower at 100 smokes from 85.
        SmokeParents[index]->SetLocalPosition({towerX - 15, 0, -0.02f});
    }
}

void GameBackgroundScript::SetFlagFPS(float fps) {
    for (engine::SpriteAnimator* flag : Flags)
        if (flag != nullptr) flag->FramesPerSecond = fps;
}

void GameBackgroundScript::UpdateSprites(int levelNumber) {
    // All weather is stopped first, so a change of chapter never leaves two effects playing.
    for (engine::ParticleSystem* effect : ChapterEffects)
        if (effect != nullptr) effect->Stop();
    const int chapter = ChapterOfLevel(levelNumber);
    if (engine::ParticleSystem* effect = ChapterEffects[chapter]) {
        effect->Object().SetActive(true);
        effect->Play();
    }
    // Chapters 2 and 4 get 30 frames a second and the others 15.
    SetFlagFPS(ChapterFlagSpeed[chapter]);
    // The stars hang beside the first cloud group under its parent, so both must exist before they
    // can be made.
    if (chapter == 5 && stars == nullptr && StarsTemplate && CloudGroup1 != nullptr &&
        CloudGroup1->Parent() != nullptr) {
        // Made once: the closing credits may dress the scene again.
        stars = &StarsTemplate(*CloudGroup1->Parent());
        stars->SetLocalPosition({0, 300, 997.9f});
        stars->SetLocalScale({0.8f, 0.8f, 1});
    }
    // The swap relies on every sprite listed here, and the sky, being drawn for each chapter
    // digit.
    for (engine::SpriteRenderer* sprite : SwitchSprites)
        if (sprite != nullptr) sprite->SetSprite(WithLastDigit(sprite->SpriteName(), chapter));
    if (Sky != nullptr) Sky->SetSprite(WithLastDigit(Sky->SpriteName(), chapter));
    const glm::vec4 tint = Utils::GetChapterTint(chapter, false);
    // Towers keep their own alpha and take only the tint's colour, while ruins are set to full
    // alpha.
    for (engine::SpriteRenderer* tower : TintSprites)
        if (tower != nullptr) tower->Color = {tint.r, tint.g, tint.b, tower->Color.a};
    for (engine::SpriteRenderer* ruin : Ruins)
        if (ruin != nullptr) ruin->Color = {tint.r, tint.g, tint.b, 1};
    for (engine::ParticleSystem* smoke : TowerSmokeEffects)
        if (smoke != nullptr) smoke->Settings.colorStart = tint;
    // The clouds take the light of the chapter's sky, as the menu's do: rosy at dusk, slate in
    // the storm, dark against the night.
    const glm::vec4 cloudTint = Utils::GetCloudTint(chapter);
    std::vector<engine::SpriteRenderer*> clouds;
    for (engine::SceneObject* group : {CloudGroup1, CloudGroup2})
        if (group != nullptr) group->GetComponentsInChildren<engine::SpriteRenderer>(clouds, true);
    // The whole colour is replaced here, alpha included.
    for (engine::SpriteRenderer* cloud : clouds)
        cloud->Color = cloudTint;
}

void GameBackgroundScript::Update() {
    if (Utils::gameState && Utils::gameState->Paused) return;
    // With no level running the clouds move at a fixed 1.5 times. A frame of 0.02 seconds then
    // shifts them by 0.02 * 3 * 1.5 = 0.09.
    const float speed = Utils::gameState ? Utils::gameState->SpeedModifier() : 1.5f;
    MoveClouds(engine::Time::DeltaTime() * CloudSpeed * speed);
}

void GameBackgroundScript::MoveClouds(float step) {
    CloudVector = {step, 0, 0};
    Mox::DriftClouds(CloudGroup1, CloudGroup2, CloudVector, CloudWrapX);
}
