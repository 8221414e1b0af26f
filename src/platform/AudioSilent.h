// Audio output that makes no sound and keeps a record of every call and of
// each channel's state, so tests can see what the sound system asked for.
// Sounds never end by themselves; FinishChannel ends one as if it had.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"

namespace platform {

class SilentAudio final : public AudioBackend {
public:
    struct SoundRecord {
        std::string path;
        bool looping = false;
        bool released = false;
    };
    struct ChannelRecord {
        AudioSoundId sound = 0;
        float volume = 0.0f;
        bool paused = false;
        bool ended = false;  // stopped, finished, or given to a newer sound
    };

    int Open(int channelCount) override;
    unsigned Version() const override { return version; }
    const char* LibraryName() const override { return "Silent audio"; }
    int GetDriverCount(int& count) override;
    int UseSilentOutput() override;
    int CreateStream(const std::string& path, AudioSoundId& sound) override;
    int CreateSound(const std::string& path, AudioSoundId& sound) override;
    int ReleaseSound(AudioSoundId sound) override;
    int Play(AudioSoundId sound, float volume, AudioChannelId& channel) override;
    int SetPaused(AudioChannelId channel, bool paused) override;
    int Stop(AudioChannelId channel) override;
    int IsPlaying(AudioChannelId channel, bool& playing) override;
    int Update() override;
    int Close() override;

    void FinishChannel(AudioChannelId channel);
    // The channel's record; a default (ended) one for an unknown id.
    const ChannelRecord& Channel(AudioChannelId channel) const;
    // Channels that are still sounding and not paused.
    std::vector<AudioChannelId> AudibleChannels() const;

    // Off for long runs (the headless match runner): no call lines are kept,
    // and channels that have ended are forgotten, so memory stays flat.
    bool keepHistory = true;
    // Set by a test before use.
    unsigned version = 0x00020000;
    int driverCount = 1;
    std::set<std::string> missingFiles;  // paths whose loading fails with "file not found"

    // What happened, one line per call that changes something, e.g.
    // "open 512", "stream ../media/a.ogg", "play 1", "pause 3", "release 2".
    // Shared, so a test can read it after the output is gone.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    std::vector<SoundRecord> sounds;  // sound id n is sounds[n - 1]
    std::map<AudioChannelId, ChannelRecord> channels;
    int channelCount = 0;
    bool open = false;
    bool silentOutput = false;

private:
    int Load(const std::string& path, bool looping, AudioSoundId& sound);
    ChannelRecord* Live(AudioChannelId channel, int& result);
    void Note(std::string line) {
        if (keepHistory) calls->push_back(std::move(line));
    }

    AudioChannelId lastChannel = 0;
};

}  // namespace platform
