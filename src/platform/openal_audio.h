#pragma once
/// The game's sound through OpenAL Soft. CreateAudio opens the default device and falls back to
/// silence when there is none; tests open a loopback device instead and render the mix into
/// memory to hear what came out.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace platform {

struct AlDevice;

class OpenAlAudio : public engine::Audio {
  public:
    /// The named device (nullptr: the default one), or nullptr when it does not open.
    static std::unique_ptr<OpenAlAudio> OpenDevice(std::filesystem::path contentDir,
                                                   const char* deviceName = nullptr);
    /// A device that mixes only when asked, into memory: stereo float samples at `sampleRate`.
    static std::unique_ptr<OpenAlAudio> OpenLoopback(std::filesystem::path contentDir, int sampleRate);
    ~OpenAlAudio() override;

    engine::ClipHandle LoadClip(std::string_view name) override;
    void UnloadClip(std::string_view name) override;
    std::unique_ptr<engine::AudioSource> CreateSource() override;
    std::unique_ptr<engine::AudioStream> CreateStream() override;
    void Update() override;
    bool HasDevice() const override { return true; }
    void SetSuspended(bool suspended) override;

    /// Loopback only: mixes the next `frames` frames (left and right interleaved).
    std::vector<float> Render(int frames);
    int SampleRate() const;

  private:
    OpenAlAudio(std::shared_ptr<AlDevice> device, std::filesystem::path contentDir);

    std::shared_ptr<AlDevice> device;
    std::filesystem::path audioDir;
    std::map<std::string, engine::ClipHandle, std::less<>> clips;
};

/// The real device when there is one, else silence that still knows which files exist.
std::unique_ptr<engine::Audio> CreateAudio(const std::filesystem::path& contentDir,
                                           const char* deviceName = nullptr);

}  // namespace platform
