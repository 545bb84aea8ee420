#pragma once
/// The OpenAL device and context that every clip, source and stream of the game shares. Each of
/// them holds the device, so it closes only after the last of them is gone.

#include <AL/al.h>
#include <AL/alc.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace platform {

class AlStream;

struct AlDevice {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    int sampleRate = 0;
    /// Streams register themselves here, so that the frame's update can feed them.
    std::vector<AlStream*> streams;

    AlDevice() = default;
    AlDevice(const AlDevice&) = delete;
    AlDevice& operator=(const AlDevice&) = delete;
    ~AlDevice();
};

/// A clip decoded whole into one OpenAL buffer, the first time a source plays it: the game sets
/// up every sound it has at start, and most of them are not heard in a session's first minutes.
class AlClip : public engine::AudioClip {
  public:
    AlClip(std::shared_ptr<AlDevice> device, std::string name, std::filesystem::path file, float length)
        : device(std::move(device)), name(std::move(name)), file(std::move(file)), length(length) {}
    ~AlClip() override {
        if (buffer) alDeleteBuffers(1, &buffer);
    }
    AlClip(const AlClip&) = delete;
    AlClip& operator=(const AlClip&) = delete;

    const std::string& Name() const override { return name; }
    float Length() const override { return length; }
    /// The buffer, decoded when first asked for; 0 when the file cannot be read.
    ALuint Buffer() const;

  private:
    std::shared_ptr<AlDevice> device;
    std::string name;
    std::filesystem::path file;
    float length;
    mutable ALuint buffer = 0;
    mutable bool decoded = false;
};

/// Interleaved float samples to the 16-bit form every OpenAL accepts.
std::vector<ALshort> ToPcm16(const std::vector<float>& samples);
ALenum FormatFor(int channels);
/// A new source for the flat game: every sound plays at the listener, unpanned and unattenuated.
ALuint NewFlatSource();
/// Sets a source's gain held to 0 to 1, and its pitch kept above the least that OpenAL takes;
/// each gives back the value set.
float SetSourceGain(ALuint source, float volume);
float SetSourcePitch(ALuint source, float pitch);
/// Whether a source is playing, paused, stopped or not yet started.
ALint SourceState(ALuint source);

}  // namespace platform
