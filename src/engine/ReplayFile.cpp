// Writing and reading the recording of a game.
#include "engine/ReplayFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace TovaskEngine {

namespace {

// The header's first word; ParseReplay compares the whole word against it.
constexpr char kMagic[] = "PELLMIRE-REPLAY";
// Kind numbers above Other's are rejected when reading events.
constexpr int kLastKind = static_cast<int>(platform::WindowEvent::Kind::Other);

// Packs four keys per digit, the lowest key of each group in bit 0. Example: only key 0 down gives
// a final digit of "1"; only key 255 down gives a first digit of "8".
std::string KeysToHex(const std::array<bool, 256>& keys) {
    std::string hex(64, '0');
    for (int digit = 0; digit < 64; ++digit) {
        int value = 0;
        // Digit 0 holds keys 255..252, the last digit keys 3..0.
        for (int bit = 0; bit < 4; ++bit)
            if (keys[(63 - digit) * 4 + bit]) value |= 1 << bit;
        hex[digit] = "0123456789abcdef"[value];
    }
    return hex;
}

bool HexToKeys(const std::string& hex, std::array<bool, 256>& keys) {
    // Only exactly 64 lowercase digits are accepted; on a bad digit the keys already unpacked stay
    // written.
    if (hex.size() != 64) return false;
    for (int digit = 0; digit < 64; ++digit) {
        const char c = hex[digit];
        int value = 0;
        if (c >= '0' && c <= '9') value = c - '0';
        else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
        else return false;
        for (int bit = 0; bit < 4; ++bit) keys[(63 - digit) * 4 + bit] = (value >> bit) & 1;
    }
    return true;
}

bool ReadFloat(const std::string& word, float& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    // The whole word must be consumed and no range error raised; strtof also reads the hex-float
    // text HexFloat writes.
    value = std::strtof(word.c_str(), &end);
    return errno == 0 && *end == '\0';
}

bool ReadInt(const std::string& word, long long& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    // Base 10, whole word only; a value beyond long long sets ERANGE and fails.
    value = std::strtoll(word.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

std::string HexFloat(float value) {
    char text[64];
    // "%a" prints the float's exact binary value, so reading it back with strtof gives the same
    // value.
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

}  // namespace

ReplayEvent ReplayEvent::From(const platform::WindowEvent& event) {
    // The brace order follows ReplayEvent's fields: kind, key, sizeKind, alt, x, y.
    return {static_cast<int>(event.kind), event.key, event.sizeKind, event.alt, event.x, event.y};
}

platform::WindowEvent ReplayEvent::ToWindowEvent() const {
    platform::WindowEvent event;
    event.kind = static_cast<platform::WindowEvent::Kind>(kind);
    event.key = key;
    event.sizeKind = sizeKind;
    event.alt = alt;
    event.x = x;
    event.y = y;
    return event;
}

// Finishing here writes the pending frame and the closing line even when the owner never calls
// Finish.
ReplayWriter::~ReplayWriter() { Finish(); }

bool ReplayWriter::Open(const std::string& path_, int width, int height) {
    path = path_;
    file = std::fopen(path.c_str(), "w");
    // With file left null, every later writer call returns at once, so the game runs on
    // unrecorded.
    if (!file) {
        std::printf("%.200s: cannot create the recording (%s); the game runs without recording\n", path.c_str(),
                    std::strerror(errno));
        return false;
    }
    SetSize(width, height);
    return true;
}

void ReplayWriter::SetSize(int width, int height) {
    // Only before the first frame; after that the header is fixed.
    if (!file || haveFrame) return;
    // The header has a fixed width, so it can be written again in place.
    std::rewind(file);
    // The %05d fields keep the header the same length for any size up to 99999, so writing it
    // again at the file's start replaces the old header exactly (1280 becomes "01280").
    std::fprintf(file, "%s %d %05d %05d\n", kMagic, kReplayVersion, width, height);
}

void ReplayWriter::BeginFrame(float dt) {
    if (!file) return;
    // A frame is written only when the next one begins or at Finish, so the input sources can fill
    // the current frame while it runs.
    if (haveFrame) WriteCurrent();
    current = ReplayFrame{};
    current.dt = dt;
    haveFrame = true;
}

void ReplayWriter::AddSeed(unsigned seed) {
    if (!file) return;
    // Seeds go out at once, so a seed drawn during a frame comes before that frame's "f" line and
    // never between it and its "e" lines.
    std::fprintf(file, "s %u\n", seed);
    ++seedsWritten;
}

void ReplayWriter::WriteCurrent() {
    // Seven words, "f", dt, down, wentDown, x, y and the event count, then one "e" line per event,
    // as ParseReplay expects.
    std::fprintf(file, "f %s %s %s %s %s %zu\n", HexFloat(current.dt).c_str(), KeysToHex(current.down).c_str(),
                 KeysToHex(current.wentDown).c_str(), HexFloat(current.cursorX).c_str(),
                 HexFloat(current.cursorY).c_str(), current.events.size());
    for (const ReplayEvent& e : current.events)
        std::fprintf(file, "e %d %d %d %d %d %d\n", e.kind, e.key, e.sizeKind, e.alt ? 1 : 0, e.x, e.y);
    ++framesWritten;
}

void ReplayWriter::Finish() {
    if (!file) return;
    // haveFrame and file are cleared, so a second call, such as from the destructor, writes
    // nothing.
    if (haveFrame) WriteCurrent();
    haveFrame = false;
    // The closing counts let the reader detect a file that lost frames or seeds.
    std::fprintf(file, "end %lld %lld\n", framesWritten, seedsWritten);
    const bool failed = std::ferror(file) != 0;
    if (std::fclose(file) != 0 || failed)
        std::printf("%s: the recording could not be written whole\n", path.c_str());
    file = nullptr;
}

bool ParseReplay(const std::string& text, Replay& replay, std::string& problem) {
    // The output is reset first, so a failed parse leaves a partial replay and a problem text
    // starting with the line number, counted from 1.
    replay = Replay{};
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string& why) {
        problem = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };

    if (!std::getline(lines, line)) {
        problem = "empty file, not a recording";
        return false;
    }
    ++lineNumber;
    {
        std::istringstream words(line);
        std::string magic;
        long long version = 0, width = 0, height = 0;
        words >> magic;
        if (magic != kMagic) return fail("not a recording (no \"PELLMIRE-REPLAY\" header)");
        if (!(words >> version)) return fail("the header has no version");
        if (version != kReplayVersion)
            return fail("version " + std::to_string(version) + " is not the version this game reads (" +
                        std::to_string(kReplayVersion) + ")");
        // Sizes from 1 to 16384 are accepted; a missing number fails here too.
        if (!(words >> width >> height) || width <= 0 || height <= 0 || width > 16384 || height > 16384)
            return fail("the header's window size is not usable");
        replay.width = static_cast<int>(width);
        replay.height = static_cast<int>(height);
    }

    // "e" lines still expected after the latest "f" line; any other tag while some are owed fails.
    std::size_t eventsOwed = 0;
    bool ended = false;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // Anything after "end", even a blank line, fails; a single final newline does not, since
        // getline stops there.
        if (ended) return fail("text after the closing line");
        std::istringstream wordStream(line);
        std::vector<std::string> words;
        for (std::string word; wordStream >> word;) words.push_back(word);
        if (words.empty()) return fail("empty line");
        const std::string& tag = words[0];
        if (eventsOwed > 0 && tag != "e") return fail("a frame's events are missing");
        if (tag == "s") {
            long long seed = 0;
            // The seed must fit an unsigned 32-bit value.
            if (words.size() != 2 || !ReadInt(words[1], seed) || seed < 0 || seed > 0xffffffffLL)
                return fail("a seed line needs one whole number");
            replay.seeds.push_back(static_cast<unsigned>(seed));
        } else if (tag == "f") {
            ReplayFrame frame;
            long long count = 0;
            if (words.size() != 7 || !ReadFloat(words[1], frame.dt) || !HexToKeys(words[2], frame.down) ||
                !HexToKeys(words[3], frame.wentDown) || !ReadFloat(words[4], frame.cursorX) ||
                !ReadFloat(words[5], frame.cursorY) || !ReadInt(words[6], count) || count < 0 || count > 4096)
                return fail("a frame line does not parse");
            // Written as a negation, the test also rejects NaN; 0 and 1 themselves fail.
            if (!(frame.dt > 0.0f && frame.dt < 1.0f)) return fail("a frame's time is outside (0, 1) s");
            eventsOwed = static_cast<std::size_t>(count);
            replay.frames.push_back(std::move(frame));
        } else if (tag == "e") {
            if (eventsOwed == 0) return fail("an event outside a frame");
            long long v[6];
            if (words.size() != 7) return fail("an event line needs six numbers");
            for (int i = 0; i < 6; ++i)
                if (!ReadInt(words[i + 1], v[i]) || v[i] < -1000000 || v[i] > 1000000)
                    return fail("an event line does not parse");
            if (v[0] < 0 || v[0] > kLastKind) return fail("an event of unknown kind");
            replay.frames.back().events.push_back({static_cast<int>(v[0]), static_cast<int>(v[1]),
                                                   static_cast<int>(v[2]), v[3] != 0, static_cast<int>(v[4]),
                                                   static_cast<int>(v[5])});
            --eventsOwed;
        } else if (tag == "end") {
            long long frames = 0, seeds = 0;
            if (words.size() != 3 || !ReadInt(words[1], frames) || !ReadInt(words[2], seeds))
                return fail("the closing line does not parse");
            // The counts must match what was read, which detects files cut or spliced between
            // complete lines.
            if (frames != static_cast<long long>(replay.frames.size()) ||
                seeds != static_cast<long long>(replay.seeds.size()))
                return fail("the closing line's counts do not match the file");
            ended = true;
        } else {
            return fail("unknown record \"" + tag.substr(0, 40) + "\"");
        }
    }
    // A file that ends before the closing line, or inside a frame's event list, is reported as cut
    // short.
    if (eventsOwed > 0 || !ended) {
        problem = "cut short: no closing line";
        return false;
    }
    return true;
}

bool ReadReplay(const std::string& path, Replay& replay, std::string& problem) {
    // Read in binary mode into memory whole, then parsed as one text.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = std::string("cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseReplay(text.str(), replay, problem);
}

}  // namespace TovaskEngine
