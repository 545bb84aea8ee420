/*
 * Checks particle effects from their text tables to the particles alive in each frame. Parsing is
 * tried with good and bad tables, where the error must name the culprit. The other tests set up a
 * ParticleSystem in a world, step it by thirtieths of a second and compare ParticleCount and
 * IsAlive with what lives, delays and the time scale allow.
 */
#include <gtest/gtest.h>

#include "engine/particles.h"
#include "engine/random.h"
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
    ParticleSettings lower;
    EXPECT_TRUE(EffectLibrary::Parse("sprites = ['Blast']\noffset = [0, -60]\n", lower, error)) << error;
    EXPECT_EQ(lower.offset, glm::vec2(0, -60));
    ParticleSettings t;
    EXPECT_FALSE(EffectLibrary::Parse("sprites = ['Spark']\nbrust = 12\n", t, error));
    EXPECT_NE(error.find("brust"), std::string::npos) << "a misspelt key is named";
    EXPECT_FALSE(EffectLibrary::Parse("burst = 3\n", t, error)) << "no sprite";
    // A life is a range from least to most, so [2, 1] is refused, while size = [1, 0] above is
    // fine because it runs from start to end.
    EXPECT_FALSE(EffectLibrary::Parse("sprites = ['Spark']\nlife = [2, 1]\n", t, error));
}

TEST(Particles, LayeredTablesGiveEachEmitterItsOwnKeys) {
    ParticleEffect fx;
    std::string error;
    ASSERT_TRUE(
        EffectLibrary::Parse("[[emitter]]\nsprites = ['Spark']\nburst = 8\nadditive = true\n"
                             "[[emitter]]\nsprites = ['Smoke']\nrate = 20\ndelay = 0.2\n",
                             fx, error))
        << error;
    // Stops here on a wrong count, as the lines below index both emitters.
    ASSERT_EQ(fx.emitters.size(), 2u);
    EXPECT_EQ(fx.emitters[0].burst, 8);
    EXPECT_TRUE(fx.emitters[0].additive);
    EXPECT_FALSE(fx.emitters[1].additive) << "keys do not leak from one emitter to the next";
    EXPECT_FLOAT_EQ(fx.emitters[1].delay, 0.2f);
    ASSERT_TRUE(EffectLibrary::Parse("sprites = ['Spark']\nburst = 3\n", fx, error)) << "an old table";
    // Parsing replaces the emitters of the earlier table: one is left, not three.
    EXPECT_EQ(fx.emitters.size(), 1u);

    struct Bad {
        const char* text;
        const char* named;
    };
    // In turn: a loose key beside the emitter tables, a second emitter without sprites (emitters
    // are counted from 1 in the message), a misspelt key, an emitter that is no table, and a
    // negative delay.
    for (auto [text, named] : {
             Bad{"burst = 2\n[[emitter]]\nsprites = ['Spark']\n", "beside"},
             Bad{"[[emitter]]\nsprites = ['Spark']\n[[emitter]]\nburst = 2\n", "emitter 2"},
             Bad{"[[emitter]]\nsprites = ['Spark']\nbrust = 2\n", "brust"},
             Bad{"emitter = 3\n", "emitter"},
             Bad{"[[emitter]]\nsprites = ['Spark']\ndelay = -1\n", "delay"},
         }) {
        EXPECT_FALSE(EffectLibrary::Parse(text, fx, error)) << text;
        EXPECT_NE(error.find(named), std::string::npos) << text << " gave " << error;
    }
}

TEST(Particles, LayersKeepTheirOwnClocks) {
    Time::Reset();
    World world;
    auto& o = world.CreateScene("s").Create("fx");
    auto& fx = o.AddComponent<ParticleSystem>();
    fx.Settings.sprites = {"Spark"};
    fx.Settings.burst = 10;
    fx.Settings.lifeMin = fx.Settings.lifeMax = 0.2f;
    ParticleSettings smoke;
    smoke.sprites = {"Smoke"};
    smoke.burst = 5;
    smoke.delay = 0.3f;
    smoke.lifeMin = smoke.lifeMax = 1;
    fx.Layers = {smoke};
    world.FlushCreated();
    EXPECT_EQ(fx.ParticleCount(), 10u) << "the sparks burst at once, the smoke waits";
    // Eight frames are 0.267 s: past the sparks' life of 0.2 s, short of the smoke's delay of 0.3
    // s.
    for (int i = 0; i < 8; ++i)
        world.Frame(1.0 / 30);
    EXPECT_EQ(fx.ParticleCount(), 0u) << "sparks gone, smoke not yet out";
    EXPECT_TRUE(fx.IsAlive()) << "a delayed layer keeps the effect alive, so a pool does not take it back";
    // Eleven frames in all, 0.367 s, so the smoke has burst and has most of its second left.
    for (int i = 0; i < 3; ++i)
        world.Frame(1.0 / 30);
    EXPECT_EQ(fx.ParticleCount(), 5u);
    fx.Stop();
    fx.Clear();
    // Stop and Clear together end the effect; the smoke layer must not keep it alive any more.
    EXPECT_FALSE(fx.IsAlive());
    fx.Play();
    // Ten, not fifteen: the smoke waits out its delay again.
    EXPECT_EQ(fx.ParticleCount(), 10u) << "a replay restarts every layer's clock";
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
    // A life of 0.5 s is 15 frames; one more keeps the check off the exact edge. The 30 paused
    // frames before must not have used up any of it.
    for (int i = 0; i < 16; ++i)
        world.Frame(1.0 / 30);
    EXPECT_EQ(fx.ParticleCount(), 0u);
    EXPECT_FALSE(fx.IsAlive());
}

// Unseen particles live and die exactly as drawn ones do: a burst and a stream with lives drawn
// at random, one effect played twice from the same seed, counted frame by frame.
TEST(Particles, UnseenParticlesKeepTheSameLivesAndCounts) {
    auto play = [](bool unseen) {
        Time::Reset();
        // Both runs start from the same seed, so they can only differ by the unseen flag.
        Random::SeedAll(11);
        ParticleSystem::SetUnseen(unseen);
        World world;
        auto& fx = world.CreateScene("s").Create("fx").AddComponent<ParticleSystem>();
        fx.Settings.sprites = {"Spark", "Ember"};
        fx.Settings.burst = 12;
        fx.Settings.rate = 40;
        fx.Settings.duration = 0.6f;
        fx.Settings.lifeMin = 0.1f;
        fx.Settings.lifeMax = 0.9f;
        fx.Settings.radius = 5;
        world.FlushCreated();
        std::vector<std::size_t> counts;
        // The stream lasts 0.6 s and a life at most 0.9 s, so all is over after about 45 frames;
        // the limit of 50 keeps an effect that never ends from hanging the test.
        for (int i = 0; i < 50 && fx.IsAlive(); ++i) {
            counts.push_back(fx.ParticleCount());
            world.Frame(1.0 / 30);
        }
        // 1000 stands for "still alive" and makes the final check for 0 fail.
        counts.push_back(fx.IsAlive() ? 1000 : fx.ParticleCount());
        // The flag is static and would carry over into the next run and the other tests.
        ParticleSystem::SetUnseen(false);
        return counts;
    };
    const std::vector<std::size_t> seen = play(false);
    EXPECT_EQ(play(true), seen);
    EXPECT_GT(seen.size(), 20u) << "the effect should play for most of a second";
    EXPECT_EQ(seen.back(), 0u) << "and end";
}

}  // namespace
