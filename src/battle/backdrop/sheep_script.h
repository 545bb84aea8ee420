#pragma once
/// The sheep by the castle. Left alone it grazes, lifting and lowering its head now and then. A
/// tap makes it bleat and trot a few steps to the left; near the tunnel's mouth it tumbles in,
/// lies there for a while, flashes faster and faster and blows up under the enemies around it.
/// A sheep standing in its cart only bleats.

#include <glm/vec4.hpp>

#include "engine/component.h"
#include "engine/random.h"
#include "engine/routine.h"

namespace engine {
class Button;
class RigidBody;
class SpriteAnimator;
class SpriteRenderer;
}  // namespace engine

class CastleHooks;

class SheepScript : public engine::Component {
  public:
    static constexpr float EdgeX = 48;     // the tunnel's mouth: past this it falls in
    static constexpr float TapEdgeX = 50;  // tapped this close, it falls at once
    static constexpr float FuseSeconds = 5;
    static constexpr float BlastRadius = 100;
    static constexpr double BlastDamage = 50;
    static constexpr glm::vec4 FlashColour{0.976f, 0.835f, 0.188f, 1};

    engine::SpriteRenderer* SheepSprite = nullptr;
    engine::SpriteAnimator* Sheep = nullptr;
    engine::Button* buttonScript = nullptr;
    engine::RigidBody* physicsBody = nullptr;  // switched off until the fall
    bool allowMovement = true;
    /// Where a fallen sheep comes to rest, in its parent's space: the floor of the entry tile.
    float RestY = -90;
    /// The depth it tumbles at: in front of the ground it falls into.
    float FallDepth = -0.9f;
    CastleHooks* Hooks = nullptr;

    bool headIsUp = false;
    engine::Random random;
    float walkingCounter = 0;
    bool falling = false;
    bool detonating = false;
    float startPosition = 0, endPosition = 0;
    float detonateTime = 1;
    float detonateCounter = 0;
    int currentIteration = 0;
    float walkSpeed = 0.5f;
    float waitTime = 0;

    void Tap();
    void StartWalking();
    void StartFalling();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void HandlePressed(engine::Button& button);
    void HandleAnimationCompleted(engine::SpriteAnimator& animator);
    void Walk(float dt);
    void Land();
    void CountDown(float dt);
    void Blast();
    void StartIdling();
    engine::Routine PlayNextAnimation();
    engine::Routine StartDetonate();
    void Play(const char* clip);
    void Sound(const char* sound);
};
