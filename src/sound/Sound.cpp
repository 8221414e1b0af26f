// Sound system: loading, playing by alias, pause and stop.
#include "sound/Sound.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "engine/BackgroundJobs.h"
#include "engine/EchoText.h"
#include "engine/GamePaused.h"

namespace TovaskEngine {

namespace {

Sound* gSound = nullptr;

constexpr int kChannelCount = 512;
// Outputs older than 1.7.2 (0x00010702) are reported but still used.
constexpr unsigned kRequiredVersion = 67330;

// Effects that must stay audible while the game is paused: the start words
// "Ready", "Set", "Go" count down during the pause, and the pause menu itself
// makes this sound.
constexpr std::array<std::string_view, 3> kInterfaceEffects = {"FXReadySetSound", "FXGoSound", "FXMenuMove"};

bool IsInterfaceEffect(const std::string& alias) {
    return std::find(kInterfaceEffects.begin(), kInterfaceEffects.end(), alias) != kInterfaceEffects.end();
}

// Success and a channel already gone pass silently; anything else is printed
// and the caller carries on. `subject` names the file a failure concerns.
void Report(const platform::AudioBackend& audio, int result, const std::string& subject = {}) {
    if (result == platform::kAudioOk || result == platform::kAudioChannelStolen) return;
    std::string about = subject.empty() ? "" : " \"" + EchoText(subject) + "\"";
    std::printf("%s error! (%d) %s%s\n", audio.LibraryName(), result, platform::DescribeAudioResult(result),
                about.c_str());
}

}  // namespace

Sound::Sound(std::unique_ptr<platform::AudioBackend> audio_, std::string soundListPath_, std::string mediaFolder_)
    : soundListPath(std::move(soundListPath_)), mediaFolder(std::move(mediaFolder_)), audio(std::move(audio_)) {
    if (!gSound) gSound = this;
    else std::printf("Sound system already created\n");
    Report(*audio, audio->Open(kChannelCount));
    version = audio->Version();
}

Sound::~Sound() {
    if (pendingLoad.valid()) {
        // The worker still uses the output: wait for it, then let go of what it made.
        try {
            const auto loads = pendingLoad.get();
            for (const auto* part : {&loads.first, &loads.second})
                for (const SoundLoad& load : *part)
                    if (load.sound) audio->ReleaseSound(load.sound);
        } catch (const std::future_error&) {
            // The job never ran: nothing was made.
        }
    }
    for (auto* sounds : {&effects, &music}) {
        for (auto& [alias, entry] : *sounds) {
            if (entry.sound) Report(*audio, audio->ReleaseSound(entry.sound));
        }
    }
    Report(*audio, audio->Close());
    audio.reset();
    if (gSound == this) gSound = nullptr;
}

Sound* Sound::Instance() { return gSound; }

void Sound::Initialize() {
    if (version < kRequiredVersion) {
        std::printf("Error! You are using an old version of %s %u. This program requires %u\n", audio->LibraryName(),
                    version, kRequiredVersion);
    }
    lastResult = audio->GetDriverCount(driverCount);
    Report(*audio, lastResult);
    if (driverCount == 0) Report(*audio, audio->UseSilentOutput());

    SoundList list = ReadSoundList(soundListPath);
    musicList = std::move(list.music);
    effectList = std::move(list.effects);
    if (loadingJobs) {
        pendingLoad = loadingJobs->Run([audio = audio.get(), folder = mediaFolder, music = musicList,
                                        effects = effectList] {
            auto loadedMusic = CreateSounds(*audio, folder, music, true);
            return std::make_pair(std::move(loadedMusic), CreateSounds(*audio, folder, effects, false));
        }, /*first=*/true);
        return;
    }
    KeepSounds(musicList, true, CreateSounds(*audio, mediaFolder, musicList, true));
    KeepSounds(effectList, false, CreateSounds(*audio, mediaFolder, effectList, false));
}

std::vector<Sound::SoundLoad> Sound::CreateSounds(platform::AudioBackend& audio, const std::string& mediaFolder,
                                                  const std::vector<SoundListEntry>& list, bool asMusic) {
    std::vector<SoundLoad> loads;
    for (const SoundListEntry& item : list) {
        const std::string path = mediaFolder + item.file;
        SoundLoad load;
        load.result = asMusic ? audio.CreateStream(path, load.sound) : audio.CreateSound(path, load.sound);
        loads.push_back(load);
    }
    return loads;
}

void Sound::KeepSounds(const std::vector<SoundListEntry>& list, bool asMusic, const std::vector<SoundLoad>& loads) {
    auto& sounds = asMusic ? music : effects;
    for (std::size_t i = 0; i < list.size() && i < loads.size(); ++i) {
        const SoundListEntry& item = list[i];
        const std::string path = mediaFolder + item.file;
        const platform::AudioSoundId sound = loads[i].sound;
        const int result = loads[i].result;
        if (result == platform::kAudioOk) {
            std::printf("SOUND: \"%s\"is loaded successfully! \n", EchoText(item.alias + "-" + item.file).c_str());
        } else {
            std::printf("%s error! (%d) %s \"%s\"; \"%s\" plays nothing\n", audio->LibraryName(), result,
                        platform::DescribeAudioResult(result), EchoText(path).c_str(), EchoText(item.alias).c_str());
        }
        // A later line for the same alias wins; the sound it replaces can never
        // be played again, so it goes now.
        auto previous = sounds.find(item.alias);
        if (previous != sounds.end() && previous->second.sound) Report(*audio, audio->ReleaseSound(previous->second.sound));
        sounds[item.alias] = SoundEntry{sound, 0, path};
    }
}

void Sound::CollectLoad() {
    if (!IsReady(pendingLoad)) return;
    const auto loads = pendingLoad.get();
    KeepSounds(musicList, true, loads.first);
    KeepSounds(effectList, false, loads.second);
    std::fflush(stdout);
}

void Sound::Update(float) {
    if (pendingLoad.valid()) {
        CollectLoad();
        if (pendingLoad.valid()) return;
    }
    audio->Update();
    paused = GamePaused();
    // One state change per channel: pausing the interface effects and resuming
    // them straight after could drop a mix buffer of them.
    ApplyPauseState(paused);
}

void Sound::PlayBG(const std::string& alias) { Play(music, alias, musicVolume); }
void Sound::PlayFX(const std::string& alias) { Play(effects, alias, effectVolume); }

void Sound::Play(std::map<std::string, SoundEntry>& sounds, const std::string& alias, float volume) {
    auto found = sounds.find(alias);
    if (found == sounds.end()) return;
    SoundEntry& entry = found->second;
    if (!entry.sound) {
        // Its load failure was told at start-up; this says once what it costs.
        if (!entry.toldSilent)
            std::printf("SOUND: \"%s\" is silent: its file \"%s\" did not load\n", EchoText(alias).c_str(),
                        EchoText(entry.path).c_str());
        entry.toldSilent = true;
        return;
    }
    platform::AudioChannelId channel = 0;
    int result = audio->Play(entry.sound, volume, channel);
    Report(*audio, result, entry.path);
    // A failed start keeps the earlier channel reachable for pause and stop.
    if (result == platform::kAudioOk) found->second.channel = channel;
}

bool Sound::StopAll() {
    for (auto* sounds : {&music, &effects}) {
        for (auto& [alias, entry] : *sounds) {
            if (!entry.channel) continue;
            int result = audio->Stop(entry.channel);
            if (result != platform::kAudioOk && result != platform::kAudioChannelStolen) {
                Report(*audio, result);
                return false;
            }
        }
    }
    return true;
}

void Sound::PauseAll() {
    paused = true;
    ApplyPauseState();
}

void Sound::ResumeAll() {
    paused = false;
    ApplyPauseState();
}

bool Sound::ResumeFX(const std::string& alias) {
    auto found = effects.find(alias);
    if (found == effects.end()) return false;
    if (found->second.channel) audio->SetPaused(found->second.channel, false);
    return true;
}

void Sound::ApplyPauseState(bool keepInterfaceEffects) {
    // A channel whose sound has ended refuses the change; that is expected.
    for (auto& [alias, entry] : effects) {
        if (entry.channel) audio->SetPaused(entry.channel, paused && !(keepInterfaceEffects && IsInterfaceEffect(alias)));
    }
    for (auto& [alias, entry] : music) {
        if (entry.channel) audio->SetPaused(entry.channel, paused);
    }
}

}  // namespace TovaskEngine
