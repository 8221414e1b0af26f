// Reading the menu description: which lines count and how buttons group.
#include <gtest/gtest.h>

#include "data/TestFiles.h"
#include "game/flow/MenuFile.h"

using namespace TovaskEngine;

namespace {

// One screen's name and its button names, in order.
struct Expected {
    std::string name;
    std::vector<std::string> buttons;
};

// The count is asserted before the loop, so indexing `screens[i]` stays within range.
void ExpectScreens(const std::string& text, const std::vector<Expected>& expected) {
    const auto screens = ParseMenuText(text);
    ASSERT_EQ(screens.size(), expected.size()) << text;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(screens[i].name, expected[i].name) << i;
        EXPECT_EQ(screens[i].buttons, expected[i].buttons) << i;
    }
}

// Buttons are held until a Screen line claims them. "Logo" therefore gets none, and "Dropped",
// which follows the last Screen line, is lost.
TEST(MenuFile, ButtonsBelongToTheNextScreenLine) {
    ExpectScreens("Screen : Logo : 0\n"
                  "Button : Play\n"
                  "Button : Quit Game\n"
                  "Screen : Main Menu : 1\n"
                  "Button : Dropped\n",
                  {{"Logo", {}}, {"Main Menu", {"Play", "Quit Game"}}});
}

// The comment, the blank line and the random text are skipped. CRLF endings still give the name
// "First" with no trailing carriage return.
TEST(MenuFile, OnlyLinesNamingScreenOrButtonCount) {
    ExpectScreens("# a comment without the two words\n"
                  "\n"
                  "random text\r\n"
                  "Button : A\r\n"
                  "Screen : First : 0\r\n",
                  {{"First", {"A"}}});
}

// The second "Same" line is dropped, and "Kept" stays pending until "Other" takes it.
TEST(MenuFile, RepeatedScreenNameIsIgnoredAndKeepsButtonsPending) {
    ExpectScreens("Screen : Same : 0\n"
                  "Button : Kept\n"
                  "Screen : Same : 1\n"
                  "Screen : Other : 2\n",
                  {{"Same", {}}, {"Other", {"Kept"}}});
}

// A menu that comes out empty or shifted shows the wrong pages, so every
// line the reader cannot use is named on the console.
struct MenuFault {
    const char* label;
    std::string text;
    // The number of screens the parse must return.
    std::size_t screens;
    const char* console;  // exact output; "$" stands for the source name
};

class MenuFileFaults : public ::testing::TestWithParam<MenuFault> {};

TEST_P(MenuFileFaults, AreReportedLineByLine) {
    const MenuFault& c = GetParam();
    testing::internal::CaptureStdout();
    // Passing a source name makes each message start with "Menu.txt".
    const auto screens = ParseMenuText(c.text, "Menu.txt");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(screens.size(), c.screens);
    std::string expected = c.console;
    // Each pass replaces the first remaining "$". The loop ends because the replacement contains
    // none.
    for (std::size_t at; (at = expected.find('$')) != std::string::npos;) expected.replace(at, 1, "Menu.txt");
    EXPECT_EQ(out, expected);
}

// "Screen : A : 0" as Windows Notepad saves UTF-16, with and without its mark.
std::string Utf16(const std::string& ascii, bool mark) {
    // The mark is the little-endian byte order mark. Each ASCII character is then followed by a
    // zero byte.
    std::string wide = mark ? std::string("\xFF\xFE") : std::string();
    for (char c : ascii) wide += std::string{c, '\0'};
    return wide;
}

// Each case takes its label as its test name. Note that a UTF-8 mark must be accepted silently.
INSTANTIATE_TEST_SUITE_P(
    Texts, MenuFileFaults,
    ::testing::Values(
        MenuFault{"empty", "", 0, "$: no screen lines found; the menu has no screens\n"},
        MenuFault{"garbage", "\x01\x02 binary \x7f junk\n\n", 0, "$: no screen lines found; the menu has no screens\n"},
        MenuFault{"utf16_with_mark", Utf16("Screen : A : 0\r\n", true), 0,
                  "$: the file is UTF-16 or holds zero bytes; save it as plain text (UTF-8). The menu has no screens\n"},
        MenuFault{"utf16_without_mark", Utf16("Screen : A : 0\r\n", false), 0,
                  "$: the file is UTF-16 or holds zero bytes; save it as plain text (UTF-8). The menu has no screens\n"},
        MenuFault{"utf8_mark_is_fine", "\xEF\xBB\xBFScreen : A : 0\n", 1, ""},
        MenuFault{"repeated_screen", "Screen : A : 0\nButton : B\nScreen : A : 1\nScreen : C : 2\n", 2,
                  "$ line 3: screen \"A\" repeats the screen line before it; ignored, its buttons go to the next "
                  "screen\n"},
        MenuFault{"buttons_after_the_last_screen", "Screen : A : 0\nButton : B\nButton : C\n", 1,
                  "$: 2 button(s) after the last screen line belong to no screen; dropped\n"},
        MenuFault{"too_many_buttons", [] {
                      std::string text;
                      for (int b = 0; b < 20000; ++b) text += "Button : B" + std::to_string(b) + "\n";
                      return text + "Screen : Huge : 0\n";
                  }(),
                  1, "$ line 20001: screen \"Huge\" lists 20000 buttons; only the first 64 (the most a screen may have) "
                     "are used\n"},
        MenuFault{"too_many_screens", [] {
                      std::string text;
                      // 65 Screen lines are one past the cap of 64, so only S64 is reported.
                      for (int s = 0; s < 65; ++s) text += "Screen : S" + std::to_string(s) + " : 0\n";
                      return text;
                  }(),
                  64, "$ line 65: screen \"S64\" is past the 64 screens a menu may have; ignored\n"},
        MenuFault{"malformed_lines", "Screen : A\nButton :\nScreen:B:1\nScreen : C : 1\n", 1,
                  "$ line 1: \"Screen : A\" is not of the form \"Screen : NAME : NUMBER\"; ignored\n"
                  "$ line 2: \"Button :\" has no name after \"Button :\"; ignored\n"
                  "$ line 3: \"Screen:B:1\" names neither \"Screen :\" nor \"Button :\"; ignored\n"}),
    [](const testing::TestParamInfo<MenuFault>& info) { return std::string(info.param.label); });

// A missing file yields no screens and prints a message containing its path.
TEST(MenuFile, MissingFileGivesNoScreensAndSaysSo) {
    testing::internal::CaptureStdout();
    EXPECT_TRUE(ReadMenuFile("/nonexistent/MenuPath.txt").empty());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("/nonexistent/MenuPath.txt"), std::string::npos);
}

// Every level builds its menu from the file: a problem in it is told once,
// not at every level switch, until the file's text changes.
TEST(MenuFile, AProblemIsToldOncePerRunUntilTheFileChanges) {
    testing_files::ScratchFolder folder;
    const std::string path = folder.Write("MenuPath.txt", "Screen : A\nScreen : B : 1\n");
    const std::string line = path + " line 1: \"Screen : A\" is not of the form \"Screen : NAME : NUMBER\"; ignored\n";
    // `firstRead` reports whether this call is the first to read the file's current text.
    bool firstRead = false;
    testing::internal::CaptureStdout();
    EXPECT_EQ(ReadMenuFile(path, &firstRead).size(), 1u);
    EXPECT_TRUE(firstRead);
    // The second read of unchanged text prints nothing, so the console holds the message once.
    EXPECT_EQ(ReadMenuFile(path, &firstRead).size(), 1u);
    EXPECT_FALSE(firstRead);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), line);

    folder.Write("MenuPath.txt", "Screen : A\nScreen : B : 1\nScreen : C : 2\n");
    testing::internal::CaptureStdout();
    // The malformed A line is ignored, leaving B and C.
    EXPECT_EQ(ReadMenuFile(path).size(), 2u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), line);

    const std::string missing = folder.PathOf("gone.txt");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(ReadMenuFile(missing).empty());
    // A missing file is also reported only once across two reads.
    EXPECT_TRUE(ReadMenuFile(missing).empty());
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              missing + ": menu file cannot be opened (not found); the menus have no screens\n");
}

TEST(MenuFile, ShippedMenuHasTheScreensAndButtonsTheGameAddresses) {
    // The path is relative to the working directory the tests run from.
    const auto screens = ReadMenuFile("../Assets/MenuPath.txt");
    ASSERT_GE(screens.size(), 9u);
    const std::vector<std::string> main = {"Play", "FreePlayButton", "HowToPlayButton", "Credits", "QuitGame"};
    const std::vector<std::string> pause = {"ResumeGame", "MainMenuButton", "FullScreen", "HowToPlayButton",
                                            "QuitGame"};
    // Screen 1 is the main menu and screen 3 the pause menu. Screens 5 and 7 are the quit and
    // main-menu confirmations, and the even screens have no buttons.
    EXPECT_EQ(screens[1].buttons, main);
    EXPECT_EQ(screens[3].buttons, pause);
    EXPECT_EQ(screens[5].buttons, (std::vector<std::string>{"NoQuit", "ConfirmQuitGame"}));
    EXPECT_EQ(screens[7].buttons, (std::vector<std::string>{"NoQuit", "ConfirmMainMenu"}));
    for (int empty : {0, 2, 4, 6, 8}) EXPECT_TRUE(screens[empty].buttons.empty()) << empty;
}

}  // namespace
