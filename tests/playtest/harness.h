#pragma once
// The game running without a window on a virtual clock of 30 frames a second. It is driven only
// through the input queue, as a player would: taps, drags and the back key.

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace platform {
class SdlDisplay;
}  // namespace platform

namespace app {
struct GameStart;
}

namespace playtest {

struct Options {
    unsigned long long seed = 1;
    int width = 600, height = 960;
    std::string language = "EN-US";
    std::string data;  // empty: a fresh folder of its own
};

class Harness {
  public:
    Harness();
    ~Harness();

    bool Start(const Options& options, std::string& error);
    /// Runs whole frames of 1/30 s.
    void Step(int frames = 1);
    void Wait(double seconds);
    /// One frame that took the given real time, as when the machine stalls.
    void LongFrame(double seconds);

    /// Where a tap on the named object would land, or false with the reason it cannot be tapped.
    bool Locate(const std::string& name, glm::vec2& at, std::string& why);
    bool Tap(const std::string& name, std::string& why);
    void TapAt(glm::vec2 at);
    void Drag(glm::vec2 from, glm::vec2 to);
    void Back();
    /// Opens the battle scene on a level at once, as the menu will once it exists.
    void StartLevel(int number);
    /// The progress of a player far into the campaign: every kind of tower, support and trap.
    void UnlockEverything();

    /// Draws the current frame and writes it as PNG.
    bool Shot(const std::string& path, std::string& error);
    /// One line of JSON describing what the player sees.
    std::string State();

    engine::World& World();
    const Options& GetOptions() const { return options; }

    /// When set, runs before each frame and gives that frame's length in seconds: another hand on
    /// the controls while someone else plays (the monkey's, while the bot has the level).
    std::function<double()> BeforeFrame;
    /// When set, runs after each frame: a recorder of what the frames did.
    std::function<void()> AfterFrame;
    /// When set, StartLevel leaves opening the level to it: the monkey opens levels by taps.
    std::function<void(int)> OpenLevel;

  private:
    void WatchBosses();

    Options options;
    int bossFramesLeft = 0;
    int bossShots = 0;
    float bossY = 0;
    std::string dataFolder;
    bool ownData = false;
    std::unique_ptr<app::GameStart> game;
    std::unique_ptr<platform::SdlDisplay> display;
    std::unique_ptr<engine::World> world;
};

/// Maps a language code as players know it ("EN-US", "TU-TU") to the game's catalogue name.
std::string CatalogueFor(const std::string& code);

}  // namespace playtest
