/*
 * Runs rigid bodies through whole world frames and checks where they end up. Gravity and the time
 * scale are static and shared by all worlds, so each test sets them before it builds its own.
 * Objects join the world at FlushCreated, and Frame then moves them by a thirtieth of a second at
 * a time.
 */
#include <gtest/gtest.h>

#include "engine/body.h"
#include "engine/scene.h"
#include "engine/time.h"

using namespace engine;

namespace {

constexpr double Frame = 1.0 / 30;

TEST(Bodies, FallLandOnStillGroundAndStopWithTheClock) {
    Time::Reset();
    RigidBody::SetGravity({0, -981});
    World world;
    Scene& scene = world.CreateScene("s");
    auto& ground = scene.Create("ground");
    ground.SetLocalPosition({0, -100, 0});
    ground.AddComponent<StaticBody>(glm::vec2{400, 100});  // top surface at y = -50
    auto& remains = scene.Create("remains");
    remains.SetLocalPosition({0, 200, 0});
    auto& body = remains.AddComponent<RigidBody>();
    body.Size = {20, 20};
    auto& stray = scene.Create("stray");
    stray.SetLocalPosition({300, 200, 0});  // beside the ground: nothing to land on
    stray.AddComponent<RigidBody>();
    world.FlushCreated();

    // Three seconds: the 240 units down to the ground take about 0.7 s, while the stray falls
    // freely for some 4400.
    for (int i = 0; i < 90; ++i)
        world.Frame(Frame);
    EXPECT_NEAR(remains.Position().y, -40, 2) << "lies on the ground, half its height above the surface";
    EXPECT_LT(stray.Position().y, -1000);

    // Pushed up just before the clock stops, so a body that still moved would show it.
    body.AddForce({0, 400000});
    Time::SetTimeScale(0);
    float before = remains.Position().y;
    for (int i = 0; i < 30; ++i)
        world.Frame(Frame);
    EXPECT_FLOAT_EQ(remains.Position().y, before) << "a paused game stops its bodies";

    Time::SetTimeScale(1);
    body.Freeze();
    for (int i = 0; i < 30; ++i)
        world.Frame(Frame);
    EXPECT_FLOAT_EQ(remains.Position().y, before) << "a frozen body stays where it lies";
    // Of the two rigid bodies one still counts: freezing takes a body out.
    EXPECT_EQ(RigidBody::BodyCount(), 1);
}

TEST(Bodies, APushGivenBeforeTheFirstStepStillCounts) {
    Time::Reset();
    RigidBody::SetGravity({0, 0});
    World world;
    Scene& scene = world.CreateScene("s");
    auto& thrown = scene.Create("thrown");
    auto& body = thrown.AddComponent<RigidBody>();
    body.AddForce({400000, 0});  // in the frame it is made, before it has joined the simulation
    body.AddTorque(3600);
    world.FlushCreated();
    for (int i = 0; i < 10; ++i)
        world.Frame(Frame);
    EXPECT_GT(thrown.Position().x, 10);
    EXPECT_GT(body.AngularVelocity(), 0);
    // Gravity outlives the test, so the usual value is put back.
    RigidBody::SetGravity({0, -981});
}

}  // namespace
