/*
 * Opens an OpenAL device, real or loopback, and builds clips, sources and streams that are all
 * handed the same shared AlDevice. Both ways of opening go through MakeContext, which makes the
 * new context current, as the al* calls here act on whichever context is current. A clip starts as
 * a name, a path and a length; its OpenAL buffer is filled by the first call to AlClip::Buffer.
 * Streams are topped up from Update, while a loopback device advances when Render is called.
 */
#include "platform/openal_audio.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/silent_audio.h"
#include "platform/al_source.h"
#include "platform/al_stream.h"
#include "platform/ogg_reader.h"

namespace platform {
namespace {

/// The loopback functions are an extension: looked up at run time, not linked.
struct LoopbackFunctions {
    LPALCLOOPBACKOPENDEVICESOFT open = nullptr;
    LPALCISRENDERFORMATSUPPORTEDSOFT supported = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
};

// The lookup runs once, on the first call. Without the extension all three pointers stay null, so
// callers test them before use.
const LoopbackFunctions& Loopback() {
    static const LoopbackFunctions functions = [] {
        LoopbackFunctions f;
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return f;
        f.open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        f.supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
            alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
        f.render =
            reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        return f;
    }();
    return functions;
}

// Takes over `raw`: once it is stored in the AlDevice, a failed return lets the destructor destroy
// the context and close the device, so callers must not close it again. A null `raw` is passed
// through as a null result.
std::shared_ptr<AlDevice> MakeContext(ALCdevice* raw, const ALCint* attributes, bool loopback) {
    if (!raw) return nullptr;
    auto device = std::make_shared<AlDevice>();
    device->device = raw;
    device->loopback = loopback;
    device->context = alcCreateContext(raw, attributes);
    if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
    // The rate is read back from the device, as a real one is opened without asking for any
    // particular rate.
    ALCint rate = 0;
    alcGetIntegerv(raw, ALC_FREQUENCY, 1, &rate);
    device->sampleRate = rate;
    return device;
}

}  // namespace

AlDevice::~AlDevice() {
    if (context) {
        // OpenAL wants a context to be no longer current before it is destroyed, and destroyed
        // before its device is closed. The comparison leaves another device's current context in
        // place.
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
}

std::vector<ALshort> ToPcm16(const std::vector<float>& samples) {
    std::vector<ALshort> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        // Clamping comes first because a louder sample would not fit 16 bits: 1.5 becomes 32767,
        // 0.5 becomes 16384 and -1 becomes -32767.
        return static_cast<ALshort>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

ALenum FormatFor(int channels) {
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

// The source sits on the listener and has no distance falloff, so its level depends on gain alone.
// The caller owns the returned name and has to delete it.
ALuint NewFlatSource() {
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    return source;
}

// Returns the gain really applied, so a caller can keep the clamped value: 1.4 comes back as 1.
float SetSourceGain(ALuint source, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    alSourcef(source, AL_GAIN, volume);
    return volume;
}

float SetSourcePitch(ALuint source, float pitch) {
    // OpenAL accepts only a pitch above zero, so zero and negative values become 0.01.
    pitch = std::max(pitch, 0.01f);
    alSourcef(source, AL_PITCH, pitch);
    return pitch;
}

ALint SourceState(ALuint source) {
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::OpenDevice(std::filesystem::path contentDir,
                                                     const char* deviceName) {
    auto device = MakeContext(alcOpenDevice(deviceName), nullptr, false);
    if (!device) return nullptr;
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(std::move(device), std::move(contentDir)));
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::OpenLoopback(std::filesystem::path contentDir, int sampleRate) {
    const LoopbackFunctions& loop = Loopback();
    if (!loop.open || !loop.render) return nullptr;
    ALCdevice* raw = loop.open(nullptr);
    if (!raw) return nullptr;
    if (!loop.supported(raw, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        // MakeContext has not taken the device over yet, so it is closed by hand here; after the
        // call below, a failure has already closed it.
        alcCloseDevice(raw);
        return nullptr;
    }
    // Without the output limiter the rendered mix is the plain sum of what plays, so a test sees
    // a mix that would clip instead of one quietly squeezed below full scale.
    // clang-format off
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT,
        ALC_FREQUENCY,            sampleRate,
        ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,
        0};
    // clang-format on
    auto device = MakeContext(raw, attributes, true);
    if (!device) return nullptr;
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(std::move(device), std::move(contentDir)));
}

OpenAlAudio::OpenAlAudio(std::shared_ptr<AlDevice> device, std::filesystem::path contentDir)
    : device(std::move(device)), audioDir(contentDir / "audio") {}

OpenAlAudio::~OpenAlAudio() = default;

ALuint AlClip::Buffer() const {
    if (decoded) return buffer;
    // Set before the attempt, so an unreadable file is tried once and not opened again at each
    // play.
    decoded = true;
    auto reader = OggReader::Open(file);
    std::vector<float> samples;
    if (!reader || reader->Read(reader->TotalFrames(), samples) == 0) {
        engine::LogOnce("Unreadable audio: " + name);
        return 0;
    }
    const std::vector<ALshort> pcm = ToPcm16(samples);
    alGenBuffers(1, &buffer);
    // The size is in bytes over both channels: one second of stereo at 44100 Hz is 88200 samples,
    // or 176400 bytes.
    alBufferData(buffer, FormatFor(reader->Channels()), pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), reader->SampleRate());
    return buffer;
}

engine::ClipHandle OpenAlAudio::LoadClip(std::string_view name) {
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    // Only the header is read here, for the clip's length; the sound is decoded when first played.
    std::filesystem::path file = audioDir / (std::string(name) + ".ogg");
    auto reader = OggReader::Open(file);
    if (!reader || reader->TotalFrames() <= 0 || reader->SampleRate() <= 0) {
        engine::LogOnce("Missing audio: " + std::string(name));
        return nullptr;
    }
    // Length in seconds: 66150 frames at 44100 Hz give 1.5.
    const float length = static_cast<float>(reader->TotalFrames()) / static_cast<float>(reader->SampleRate());
    auto clip = std::make_shared<AlClip>(device, std::string(name), std::move(file), length);
    clips.emplace(std::string(name), clip);
    return clip;
}

// Drops the cache's own reference; a clip still held elsewhere lives on, and the next LoadClip of
// that name builds a new one.
void OpenAlAudio::UnloadClip(std::string_view name) {
    if (auto it = clips.find(name); it != clips.end()) clips.erase(it);
}

std::unique_ptr<engine::AudioSource> OpenAlAudio::CreateSource() {
    return std::make_unique<AlSource>(device);
}

std::unique_ptr<engine::AudioStream> OpenAlAudio::CreateStream() {
    return std::make_unique<AlStream>(device, audioDir);
}

void OpenAlAudio::Update() {
    // The list holds plain pointers, so a stream has to leave it before it is destroyed.
    for (AlStream* stream : device->streams)
        stream->Feed();
}

void OpenAlAudio::SetSuspended(bool suspended) {
    // The listener's gain sits above every source, so no channel's own volume is disturbed.
    alListenerf(AL_GAIN, suspended ? 0.0f : 1.0f);
}

std::vector<float> OpenAlAudio::Render(int frames) {
    // Two floats a frame: 480 frames give 960 values. On a real device they stay zero, and a
    // negative count gives an empty mix.
    std::vector<float> mix(static_cast<std::size_t>(std::max(frames, 0)) * 2);
    if (device->loopback && frames > 0) Loopback().render(device->device, mix.data(), frames);
    return mix;
}

int OpenAlAudio::SampleRate() const {
    return device->sampleRate;
}

std::unique_ptr<engine::Audio> CreateAudio(const std::filesystem::path& contentDir, const char* deviceName) {
    if (auto audio = OpenAlAudio::OpenDevice(contentDir, deviceName)) return audio;
    engine::Log("No sound device: the game plays in silence");
    const std::filesystem::path audioDir = contentDir / "audio";
    // The lambda keeps its own copy of the path because it outlives this call. With the error
    // code, a failed file check counts as a missing clip instead of throwing.
    return std::make_unique<engine::SilentAudio>([audioDir](std::string_view name) {
        std::error_code ignored;
        return std::filesystem::is_regular_file(audioDir / (std::string(name) + ".ogg"), ignored);
    });
}

}  // namespace platform
