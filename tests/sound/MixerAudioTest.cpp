// The SDL_mixer output on SDL's silent "dummy" driver: real decoding, real
// channels and real time, nothing heard.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/AudioBackend.h"
#include "sound/Sound.h"
#include "sound/SoundTestFiles.h"

using namespace TovaskEngine;
using platform::AudioChannelId;

namespace {

class MixerAudio : public testing::Test {
protected:
    // Overwrite flag 0 keeps any driver already named in the environment and otherwise uses the
    // silent one.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 0); }

    // A failed query still records a test failure, but returns false as its answer.
    static bool Playing(platform::AudioBackend& audio, AudioChannelId channel) {
        bool playing = false;
        EXPECT_EQ(audio.IsPlaying(channel, playing), platform::kAudioOk);
        return playing;
    }

    sound_test_files::TempFolder folder;
};

TEST_F(MixerAudio, LoadsAndPlaysAGeneratedFileThroughTheSoundSystem) {
    folder.WriteTone("tone.wav", 0.05);
    // A RIFF/WAVE header with no real audio behind it must produce the unsupported-format error.
    folder.WriteMedia("broken.wav", "RIFF????WAVEnot really audio");
    // A folder with a sound's name is there but cannot be read, unlike the missing gone.wav.
    std::filesystem::create_directory(folder.MediaFolder() + "folder.wav");
    std::string list = folder.WriteList(
        {"BGLoop-tone.wav", "FXTone-tone.wav", "FXBroken-broken.wav", "FXGone-gone.wav", "FXFolder-folder.wav"});

    // Load results go to stdout during construction and Initialize, so both run inside the
    // capture.
    testing::internal::CaptureStdout();
    auto sound = std::make_unique<Sound>(platform::CreateMixerAudio(), list, folder.MediaFolder());
    sound->Initialize();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("old version"), std::string::npos) << out;
    EXPECT_NE(out.find("SDL_mixer error! (5) Unsupported file or audio format. \"" + folder.MediaFolder() + "broken.wav\""),
              std::string::npos) << out;
    EXPECT_NE(out.find("SDL_mixer error! (4) File not found. \"" + folder.MediaFolder() + "gone.wav\""), std::string::npos)
        << out;
    // A file that is there but cannot be read is not called missing.
    EXPECT_NE(out.find("SDL_mixer error! (8) The file is there but cannot be read (no permission, or a folder). \"" +
                       folder.MediaFolder() + "folder.wav\"; \"FXFolder\" plays nothing\n"),
              std::string::npos)
        << out;
    // Only files that loaded are reported as loaded; the missing one gets an error line instead.
    EXPECT_NE(out.find("SOUND: \"FXTone-tone.wav\"is loaded successfully! \n"), std::string::npos) << out;
    EXPECT_EQ(out.find("\"FXGone-gone.wav\"is loaded successfully"), std::string::npos) << out;

    sound->PlayBG("BGLoop");
    sound->PlayFX("FXTone");
    platform::AudioBackend& audio = sound->Audio();
    const AudioChannelId music = sound->Music().at("BGLoop").channel;
    const AudioChannelId effect = sound->Effects().at("FXTone").channel;
    // Channel 0 would mean nothing was started. Music and effect must get separate channels.
    ASSERT_NE(music, 0);
    ASSERT_NE(effect, 0);
    EXPECT_NE(music, effect);
    EXPECT_TRUE(Playing(audio, music));

    // The effect plays once and ends; the music, made of the same tone, loops on.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Polls every 10 ms until the effect ends, giving up after 5 s, so a slow machine still
    // passes.
    while (Playing(audio, effect) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(Playing(audio, effect));
    EXPECT_TRUE(Playing(audio, music));

    // Paused still counts as playing; stopping ends it, and stopping an ended
    // effect again is no failure.
    sound->PauseAll();
    // A paused channel still reads as playing.
    EXPECT_TRUE(Playing(audio, music));
    testing::internal::CaptureStdout();
    // StopAll reports success and prints nothing, even though the effect had already ended.
    EXPECT_TRUE(sound->StopAll());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(Playing(audio, music));

    testing::internal::CaptureStdout();
    // Destroying the sound system must print nothing either.
    sound.reset();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(MixerAudio, AFullMixerGivesTheOldestChannelToTheNewSound) {
    folder.WriteTone("loop.wav", 0.05);
    auto audio = platform::CreateMixerAudio();
    // Only two channels, so the third Play has to take one that is already busy.
    ASSERT_EQ(audio->Open(2), platform::kAudioOk);
    platform::AudioSoundId loop = 0;
    ASSERT_EQ(audio->CreateStream(folder.MediaFolder() + "loop.wav", loop), platform::kAudioOk);

    AudioChannelId first = 0, second = 0, third = 0;
    ASSERT_EQ(audio->Play(loop, 1.0f, first), platform::kAudioOk);
    ASSERT_EQ(audio->Play(loop, 1.0f, second), platform::kAudioOk);
    ASSERT_EQ(audio->Play(loop, 1.0f, third), platform::kAudioOk);

    // The oldest channel went to the third sound, so `first` no longer plays.
    EXPECT_FALSE(Playing(*audio, first));
    EXPECT_TRUE(Playing(*audio, second));
    EXPECT_TRUE(Playing(*audio, third));
    // A stolen channel and an id never handed out give different results.
    EXPECT_EQ(audio->Stop(first), platform::kAudioChannelStolen);
    EXPECT_EQ(audio->SetPaused(first, true), platform::kAudioChannelStolen);
    EXPECT_EQ(audio->Stop(12345), platform::kAudioInvalidHandle);

    // Releasing the sound stops the channel that is still playing it.
    EXPECT_EQ(audio->ReleaseSound(loop), platform::kAudioOk);
    EXPECT_FALSE(Playing(*audio, third));
    EXPECT_EQ(audio->Close(), platform::kAudioOk);
}

}  // namespace

namespace {

// Restores SDL_AUDIODRIVER as it was.
class DriverChoice {
public:
    // Unsets the variable so SDL chooses its own driver, as the game does, keeping the old value
    // for the destructor.
    DriverChoice() {
        if (const char* value = std::getenv("SDL_AUDIODRIVER")) saved = value;
        unsetenv("SDL_AUDIODRIVER");
    }
    ~DriverChoice() {
        // Puts back a value that was there before. An empty saved string leaves the variable
        // unset.
        if (!saved.empty()) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    }

private:
    std::string saved;
};

}  // namespace

TEST(MixerAudioStartUp, FallingBackToSilenceSaysSoInOneLineWithoutTheAudioLibrarysOwnErrors) {
    DriverChoice driver;  // SDL's own choice, as in the game
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        // The inner scope destroys the backend before the captures are read, so its shutdown
        // output is included.
        auto audio = platform::CreateMixerAudio();
        EXPECT_EQ(audio->Open(8), platform::kAudioOk);
        EXPECT_STREQ(audio->LibraryName(), "SDL_mixer");
    }
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string errors = testing::internal::GetCapturedStderr();
    // With no fallback line there is nothing to check, so the test skips rather than passes.
    if (out.find("the game runs without sound") == std::string::npos)
        GTEST_SKIP() << "this machine has a working audio device: there is no fallback to look at";
    // Messages from the sound library itself must not reach stderr during the fallback.
    EXPECT_EQ(errors.find("ALSA lib"), std::string::npos) << errors;
}
