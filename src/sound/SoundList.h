// The sound list: a text file naming, one per line, an alias and the audio
// file it plays ("BGMainMenuSound-menu.ogg"). Music aliases start with "BG",
// effect aliases with "FX".
#pragma once

#include <string>
#include <string_view>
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
// error. A file that cannot be opened gives an empty list. A list that yields
// no sound, or whose reading fails part way, says so on one more line.
SoundList ReadSoundList(const std::string& path);

// Whether `line` has the shape of an entry: an alias of letters, digits and
// underscores, one or more dashes, and a file name of at least three characters that
// starts and ends with a letter or digit and holds no line break.
bool MatchesSoundEntryShape(std::string_view line);

}  // namespace TovaskEngine
