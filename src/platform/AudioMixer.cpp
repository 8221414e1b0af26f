// SDL_mixer audio output. Every sound, music included, is decoded into a chunk
// and played on one of the mixer's channels; music loops endlessly. The mixer
// has a single streamed-music slot, so chunks are what lets two tracks, or the
// same track twice, sound at once.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/FileProblem.h"

namespace platform {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;  // stereo
constexpr int kSamplesPerMix = 1024;  // about 23 ms of latency
// A channel id is (start serial * kSlotSpan + mixer channel); the span must
// exceed any channel count we open.
constexpr AudioChannelId kSlotSpan = 1 << 16;

// The ALSA library prints its own errors to standard error while SDL tries
// it. With no sound card that is a dozen lines before the game's one line
// about running silently, saying the same in ALSA's words. While this object
// lives they are kept back; Replay prints them as ALSA would have.
class AlsaErrorHold {
public:
    AlsaErrorHold() {
        // SDL loads the same library by the same name, so they share its handler.
        library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library) return;
        setHandler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"));
        describe = reinterpret_cast<Describe>(dlsym(library, "snd_strerror"));
        if (setHandler) setHandler(&Keep);
    }
    ~AlsaErrorHold() {
        if (setHandler) setHandler(nullptr);  // ALSA's own printing again
        if (library) dlclose(library);
        Held().clear();
    }
    AlsaErrorHold(const AlsaErrorHold&) = delete;
    AlsaErrorHold& operator=(const AlsaErrorHold&) = delete;

    void Replay() const {
        for (const HeldError& error : Held()) {
            std::fprintf(stderr, "ALSA lib %s", error.text.c_str());
            if (error.code != 0 && describe) std::fprintf(stderr, ": %s", describe(error.code));
            std::fprintf(stderr, "\n");
        }
    }

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    using Describe = const char* (*)(int);
    struct HeldError {
        std::string text;
        int code;
    };

    static std::vector<HeldError>& Held() {
        static std::vector<HeldError> held;
        return held;
    }

    static void Keep(const char* file, int line, const char* function, int code, const char* format, ...) {
        char text[1024];
        int used = std::snprintf(text, sizeof text, "%s:%d:(%s) ", file ? file : "?", line, function ? function : "?");
        if (used < 0) return;
        if (static_cast<std::size_t>(used) < sizeof text) {
            va_list args;
            va_start(args, format);
            std::vsnprintf(text + used, sizeof text - static_cast<std::size_t>(used), format, args);
            va_end(args);
        }
        Held().push_back({text, code});
    }

    void* library = nullptr;
    SetHandler setHandler = nullptr;
    Describe describe = nullptr;
};

struct LoadedSound {
    Mix_Chunk* chunk = nullptr;
    bool loop = false;
};

class MixerAudio final : public AudioBackend {
public:
    ~MixerAudio() override {
        // Chunks first: freeing one halts the channels still playing it.
        for (LoadedSound& sound : sounds) {
            if (sound.chunk) Mix_FreeChunk(sound.chunk);
        }
        if (open) Close();
    }

    int Open(int channelCount) override {
        channels = std::clamp(channelCount, 1, static_cast<int>(kSlotSpan) - 1);
        if (open) return kAudioOk;
        AlsaErrorHold alsaErrors;
        if (OpenOn(nullptr)) {
            // The device works: whatever ALSA said on the way is its own news.
            alsaErrors.Replay();
            return kAudioOk;
        }
        std::string reason = SDL_GetError();
        if (OpenOn("dummy")) {
            std::printf("Audio: no output device could be opened (%s); the game runs without sound.\n", reason.c_str());
            return kAudioOk;
        }
        alsaErrors.Replay();
        std::printf("Audio: no output device could be opened (%s), not even a silent one.\n", reason.c_str());
        return kAudioDeviceFailed;
    }

    unsigned Version() const override {
        const SDL_version* v = Mix_Linked_Version();
        return (static_cast<unsigned>(v->major) << 16) | (static_cast<unsigned>(v->minor) << 8) | v->patch;
    }

    const char* LibraryName() const override { return "SDL_mixer"; }

    int GetDriverCount(int& count) override {
        count = 0;
        if (!open) return kAudioNotOpen;
        if (silent) return kAudioOk;
        // Some drivers cannot list their devices (-1) yet opened the default
        // one: that one counts.
        count = std::max(SDL_GetNumAudioDevices(0), 1);
        return kAudioOk;
    }

    int UseSilentOutput() override {
        if (open && silent) return kAudioOk;
        if (open) CloseDevice();
        return OpenOn("dummy") ? kAudioOk : kAudioDeviceFailed;
    }

    int CreateStream(const std::string& path, AudioSoundId& sound) override { return Load(path, true, sound); }
    int CreateSound(const std::string& path, AudioSoundId& sound) override { return Load(path, false, sound); }

    int ReleaseSound(AudioSoundId id) override {
        LoadedSound* sound = Find(id);
        if (!sound) return kAudioInvalidHandle;
        Mix_FreeChunk(sound->chunk);
        sound->chunk = nullptr;
        return kAudioOk;
    }

    int Play(AudioSoundId id, float volume, AudioChannelId& channel) override {
        channel = 0;
        if (!open) return kAudioNotOpen;
        LoadedSound* sound = Find(id);
        if (!sound) return kAudioInvalidHandle;
        int slot = Mix_GroupAvailable(-1);
        if (slot < 0) {
            // Every channel is busy: the oldest start gives way. Serials order
            // starts exactly, even several in the same millisecond.
            slot = static_cast<int>(std::min_element(slotSerial.begin(), slotSerial.end()) - slotSerial.begin());
            Mix_HaltChannel(slot);
        }
        // The volume goes on before the start so no mix runs at the channel's old volume.
        Mix_Volume(slot, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        if (Mix_PlayChannel(slot, sound->chunk, sound->loop ? -1 : 0) < 0) return kAudioPlayFailed;
        slotSerial[slot] = ++lastSerial;
        channel = lastSerial * kSlotSpan + slot;
        return kAudioOk;
    }

    int SetPaused(AudioChannelId channel, bool paused) override {
        int slot = 0;
        int result = Resolve(channel, slot);
        if (result != kAudioOk) return result;
        if (paused) Mix_Pause(slot);
        else Mix_Resume(slot);
        return kAudioOk;
    }

    int Stop(AudioChannelId channel) override {
        int slot = 0;
        int result = Resolve(channel, slot);
        if (result != kAudioOk) return result;
        Mix_HaltChannel(slot);
        return kAudioOk;
    }

    int IsPlaying(AudioChannelId channel, bool& playing) override {
        playing = false;
        int slot = 0;
        int result = Resolve(channel, slot);
        if (result == kAudioChannelStolen) return kAudioOk;
        if (result != kAudioOk) return result;
        playing = true;
        return kAudioOk;
    }

    int Update() override { return open ? kAudioOk : kAudioNotOpen; }

    int Close() override {
        if (!open) return kAudioNotOpen;
        CloseDevice();
        return kAudioOk;
    }

private:
    // Opens the mixer on `driver` (null: SDL's own choice, which honours
    // SDL_AUDIODRIVER).
    bool OpenOn(const char* driver) {
        if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!ok) return false;
        if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kSamplesPerMix) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(channels);
        slotSerial.assign(channels, 0);
        const char* current = SDL_GetCurrentAudioDriver();
        silent = current && std::strcmp(current, "dummy") == 0;
        open = true;
        return true;
    }

    void CloseDevice() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open = false;
    }

    int Load(const std::string& path, bool loop, AudioSoundId& sound) {
        sound = 0;
        if (!open) return kAudioNotOpen;
        const std::string problem = DescribeUnreadableFile(path);
        if (problem == "not found") return kAudioFileNotFound;
        if (!problem.empty()) return kAudioFileUnreadable;
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        if (!file) return kAudioFileNotFound;
        Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
        if (!chunk) return kAudioBadFormat;
        sounds.push_back({chunk, loop});
        sound = static_cast<AudioSoundId>(sounds.size());
        return kAudioOk;
    }

    LoadedSound* Find(AudioSoundId id) {
        if (id <= 0 || id > static_cast<AudioSoundId>(sounds.size())) return nullptr;
        LoadedSound* sound = &sounds[id - 1];
        return sound->chunk ? sound : nullptr;
    }

    // The mixer channel of a start that is still sounding (playing or paused).
    int Resolve(AudioChannelId channel, int& slot) {
        if (!open) return kAudioNotOpen;
        AudioChannelId serial = channel / kSlotSpan;
        slot = static_cast<int>(channel % kSlotSpan);
        if (channel <= 0 || serial == 0 || serial > lastSerial || slot >= static_cast<int>(slotSerial.size()))
            return kAudioInvalidHandle;
        if (slotSerial[slot] != serial || Mix_Playing(slot) == 0) return kAudioChannelStolen;
        return kAudioOk;
    }

    bool open = false;
    bool silent = false;
    int channels = 0;
    std::vector<LoadedSound> sounds;
    std::vector<AudioChannelId> slotSerial;  // serial of the start each channel holds
    AudioChannelId lastSerial = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> CreateMixerAudio() { return std::make_unique<MixerAudio>(); }

}  // namespace platform
