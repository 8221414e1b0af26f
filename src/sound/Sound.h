// The sound system: loads every sound of the sound list at start-up and plays
// background music and effects by alias. Each alias remembers only the channel
// of its latest start, so pausing or stopping it reaches that start alone.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/System.h"
#include "platform/AudioBackend.h"
#include "sound/SoundList.h"

namespace TovaskEngine {

class BackgroundJobs;

struct SoundEntry {
    platform::AudioSoundId sound = 0;       // 0 when the file could not be loaded
    platform::AudioChannelId channel = 0;   // latest start; 0 before the first
    std::string path;                       // the media file, for console lines
    bool toldSilent = false;                // a start of the unloaded sound was reported
};

class Sound : public ISystem {
public:
    // `audio` (never null) is the output to use: the mixer in the game, a
    // silent recorder in tests. It is opened here with 512 channels. The list and the media folder
    // are read by Initialize.
    explicit Sound(std::unique_ptr<platform::AudioBackend> audio,
                   std::string soundListPath = "../Assets/SoundPath.txt",
                   std::string mediaFolder = "../Assets/media/");
    ~Sound() override;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    static Sound* Instance();

    // Checks the output's version, falls back to silent output when there is no
    // output device, then reads the sound list and loads every sound in it.
    void Initialize() override;
    // The sounds then load on a worker of `jobs` (decoding takes a while) and
    // arrive, all together, in a later Update; until then no alias plays.
    // Without (the default) Initialize loads them before it returns. Set
    // before Initialize; `jobs` must outlive this system.
    void SetLoadingJobs(BackgroundJobs* jobs) { loadingJobs = jobs; }
    // Every sound of the list is loaded (or has failed).
    bool LoadingDone() const { return !pendingLoad.valid(); }
    // Follows the game's pause flag: while the game is paused every sound is
    // held except the start words and the menu sound. dt is unused.
    void Update(float dt) override;
    std::string GetName() override { return name; }

    // Start the alias's music (looping) or effect on a new channel. An alias
    // that is not listed does nothing.
    void PlayBG(const std::string& alias);
    void PlayFX(const std::string& alias);
    // Stops the latest start of every alias, music first. False after the
    // first failure, which is printed.
    bool StopAll();
    void PauseAll();
    void ResumeAll();
    // Un-pauses the effect's latest start; false when the alias is not an effect.
    bool ResumeFX(const std::string& alias);

    bool IsPaused() const { return paused; }
    const std::map<std::string, SoundEntry>& Music() const { return music; }
    const std::map<std::string, SoundEntry>& Effects() const { return effects; }
    platform::AudioBackend& Audio() { return *audio; }

private:
    void Play(std::map<std::string, SoundEntry>& sounds, const std::string& alias, float volume);
    // Sets every remembered channel to the current pause state; with
    // `keepInterfaceEffects` the start words and the menu sound stay audible.
    void ApplyPauseState(bool keepInterfaceEffects = false);
    // What creating one listed sound on the output gave.
    struct SoundLoad {
        int result = platform::kAudioOk;
        platform::AudioSoundId sound = 0;
    };
    // Creates every sound of `list` on `audio`; runs on a worker when loading
    // in the background, so it touches nothing but its arguments.
    static std::vector<SoundLoad> CreateSounds(platform::AudioBackend& audio, const std::string& mediaFolder,
                                               const std::vector<SoundListEntry>& list, bool asMusic);
    // Prints what each load gave and files the sounds under their aliases.
    void KeepSounds(const std::vector<SoundListEntry>& list, bool asMusic, const std::vector<SoundLoad>& loads);
    // Takes the background load in when it is done.
    void CollectLoad();

    std::string name = "Sound System";
    std::string soundListPath;
    std::string mediaFolder;
    bool paused = false;
    float musicVolume = 0.5f;
    float effectVolume = 0.8f;
    std::unique_ptr<platform::AudioBackend> audio;
    unsigned version = 0;
    int driverCount = 0;
    int lastResult = platform::kAudioOk;
    std::map<std::string, SoundEntry> effects;
    std::map<std::string, SoundEntry> music;
    std::vector<SoundListEntry> effectList;
    std::vector<SoundListEntry> musicList;
    BackgroundJobs* loadingJobs = nullptr;
    // While valid, a worker is creating the listed sounds (music, then
    // effects) and this thread leaves the output alone.
    std::future<std::pair<std::vector<SoundLoad>, std::vector<SoundLoad>>> pendingLoad;
};

}  // namespace TovaskEngine
