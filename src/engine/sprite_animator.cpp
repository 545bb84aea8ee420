/*
 * Reads animation clips from a text file and plays them by changing the sprite of a renderer on
 * the same object. Play looks a clip up and shows its first frame at once; Update then advances a
 * time counted in frames, not seconds, and picks the frame from it. Animators point into the
 * library, which Load empties first, so load the clips before playing any.
 */
#include "engine/sprite_animator.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"

namespace engine {

ClipLibrary& ClipLibrary::Instance() {
    static ClipLibrary library;
    return library;
}

// One clip a line: name, frames per second, "loop" or "once", then the frames, as in "walk 12 loop
// w0 w1". A bad line ends the reading, with the clips before it kept; a repeated name replaces the
// earlier clip.
bool ClipLibrary::Load(const std::string& path) {
    clips.clear();
    std::ifstream in(path);
    if (!in) {
        LogError("cannot read the animation clips " + path);
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Clip clip;
        std::string wrap;
        if (!(fields >> clip.name >> clip.framesPerSecond >> wrap) || (wrap != "loop" && wrap != "once") ||
            clip.framesPerSecond <= 0) {
            LogError(path + ":" + std::to_string(number) + ": malformed clip");
            return false;
        }
        clip.loop = wrap == "loop";
        for (std::string frame; fields >> frame;)
            clip.frames.push_back(frame);
        // Play shows frame 0 and Update divides by the frame count, so an empty clip must not get
        // in.
        if (clip.frames.empty()) {
            LogError(path + ":" + std::to_string(number) + ": clip without frames");
            return false;
        }
        std::string name = clip.name;
        clips[name] = std::move(clip);
    }
    return true;
}

const Clip* ClipLibrary::Find(std::string_view name) {
    auto it = clips.find(std::string(name));
    if (it != clips.end()) return &it->second;
    LogOnce("missing clip " + std::string(name));
    return nullptr;
}

std::vector<std::string> ClipLibrary::Names() const {
    std::vector<std::string> names;
    for (auto& [name, clip] : clips)
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

void SpriteAnimator::Awake() {
    target = Object().GetComponent<SpriteRenderer>();
}

const std::string& SpriteAnimator::ClipName() const {
    static const std::string none;
    return clip ? clip->name : none;
}

void SpriteAnimator::Play(std::string_view name) {
    clip = ClipLibrary::Instance().Find(name);
    time = 0;
    // No frame has this number, so Show(0) sets the sprite even if the previous clip was on its
    // frame 0.
    shown = -1;
    finished = false;
    paused = false;
    Show(0);
}

// The last sprite stays on the renderer.
void SpriteAnimator::Stop() {
    clip = nullptr;
    finished = false;
}

void SpriteAnimator::Show(int frame) {
    if (!clip || frame == shown) return;
    shown = frame;
    // Looks again, in case the renderer was added after Awake.
    if (!target) target = Object().GetComponent<SpriteRenderer>();
    if (target) target->SetSprite(clip->frames[frame]);
}

void SpriteAnimator::Update() {
    if (!clip || paused || finished) return;
    // A positive FramesPerSecond replaces the clip's own rate, and Speed scales either: 12 at
    // Speed 0.5 advances 6 frames a second.
    float fps = (FramesPerSecond > 0 ? FramesPerSecond : clip->framesPerSecond) * Speed;
    time += Time::DeltaTime() * fps;
    int count = static_cast<int>(clip->frames.size());
    int frame = static_cast<int>(std::floor(time));
    if (clip->loop) {
        // The second step handles a negative time, as with a negative Speed: frame -1 of 4 gives
        // -1, then 3.
        Show(((frame % count) + count) % count);
        return;
    }
    if (frame >= count) {
        Show(count - 1);
        // Set before the signal, so a handler that calls Play clears it again and the new clip
        // runs.
        finished = true;
        Finished.emit(*this);
        return;
    }
    Show(std::max(0, frame));
}

}  // namespace engine
