// The level files behind the editor's three file dialogs: saving the running
// level under a new name, saving it over a file the designer chose, loading a
// chosen file, and the list of level files those dialogs offer. Every file
// lives directly in the level folder: names that could reach elsewhere are
// refused with a console line before anything is written. A `folder` ends in
// "/"; the dialogs use the data folder.
#pragma once

#include <string>
#include <vector>

#include "data/UserDataPaths.h"

namespace TovaskEngine {

class GameObject;

// "Save Level XML": writes every object of the running level to
// `folder` + `typedName` (".xml" appended unless the name already ends in
// it). The name must be a plain file name: empty names, names holding "/",
// "\" or "..", and control characters are refused with a line. An existing
// file (or the user's copy of one) is never replaced here; the line then
// points to "Saving existing XML". The caller restores any raised sprite
// depths first, so the file holds the level's own depths. True when written.
bool SaveLevelAsNew(const std::string& typedName, const std::string& folder = kDataFolder);

// "Saving existing XML": writes the running level over `chosenFile`, a name
// from ListLevelFiles (the same name rules apply). The old file is replaced
// only by a complete write. True when written.
bool SaveLevelOver(const std::string& chosenFile, const std::string& folder = kDataFolder);

// "Load Level XML": adds the objects of `chosenFile`, a name from
// ListLevelFiles, to the running level and returns them in file order. A
// refused name or a missing or unreadable file gives one line and no objects.
std::vector<GameObject*> LoadLevelFile(const std::string& chosenFile, const std::string& folder = kDataFolder);

// The level files both file-choosing dialogs offer, in name order: every
// "*.xml" file in `folder`, and for the data folder also those the game has
// saved to the user's copy of it (an installed game saves there).
std::vector<std::string> ListLevelFiles(const std::string& folder = kDataFolder);

}  // namespace TovaskEngine
