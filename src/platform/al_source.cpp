#include "platform/al_source.h"

#include <algorithm>

namespace platform {

AlSource::AlSource(std::shared_ptr<AlDevice> device) : device(std::move(device)), source(NewFlatSource()) {}

AlSource::~AlSource() {
    alDeleteSources(1, &source);  // first, so that the clip's buffer is no longer in use
    clip.reset();
}

void AlSource::SetVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    alSourcef(source, AL_GAIN, volume);
}

void AlSource::SetPitch(float p) {
    pitch = std::max(p, 0.01f);
    alSourcef(source, AL_PITCH, pitch);
}

void AlSource::SetLoop(bool l) {
    loop = l;
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AlSource::SetTime(float seconds) {
    seconds = std::max(seconds, 0.0f);
    const ALint state = State();
    if (state == AL_PLAYING || state == AL_PAUSED)
        alSourcef(source, AL_SEC_OFFSET, seconds);
    else
        pendingStart = seconds;
}

float AlSource::Time() const {
    const ALint state = State();
    if (state != AL_PLAYING && state != AL_PAUSED) return pendingStart;
    ALfloat seconds = 0;
    alGetSourcef(source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AlSource::Play() {
    if (!clip) return;
    if (!attached) {
        // Asking for the buffer decodes the clip the first time any source plays it.
        alSourcei(source, AL_BUFFER, static_cast<ALint>(static_cast<const AlClip&>(*clip).Buffer()));
        attached = true;
    }
    if (State() == AL_PAUSED) {
        alSourcePlay(source);
        return;
    }
    alSourceStop(source);
    alSourcePlay(source);
    if (pendingStart > 0) alSourcef(source, AL_SEC_OFFSET, pendingStart);
    pendingStart = 0;
}

void AlSource::Stop() {
    alSourceStop(source);
    pendingStart = 0;
}

void AlSource::Pause() {
    if (State() == AL_PLAYING) alSourcePause(source);
}

bool AlSource::IsPlaying() const {
    return State() == AL_PLAYING;
}

bool AlSource::IsPaused() const {
    return State() == AL_PAUSED;
}

void AlSource::SetClip(engine::ClipHandle c) {
    alSourceStop(source);
    const auto* al = dynamic_cast<const AlClip*>(c.get());
    alSourcei(source, AL_BUFFER, 0);
    attached = false;
    clip = al ? std::move(c) : nullptr;
    pendingStart = 0;
}

ALint AlSource::State() const {
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace platform
