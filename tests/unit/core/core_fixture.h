/*
 * Hands the game a set of in-memory services, so a test can drive real game code and then read
 * what reached them. SetUp installs only the log capture; the game itself does not run until a
 * test calls Start, which leaves time to prepare the store or the device first. The services are
 * passed by address and remain members of the fixture, so they can be inspected afterwards.
 * TearDown drops the global game state and gives the log back to its former sink.
 */
#pragma once
// A fresh game state for each test: memory preferences, recording analytics and a quiet device.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/analytics.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/memory_preferences.h"
#include "engine/particles.h"
#include "engine/sprite_animator.h"

namespace core_test {

struct RecordingAnalytics : engine::Analytics {
    struct Event {
        std::string name;
        engine::EventParameters parameters;
    };
    void StartSession() override { ++sessions; }
    void LogEvent(std::string_view name, const engine::EventParameters& parameters) override {
        events.push_back({std::string(name), parameters});
    }
    // Returns the first event of that name, or null if there is none. The pointer goes into the
    // events vector, so a later LogEvent may leave it dangling.
    const Event* Find(std::string_view name) const {
        for (const Event& event : events) {
            if (event.name == name) return &event;
        }
        return nullptr;
    }
    std::vector<Event> events;
    int sessions = 0;
};

struct QuietDevice : engine::Device {
    std::string SystemLanguage() const override { return language; }
    std::string Model() const override { return "Test Phone"; }
    std::string OperatingSystem() const override { return "Debian 12"; }
    int SystemMemoryMegabytes() const override { return 3072; }
    int GraphicsMemoryMegabytes() const override { return 512; }
    float ScreenDpi() const override { return 320; }
    int DisplayHeightPixels() const override { return 1920; }
    void Vibrate() override {}
    void SetScreenSleep(bool) override {}
    bool OpenUrl(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    std::string language = "English";
    std::vector<std::string> opened;
};

class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sink captures this fixture, so it must be replaced before the fixture is destroyed;
        // the sink returned here is kept for that.
        previousSink =
            engine::SetLogSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        // The game state is a global that outlives the fixture. Without this reset a level
        // installed by one test would still be there for the next.
        Mox::Common::Utils::gameState.reset();
        engine::SetLogSink(previousSink);
    }

    /// Starts the game on the store as it stands, on the quiet device or the one given.
    void Start() { Start(device); }
    void Start(engine::Device& on) {
        Mox::Common::Utils::Services services;
        services.preferences = &store;
        // Two separate recorders, so a test can tell which of the two channels an event was sent
        // to.
        services.engineAnalytics = &engineSink;
        services.sessionAnalytics = &sessionSink;
        services.device = &on;
        services.screenWidth = 1080;
        services.screenHeight = 1920;
        Mox::Common::Utils::Setup(services);
    }

    /// Loads the built game's animation clips and particle effects, for tests of scenery that
    /// plays them.
    void LoadClipsAndEffects() {
        const char* content = std::getenv("VELLMOOR_CONTENT");
        // A failed ASSERT leaves only this function, not the calling test, which runs on unless it
        // checks HasFatalFailure.
        ASSERT_NE(content, nullptr);
        ASSERT_TRUE(engine::ClipLibrary::Instance().Load(std::string(content) + "/clips.txt"));
        ASSERT_TRUE(engine::EffectLibrary::Instance().Load(std::string(content) + "/effects"));
    }

    bool Logged(std::string_view line) const {
        for (const auto& entry : log) {
            if (entry == line) return true;
        }
        return false;
    }
    int Count(std::string_view line) const {
        int n = 0;
        for (const auto& entry : log)
            n += entry == line;
        return n;
    }

    engine::MemoryPreferences store;
    RecordingAnalytics engineSink;
    RecordingAnalytics sessionSink;
    QuietDevice device;
    std::vector<std::string> log;
    engine::LogSink previousSink;
};

}  // namespace core_test
