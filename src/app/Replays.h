// Recording a game as it is played, and playing a recording back without a
// window. Both print the state digest every 60 updated frames, so a replay
// can be checked against the game it came from line by line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/RecordedInput.h"
#include "engine/ReplayFile.h"

namespace TovaskEngine {

class GameAssembly;

// The line both print: "frame <n> state <16 hex digits>".
void PrintStateLine(std::int64_t frame, std::uint64_t hash);
inline constexpr int kStateLineEvery = 60;  // updated frames

// Taps the running game's input into a recording. Made before the assembly
// (it wraps the live window the assembly gets) and attached after its
// systems have started.
class GameRecorder {
public:
    // False with a line when the file cannot be created.
    bool Open(const std::string& path);
    // The live window, wrapped so that its events are recorded.
    std::unique_ptr<platform::Window> Wrap(std::unique_ptr<platform::Window> live);
    // Takes the key snapshot's source, the frame times and seeds from here on.
    void Attach(GameAssembly& game);
    void Finish();

private:
    std::string path;
    ReplayWriter writer;
    std::unique_ptr<RecordingKeySource> keys;
    bool open = false;
};

// Plays the recording at `path` headless at full speed; the exit status of
// the run (non-zero, after one line, when the file is refused).
int PlayReplay(const std::string& path);

}  // namespace TovaskEngine
