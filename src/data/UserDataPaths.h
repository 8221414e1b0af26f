// An installed game's data folder is read-only, so what the game writes there
// (levels and particle templates saved from the editor) goes to the user's own
// data folder instead, and a file found there is read in preference to the
// shipped one. A data folder the game may write keeps everything in place.
#pragma once

#include <functional>
#include <string>

namespace TovaskEngine {

// The data folder as every reader names it, relative to the working folder.
inline constexpr const char* kDataFolder = "../Assets/";

// The file to read for `path`: the user's copy ("<userFolder><rest>") when
// `path` lies in the data folder and that copy exists, otherwise `path`.
std::string DataPathForReading(const std::string& path, const std::string& userFolder);
// The file to write for `path`: `path` itself when it lies outside the data
// folder, or when no user's copy exists yet and `canWriteInPlace` allows it;
// otherwise the user's copy, whose folders are created here. With no user folder, `path` (the write then fails
// with its own line).
std::string DataPathForWriting(const std::string& path, const std::string& userFolder,
                               const std::function<bool(const std::string&)>& canWriteInPlace);

// The same against the running user's folder and the file system.
std::string DataPathForReading(const std::string& path);
std::string DataPathForWriting(const std::string& path);

}  // namespace TovaskEngine
