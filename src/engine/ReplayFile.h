// The recording of a game: what the frame loop took from the outside world in
// every updated frame (the frame time, the key snapshot, the cursor and the
// window's events) and every seed a clock-seeded draw used. Played back in
// order, it makes the same game again on the same build.
//
// The file is text, one record per line, so it survives being looked at:
//   "PELLMIRE-REPLAY <version> <width> <height>"  first line
//   "s <seed>"                                     a seed, in the order drawn
//   "f <dt> <down> <went> <x> <y> <events>"        a frame; dt, x and y as hex
//                                                  floats, down and went as 64
//                                                  hex digits (keys 255 to 0)
//   "e <kind> <key> <sizeKind> <alt> <x> <y>"      one of that frame's events
//   "end <frames> <seeds>"                         last line: the counts
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Window.h"

namespace TovaskEngine {

inline constexpr int kReplayVersion = 1;

struct ReplayEvent {
    int kind = 0;  // platform::WindowEvent::Kind as a number
    int key = 0;
    int sizeKind = 0;
    bool alt = false;
    int x = 0;
    int y = 0;

    static ReplayEvent From(const platform::WindowEvent& event);
    platform::WindowEvent ToWindowEvent() const;
};

struct ReplayFrame {
    float dt = 0.0f;
    std::array<bool, 256> down{};
    std::array<bool, 256> wentDown{};
    float cursorX = 0.0f;
    float cursorY = 0.0f;
    std::vector<ReplayEvent> events;
};

struct Replay {
    int width = 1280;
    int height = 720;
    std::vector<unsigned> seeds;
    std::vector<ReplayFrame> frames;
};

// Writes a recording as the game runs; each frame is written when the next
// one begins (or at Finish), so a frame's events and keys can arrive in any
// order during it.
class ReplayWriter {
public:
    ReplayWriter() = default;
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    // False with a console line when the file cannot be created.
    bool Open(const std::string& path, int width, int height);
    // Rewrites the header's window size; only before the first frame.
    void SetSize(int width, int height);
    void BeginFrame(float dt);
    ReplayFrame& Current() { return current; }
    void AddSeed(unsigned seed);
    // Writes the last frame and the closing line; a recording without it is
    // read as cut short.
    void Finish();
    bool IsOpen() const { return file != nullptr; }

private:
    void WriteCurrent();

    std::FILE* file = nullptr;
    std::string path;
    ReplayFrame current;
    bool haveFrame = false;
    long long framesWritten = 0;
    long long seedsWritten = 0;
};

// Reads a whole recording. A file that cannot be read, has another version,
// is cut short or holds a line that does not parse is refused: false, and
// `problem` says which line and why.
bool ReadReplay(const std::string& path, Replay& replay, std::string& problem);
bool ParseReplay(const std::string& text, Replay& replay, std::string& problem);

}  // namespace TovaskEngine
