// Where the game's files live: the working folder (shaders and font) with the
// data folder "../Assets/" beside it, found from the executable's own place
// rather than the shell's current folder, and the user's folder for files the
// game writes when its data folder is read-only (an installed game).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The files a working folder must hold, relative to it; without any one of
// them the game cannot show a picture (the shaders) or anything to play (the
// texture list and the menu description).
const std::vector<std::string>& RequiredGameFiles();

// The folders that may hold a data root (a folder with "Game/" and "Assets/"),
// in the order they are tried:
// - `dataOverride` alone when it is set (the PELLMIRE_DATA variable): a
//   player who names a folder means that folder and no other;
// - otherwise the executable's folder's parent (a build tree: build/pellmire),
//   then "../share/pellmire" from the executable's folder (an install:
//   bin/pellmire), then the current folder's parent (a game started from its
//   own working folder, as the tests and older habits do).
// `exeFolder` and `currentFolder` end without a separator or with one; empty
// ones are skipped.
std::vector<std::string> CandidateDataRoots(const std::string& dataOverride, const std::string& exeFolder,
                                            const std::string& currentFolder);

// The first candidate whose "Game/" folder holds every required file and which
// has an "Assets/" folder; its working folder ("<root>/Game") is returned.
// Otherwise nothing, and `missing` names what the last candidate lacked.
std::optional<std::string> FindWorkingFolder(const std::vector<std::string>& candidates, std::string& missing);

// The running game's candidates: PELLMIRE_DATA, SDL's base path, the current
// folder.
std::vector<std::string> SystemDataRoots();

// Makes the running game's working folder the current one, so that every
// file name the game uses ("../Assets/...", the shaders) means the same
// wherever it was started from. False after one line, starting with
// `program`, that says where it looked and what was missing.
bool EnterWorkingFolder(const char* program);

// The user's folder for the data the game writes, ending in "/":
// "$XDG_DATA_HOME/pellmire/Assets/", else "$HOME/.local/share/pellmire/Assets/".
// Empty when neither variable is set.
std::string UserDataFolder();

// Whether the game may create or replace `path` in place (its folder is
// writable, and so is the file when it exists).
bool CanWriteInPlace(const std::string& path);

}  // namespace platform
