// Reading the sound list: which lines become music or effects, and the exact
// console line each one produces.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "sound/SoundList.h"
#include "sound/SoundTestFiles.h"

using namespace TovaskEngine;

namespace {

struct LineCase {
    std::string line;
    std::string music;    // "alias|file" when the line becomes music
    std::string effect;   // "alias|file" when the line becomes an effect
    std::string out;      // expected standard output
    std::string err;      // expected standard error
};

std::string Joined(const std::vector<SoundListEntry>& entries) {
    std::string text;
    for (const SoundListEntry& e : entries) text += (text.empty() ? "" : ";") + e.alias + "|" + e.file;
    return text;
}

const std::string kBadName = "SOUND : I beg you to enter a correct filename with file extension for ";

TEST(SoundList, EachLineIsSortedAndReported) {
    const std::vector<LineCase> cases = {
        {"BGmusic-music.ogg", "BGmusic|music.ogg", "", "", ""},
        {"FXGoSound-go.wav", "", "FXGoSound|go.wav", "", ""},
        // The shape test ignores case, the kind test does not.
        {"bgmusic-music.ogg", "", "", "",
         "SOUND : I beg you to indicate the type of sound(BG/FX) in alias in \"bg\" for \"bgmusic-music.ogg\"\n"},
        {"XXthing-thing.wav", "", "", "",
         "SOUND : I beg you to indicate the type of sound(BG/FX) in alias in \"XX\" for \"XXthing-thing.wav\"\n"},
        // An underscore may be part of an alias, but a file name starts with a letter or digit.
        {"FXExplo_Electric1-explo.wav", "", "FXExplo_Electric1|explo.wav", "", ""},
        {"FXBoom-_boom.wav", "", "", "", kBadName + "\"FXBoom-_boom.wav\"\n"},
        {"", "", "", "", kBadName + "\"\"\n"},
        {"FXShort-ab", "", "", "", kBadName + "\"FXShort-ab\"\n"},
        {"FXTrailing-a.wav ", "", "", "", kBadName + "\"FXTrailing-a.wav \"\n"},
        {"FXNoFile-", "", "", "", kBadName + "\"FXNoFile-\"\n"},
        // The alias ends at the first dash; the rest, dashes and all, is the file.
        {"FXHit--hit-2.wav", "", "FXHit|-hit-2.wav", "", ""},
        {"FXNoDot-file", "", "FXNoDot|file", "", ""},
        // A line from a Windows-written list loses its carriage return.
        {"FXCrlf-a.wav\r", "", "FXCrlf|a.wav", "", ""},
        {"// BGcomment-skipped.ogg", "", "", "", ""},
        {"/ BGhalf-comment.ogg", "", "", "", kBadName + "\"/ BGhalf-comment.ogg\"\n"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE("line: \"" + c.line + "\"");
        sound_test_files::TempFolder folder;
        std::string path = folder.WriteList({c.line});
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        SoundList list = ReadSoundList(path);
        std::string out = testing::internal::GetCapturedStdout();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Joined(list.music), c.music);
        EXPECT_EQ(Joined(list.effects), c.effect);
        // A list that yields nothing says so once more at its end.
        const std::string summary =
            c.music.empty() && c.effect.empty()
                ? "SOUND: the sound list \"" + path + "\" names no usable sound; no sounds are loaded.\n"
                : "";
        EXPECT_EQ(out, c.out + summary);
        EXPECT_EQ(err, c.err);
    }
}

// The one-pass shape test agrees with the expression it replaces on every
// short line over an alphabet that covers each character class the shape
// cares about: letters of both cases, digits, dashes, other printable
// characters, the two line breaks and a zero byte.
TEST(SoundList, ShapeTestAgreesWithTheRegularExpression) {
    const std::regex pattern("([A-Z0-9_]+-+[A-Z0-9]+.+[A-Z0-9])", std::regex::icase);
    const std::string alphabet("aZ0-._\r\n\0", 9);
    std::string line;
    int checked = 0;
    // Every line of up to five characters: over sixty thousand lines.
    std::function<void(std::size_t, const std::string&)> walk = [&](std::size_t left, const std::string& letters) {
        const bool expected = std::regex_match(line, pattern);
        ASSERT_EQ(MatchesSoundEntryShape(line), expected) << "line: \"" << line << "\"";
        ++checked;
        if (left == 0) return;
        for (char c : letters) {
            line.push_back(c);
            walk(left - 1, letters);
            line.pop_back();
            if (HasFatalFailure()) return;
        }
    };
    walk(5, alphabet);
    EXPECT_GT(checked, 60000);
}

// A line far longer than any file name once overflowed the stack of the
// expression matcher and ended the game.
TEST(SoundList, AVeryLongLineIsJudgedLikeAnyOther) {
    sound_test_files::TempFolder folder;
    const std::string longName = "BGx-" + std::string(200000, 'a') + ".ogg";
    const std::string path = folder.WriteList({longName, "FXok-ok.wav", "FXbad-" + std::string(200000, 'b') + "."});
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    SoundList list = ReadSoundList(path);
    testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(list.music.size(), 1u);
    EXPECT_EQ(list.music[0].file.size(), 200004u);
    EXPECT_EQ(Joined(list.effects), "FXok|ok.wav");
    EXPECT_NE(err.find("I beg you to enter a correct filename"), std::string::npos);
    // The echoed line is cut: 200 characters of it, then "...".
    EXPECT_NE(err.find("\"FXbad-" + std::string(194, 'b') + "...\"\n"), std::string::npos);
    EXPECT_LT(err.size(), 400u);
}

TEST(SoundList, KeepsFileOrderAndEveryDuplicate) {
    sound_test_files::TempFolder folder;
    std::string path = folder.WriteList({"// sounds", "FXb-1.wav", "BGz-z.ogg", "FXa-2.wav", "FXb-3.wav", "BGy-y.ogg"});
    testing::internal::CaptureStdout();
    SoundList list = ReadSoundList(path);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Joined(list.effects), "FXb|1.wav;FXa|2.wav;FXb|3.wav");
    EXPECT_EQ(Joined(list.music), "BGz|z.ogg;BGy|y.ogg");
    // Success is told by the sound system once a file has loaded, not here.
    EXPECT_EQ(out, "");
}

TEST(SoundList, MissingFileGivesEmptyListAndOneLine) {
    sound_test_files::TempFolder folder;
    std::string path = folder.PathOf("NoSuchList.txt");
    testing::internal::CaptureStdout();
    SoundList list = ReadSoundList(path);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(list.music.empty());
    EXPECT_TRUE(list.effects.empty());
    EXPECT_EQ(out, "SOUND: cannot open the sound list \"" + path + "\"; no sounds are loaded.\n");
}

}  // namespace
