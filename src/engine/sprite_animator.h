#pragma once
/// Sprite animation: clips are named runs of sprite frames with a frame rate and a wrap mode, read
/// from the build's clip table. An animator plays one clip on its object's sprite renderer in
/// scaled time and says when a clip that plays once has finished.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {

class SpriteRenderer;

struct Clip {
    std::string name;
    float framesPerSecond = 15;
    bool loop = true;
    std::vector<std::string> frames;
};

class ClipLibrary {
  public:
    static ClipLibrary& Instance();
    /// Reads the clip table ("name fps loop|once frame ..."). False, with a log line, on a bad line.
    bool Load(const std::string& path);
    /// A missing clip is logged once and gives null.
    const Clip* Find(std::string_view name);
    std::vector<std::string> Names() const;

  private:
    std::unordered_map<std::string, Clip> clips;
};

class SpriteAnimator : public Component {
  public:
    /// Starts the clip from its first frame.
    void Play(std::string_view clip);
    void Stop();
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool IsPlaying() const { return clip && !finished; }
    bool IsPaused() const { return paused; }
    const std::string& ClipName() const;
    /// Multiplies the clip's frame rate.
    float Speed = 1;
    /// Overrides the clip's frame rate when above 0.
    float FramesPerSecond = 0;

    /// Raised when a clip that plays once shows its last frame out.
    Event<SpriteAnimator&> Finished;

    void Awake() override;
    void Update() override;

  private:
    void Show(int frame);

    SpriteRenderer* target = nullptr;
    const Clip* clip = nullptr;
    float time = 0;
    int shown = -1;
    bool finished = false;
    bool paused = false;
};

}  // namespace engine
