/*
 * Loads the built atlases, clips and effects into the engine's shared libraries and follows each
 * name from clip frames and effect emitters back to a sprite. The atlases must be loaded first,
 * because the later checks look their names up there. Without the content folder in the
 * environment the test is skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/log.h"
#include "engine/particles.h"
#include "engine/sprite_animator.h"
#include "engine/sprites.h"

namespace {

// An unset variable gives an empty string, since building a std::string from a null pointer is
// undefined.
std::string BuiltContent() {
    const char* folder = std::getenv("VELLMOOR_CONTENT");
    return folder ? folder : "";
}

// Everything the build made must load, and every name it mentions must exist.
TEST(BuiltContent, AtlasesClipsAndEffectsLoadAndNameOnlyExistingSprites) {
    std::string content = BuiltContent();
    if (content.empty()) GTEST_SKIP() << "VELLMOOR_CONTENT is not set";
    engine::ResetLogOnce();
    auto& sprites = engine::SpriteLibrary::Instance();
    for (const char* set : {"1x", "2x"}) {
        ASSERT_TRUE(sprites.Load(content + "/atlas", set)) << set;
        EXPECT_GT(sprites.Names().size(), 100u);
    }
    auto& clips = engine::ClipLibrary::Instance();
    ASSERT_TRUE(clips.Load(content + "/clips.txt"));
    for (auto& name : clips.Names())
        for (auto& frame : clips.Find(name)->frames)
            EXPECT_TRUE(sprites.Has(frame)) << name << ": " << frame;
    auto& effects = engine::EffectLibrary::Instance();
    EXPECT_TRUE(effects.Load(content + "/effects"));
    for (auto& name : effects.Names()) {
        // All of an effect's particles come from one atlas page, so it costs one draw call.
        const engine::Sprite* first = nullptr;
        for (auto& emitter : effects.Find(name)->emitters)
            for (auto& sprite : emitter.sprites) {
                const engine::Sprite* found = sprites.Find(sprite);
                EXPECT_TRUE(found) << name << ": " << sprite;
                // A missing sprite is already reported above; going on would read its page through
                // null.
                if (!found) continue;
                if (!first) first = found;
                EXPECT_TRUE(found->group == first->group && found->page == first->page)
                    << name << ": " << sprite << " is on another atlas page than " << first->name;
            }
    }
    EXPECT_EQ(engine::MissingContentCount(), 0);
    // The library is one instance for the whole process, so its sprites would otherwise stay
    // loaded for later tests.
    sprites.Clear();
}

}  // namespace
