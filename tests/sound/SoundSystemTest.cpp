// The sound system on the silent, recording output: loading, playing by
// alias, pause and stop of the latest start, the pause flag and shutdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/GamePaused.h"
#include "platform/AudioSilent.h"
#include "sound/Sound.h"
#include "sound/SoundTestFiles.h"

using namespace TovaskEngine;
using platform::AudioChannelId;
using platform::SilentAudio;

namespace {

// Restores the global pause flag whatever a test does to it.
struct GamePausedGuard {
    // Resets the global pause flag on destruction, so a test that leaves it set cannot pause sound
    // in a later test in the same process; as a fixture member it runs after `sound`, which is
    // declared later and so destroyed first.
    ~GamePausedGuard() { GamePaused() = false; }
};

// Each test gets a fresh scratch folder and a sound system over a recording silent output. Tests
// set `version`, `driverCount` or `missingFiles` before calling Start, because Construct copies
// them into the output before the Sound exists.
class SoundSystem : public testing::Test {
protected:
    // Builds and initialises a sound system over a silent output, reading
    // `lines` as its sound list; console output is swallowed.
    Sound& Start(const std::vector<std::string>& lines) {
        // The list is written as SoundPath.txt in the scratch folder; its path is kept in
        // `listPath`.
        listPath = folder.WriteList(lines);
        return StartWithList(listPath);
    }
    Sound& StartWithList(const std::string& path) {
        // Both streams are captured for the whole of construction and Initialize: standard output
        // is kept in `startOutput` for the load and version reports, and standard error is
        // dropped.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        Construct(path);
        sound->Initialize();
        startOutput = testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        return *sound;
    }
    // The raw `audio` pointer is taken before ownership moves into the Sound, so tests can read
    // the recorder; it stays valid only while `sound` lives.
    void Construct(const std::string& path) {
        auto output = std::make_unique<SilentAudio>();
        audio = output.get();
        audio->version = version;
        audio->driverCount = driverCount;
        audio->missingFiles = missingFiles;
        // The media folder ends in "/", so each load call names the media folder followed directly
        // by the file name from the list.
        sound = std::make_unique<Sound>(std::move(output), path, folder.MediaFolder());
    }

    // Effects are searched first, then music; an alias in neither makes `at` throw. The record
    // holds one channel, the one from the latest start, and 0 before any start or after a failed
    // load.
    AudioChannelId ChannelOf(const std::string& alias) {
        auto& effects = sound->Effects();
        auto& music = sound->Music();
        if (effects.count(alias)) return effects.at(alias).channel;
        return music.at(alias).channel;
    }
    // A channel counts as sounding only while the recorder has it neither ended nor paused.
    bool Audible(const std::string& alias) {
        const auto& record = audio->Channel(ChannelOf(alias));
        return !record.ended && !record.paused;
    }

    sound_test_files::TempFolder folder;
    GamePausedGuard pauseGuard;
    std::string listPath;
    std::string startOutput;
    // Defaults for every test; VersionAndDeviceChecks overrides the version and driver count per
    // case.
    unsigned version = 0x00020602;
    int driverCount = 1;
    std::set<std::string> missingFiles;
    SilentAudio* audio = nullptr;
    std::unique_ptr<Sound> sound;
};

// The lowercase "bgmusic" line is dropped by the list reader because the kind test is
// case-sensitive. That leaves two music entries and five effects, and only one load of theme.ogg.
const std::vector<std::string> kList = {
    "BGmusic-theme.ogg", "bgmusic-theme.ogg", "BGMainMenuSound-menu.ogg", "FXExplo_Electric1-explo.wav",
    "FXMenuMove-move.wav", "FXReadySetSound-ready.wav", "FXGoSound-go.wav", "FXSnowballHit-hit.wav",
};

TEST_F(SoundSystem, OpensWith512ChannelsAndLoadsMusicAsLoopingStreams) {
    Start(kList);
    EXPECT_EQ(sound->GetName(), "Sound System");
    // Opening the output with 512 channels is the first call recorded.
    EXPECT_EQ(audio->calls->front(), "open 512");
    const std::string media = folder.MediaFolder();
    std::vector<std::string> loads;
    for (const std::string& call : *audio->calls)
        if (call.rfind("stream ", 0) == 0 || call.rfind("sound ", 0) == 0) loads.push_back(call);
    // Music first, then effects, each in file order.
    EXPECT_EQ(loads, (std::vector<std::string>{
                         "stream " + media + "theme.ogg", "stream " + media + "menu.ogg", "sound " + media + "explo.wav", "sound " + media + "move.wav",
                         "sound " + media + "ready.wav", "sound " + media + "go.wav", "sound " + media + "hit.wav"}));
    EXPECT_EQ(sound->Music().size(), 2u);
    EXPECT_TRUE(sound->Music().count("BGmusic"));
    EXPECT_EQ(sound->Effects().size(), 5u);
    EXPECT_TRUE(sound->Effects().count("FXExplo_Electric1"));
    // Sound ids start at 1 in creation order, so id minus 1 indexes `audio->sounds`. Only streams
    // loaded as music loop.
    EXPECT_TRUE(audio->sounds[sound->Music().at("BGmusic").sound - 1].looping);
    EXPECT_FALSE(audio->sounds[sound->Effects().at("FXGoSound").sound - 1].looping);
}

TEST_F(SoundSystem, MusicAndEffectsStartAudibleAtTheirVolumes) {
    Start(kList);
    sound->PlayBG("BGmusic");
    sound->PlayFX("FXSnowballHit");
    const auto& music = audio->Channel(ChannelOf("BGmusic"));
    const auto& effect = audio->Channel(ChannelOf("FXSnowballHit"));
    // Music starts at volume 0.5 and effects at 0.8.
    EXPECT_FLOAT_EQ(music.volume, 0.5f);
    EXPECT_FLOAT_EQ(effect.volume, 0.8f);
    EXPECT_TRUE(Audible("BGmusic"));
    EXPECT_TRUE(Audible("FXSnowballHit"));
    // Music is only found among music and effects only among effects.
    const std::size_t channels = audio->channels.size();
    // Crossing kinds opens no channel: the channel count stays as it was.
    sound->PlayBG("FXSnowballHit");
    sound->PlayFX("BGmusic");
    EXPECT_EQ(audio->channels.size(), channels);
}

TEST_F(SoundSystem, UnlistedAliasesDoNothing) {
    Start(kList);
    const std::size_t calls = audio->calls->size();
    testing::internal::CaptureStdout();
    // The empty alias and the lowercase alias are looked up like any other unknown name.
    for (const char* alias : {"bgmusic", "FXNotThere", "BGNotThere", ""}) {
        sound->PlayFX(alias);
        sound->PlayBG(alias);
    }
    EXPECT_FALSE(sound->ResumeFX("FXNotThere"));
    EXPECT_FALSE(sound->ResumeFX("BGmusic"));
    // ResumeFX returns false for an alias that is not an effect and true for a listed effect with
    // nothing to resume.
    EXPECT_TRUE(sound->ResumeFX("FXGoSound"));  // listed, never played: nothing to resume
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Unknown aliases reach the output not at all: the call log does not grow.
    EXPECT_EQ(audio->calls->size(), calls);
}

TEST_F(SoundSystem, ReplayingAnEffectStartsASecondChannelAndOnlyTheNewerIsControlled) {
    Start(kList);
    sound->PlayFX("FXSnowballHit");
    AudioChannelId first = ChannelOf("FXSnowballHit");
    // The record now holds the second channel; the first keeps playing but is no longer reachable
    // through the alias.
    sound->PlayFX("FXSnowballHit");
    AudioChannelId second = ChannelOf("FXSnowballHit");
    ASSERT_NE(first, second);
    EXPECT_EQ(audio->AudibleChannels(), (std::vector<AudioChannelId>{first, second}));

    // PauseAll pauses only the channel the record holds, so the first start stays audible.
    sound->PauseAll();
    EXPECT_TRUE(sound->IsPaused());
    EXPECT_EQ(audio->AudibleChannels(), (std::vector<AudioChannelId>{first}));
    sound->ResumeAll();
    EXPECT_EQ(audio->AudibleChannels(), (std::vector<AudioChannelId>{first, second}));

    // StopAll likewise ends only the newer channel.
    EXPECT_TRUE(sound->StopAll());
    EXPECT_TRUE(audio->Channel(second).ended);
    EXPECT_FALSE(audio->Channel(first).ended);
}

TEST_F(SoundSystem, InterfaceEffectsKeepSoundingWhileTheGameIsPaused) {
    Start(kList);
    sound->PlayBG("BGmusic");
    for (const char* fx : {"FXMenuMove", "FXReadySetSound", "FXGoSound", "FXSnowballHit"}) sound->PlayFX(fx);

    // While the flag is set, each Update pauses music and FXSnowballHit but leaves the three
    // interface effects sounding.
    GamePaused() = true;
    sound->Update(1.0f / 60);
    EXPECT_TRUE(sound->IsPaused());
    for (const char* alias : {"FXMenuMove", "FXReadySetSound", "FXGoSound"}) EXPECT_TRUE(Audible(alias)) << alias;
    EXPECT_FALSE(Audible("BGmusic"));
    EXPECT_FALSE(Audible("FXSnowballHit"));

    // Losing focus pauses everything, but the flag still rules the next frame.
    sound->PauseAll();
    EXPECT_FALSE(Audible("FXMenuMove"));
    // ResumeAll unpauses everything, and the next Update applies the flag again, silencing the
    // music.
    sound->ResumeAll();
    sound->Update(1.0f / 60);
    EXPECT_TRUE(Audible("FXMenuMove"));
    EXPECT_FALSE(Audible("BGmusic"));

    // Clearing the flag lets the next Update resume every channel, the interface effects included.
    GamePaused() = false;
    sound->Update(1.0f / 60);
    EXPECT_FALSE(sound->IsPaused());
    for (const char* alias : {"BGmusic", "FXMenuMove", "FXReadySetSound", "FXGoSound", "FXSnowballHit"})
        EXPECT_TRUE(Audible(alias)) << alias;

    // A pause from outside lasts only until the next frame while the game runs.
    sound->PauseAll();
    EXPECT_FALSE(Audible("BGmusic"));
    // With the game running, Update resumes what an outside PauseAll paused.
    sound->Update(1.0f / 60);
    EXPECT_TRUE(Audible("BGmusic"));
}

TEST_F(SoundSystem, StopAllPassesEndedChannelsAndStopsAtTheFirstRealFailure) {
    Start(kList);
    sound->PlayBG("BGmusic");
    sound->PlayFX("FXGoSound");
    // A channel that finished on its own still counts as a successful stop.
    audio->FinishChannel(ChannelOf("FXGoSound"));
    testing::internal::CaptureStdout();
    EXPECT_TRUE(sound->StopAll());
    EXPECT_TRUE(sound->StopAll());  // everything already stopped
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    sound->PlayBG("BGMainMenuSound");
    sound->PlayFX("FXGoSound");
    // With the output closed, the first stop fails. StopAll returns false, prints the error once
    // and makes no further stop calls, which the count of "stop " calls below checks as exactly
    // one more.
    audio->open = false;  // the output went away under us
    const std::size_t stopsBefore = std::count_if(audio->calls->begin(), audio->calls->end(),
                                                  [](const std::string& c) { return c.rfind("stop ", 0) == 0; });
    testing::internal::CaptureStdout();
    EXPECT_FALSE(sound->StopAll());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Silent audio error! (1) The audio output has not been opened.\n");
    const std::size_t stopsAfter = std::count_if(audio->calls->begin(), audio->calls->end(),
                                                 [](const std::string& c) { return c.rfind("stop ", 0) == 0; });
    EXPECT_EQ(stopsAfter, stopsBefore + 1);
    // Reopened so the fixture's shutdown releases and closes on an open output.
    audio->open = true;
}

TEST_F(SoundSystem, AnUnreadableFileIsReportedAndPlaysNothing) {
    // A path in `missingFiles` makes the recorder fail that load with its file-not-found error.
    missingFiles = {folder.MediaFolder() + "hit.wav"};
    Start(kList);
    const std::string path = folder.MediaFolder() + "hit.wav";
    EXPECT_NE(startOutput.find("Silent audio error! (4) File not found. \"" + path + "\"; \"FXSnowballHit\" plays nothing\n"),
              std::string::npos) << startOutput;
    // Success is told only for the files that did load.
    EXPECT_EQ(startOutput.find("\"FXSnowballHit-hit.wav\"is loaded successfully!"), std::string::npos) << startOutput;
    EXPECT_NE(startOutput.find("SOUND: \"FXGoSound-go.wav\"is loaded successfully! \n"), std::string::npos);
    testing::internal::CaptureStdout();
    sound->PlayFX("FXSnowballHit");
    // Two plays of the failed alias print the silent notice only once, open no channel and leave
    // the record's channel at 0.
    sound->PlayFX("FXSnowballHit");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "SOUND: \"FXSnowballHit\" is silent: its file \"" + path + "\" did not load\n");
    EXPECT_TRUE(audio->AudibleChannels().empty());
    EXPECT_EQ(ChannelOf("FXSnowballHit"), 0);
}

TEST_F(SoundSystem, ALaterLineForTheSameAliasReplacesTheSound) {
    Start({"FXSnowballHit-old.wav", "FXSnowballHit-new.wav"});
    // A later line for the same alias loads again; the earlier sound, id 1 at index 0, is released
    // and the alias keeps the newer one.
    const platform::AudioSoundId id = sound->Effects().at("FXSnowballHit").sound;
    EXPECT_EQ(audio->sounds[id - 1].path, folder.MediaFolder() + "new.wav");
    EXPECT_TRUE(audio->sounds[0].released);  // the replaced one is not kept
}

TEST_F(SoundSystem, AMissingListLoadsNothing) {
    // An unreadable list leaves both maps empty, so plays open no channels.
    Sound& s = StartWithList(folder.PathOf("absent.txt"));
    EXPECT_TRUE(s.Music().empty());
    EXPECT_TRUE(s.Effects().empty());
    s.PlayBG("BGmusic");
    s.PlayFX("FXGoSound");
    EXPECT_TRUE(audio->channels.empty());
}

TEST_F(SoundSystem, VersionAndDeviceChecks) {
    struct Case {
        unsigned version;
        int drivers;
        bool warned;
        bool silent;
    };
    // The first case, version 67329 with one driver, warns but keeps a real output. The second,
    // version 67330 with no driver, does not warn and falls back to silent output.
    for (const Case& c : {Case{0x00010701, 1, true, false}, Case{0x00010702, 0, false, true}}) {
        version = c.version;
        driverCount = c.drivers;
        Start({});
        const std::string warning = "Error! You are using an old version of Silent audio 67329. This program requires 67330\n";
        EXPECT_EQ(startOutput.find(warning) != std::string::npos, c.warned) << startOutput;
        EXPECT_EQ(audio->silentOutput, c.silent);
        // Destroying the sound between cases lets the next Start register a new instance over a
        // new output.
        sound.reset();
    }
}

TEST_F(SoundSystem, OneRegisteredInstanceAndOrderedShutdown) {
    Start({"BGmusic-theme.ogg", "FXGoSound-go.wav", "FXMenuMove-move.wav"});
    EXPECT_EQ(Sound::Instance(), sound.get());
    {
        testing::internal::CaptureStdout();
        // A second Sound built while one exists prints a notice and leaves the registered instance
        // alone; destroying it at the end of this block leaves the instance unchanged too.
        Sound second(std::make_unique<SilentAudio>(), folder.PathOf("absent.txt"));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Sound system already created\n");
        EXPECT_EQ(Sound::Instance(), sound.get());
    }
    EXPECT_EQ(Sound::Instance(), sound.get());

    const std::string music = std::to_string(sound->Music().at("BGmusic").sound);
    const std::string go = std::to_string(sound->Effects().at("FXGoSound").sound);
    const std::string move = std::to_string(sound->Effects().at("FXMenuMove").sound);
    auto log = audio->calls;  // outlives the output
    const std::size_t before = log->size();
    // Destroying the registered Sound clears the instance, releases effects before music, and
    // closes the output last.
    sound.reset();
    EXPECT_EQ(Sound::Instance(), nullptr);
    // Effects, then music, then the output itself.
    EXPECT_EQ(std::vector<std::string>(log->begin() + before, log->end()),
              (std::vector<std::string>{"release " + go, "release " + move, "release " + music, "close"}));
}

}  // namespace
