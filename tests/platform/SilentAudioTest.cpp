// The silent output's long-run mode keeps no history, yet answers for a
// channel it has forgotten exactly as for one that ended.
#include <gtest/gtest.h>

#include "platform/AudioSilent.h"

namespace {

TEST(SilentAudio, WithoutHistoryEndedChannelsAreForgottenButStillReadAsEnded) {
    platform::SilentAudio audio;
    audio.keepHistory = false;
    ASSERT_EQ(audio.Open(4), platform::kAudioOk);
    platform::AudioSoundId sound = 0;
    ASSERT_EQ(audio.CreateSound("../Assets/media/FXGoSound.wav", sound), platform::kAudioOk);

    platform::AudioChannelId first = 0;
    ASSERT_EQ(audio.Play(sound, 1.0f, first), platform::kAudioOk);
    ASSERT_EQ(audio.Stop(first), platform::kAudioOk);
    platform::AudioChannelId latest = 0;
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(audio.Play(sound, 1.0f, latest), platform::kAudioOk);

    // Only the channels still sounding are kept: four, the channel count.
    EXPECT_EQ(audio.channels.size(), 4u);
    EXPECT_TRUE(audio.calls->empty());
    bool playing = true;
    EXPECT_EQ(audio.IsPlaying(first, playing), platform::kAudioOk);
    EXPECT_FALSE(playing);
    EXPECT_EQ(audio.SetPaused(first, true), platform::kAudioChannelStolen);
    EXPECT_EQ(audio.IsPlaying(latest, playing), platform::kAudioOk);
    EXPECT_TRUE(playing);
    // An id never handed out stays invalid.
    EXPECT_EQ(audio.SetPaused(latest + 1, true), platform::kAudioInvalidHandle);
}

}  // namespace
