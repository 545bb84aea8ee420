#include "engine/silent_audio.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {
namespace {

/// The settings and state every silent channel keeps. Whether there is anything to play is the
/// owner's business.
class SilentChannel {
  public:
    void SetVolume(float v) { volume = std::clamp(v, 0.0f, 1.0f); }
    void SetPitch(float p) { pitch = p; }
    void SetTime(float seconds) { time = std::max(seconds, 0.0f); }
    void Play(bool playable) {
        if (!playable) return;
        if (!paused) time = pendingStart;  // a paused channel resumes where it was
        pendingStart = 0;
        playing = true;
        paused = false;
    }
    void Stop() {
        playing = paused = false;
        time = pendingStart = 0;
    }
    void Pause() {
        if (!playing) return;
        playing = false;
        paused = true;
    }
    void Seek(float seconds) {
        SetTime(seconds);
        if (!playing && !paused) pendingStart = time;
    }

    float volume = 1, pitch = 1, time = 0, pendingStart = 0;
    bool loop = false, playing = false, paused = false;
};

class SilentSource : public AudioSource {
  public:
    void SetVolume(float v) override { state.SetVolume(v); }
    float Volume() const override { return state.volume; }
    void SetPitch(float p) override { state.SetPitch(p); }
    float Pitch() const override { return state.pitch; }
    void SetLoop(bool l) override { state.loop = l; }
    bool Loop() const override { return state.loop; }
    void SetTime(float s) override { state.Seek(s); }
    float Time() const override { return state.time; }
    void Play() override { state.Play(clip != nullptr); }
    void Stop() override { state.Stop(); }
    void Pause() override { state.Pause(); }
    bool IsPlaying() const override { return state.playing; }
    bool IsPaused() const override { return state.paused; }

    void SetClip(ClipHandle c) override {
        state.Stop();
        clip = std::move(c);
    }
    const ClipHandle& Clip() const override { return clip; }

  private:
    SilentChannel state;
    ClipHandle clip;
};

class SilentStream : public AudioStream {
  public:
    explicit SilentStream(const std::function<bool(std::string_view)>& exists) : exists(exists) {}

    void SetVolume(float v) override { state.SetVolume(v); }
    float Volume() const override { return state.volume; }
    void SetPitch(float p) override { state.SetPitch(p); }
    float Pitch() const override { return state.pitch; }
    void SetLoop(bool l) override { state.loop = l; }
    bool Loop() const override { return state.loop; }
    void SetTime(float s) override { state.Seek(s); }
    float Time() const override { return state.time; }
    void Play() override { state.Play(!track.empty()); }
    void Stop() override { state.Stop(); }
    void Pause() override { state.Pause(); }
    bool IsPlaying() const override { return state.playing; }
    bool IsPaused() const override { return state.paused; }

    bool Open(std::string_view name) override {
        Close();
        if (!exists(name)) {
            LogOnce("Missing audio: " + std::string(name));
            return false;
        }
        track = name;
        return true;
    }
    void Close() override {
        state.Stop();
        track.clear();
    }
    bool HasTrack() const override { return !track.empty(); }
    const std::string& TrackName() const override { return track; }

    void SetLowPassEnabled(bool e) override { lowPass = e; }
    bool LowPassEnabled() const override { return lowPass; }
    void SetLowPassCutoff(float hz) override { cutoff = hz; }
    float LowPassCutoff() const override { return cutoff; }

  private:
    std::function<bool(std::string_view)> exists;
    SilentChannel state;
    std::string track;
    bool lowPass = false;
    float cutoff = 22000;
};

}  // namespace

SilentAudio::SilentAudio(std::function<bool(std::string_view)> exists) : exists(std::move(exists)) {
    if (!this->exists) this->exists = [](std::string_view) { return true; };
}

ClipHandle SilentAudio::LoadClip(std::string_view name) {
    if (!exists(name)) {
        LogOnce("Missing audio: " + std::string(name));
        return nullptr;
    }
    return std::make_shared<NamedClip>(std::string(name));
}

void SilentAudio::UnloadClip(std::string_view) {}

std::unique_ptr<AudioSource> SilentAudio::CreateSource() {
    return std::make_unique<SilentSource>();
}

std::unique_ptr<AudioStream> SilentAudio::CreateStream() {
    return std::make_unique<SilentStream>(exists);
}

}  // namespace engine
