/*
 * Plays a whole decoded clip on one OpenAL source. SetClip only stores the clip; the first Play
 * after it attaches the buffer, so decoding can wait until then. The playing state is asked of
 * OpenAL rather than kept here, while a start time set on an idle source waits in pendingStart for
 * the next Play.
 */
#include "platform/al_source.h"

#include <algorithm>

namespace platform {

AlSource::AlSource(std::shared_ptr<AlDevice> device) : device(std::move(device)), source(NewFlatSource()) {}

AlSource::~AlSource() {
    alDeleteSources(1, &source);  // first, so that the clip's buffer is no longer in use
    clip.reset();
}

void AlSource::SetVolume(float v) {
    volume = SetSourceGain(source, v);
}

void AlSource::SetPitch(float p) {
    pitch = SetSourcePitch(source, p);
}

void AlSource::SetLoop(bool l) {
    loop = l;
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AlSource::SetTime(float seconds) {
    seconds = std::max(seconds, 0.0f);
    const ALint state = SourceState(source);
    if (state == AL_PLAYING || state == AL_PAUSED)
        alSourcef(source, AL_SEC_OFFSET, seconds);
    else
        pendingStart = seconds;
}

float AlSource::Time() const {
    const ALint state = SourceState(source);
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
    // A paused source goes on from where it was; a playing one is stopped and starts over.
    if (SourceState(source) == AL_PAUSED) {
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
    if (SourceState(source) == AL_PLAYING) alSourcePause(source);
}

bool AlSource::IsPlaying() const {
    return SourceState(source) == AL_PLAYING;
}

bool AlSource::IsPaused() const {
    return SourceState(source) == AL_PAUSED;
}

void AlSource::SetClip(engine::ClipHandle c) {
    // OpenAL refuses a buffer change on a playing or paused source, so the stop comes first. The
    // old buffer is detached before the old clip's handle goes, since a buffer still on a source
    // cannot be deleted.
    alSourceStop(source);
    const auto* al = dynamic_cast<const AlClip*>(c.get());
    alSourcei(source, AL_BUFFER, 0);
    attached = false;
    // A clip of another kind is stored as null, which Play ignores and which keeps its static_cast
    // valid.
    clip = al ? std::move(c) : nullptr;
    pendingStart = 0;
}

}  // namespace platform
