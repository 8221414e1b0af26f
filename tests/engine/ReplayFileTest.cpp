// The recording file: what is written reads back the same, and a file that
// was cut short, damaged or made by another version is refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "data/TestFiles.h"
#include "engine/ReplayFile.h"

using namespace TovaskEngine;
using TovaskEngine::testing_files::ScratchFolder;

namespace {

// The values sit at the edges of what the format must carry. Key 255 and wentDown[0] are the ends
// of the key arrays, 12.375f is exact in binary while -0.1f is not, and the seed is above the
// signed int range. A negative event field and an empty second frame are also included. Exact
// equality on floats means the file must store them without rounding.
TEST(ReplayFile, WhatIsWrittenReadsBackBitForBit) {
    ScratchFolder scratch;
    const std::string path = scratch.PathOf("game.replay");
    {
        ReplayWriter writer;
        ASSERT_TRUE(writer.Open(path, 0, 0));
        writer.SetSize(1920, 1080);
        writer.BeginFrame(1.0f / 60.0f);
        writer.Current().down[0x57] = true;      // W
        writer.Current().down[255] = true;
        writer.Current().wentDown[0] = true;
        writer.Current().cursorX = 12.375f;
        writer.Current().cursorY = -0.1f;
        writer.Current().events.push_back({5, 0x25, 0, true, -3, 700});
        writer.AddSeed(4000000000u);
        // The second frame is begun and finished without edits, so it must come back with its time
        // and no events.
        writer.BeginFrame(0.0333f);
        writer.Finish();
    }
    Replay replay;
    std::string problem;
    ASSERT_TRUE(ReadReplay(path, replay, problem)) << problem;
    EXPECT_EQ(replay.width, 1920);
    EXPECT_EQ(replay.height, 1080);
    ASSERT_EQ(replay.frames.size(), 2u);
    ASSERT_EQ(replay.seeds, std::vector<unsigned>{4000000000u});
    const ReplayFrame& first = replay.frames[0];
    EXPECT_EQ(first.dt, 1.0f / 60.0f);
    EXPECT_TRUE(first.down[0x57] && first.down[255] && !first.down[0x53]);
    EXPECT_TRUE(first.wentDown[0] && !first.wentDown[1]);
    EXPECT_EQ(first.cursorX, 12.375f);
    EXPECT_EQ(first.cursorY, -0.1f);
    ASSERT_EQ(first.events.size(), 1u);
    EXPECT_EQ(first.events[0].key, 0x25);
    EXPECT_TRUE(first.events[0].alt);
    EXPECT_EQ(first.events[0].y, 700);
    EXPECT_EQ(replay.frames[1].dt, 0.0333f);
    EXPECT_TRUE(replay.frames[1].events.empty());
}

TEST(ReplayFile, DamagedFilesAreRefusedWithTheirLine) {
    // Two 64-character fields of '0'. The "bad key digits" case shows that these fields must hold
    // hex digits.
    const std::string keys(64, '0');
    // A minimal valid frame line with a hex-float time, ending just before its event count, which
    // each case appends.
    const std::string frame = "f 0x1.111112p-6 " + keys + " " + keys + " 0x0p+0 0x0p+0 ";
    struct Case {
        const char* what;
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {"empty", "", "empty file"},
        {"another file", "<LEVEL/>\n", "line 1: not a recording"},
        {"another version", "PELLMIRE-REPLAY 2 1280 720\nend 0 0\n", "line 1: version 2 is not"},
        {"cut short", "PELLMIRE-REPLAY 1 1280 720\n" + frame + "0\n", "cut short"},
        {"events missing", "PELLMIRE-REPLAY 1 1280 720\n" + frame + "2\ne 5 1 0 0 0 0\nend 1 0\n",
         "line 4: a frame's events are missing"},
        {"counts wrong", "PELLMIRE-REPLAY 1 1280 720\n" + frame + "0\nend 2 0\n", "line 3: the closing line's counts"},
        {"garbled frame", "PELLMIRE-REPLAY 1 1280 720\nf 0x1p-6 zz\nend 1 0\n", "line 2: a frame line"},
        {"bad key digits", "PELLMIRE-REPLAY 1 1280 720\nf 0x1p-6 " + std::string(64, 'g') + " " + keys +
                               " 0x0p+0 0x0p+0 0\nend 1 0\n", "line 2: a frame line"},
        {"frame time", "PELLMIRE-REPLAY 1 1280 720\nf 5 " + keys + " " + keys + " 0 0 0\nend 1 0\n",
         "line 2: a frame's time"},
        {"unknown event", "PELLMIRE-REPLAY 1 1280 720\n" + frame + "1\ne 99 1 0 0 0 0\nend 1 0\n",
         "line 3: an event of unknown kind"},
        {"after the end", "PELLMIRE-REPLAY 1 1280 720\nend 0 0\ns 1\n", "line 3: text after the closing line"},
        {"no size", "PELLMIRE-REPLAY 1\nend 0 0\n", "line 1: the header's window size"},
    };
    for (const Case& c : cases) {
        Replay replay;
        std::string problem;
        EXPECT_FALSE(ParseReplay(c.text, replay, problem)) << c.what;
        // rfind with position 0 only matches at the start, so this checks that the message begins
        // with the expected text and allows it to go on with details.
        EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.what << ": " << problem;
    }
    Replay replay;
    std::string problem;
    // A path that cannot be opened is refused through ReadReplay, and its message only has to
    // contain the phrase, not start with it.
    EXPECT_FALSE(ReadReplay("/nonexistent/game.replay", replay, problem));
    EXPECT_NE(problem.find("cannot be read"), std::string::npos) << problem;
}

}  // namespace
