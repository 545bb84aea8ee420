#include <gtest/gtest.h>

#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/time.h"

using namespace engine;

namespace {

TEST(Particles, TablesParseStrictly) {
    ParticleSettings s;
    std::string error;
    EXPECT_TRUE(
        EffectLibrary::Parse("sprites = ['Spark']\nburst = 12\nlife = [0.2, 0.4]\nsize = [1, 0]\n", s, error))
        << error;
    EXPECT_EQ(s.burst, 12);
    EXPECT_FLOAT_EQ(s.lifeMax, 0.4f);
    EXPECT_FLOAT_EQ(s.sizeEnd, 0);
    ParticleSettings upright;
    EXPECT_TRUE(
        EffectLibrary::Parse("sprites = ['Flame']\nrotation = [-10, 10]\nalign = true\n", upright, error))
        << error;
    EXPECT_FLOAT_EQ(upright.rotationMin, -10);
    EXPECT_TRUE(upright.align);
    ParticleSettings t;
    EXPECT_FALSE(EffectLibrary::Parse("sprites = ['Spark']\nbrust = 12\n", t, error));
    EXPECT_NE(error.find("brust"), std::string::npos) << "a misspelt key is named";
    EXPECT_FALSE(EffectLibrary::Parse("burst = 3\n", t, error)) << "no sprite";
    EXPECT_FALSE(EffectLibrary::Parse("sprites = ['Spark']\nlife = [2, 1]\n", t, error));
}

TEST(Particles, BurstsLiveTheirLifeInScaledTimeThenDie) {
    Time::Reset();
    World world;
    auto& o = world.CreateScene("s").Create("fx");
    auto& fx = o.AddComponent<ParticleSystem>();
    fx.Settings.sprites = {"Spark"};
    fx.Settings.burst = 20;
    fx.Settings.lifeMin = fx.Settings.lifeMax = 0.5f;
    world.FlushCreated();
    EXPECT_EQ(fx.ParticleCount(), 20u);
    Time::SetTimeScale(0);
    for (int i = 0; i < 30; ++i)
        world.Frame(1.0 / 30);
    EXPECT_EQ(fx.ParticleCount(), 20u) << "a paused game freezes its effects";
    Time::SetTimeScale(1);
    for (int i = 0; i < 16; ++i)
        world.Frame(1.0 / 30);
    EXPECT_EQ(fx.ParticleCount(), 0u);
    EXPECT_FALSE(fx.IsAlive());
}

}  // namespace
