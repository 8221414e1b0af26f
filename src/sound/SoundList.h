// The sound list: a text file naming, one per line, an alias and the audio
// file it plays ("BGMainMenuSound-menu.ogg"). Music aliases start with "BG",
// effect aliases with "FX".
#pragma once

#include <string>
#include <vector>

namespace TovaskEngine {

struct SoundListEntry {
    std::string alias;
    std::string file;  // relative to the media folder
};

struct SoundList {
    std::vector<SoundListEntry> music;    // in file order
    std::vector<SoundListEntry> effects;  // in file order
};

// Reads the list at `path`, printing one console line per line that is not a
// comment: accepted entries on standard output, rejected ones on standard
// error. A file that cannot be opened gives an empty list.
SoundList ReadSoundList(const std::string& path);

}  // namespace TovaskEngine
