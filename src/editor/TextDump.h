// The editor's text object dump: a plain text snapshot of every drawn object,
// twelve lines per object, written by File > Save and read back by File > Open.
//
// One object, one line each: "GameObject"; its type name (BACKGROUND to
// ENEMY3 only); the texture alias whose place in the alias table equals the
// type; the sprite's name; the sprite's depth; position x, position y,
// scale x, scale y, rotation; body velocity x, velocity y. Numbers are
// written in the shortest form that reads back exactly.
#pragma once

#include <string>

namespace TovaskEngine {

// Where the File menu keeps the dump: the working folder.
inline constexpr const char* kTextDumpFile = "test.txt";

// File > Save: writes one group per sprite in the graphics system's draw
// list, echoing every line to standard output between "Serializing..." and
// "Serialized". Objects the dump cannot describe (a type after ENEMY3, no
// transform or body, a sprite name with a line break, a number that is not
// finite) are left out with a line each; the cursor objects are not level
// objects and are left out quietly. The old file is replaced only by a
// complete write. True when the file was written.
bool SaveTextDump(const std::string& path);

// File > Open: adds one alive object per group (type, name, sprite at the
// depth with the alias as texture, transform, default box body with the
// velocity). A group whose type or alias the dump cannot hold is skipped with
// a line. A file that is cut short or is not a dump is refused with a line
// before any object is made, so the running level keeps all it has. True when
// the file was read and its objects added.
bool LoadTextDump(const std::string& path);

}  // namespace TovaskEngine
