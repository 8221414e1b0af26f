// Audio output behind one small interface: load looping music and one-shot
// effects, play them on numbered channels, pause, stop and release them.
// Every operation returns an AudioResult code; the sound system prints the
// code and its description when it is not a success.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// A loaded sound; 0 is "no sound".
using AudioSoundId = int;
// One start of a sound. Ids are never reused, so an id that outlived its
// start (the sound ended, or its channel went to a newer sound) is told apart
// from the channel's current occupant. 0 is "no channel".
using AudioChannelId = std::int64_t;

enum AudioResult : int {
    kAudioOk = 0,
    kAudioNotOpen = 1,         // no output was opened, or it was closed
    kAudioInvalidHandle = 2,   // a sound or channel id that was never handed out
    kAudioChannelStolen = 3,   // the channel's sound has ended or the channel went to a newer sound
    kAudioFileNotFound = 4,
    kAudioBadFormat = 5,       // the file opened but could not be decoded
    kAudioDeviceFailed = 6,    // no output device, not even the silent one, could be opened
    kAudioPlayFailed = 7,      // the mixer refused to start the sound
    kAudioFileUnreadable = 8,  // the file is there but may not be read, or is a folder
};

// The fixed description of a result code, for the console.
const char* DescribeAudioResult(int result);

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts the output with `channelCount` channels that can sound at once.
    virtual int Open(int channelCount) = 0;
    // The implementation's version as 0xMMMMmmpp (major, minor, patch).
    virtual unsigned Version() const = 0;
    // The name of the audio library behind it, for the console ("SDL_mixer").
    virtual const char* LibraryName() const = 0;
    // Number of real output devices; 0 when only silent output is possible.
    virtual int GetDriverCount(int& count) = 0;
    // Switches to output that mixes in real time but sounds nowhere.
    virtual int UseSilentOutput() = 0;

    // Music: plays in a loop until stopped.
    virtual int CreateStream(const std::string& path, AudioSoundId& sound) = 0;
    // Effect: plays once.
    virtual int CreateSound(const std::string& path, AudioSoundId& sound) = 0;
    virtual int ReleaseSound(AudioSoundId sound) = 0;

    // Starts `sound` on a free channel at `volume` (0 to 1), not paused. When
    // every channel is busy the oldest start gives up its channel.
    virtual int Play(AudioSoundId sound, float volume, AudioChannelId& channel) = 0;
    virtual int SetPaused(AudioChannelId channel, bool paused) = 0;
    virtual int Stop(AudioChannelId channel) = 0;
    // A paused channel counts as playing.
    virtual int IsPlaying(AudioChannelId channel, bool& playing) = 0;

    // Per-frame housekeeping.
    virtual int Update() = 0;
    // Stops every channel and closes the output; sounds must be released first.
    virtual int Close() = 0;
};

// SDL_mixer output. When no audio device opens it falls back to SDL's silent
// "dummy" driver, so the game runs without sound.
std::unique_ptr<AudioBackend> CreateMixerAudio();

}  // namespace platform
