// Silent, recording audio output.
#include "platform/AudioSilent.h"

namespace platform {

// Sets the channel limit that Play enforces and opens the output. A second call only overwrites
// the limit; sounds, channels and the channel counter stay as they are.
int SilentAudio::Open(int count) {
    Note("open " + std::to_string(count));
    channelCount = count;
    open = true;
    return kAudioOk;
}

int SilentAudio::GetDriverCount(int& count) {
    // While closed the count is reported as 0 along with kAudioNotOpen, so a caller never sees the
    // test's driverCount before Open.
    count = open ? driverCount : 0;
    return open ? kAudioOk : kAudioNotOpen;
}

int SilentAudio::UseSilentOutput() {
    Note("silent output");
    silentOutput = true;
    return kAudioOk;
}

int SilentAudio::CreateStream(const std::string& path, AudioSoundId& sound) { return Load(path, true, sound); }
int SilentAudio::CreateSound(const std::string& path, AudioSoundId& sound) { return Load(path, false, sound); }

// The call is noted before any check, so failed loads appear in the history too. The id handed
// back is 0 on failure, and otherwise the new size of sounds: the first load gives 1, the second
// 2. Records are only flagged as released and never erased, so an id is never reused.
int SilentAudio::Load(const std::string& path, bool looping, AudioSoundId& sound) {
    Note((looping ? "stream " : "sound ") + path);
    sound = 0;
    if (!open) return kAudioNotOpen;
    if (missingFiles.count(path)) return kAudioFileNotFound;
    sounds.push_back({path, looping, false});
    sound = static_cast<AudioSoundId>(sounds.size());
    return kAudioOk;
}

int SilentAudio::ReleaseSound(AudioSoundId sound) {
    Note("release " + std::to_string(sound));
    // Rejects 0, negative ids, ids past the last load and a second release of the same sound.
    if (sound <= 0 || sound > static_cast<AudioSoundId>(sounds.size()) || sounds[sound - 1].released)
        return kAudioInvalidHandle;
    sounds[sound - 1].released = true;
    // Any channel still holding the sound ends with it, so IsPlaying on that channel then reports
    // false.
    for (auto& [id, channel] : channels) {
        if (channel.sound == sound) channel.ended = true;
    }
    return kAudioOk;
}

int SilentAudio::Play(AudioSoundId sound, float volume, AudioChannelId& channel) {
    Note("play " + std::to_string(sound));
    channel = 0;
    if (!open) return kAudioNotOpen;
    if (sound <= 0 || sound > static_cast<AudioSoundId>(sounds.size()) || sounds[sound - 1].released)
        return kAudioInvalidHandle;
    // With channelCount 2 and channels 1 and 2 live, a third Play ends channel 1, the lowest key
    // in the ordered map, before starting channel 3.
    int live = 0;
    for (const auto& [id, record] : channels) live += record.ended ? 0 : 1;
    if (live >= channelCount) {
        // Ids grow with every start, so the first live one is the oldest.
        for (auto& [id, record] : channels) {
            if (!record.ended) {
                record.ended = true;
                break;
            }
        }
    }
    // The counter is never reset, not even by Close and Open, so channel ids stay unique for the
    // object's whole life.
    channel = ++lastChannel;
    channels[channel] = {sound, volume, false, false};
    // This also drops the channel just ended above, which is why Live has to tell forgotten ids
    // apart from unknown ones.
    if (!keepHistory) std::erase_if(channels, [](const auto& entry) { return entry.second.ended; });
    return kAudioOk;
}

// For example, with keepHistory off and lastChannel 5, a forgotten channel 3 gives
// kAudioChannelStolen, while 9 or 0 gives kAudioInvalidHandle. With history kept, ended records
// stay in the map, so a missing id is always invalid.
SilentAudio::ChannelRecord* SilentAudio::Live(AudioChannelId channel, int& result) {
    auto found = channels.find(channel);
    if (!open) result = kAudioNotOpen;
    // Every id up to the last one was handed out; one that is no longer
    // kept had ended.
    else if (found == channels.end()) result = channel >= 1 && channel <= lastChannel && !keepHistory
                                                   ? kAudioChannelStolen
                                                   : kAudioInvalidHandle;
    else if (found->second.ended) result = kAudioChannelStolen;
    else result = kAudioOk;
    return result == kAudioOk ? &found->second : nullptr;
}

int SilentAudio::SetPaused(AudioChannelId channel, bool paused) {
    Note((paused ? "pause " : "resume ") + std::to_string(channel));
    int result = kAudioOk;
    // Only a live record is changed; pausing an ended channel returns kAudioChannelStolen and
    // leaves its flags alone.
    if (ChannelRecord* record = Live(channel, result)) record->paused = paused;
    return result;
}

int SilentAudio::Stop(AudioChannelId channel) {
    Note("stop " + std::to_string(channel));
    int result = kAudioOk;
    if (ChannelRecord* record = Live(channel, result)) record->ended = true;
    return result;
}

int SilentAudio::IsPlaying(AudioChannelId channel, bool& playing) {
    int result = kAudioOk;
    playing = Live(channel, result) != nullptr;
    // An ended channel reads as not playing with kAudioOk. Being closed or passing an unknown id
    // still returns its error.
    return result == kAudioChannelStolen ? kAudioOk : result;
}

// Nothing advances over time here; sounds end only through Stop, stealing, release or
// FinishChannel.
int SilentAudio::Update() { return open ? kAudioOk : kAudioNotOpen; }

int SilentAudio::Close() {
    Note("close");
    // The sound and channel records survive Close, so a test can still inspect them.
    if (!open) return kAudioNotOpen;
    open = false;
    return kAudioOk;
}

// Unknown ids are ignored, and nothing is noted. With keepHistory off, the ended record is erased
// by the next Play.
void SilentAudio::FinishChannel(AudioChannelId channel) {
    auto found = channels.find(channel);
    if (found != channels.end()) found->second.ended = true;
}

const SilentAudio::ChannelRecord& SilentAudio::Channel(AudioChannelId channel) const {
    // The fallback record has sound 0 and is marked ended, so a caller testing ended on an unknown
    // id reads it as stopped.
    static const ChannelRecord kNone{0, 0.0f, false, true};
    auto found = channels.find(channel);
    return found == channels.end() ? kNone : found->second;
}

std::vector<AudioChannelId> SilentAudio::AudibleChannels() const {
    std::vector<AudioChannelId> audible;
    for (const auto& [id, record] : channels) {
        if (!record.ended && !record.paused) audible.push_back(id);
    }
    return audible;
}

}  // namespace platform
