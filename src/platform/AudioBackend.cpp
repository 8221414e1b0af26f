// Descriptions of the audio result codes, shared by every audio back end.
#include "platform/AudioBackend.h"

namespace platform {

// Returns a string literal for each AudioResult code, so the pointer stays valid for the whole run
// and the caller never frees it.
const char* DescribeAudioResult(int result) {
    switch (result) {
        case kAudioOk: return "No errors.";
        case kAudioNotOpen: return "The audio output has not been opened.";
        case kAudioInvalidHandle: return "An invalid sound or channel handle was used.";
        case kAudioChannelStolen: return "The channel's sound has ended or the channel was given to a newer sound.";
        case kAudioFileNotFound: return "File not found.";
        case kAudioBadFormat: return "Unsupported file or audio format.";
        case kAudioDeviceFailed: return "No audio output device could be opened.";
        case kAudioPlayFailed: return "The mixer could not start the sound.";
        case kAudioFileUnreadable: return "The file is there but cannot be read (no permission, or a folder).";
        // Any other value, negative ones included, gets this text rather than null, so a caller
        // can print the result without checking it.
        default: return "Unknown audio error.";
    }
}

}  // namespace platform
