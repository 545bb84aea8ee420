#include "engine/silent_audio.h"

#include <gtest/gtest.h>

#include "engine/log.h"

namespace {

// Without a sound device the game still decides by what its channels report, so a silent
// channel has to keep the same state a real one would.
TEST(SilentAudioTest, ChannelsKeepTheStateOfARealOne) {
    engine::SilentAudio audio([](std::string_view name) { return name != "M_Missing"; });
    EXPECT_FALSE(audio.HasDevice());

    auto music = audio.CreateStream();
    music->Play();
    EXPECT_FALSE(music->IsPlaying()) << "nothing to play without a track";
    ASSERT_TRUE(music->Open("M_Menu"));
    music->SetTime(0.65f);
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Time(), 0.65f);
    music->Pause();
    EXPECT_TRUE(music->IsPaused());
    EXPECT_FALSE(music->IsPlaying());
    music->Play();
    EXPECT_FLOAT_EQ(music->Time(), 0.65f) << "resumed, not restarted";
    music->Stop();
    music->Play();
    EXPECT_FLOAT_EQ(music->Time(), 0) << "a stopped channel starts from the beginning";

    engine::ResetLogOnce();
    EXPECT_FALSE(music->Open("M_Missing"));
    EXPECT_FALSE(music->HasTrack());
    EXPECT_EQ(engine::MissingContentCount(), 1);
    engine::ResetLogOnce();

    auto effect = audio.CreateSource();
    effect->SetClip(audio.LoadClip("SE_Dig"));
    effect->SetVolume(3);
    EXPECT_FLOAT_EQ(effect->Volume(), 1);
    effect->Play();
    EXPECT_TRUE(effect->IsPlaying());
    effect->SetClip(nullptr);
    EXPECT_FALSE(effect->IsPlaying());
}

}  // namespace
