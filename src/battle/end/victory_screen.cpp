/*
 * Show settles the layout first and then, if animated, arms a set of counters that Update plays
 * out in order: the shield, a pause, the earned items one at a time, and last the diamonds badge.
 * A counter runs from 1 down to 0, and zero means nothing left to do, so items that were not
 * earned start at zero and are passed over. GrowShield and RevealNext return true when they have
 * used the frame, which keeps the steps from overlapping.
 */
#include "battle/end/victory_screen.h"

#include <cmath>

#include "battle/end/game_over_diamonds.h"
#include "battle/end/game_over_tip.h"
#include "battle/end/star_rating.h"
#include "core/game_state.h"
#include "core/mathfx.h"
#include "core/utils_persistent.h"
#include "core/utils_state.h"
#include "engine/particles.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "shell/services/game_audio_manager.h"
#include "shell/widgets/popup_dialog.h"

namespace Mox {

namespace Utils = Common::Utils;
using MenuSound = GameAudioManager::MenuSoundEffect;

namespace {

constexpr float ShieldSpeed = 1.5f;  // the shield grows in two thirds of a second
constexpr float PauseAfterShield = 0.5f;
constexpr float ItemSpeed = 2;  // half a second an item
/// Where in its fall an item lands with its sound.
constexpr float LandingPoint = 0.15f;
constexpr float BadgeDelay = 1.25f;

/// The levels that close a chapter: their first win leads on, not back.
bool ClosesChapter(int level) {
    return level == 15 || level == 30 || level == 45 || level == 60;
}

void PlayMenuSound(MenuSound sound) {
    if (auto* audio = Utils::gameAudioManager) audio->PlayMenuSound(sound);
}

void Burst(engine::ParticleSystem* effect) {
    if (!effect) return;
    effect->Object().SetActive(true);
    effect->Play();
}

}  // namespace

void VictoryScreen::Start() {
    if (PopupScript) PopupScript->Hide(false);
    for (int item = 0; item < ItemCount; ++item)
        if (auto* sprite = Sprite(item)) sprite->Object().SetActive(false);
}

engine::SpriteRenderer* VictoryScreen::Sprite(int item) const {
    // This order is shared with the counters filled in Show and with the item numbers that Land
    // compares, so they have to change together.
    const std::array<engine::SpriteRenderer*, ItemCount> sprites{Star1, Star2, Star3, Map, Relic};
    return sprites[item];
}

void VictoryScreen::Show(bool animate, int starsBefore) {
    const Common::GameState& level = *Utils::gameState;
    const int number = level.LevelDefinition.LevelNumber;
    if (PopupScript) PopupScript->Show(animate);
    stars = StarRating(level.TowersRemaining, level.TowersRemainingMax);
    // On a first win of level 30, with no stars before, both the replay button and the survival
    // tip stay away; winning it again allows both.
    const bool allowSurvivalTip = starsBefore >= 1 || !ClosesChapter(number);
    if (ReplayButton) ReplayButton->SetActive(allowSurvivalTip);
    if (GameOverTip) GameOverTip->ShowTip(stars, allowSurvivalTip);
    // The slot shows whenever the map was still to be found, even if this win missed it; the map
    // itself appears through its counter below.
    if (MapBackground) MapBackground->SetActive(!level.MapAlreadyCollected);
    if (RelicBackground) RelicBackground->SetActive(level.RelicMode);
    // Has to follow the SetActive calls above, because it reads which buttons and slots are on.
    CentreWhatShows();
    FitWindow(!level.MapAlreadyCollected || level.RelicMode);
    if (!animate) return;
    if (ShieldParent) ShieldParent->SetLocalScale({0, 0, 1});
    shieldCounter = 1;
    waitCounter = 0;
    // In the order of Sprite. Two stars without map or relic give 1, 1, 0, 0, 0. The relic counts
    // just when the full number was collected.
    counters = {1, stars >= 2 ? 1.0f : 0.0f, stars >= 3 ? 1.0f : 0.0f, level.MapCollected ? 1.0f : 0.0f,
                level.RelicMode && level.RelicsCollected() == level.RelicCount ? 1.0f : 0.0f};
    animateEnd = true;
    PlayMenuSound(MenuSound::LoadingWoosh);
}

void VictoryScreen::Hide(bool animate) {
    if (PopupScript) PopupScript->Hide(animate);
}

bool VictoryScreen::IsActive() const {
    return PopupScript && PopupScript->IsActive();
}

void VictoryScreen::Update() {
    if (!animateEnd) return;
    const float dt = engine::Time::DeltaTime();
    if (waitCounter > 0) {
        waitCounter -= dt;
        return;
    }
    // The items wait until the shield is done, as RevealNext is not called while GrowShield
    // returns true. Passing this line means that nothing is left to play.
    if (GrowShield(dt) || RevealNext(dt)) return;
    animateEnd = false;
    const int mined = Utils::gameState ? Utils::gameState->DiamondsMined : 0;
    if (mined >= 1 && GameOverDiamonds)
        StartRoutine(GameOverDiamonds->PlayDiamondAnimation(BadgeDelay, mined));
}

void VictoryScreen::CentreWhatShows() {
    // Pairs that stand side by side close up to the middle when one of them stays away.
    auto centre = [](engine::SceneObject* left, engine::SceneObject* right) {
        if (!left || !right) return;
        glm::vec3 a = left->LocalPosition(), b = right->LocalPosition();
        // With the pair at -120 and 120, half is 120: if the right one is hidden, the left one
        // moves to 0 and the hidden one stays at 120.
        const float half = std::abs(b.x - a.x) / 2;
        if (left->ActiveSelf() && right->ActiveSelf()) return;
        a.x = left->ActiveSelf() ? 0 : -half;
        b.x = right->ActiveSelf() ? 0 : half;
        left->SetLocalPosition(a);
        right->SetLocalPosition(b);
    };
    centre(MenuButton, ReplayButton);
    centre(MapBackground, RelicBackground);
    // The map and the relic land in their slots.
    auto follow = [](engine::SpriteRenderer* item, engine::SceneObject* slot) {
        // The sprite's parent is moved, not the sprite, and just sideways, so the height set by
        // the builder is kept.
        engine::SceneObject* holder = item ? item->Object().Parent() : nullptr;
        if (!holder || !slot) return;
        const glm::vec3 at = holder->LocalPosition();
        holder->SetLocalPosition({slot->LocalPosition().x, at.y, at.z});
    };
    // Comes after the slots are centred, since it copies their final places.
    follow(Map, MapBackground);
    follow(Relic, RelicBackground);
}

void VictoryScreen::FitWindow(bool withSlotRow) {
    if (!WindowLook) return;
    // The builder's layout is measured on the first call, and later calls work from these figures,
    // so shifts do not add up. A missing part still stores a 0, which keeps the lists in step with
    // the parts.
    if (fullHeight <= 0) {
        fullHeight = WindowLook->Size.y;
        for (engine::SceneObject* part : AboveSlotRow)
            aboveAt.push_back(part ? part->LocalPosition().y : 0);
        for (engine::SceneObject* part : BelowSlotRow)
            belowAt.push_back(part ? part->LocalPosition().y : 0);
    }
    // The window keeps its middle: what is above the row comes down half the row, what is
    // below it goes up the other half.
    const float half = withSlotRow ? 0 : SlotRowHeight / 2;
    // For a row 100 high, half is 50: the window loses 100, the parts above come down 50 and those
    // below go up 50. With the row shown, half is 0 and everything returns to its measured place.
    WindowLook->Size.y = fullHeight - 2 * half;
    auto place = [](const std::vector<engine::SceneObject*>& parts, const std::vector<float>& at, float by) {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (!parts[i]) continue;
            glm::vec3 p = parts[i]->LocalPosition();
            p.y = at[i] + by;
            parts[i]->SetLocalPosition(p);
        }
    };
    place(AboveSlotRow, aboveAt, -half);
    place(BelowSlotRow, belowAt, half);
}

bool VictoryScreen::GrowShield(float dt) {
    if (shieldCounter <= 0) return false;
    shieldCounter -= ShieldSpeed * dt;
    if (shieldCounter <= 0) {
        if (ShieldParent) ShieldParent->SetLocalScale({1, 1, 1});
        // The pause is set on the frame that finishes the shield, and Update counts it down before
        // the first item starts.
        waitCounter = PauseAfterShield;
    } else if (ShieldParent) {
        // The counter falls from 1 to 0, so it is turned round to give the growth from 0 to 1.
        const float h = Common::Mathfx::Hermite(0, 1, 1 - shieldCounter);
        ShieldParent->SetLocalScale({h, h, 1});
    }
    return true;
}

// Moves on the first item whose counter is still above zero, so the next one waits for it to
// finish.
bool VictoryScreen::RevealNext(float dt) {
    for (int item = 0; item < ItemCount; ++item) {
        float& counter = counters[item];
        if (counter <= 0) continue;
        const float before = counter;
        // An item takes half a second and lands when its counter drops below 0.15, about 0.43
        // seconds in. The old value is kept so that the crossing is noticed on one frame alone.
        counter -= ItemSpeed * dt;
        // A frame long enough to jump past the landing point lands the item quietly.
        if (counter <= 0)
            counter = 0;
        else if (counter < LandingPoint && before >= LandingPoint)
            Land(item);
        if (engine::SpriteRenderer* sprite = Sprite(item)) {
            sprite->Object().SetActive(true);
            // The item shrinks from about 1.67 times its size to 1 while its alpha climbs from 0
            // to 1. As the counter is held at 0, the last frame leaves it at exactly full size and
            // fully opaque.
            const float s = counter / 1.5f + 1;
            sprite->Object().SetLocalScale({s, s, 1});
            sprite->Color = {1, 1, 1, 1 - counter};
        }
        return true;
    }
    return false;
}

void VictoryScreen::Land(int item) {
    PlayMenuSound(MenuSound::LoadingClang);
    // The star effects are indexed by item, so this test also keeps the map and the relic, which
    // share one burst, from reaching into those lists.
    if (item <= ThirdStar) {
        Burst(StarEffects[item]);
        Burst(StarConstantEffects[item]);
    } else {
        Burst(MapRelicEffect);
    }
}

}  // namespace Mox
