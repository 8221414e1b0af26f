// Replacing a file without ever leaving a half-written one behind: the new
// contents go to a temporary file beside it, which is renamed over the old
// file only after every byte has been written and flushed. A symbolic link
// is written through to its target, and a replaced file keeps its mode
// (see platform/FileReplace.h).
#pragma once

#include <string>
#include <string_view>

namespace TovaskEngine {

// Returns false and says why in `problem` (the old file is then untouched and
// the temporary file removed). `errorNumber` gets the system error number.
bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& problem,
                         int& errorNumber);

// The temporary file a save of `path` writes first (beside `path` itself
// when it is not a symbolic link).
std::string TemporaryPathFor(const std::string& path);

}  // namespace TovaskEngine
