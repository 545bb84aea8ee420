#pragma once
/// Sound and music. Short clips are loaded whole by name and played on sources; music and ambience
/// are streams, decoded a little ahead while they play, each with a low-pass filter. The platform
/// layer supplies the real mixer; without a sound device everything here is silent and the game
/// plays on.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A decoded sound, shared by every source that plays it.
class AudioClip {
  public:
    virtual ~AudioClip() = default;
    virtual const std::string& Name() const = 0;
    /// Seconds of sound at pitch 1.
    virtual float Length() const = 0;
};

using ClipHandle = std::shared_ptr<const AudioClip>;

/// What every playback channel offers. Play starts from the position set with SetTime since the
/// last start (0 otherwise) and resumes a paused channel where it stopped; Play while playing
/// starts again. Stop rewinds.
class AudioChannel {
  public:
    virtual ~AudioChannel() = default;

    virtual void SetVolume(float volume) = 0;  // 0 to 1
    virtual float Volume() const = 0;
    virtual void SetPitch(float pitch) = 0;  // 1 is normal
    virtual float Pitch() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual bool Loop() const = 0;
    /// Playback position in seconds; on a channel that is not playing it is where the next Play starts.
    virtual void SetTime(float seconds) = 0;
    virtual float Time() const = 0;

    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;
};

/// A channel for short clips: effects, interface sounds.
class AudioSource : public AudioChannel {
  public:
    /// nullptr leaves the source without a clip, so that it plays nothing.
    virtual void SetClip(ClipHandle clip) = 0;
    virtual const ClipHandle& Clip() const = 0;
};

/// A channel that streams one track from its file: music or ambience.
class AudioStream : public AudioChannel {
  public:
    /// Opens `<content>/audio/<name>.ogg`, stopped at its start. False (and no track) when it is
    /// missing or unreadable; the missing name is logged once.
    virtual bool Open(std::string_view name) = 0;
    /// Stops and lets go of the track and its file.
    virtual void Close() = 0;
    virtual bool HasTrack() const = 0;
    virtual const std::string& TrackName() const = 0;

    /// The low-pass filter on this stream: off by default, cutoff 22000 Hz.
    virtual void SetLowPassEnabled(bool enabled) = 0;
    virtual bool LowPassEnabled() const = 0;
    virtual void SetLowPassCutoff(float hertz) = 0;
    virtual float LowPassCutoff() const = 0;
};

class Audio {
  public:
    virtual ~Audio() = default;

    /// The clip `<content>/audio/<name>.ogg`, decoded once and kept until unloaded; nullptr (logged
    /// once) when it is missing or unreadable.
    virtual ClipHandle LoadClip(std::string_view name) = 0;
    /// Forgets the kept clip. Sources still holding it keep it until they get another.
    virtual void UnloadClip(std::string_view name) = 0;

    virtual std::unique_ptr<AudioSource> CreateSource() = 0;
    virtual std::unique_ptr<AudioStream> CreateStream() = 0;

    /// Once a frame: keeps the streams fed. Sources and streams may outlive the Audio that made
    /// them; streams are then no longer fed and run dry.
    virtual void Update() = 0;
    /// Whether sound really comes out of a device.
    virtual bool HasDevice() const = 0;
    /// Silences everything while the game is in the background, without touching any channel's
    /// own state; the game pauses and resumes its music itself.
    virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace engine
