#include "engine/body.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene.h"
#include "engine/scene_object.h"

// The physics library times every part of each step for a profile that the game never reads,
// reading the system clock a few times for each group of touching bodies: a tenth of a battle's
// time when no window is drawn. These take the place of the library's own timers (its calls to
// them go through the dynamic linker, which finds the program's first), so that a step costs no
// clock readings; nothing the step does depends on them.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
    return 0;
}

namespace engine {
namespace {
constexpr float UnitsPerMetre = 100;
constexpr float Degrees = 57.2957795f;
constexpr std::uint16_t MovingCategory = 1;
constexpr std::uint16_t StillCategory = 2;
}  // namespace

/// One simulation for all bodies, stepped with the world's fixed steps.
struct BodyWorld {
    std::unique_ptr<b2World> world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    std::vector<RigidBody*> bodies;
    World* hookedTo = nullptr;
    sigc::connection step;

    static BodyWorld& Get() {
        static BodyWorld instance;
        return instance;
    }
    // The simulation that a new body joins. Once every body has left it, it starts anew: what it
    // kept of the bodies gone (the order in which it pairs and solves them) would otherwise make a
    // level's remains fall otherwise after another level than as its first.
    b2World& Fresh() {
        if (world->GetBodyCount() == 0) {
            const b2Vec2 gravity = world->GetGravity();
            world = std::make_unique<b2World>(gravity);
        }
        return *world;
    }
    void Hook(World& w) {
        if (hookedTo == &w && step.connected()) return;
        step.disconnect();
        hookedTo = &w;
        step = w.FixedStepped.connect([this](float dt) {
            if (bodies.empty()) return;
            world->Step(dt, 6, 2);
            for (auto* b : bodies)
                b->Sync();
        });
    }
};

void RigidBody::SetGravity(glm::vec2 g) {
    BodyWorld::Get().world->SetGravity(b2Vec2(g.x / UnitsPerMetre, g.y / UnitsPerMetre));
}

int RigidBody::BodyCount() {
    return static_cast<int>(BodyWorld::Get().bodies.size());
}

void RigidBody::OnEnable() {
    auto& bw = BodyWorld::Get();
    bw.Hook(GetWorld());
    glm::vec3 at = Object().Position();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(at.x / UnitsPerMetre, at.y / UnitsPerMetre);
    def.angle = Object().Rotation() / Degrees;
    def.gravityScale = GravityScale;
    def.linearDamping = LinearDamping;
    def.angularDamping = AngularDamping;
    body = bw.Fresh().CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = Radius / UnitsPerMetre;
    b2PolygonShape box;
    box.SetAsBox(Size.x / 2 / UnitsPerMetre, Size.y / 2 / UnitsPerMetre);
    b2FixtureDef fixture;
    fixture.shape = Size.x > 0 && Size.y > 0 ? static_cast<b2Shape*>(&box) : &circle;
    fixture.density = Density;
    fixture.friction = 0.6f;
    fixture.restitution = 0.2f;
    // Bodies land on the still shapes but pass through each other, so remains never pile up.
    fixture.filter.categoryBits = MovingCategory;
    fixture.filter.maskBits = StillCategory;
    body->CreateFixture(&fixture);
    frozen = false;
    bw.bodies.push_back(this);
    // A body is often pushed in the frame it is made, before its first step.
    const glm::vec2 force = std::exchange(pendingForce, glm::vec2{0, 0});
    const float torque = std::exchange(pendingTorque, 0.0f);
    if (force != glm::vec2{0, 0}) AddForce(force);
    if (torque != 0) AddTorque(torque);
}

void RigidBody::OnDisable() {
    if (!body) return;
    auto& bw = BodyWorld::Get();
    bw.world->DestroyBody(body);
    body = nullptr;
    std::erase(bw.bodies, this);
}

void RigidBody::OnDestroy() {
    OnDisable();
}

void RigidBody::Freeze() {
    OnDisable();
    frozen = true;
}

void StaticBody::OnEnable() {
    auto& bw = BodyWorld::Get();
    bw.Hook(GetWorld());
    glm::vec2 at = Object().WorldTransform().Apply(Offset);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(at.x / UnitsPerMetre, at.y / UnitsPerMetre);
    def.angle = Object().Rotation() / Degrees;
    body = bw.Fresh().CreateBody(&def);
    b2PolygonShape box;
    glm::vec2 scale = Object().LossyScale();
    box.SetAsBox(std::abs(Size.x * scale.x) / 2 / UnitsPerMetre,
                 std::abs(Size.y * scale.y) / 2 / UnitsPerMetre);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 0.8f;
    fixture.filter.categoryBits = StillCategory;
    fixture.filter.maskBits = MovingCategory;
    body->CreateFixture(&fixture);
}

void StaticBody::OnDisable() {
    if (!body) return;
    BodyWorld::Get().world->DestroyBody(body);
    body = nullptr;
}

void StaticBody::OnDestroy() {
    OnDisable();
}

void RigidBody::Sync() {
    b2Vec2 p = body->GetPosition();
    glm::vec3 at = Object().Position();
    Object().SetPosition({p.x * UnitsPerMetre, p.y * UnitsPerMetre, at.z});
    float parent = Object().Parent() ? Object().Parent()->Rotation() : 0;
    Object().SetLocalRotation(body->GetAngle() * Degrees - parent);
}

void RigidBody::AddForce(glm::vec2 force) {
    if (body)
        body->ApplyForceToCenter(b2Vec2(force.x / UnitsPerMetre, force.y / UnitsPerMetre), true);
    else if (!frozen)
        pendingForce += force;
}

void RigidBody::AddTorque(float torque) {
    if (body)
        body->ApplyTorque(torque / Degrees, true);
    else if (!frozen)
        pendingTorque += torque;
}

void RigidBody::SetVelocity(glm::vec2 v) {
    if (body) body->SetLinearVelocity(b2Vec2(v.x / UnitsPerMetre, v.y / UnitsPerMetre));
}

glm::vec2 RigidBody::Velocity() const {
    if (!body) return {0, 0};
    b2Vec2 v = body->GetLinearVelocity();
    return {v.x * UnitsPerMetre, v.y * UnitsPerMetre};
}

float RigidBody::AngularVelocity() const {
    return body ? body->GetAngularVelocity() * Degrees : 0;
}

}  // namespace engine
