/*
 * Imitates audio channels by keeping their settings and playing state without any sound. Sources
 * and streams share SilentChannel, which asks Playable whether a clip or track is present before
 * it starts. No clock moves the time, so a started channel goes on playing at the same position
 * until it is paused, stopped or given another clip or track.
 */
#include "engine/silent_audio.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {
namespace {

/// The settings and state every silent channel keeps, behind either kind of channel. Whether
/// there is anything to play is the owner's business.
template <class Channel>
class SilentChannel : public Channel {
  public:
    void SetVolume(float v) override { volume = std::clamp(v, 0.0f, 1.0f); }
    float Volume() const override { return volume; }
    void SetPitch(float p) override { pitch = p; }
    float Pitch() const override { return pitch; }
    void SetLoop(bool l) override { loop = l; }
    bool Loop() const override { return loop; }
    void SetTime(float seconds) override {
        time = std::max(seconds, 0.0f);
        // On a stopped channel the position is kept for the next Play: SetTime(5) then Play starts
        // at 5. While paused it moves the point to resume from instead.
        if (!playing && !paused) pendingStart = time;
    }
    float Time() const override { return time; }
    void Play() override {
        if (!Playable()) return;
        // Playing a channel that already plays starts it over at 0, as pendingStart was used up by
        // the first Play.
        if (!paused) time = pendingStart;  // a paused channel resumes where it was
        pendingStart = 0;
        playing = true;
        paused = false;
    }
    // Also forgets a start position that was set but not yet played.
    void Stop() override {
        playing = paused = false;
        time = pendingStart = 0;
    }
    void Pause() override {
        if (!playing) return;
        playing = false;
        paused = true;
    }
    bool IsPlaying() const override { return playing; }
    bool IsPaused() const override { return paused; }

  protected:
    virtual bool Playable() const = 0;

  private:
    float volume = 1, pitch = 1, time = 0, pendingStart = 0;
    bool loop = false, playing = false, paused = false;
};

class SilentSource : public SilentChannel<AudioSource> {
  public:
    void SetClip(ClipHandle c) override {
        // Stopping resets the start position, so SetTime has to come after SetClip to have an
        // effect.
        Stop();
        clip = std::move(c);
    }
    const ClipHandle& Clip() const override { return clip; }

  private:
    bool Playable() const override { return clip != nullptr; }
    ClipHandle clip;
};

class SilentStream : public SilentChannel<AudioStream> {
  public:
    explicit SilentStream(const std::function<bool(std::string_view)>& exists) : exists(exists) {}

    bool Open(std::string_view name) override {
        // The old track goes first, so a failed Open leaves the stream stopped and without a
        // track.
        Close();
        if (!exists(name)) {
            LogOnce("Missing audio: " + std::string(name));
            return false;
        }
        track = name;
        return true;
    }
    void Close() override {
        Stop();
        track.clear();
    }
    bool HasTrack() const override { return !track.empty(); }
    const std::string& TrackName() const override { return track; }

    void SetLowPassEnabled(bool e) override { lowPass = e; }
    bool LowPassEnabled() const override { return lowPass; }
    void SetLowPassCutoff(float hz) override { cutoff = hz; }
    float LowPassCutoff() const override { return cutoff; }

  private:
    bool Playable() const override { return !track.empty(); }
    // A copy, so the stream does not depend on the SilentAudio that made it.
    std::function<bool(std::string_view)> exists;
    std::string track;
    bool lowPass = false;
    float cutoff = 22000;
};

}  // namespace

SilentAudio::SilentAudio(std::function<bool(std::string_view)> exists) : exists(std::move(exists)) {
    // Calling an empty std::function throws, so a missing test is replaced by one that accepts any
    // name. The parameter was moved from, hence this->.
    if (!this->exists) this->exists = [](std::string_view) { return true; };
}

// Makes a new clip on each call, so two loads of one name give two separate clips.
ClipHandle SilentAudio::LoadClip(std::string_view name) {
    if (!exists(name)) {
        LogOnce("Missing audio: " + std::string(name));
        return nullptr;
    }
    return std::make_shared<NamedClip>(std::string(name));
}

// Nothing to drop, since LoadClip keeps no record of its clips.
void SilentAudio::UnloadClip(std::string_view) {}

std::unique_ptr<AudioSource> SilentAudio::CreateSource() {
    return std::make_unique<SilentSource>();
}

std::unique_ptr<AudioStream> SilentAudio::CreateStream() {
    return std::make_unique<SilentStream>(exists);
}

}  // namespace engine
