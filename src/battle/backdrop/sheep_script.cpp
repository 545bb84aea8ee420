/*
 * Runs the sheep as a small state machine: idle, trotting, falling and counting down to the blast.
 * Taps start a trot or a fall, Update moves the sheep and runs the countdown, and each finished
 * clip chooses the next one. Two routines wait in the background, one for the next turn of the
 * head and one for the fuse. currentIteration goes up whenever a tap or a fall interrupts the
 * sheep, and a waiting head turn compares it to learn that it is out of date.
 */
#include "battle/backdrop/sheep_script.h"

#include <algorithm>

#include "battle/castle/castle_hooks.h"
#include "core/game_state.h"
#include "core/mathfx.h"
#include "core/object_pool_manager.h"
#include "core/projectile_data.h"
#include "core/utils_state.h"
#include "engine/body.h"
#include "engine/button.h"
#include "engine/scene.h"
#include "engine/sprite_animator.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"

namespace Utils = Mox::Common::Utils;

namespace {

// The three trots a tap can start: how far to the left, and how fast (1 / seconds).
struct Trot {
    float step;
    float speed;
};
// Walk runs its counter from 1 to 0 at this speed, so the 80 step takes 2 seconds, the 60 step
// about 1.5 and the 40 step 1.25.
constexpr Trot Trots[] = {{-80, 0.5f}, {-60, 0.65f}, {-40, 0.8f}};

}  // namespace

void SheepScript::Awake() {
    if (Sheep != nullptr)
        Sheep->Finished.connect(sigc::mem_fun(*this, &SheepScript::HandleAnimationCompleted));
    if (buttonScript != nullptr)
        buttonScript->Pressed.connect(sigc::mem_fun(*this, &SheepScript::HandlePressed));
    if (physicsBody != nullptr) physicsBody->SetEnabled(false);
}

void SheepScript::Start() {
    // Matches headIsUp, which starts false.
    Play("Sheep_IdleDown");
    StartRoutine(PlayNextAnimation());
}

void SheepScript::HandlePressed(engine::Button&) {
    Tap();
}

void SheepScript::Play(const char* clip) {
    if (Sheep != nullptr) Sheep->Play(clip);
}

void SheepScript::Sound(const char* sound) {
    if (Hooks != nullptr) Hooks->PlayGameSound(sound);
}

// The order of the tests matters: a sheep in its cart never moves, a falling one ignores taps and
// so lights no second fuse, and one near the edge falls even in the middle of a trot.
void SheepScript::Tap() {
    if (!allowMovement) {
        ++currentIteration;
        // The bleat in the cart ends in the head-up idle, so the flag is set to match.
        headIsUp = true;
        Play("Sheep_CartBaa");
        Sound("Sheep");
        return;
    }
    if (falling) return;
    if (Object().LocalPosition().x <= TapEdgeX) {
        Sound("Sheep");
        StartFalling();
        return;
    }
    if (walkingCounter <= 0) {
        Sound("Sheep");
        StartWalking();
    }
}

void SheepScript::StartWalking() {
    ++currentIteration;
    Play("Sheep_Baa");
    const Trot& trot = Trots[random.Range(0, 3)];
    startPosition = Object().LocalPosition().x;
    // The aim may lie past the tunnel's mouth: from 100 a step of -60 aims at 40, and Walk turns
    // that into a fall at 48.
    endPosition = startPosition + trot.step;
    walkSpeed = trot.speed;
    // The sheep stands still for this moment while it bleats. The counter is already 1, so further
    // taps and idle turns are held off during the wait too.
    waitTime = 0.2f;
    walkingCounter = 1;
}

void SheepScript::StartFalling() {
    falling = true;
    ++currentIteration;
    glm::vec3 at = Object().Position();
    at.z = FallDepth;
    Object().SetPosition(at);
    if (physicsBody != nullptr) {
        physicsBody->SetEnabled(true);
        // Thrown to the left by 2500 to 3000, depending on the random value, and upwards by 1000.
        physicsBody->AddForce({-2500 - 500 * random.Value(), 1000});
        physicsBody->AddTorque(13000);
    }
    Play("Sheep_Fall");
    StartRoutine(StartDetonate());
}

engine::Routine SheepScript::StartDetonate() {
    co_await engine::WaitForSeconds{FuseSeconds};
    // Only now does Update begin to count, with a first flash cycle of 0.7 seconds.
    detonating = true;
    detonateTime = 0.7f;
    detonateCounter = 0;
}

void SheepScript::Update() {
    const float dt = engine::Time::DeltaTime();
    if (!falling)
        Walk(dt);
    else
        Land();
    if (detonating) CountDown(dt);
}

void SheepScript::Walk(float dt) {
    if (waitTime > 0) {
        waitTime -= dt;
        return;
    }
    if (walkingCounter <= 0) return;
    // Held at 0 on the last step, so that the trot ends exactly where it was aimed.
    walkingCounter = std::max(walkingCounter - dt * walkSpeed, 0.0f);
    glm::vec3 at = Object().LocalPosition();
    // The ends are passed in reverse because the counter falls: 1 gives the start and 0 the end.
    at.x = Mox::Common::Mathfx::Hermite(endPosition, startPosition, walkingCounter);
    if (at.x <= EdgeX) {
        at.x = EdgeX;
        Object().SetLocalPosition(at);
        // Ends the trot here, as the fall takes over the movement.
        walkingCounter = 0;
        StartFalling();
        return;
    }
    Object().SetLocalPosition(at);
    if (walkingCounter <= 0) {
        headIsUp = false;
        Play("Sheep_HeadDown");
    }
}

// Nothing in the tunnel stops a thrown body, so the sheep is caught on the entry tile's floor.
void SheepScript::Land() {
    // Landing switches the body off, which also marks the sheep as landed, so later frames leave
    // it lying.
    if (physicsBody == nullptr || !physicsBody->Enabled()) return;
    glm::vec3 at = Object().LocalPosition();
    if (at.y > RestY) return;
    physicsBody->SetEnabled(false);
    at.y = RestY;
    Object().SetLocalPosition(at);
}

void SheepScript::CountDown(float dt) {
    detonateCounter += dt;
    if (detonateCounter >= detonateTime) {
        detonateTime -= 0.1f;
        // The cycles shorten by a tenth each; a little slack keeps rounding from adding one more.
        if (detonateTime <= 0.001f) {
            Blast();
            return;
        }
        detonateCounter = 0;
        if (SheepSprite != nullptr) SheepSprite->Color = FlashColour;
        return;
    }
    // Lit for the first 0.1 seconds of each cycle, which makes the last cycle one unbroken flash.
    if (SheepSprite != nullptr)
        SheepSprite->Color = detonateCounter < 0.1f ? FlashColour : glm::vec4(1, 1, 1, 1);
}

// The effect is placed by the local position and the damage by the world position. Without a
// running level the sheep just makes its sound and disappears.
void SheepScript::Blast() {
    detonating = false;
    Sound("Trap_Damage");
    if (Utils::gameState) {
        if (Utils::gameState->ObjectPool != nullptr)
            Utils::gameState->ObjectPool->ShowEnemyDeathEffect(Utils::EnemyType::FireElemental, 1,
                                                               Object().LocalPosition());
        const glm::vec3 at = Object().Position();
        Mox::Common::ProjectileData shot(BlastDamage);
        Utils::gameState->DealSplashDamage({at.x, at.y}, BlastRadius, shot, 0, false, nullptr);
    }
    engine::Destroy(Object());
}

// A bleat on the ground leads into the walking clip, although the movement itself comes from Walk.
// A finished turn of the head leads back to idling.
void SheepScript::HandleAnimationCompleted(engine::SpriteAnimator& animator) {
    const std::string& clip = animator.ClipName();
    if (clip == "Sheep_CartBaa") {
        Play("Sheep_IdleUp");
        StartRoutine(PlayNextAnimation());
    } else if (clip == "Sheep_Baa") {
        Play("Sheep_Walk");
    } else if (walkingCounter <= 0 && !falling) {
        StartIdling();
    }
}

void SheepScript::StartIdling() {
    Play(headIsUp ? "Sheep_IdleUp" : "Sheep_IdleDown");
    StartRoutine(PlayNextAnimation());
}

// Turns the head once and ends; the finished clip then calls StartIdling, which starts the next
// wait. A raised head waits 0.5 to 7.5 seconds and a lowered one 1 to 16.
engine::Routine SheepScript::PlayNextAnimation() {
    if (walkingCounter > 0 || falling) co_return;
    const int iteration = currentIteration;
    const bool wasUp = headIsUp;
    if (wasUp)
        co_await engine::WaitForSeconds{0.5f + 7 * random.Value()};
    else
        co_await engine::WaitForSeconds{1 + 15 * random.Value()};
    // A tap or a fall since the wait began makes this step stale: it must not turn the head, or
    // the sheep would think its head up while it shows it down.
    if (iteration != currentIteration || walkingCounter > 0 || falling) co_return;
    headIsUp = !wasUp;
    Play(wasUp ? "Sheep_HeadDown" : "Sheep_HeadUp");
}
