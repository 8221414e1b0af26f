// Replacing a file on disk so that a crash, a power cut or a full disk never
// leaves it half written: the new contents go to a temporary file beside the
// real file, which replaces it in one rename once every byte is on disk.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The temporary file a replacement of `file` writes first.
std::string TemporaryPathFor(const std::string& file);

// Writes `contents` as the new `path`:
// - a symbolic link is followed, and the file it names is replaced (the link
//   stays a link);
// - a replaced file keeps its permission bits (and, where allowed, its owner);
// - a temporary file left by an interrupted earlier save is removed first;
// - the file and then its folder are flushed to disk, so the rename itself
//   survives a power cut.
// Returns false and says why in `problem`, with the system error number in
// `errorNumber`; the old file is then untouched and the temporary file gone.
bool ReplaceFile(const std::string& path, std::string_view contents, std::string& problem, int& errorNumber);

}  // namespace platform
