/*
 * Streams one Ogg track through a small set of OpenAL buffers. FillFreeBuffers decodes into the
 * free ones and queues them; Feed takes back those played and fills them again. The deque of
 * queued spans mirrors the source's own queue, oldest first, and gives the playback position. A
 * fresh Play, a SetTime while active and a switch of the filter all go through StartAt, which
 * throws the queue away and decodes anew.
 */
#include "platform/al_stream.h"

#include <algorithm>
#include <vector>

#include "engine/log.h"

namespace platform {

AlStream::AlStream(std::shared_ptr<AlDevice> device, std::filesystem::path audioDir)
    : device(std::move(device)), audioDir(std::move(audioDir)), source(NewFlatSource()) {
    alGenBuffers(BufferCount, buffers);
    freeBuffers.assign(std::begin(buffers), std::end(buffers));
    // The parameter of the same name has been moved from, so this-> is needed to reach the live
    // pointer.
    this->device->streams.push_back(this);
}

AlStream::~AlStream() {
    // Out of the list first, so that no update reaches a stream being torn down. The source then
    // lets go of its buffers, as OpenAL will not delete a buffer in use.
    std::erase(device->streams, this);
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
    alDeleteBuffers(BufferCount, buffers);
}

void AlStream::SetVolume(float v) {
    volume = SetSourceGain(source, v);
}

void AlStream::SetPitch(float p) {
    pitch = SetSourcePitch(source, p);
}

bool AlStream::Open(std::string_view name) {
    // The old track is closed even when the new one turns out to be missing.
    Close();
    reader = OggReader::Open(audioDir / (std::string(name) + ".ogg"));
    if (!reader) {
        engine::LogOnce("Missing audio: " + std::string(name));
        return false;
    }
    track = name;
    filter.SetSampleRate(reader->SampleRate());
    filter.SetCutoff(cutoff);
    filter.Reset();
    return true;
}

void AlStream::Close() {
    Stop();
    reader.reset();
    track.clear();
}

void AlStream::SetLowPassEnabled(bool enabled) {
    if (enabled == lowPassEnabled) return;
    lowPassEnabled = enabled;
    // The queued sound was decoded the old way. Switching is a deliberate moment (the level
    // pauses), so it is heard at once: decode again from where the player is. A new cutoff is
    // not worth that; it follows within the queue's length.
    if (reader && (playing || paused)) StartAt(HeardFrame(), playing);
}

void AlStream::SetLowPassCutoff(float hertz) {
    cutoff = hertz;
    filter.SetCutoff(cutoff);
}

void AlStream::Play() {
    if (!reader) return;
    if (paused) {
        paused = false;
        playing = true;
        alSourcePlay(source);
        return;
    }
    const long long start = pendingStartFrame;
    pendingStartFrame = 0;
    StartAt(start, true);
}

void AlStream::Stop() {
    ClearQueue();
    playing = paused = false;
    pendingStartFrame = 0;
}

void AlStream::Pause() {
    if (!playing) return;
    playing = false;
    paused = true;
    alSourcePause(source);
}

void AlStream::SetTime(float seconds) {
    if (!reader) return;
    const long long frame = std::clamp<long long>(
        static_cast<long long>(std::max(seconds, 0.0f) * reader->SampleRate()), 0, reader->TotalFrames() - 1);
    if (playing || paused)
        StartAt(frame, playing);
    else
        pendingStartFrame = frame;
}

float AlStream::Time() const {
    if (!reader) return 0;
    return static_cast<float>(HeardFrame()) / static_cast<float>(reader->SampleRate());
}

long long AlStream::HeardFrame() const {
    if ((!playing && !paused) || queued.empty()) return pendingStartFrame;
    ALint offset = 0;  // frames into the oldest queued buffer
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    // A looping buffer can run over the end: in a track of 10000 frames, a buffer starting at 8192
    // with an offset of 3000 is heard at 11192 % 10000 = 1192.
    return (queued.front().startFrame + offset) % reader->TotalFrames();
}

void AlStream::Feed() {
    if (!playing || !reader) return;
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed && !queued.empty(); ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        // OpenAL gives back the oldest buffer, so the front span goes with it; out of step,
        // HeardFrame would count from the wrong frame.
        queued.pop_front();
        freeBuffers.push_back(buffer);
    }
    FillFreeBuffers();
    if (queued.empty()) {  // a track that does not loop has played out
        playing = false;
        ClearQueue();
        return;
    }
    // Starved by a long frame: the source stopped with buffers still queued.
    if (SourceState(source) != AL_PLAYING) alSourcePlay(source);
}

void AlStream::ClearQueue() {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);  // a stopped source lets go of its whole queue at once
    queued.clear();
    freeBuffers.assign(std::begin(buffers), std::end(buffers));
}

// Leaves the stream playing or, without thenPlay, paused on a filled queue that Play then starts.
// When nothing can be decoded, both flags end false.
void AlStream::StartAt(long long frame, bool thenPlay) {
    ClearQueue();
    reader->Seek(frame);
    decodeFrame = frame;
    decodedToEnd = false;
    filter.Reset();
    FillFreeBuffers();
    playing = thenPlay && !queued.empty();
    paused = !thenPlay && !queued.empty();
    if (playing) alSourcePlay(source);
}

void AlStream::FillFreeBuffers() {
    while (!freeBuffers.empty() && !decodedToEnd) {
        const ALuint buffer = freeBuffers.front();
        // Noted before decoding, which moves decodeFrame on.
        const long long start = decodeFrame;
        if (!DecodeInto(buffer)) break;
        freeBuffers.pop_front();
        alSourceQueueBuffers(source, 1, &buffer);
        queued.push_back({buffer, start});
    }
}

bool AlStream::DecodeInto(ALuint buffer) {
    std::vector<float> samples;
    samples.reserve(static_cast<std::size_t>(FramesPerBuffer * reader->Channels()));
    long long frames = 0;
    while (frames < FramesPerBuffer) {
        // Fewer frames than asked for are taken as the track's end. With 10000 frames and loop on,
        // the buffer that starts at 8192 takes 1808 to the end and 2288 from the start, leaving
        // decodeFrame at 2288.
        const long long got = reader->Read(FramesPerBuffer - frames, samples);
        frames += got;
        decodeFrame += got;
        if (frames == FramesPerBuffer) break;
        if (!loop) {
            decodedToEnd = true;
            break;
        }
        // A looping track runs straight on from its end into its start, within the same buffer.
        if (!reader->Seek(0) || (got == 0 && decodeFrame == 0)) {
            // The rewind failed, or a read from frame 0 gave nothing; going on could loop for
            // ever.
            decodedToEnd = true;
            break;
        }
        decodeFrame = 0;
    }
    if (frames == 0) return false;
    if (lowPassEnabled) filter.Process(samples, reader->Channels());
    const std::vector<ALshort> pcm = ToPcm16(samples);
    alBufferData(buffer, FormatFor(reader->Channels()), pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), reader->SampleRate());
    return true;
}

}  // namespace platform
