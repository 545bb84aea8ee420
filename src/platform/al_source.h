/*
 * Declares a sound source for one clip at a time that remembers the volume and pitch really
 * applied, and reads position and state from OpenAL while it sounds.
 */
#pragma once
/// One OpenAL source playing whole clips: an effect or interface sound.

#include "platform/al_device.h"

namespace platform {

class AlSource : public engine::AudioSource {
  public:
    explicit AlSource(std::shared_ptr<AlDevice> device);
    ~AlSource() override;
    AlSource(const AlSource&) = delete;
    AlSource& operator=(const AlSource&) = delete;

    void SetVolume(float volume) override;
    float Volume() const override { return volume; }
    void SetPitch(float pitch) override;
    float Pitch() const override { return pitch; }
    void SetLoop(bool loop) override;
    bool Loop() const override { return loop; }
    void SetTime(float seconds) override;
    float Time() const override;

    void Play() override;
    void Stop() override;
    void Pause() override;
    bool IsPlaying() const override;
    bool IsPaused() const override;

    void SetClip(engine::ClipHandle clip) override;
    const engine::ClipHandle& Clip() const override { return clip; }

  private:
    // Held so that the context outlives the source, which the destructor deletes.
    std::shared_ptr<AlDevice> device;
    ALuint source = 0;
    engine::ClipHandle clip;
    // pendingStart is in seconds; a fresh Play uses it once and sets it back to 0, and Stop and
    // SetClip drop it.
    float volume = 1, pitch = 1, pendingStart = 0;
    bool loop = false;
    bool attached = false;  // the clip's buffer is on the source
};

}  // namespace platform
