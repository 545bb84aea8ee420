#pragma once
/// One track streamed from its file: a few short buffers are decoded ahead, passed through the
/// low-pass filter and queued on an OpenAL source; the frame's update refills the ones played.
/// Nothing runs on another thread, so a frame that stalls longer than the queue lasts is heard
/// as a gap.

#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/al_device.h"
#include "platform/low_pass_filter.h"
#include "platform/ogg_reader.h"

namespace platform {

class AlStream : public engine::AudioStream {
  public:
    /// Buffers queued ahead, and frames in each: about 0.74 s of sound at 44.1 kHz, enough to
    /// ride out the long frame of a scene change. Volume and the filter's switch act at once
    /// regardless; only a new cutoff takes up to this long to be heard in full.
    static constexpr int BufferCount = 8;
    static constexpr int FramesPerBuffer = 4096;

    AlStream(std::shared_ptr<AlDevice> device, std::filesystem::path audioDir);
    ~AlStream() override;
    AlStream(const AlStream&) = delete;
    AlStream& operator=(const AlStream&) = delete;

    void SetVolume(float volume) override;
    float Volume() const override { return volume; }
    void SetPitch(float pitch) override;
    float Pitch() const override { return pitch; }
    void SetLoop(bool l) override { loop = l; }
    bool Loop() const override { return loop; }
    void SetTime(float seconds) override;
    float Time() const override;

    void Play() override;
    void Stop() override;
    void Pause() override;
    bool IsPlaying() const override { return playing; }
    bool IsPaused() const override { return paused; }

    bool Open(std::string_view name) override;
    void Close() override;
    bool HasTrack() const override { return reader != nullptr; }
    const std::string& TrackName() const override { return track; }

    void SetLowPassEnabled(bool enabled) override;
    bool LowPassEnabled() const override { return lowPassEnabled; }
    void SetLowPassCutoff(float hertz) override;
    float LowPassCutoff() const override { return cutoff; }

    /// Called by the audio's frame update.
    void Feed();

  private:
    /// Where a queued buffer begins in the track, to tell the playback position.
    struct Span {
        ALuint buffer;
        long long startFrame;
    };

    void ClearQueue();
    void StartAt(long long frame, bool thenPlay);
    void FillFreeBuffers();
    bool DecodeInto(ALuint buffer);
    long long HeardFrame() const;

    std::shared_ptr<AlDevice> device;
    std::filesystem::path audioDir;
    ALuint source = 0;
    ALuint buffers[BufferCount] = {};
    std::deque<ALuint> freeBuffers;
    std::deque<Span> queued;

    std::unique_ptr<OggReader> reader;
    std::string track;
    long long decodeFrame = 0;  // the next frame the decoder gives
    bool decodedToEnd = false;

    LowPassFilter filter;
    bool lowPassEnabled = false;
    float cutoff = 22000;

    float volume = 1, pitch = 1;
    bool loop = false, playing = false, paused = false;
    long long pendingStartFrame = 0;
};

}  // namespace platform
