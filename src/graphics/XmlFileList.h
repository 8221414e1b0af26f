// Listing the level files of a folder for the editor's load and save dialogs.
#pragma once

#include <string>
#include <vector>

namespace TovaskEngine {

// Longest folder path accepted, in characters.
inline constexpr std::size_t kMaxListedDirectoryLength = 257;

// Appends to `names` the name of every plain file in `directory` whose name
// ends exactly in ".xml" (lower case only), in name order, printing each one's
// running index. Returns 0 when the folder was read to the end, -1 for a
// folder path longer than kMaxListedDirectoryLength, or the system's error
// number when the folder could not be read (printing "something wrong!").
int ListXmlFiles(const std::string& directory, std::vector<std::string>& names);

}  // namespace TovaskEngine
