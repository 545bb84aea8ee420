#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/log.h"
#include "engine/particles.h"
#include "engine/sprite_animator.h"
#include "engine/sprites.h"

namespace {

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
    for (auto& name : effects.Names())
        for (auto& sprite : effects.Find(name)->sprites)
            EXPECT_TRUE(sprites.Has(sprite)) << name << ": " << sprite;
    EXPECT_EQ(engine::MissingContentCount(), 0);
    sprites.Clear();
}

}  // namespace
