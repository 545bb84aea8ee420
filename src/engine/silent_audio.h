#pragma once
/// Audio that makes no sound: what the game plays on when there is no sound device, and what tests
/// of the game use. Every channel keeps its settings and its playing state as a real one would, so
/// the game's decisions (fade or load, resume or start) come out the same.

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio.h"

namespace engine {

class SilentAudio : public Audio {
  public:
    /// `exists` tells which clip and track names can be loaded; by default every name.
    explicit SilentAudio(std::function<bool(std::string_view)> exists = {});

    ClipHandle LoadClip(std::string_view name) override;
    void UnloadClip(std::string_view name) override;
    std::unique_ptr<AudioSource> CreateSource() override;
    std::unique_ptr<AudioStream> CreateStream() override;
    void Update() override {}
    bool HasDevice() const override { return false; }
    void SetSuspended(bool) override {}

  private:
    std::function<bool(std::string_view)> exists;
};

/// A clip that only has a name; silent sources play it.
class NamedClip : public AudioClip {
  public:
    explicit NamedClip(std::string name, float length = 1) : name(std::move(name)), length(length) {}
    const std::string& Name() const override { return name; }
    float Length() const override { return length; }

  private:
    std::string name;
    float length;
};

}  // namespace engine
