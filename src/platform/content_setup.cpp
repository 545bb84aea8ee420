/*
 * Loads the engine's shared libraries one after another from a content folder, stopping at the
 * first that fails with a reason in error.
 */
#include "platform/content_setup.h"

#include "engine/localization.h"
#include "engine/particles.h"
#include "engine/sprite_animator.h"
#include "engine/sprites.h"

namespace platform {

bool LoadContent(const std::string& folder, const std::string& spriteSet, std::string& error) {
    if (!engine::SpriteLibrary::Instance().Load(folder + "/atlas", spriteSet)) {
        error = "the sprite atlases are missing or damaged in " + folder + "/atlas";
        return false;
    }
    if (!engine::ClipLibrary::Instance().Load(folder + "/clips.txt")) {
        error = "the animation clips are missing or damaged (" + folder + "/clips.txt)";
        return false;
    }
    if (!engine::EffectLibrary::Instance().Load(folder + "/effects")) {
        error = "a particle effect table is damaged in " + folder + "/effects";
        return false;
    }
    // Reached only when the three loads worked; no catalogue is checked here, so a missing locale
    // folder does not make this function return false.
    engine::Localization::SetFolder(folder + "/locale");
    return true;
}

}  // namespace platform
