// Reading the menu description: which lines count and how buttons group.
#include <gtest/gtest.h>

#include "game/flow/MenuFile.h"

using namespace TovaskEngine;

namespace {

struct Expected {
    std::string name;
    std::vector<std::string> buttons;
};

void ExpectScreens(const std::string& text, const std::vector<Expected>& expected) {
    const auto screens = ParseMenuText(text);
    ASSERT_EQ(screens.size(), expected.size()) << text;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(screens[i].name, expected[i].name) << i;
        EXPECT_EQ(screens[i].buttons, expected[i].buttons) << i;
    }
}

TEST(MenuFile, ButtonsBelongToTheNextScreenLine) {
    ExpectScreens("Screen : Logo : 0\n"
                  "Button : Play\n"
                  "Button : Quit Game\n"
                  "Screen : Main Menu : 1\n"
                  "Button : Dropped\n",
                  {{"Logo", {}}, {"Main Menu", {"Play", "Quit Game"}}});
}

TEST(MenuFile, OnlyLinesNamingScreenOrButtonCount) {
    ExpectScreens("# a comment without the two words\n"
                  "\n"
                  "random text\r\n"
                  "Button : A\r\n"
                  "Screen : First : 0\r\n",
                  {{"First", {"A"}}});
}

TEST(MenuFile, RepeatedScreenNameIsIgnoredAndKeepsButtonsPending) {
    ExpectScreens("Screen : Same : 0\n"
                  "Button : Kept\n"
                  "Screen : Same : 1\n"
                  "Screen : Other : 2\n",
                  {{"Same", {}}, {"Other", {"Kept"}}});
}

TEST(MenuFile, MissingFileGivesNoScreensAndSaysSo) {
    testing::internal::CaptureStdout();
    EXPECT_TRUE(ReadMenuFile("/nonexistent/MenuPath.txt").empty());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("/nonexistent/MenuPath.txt"), std::string::npos);
}

TEST(MenuFile, ShippedMenuHasTheScreensAndButtonsTheGameAddresses) {
    const auto screens = ReadMenuFile("../Assets/MenuPath.txt");
    ASSERT_GE(screens.size(), 7u);
    const std::vector<std::string> main = {"Play", "HowToPlayButton", "Credits", "QuitGame"};
    const std::vector<std::string> pause = {"ResumeGame", "FullScreen", "HowToPlayButton", "QuitGame"};
    EXPECT_EQ(screens[1].buttons, main);
    EXPECT_EQ(screens[3].buttons, pause);
    EXPECT_EQ(screens[5].buttons, (std::vector<std::string>{"NoQuit", "ConfirmQuitGame"}));
    for (int empty : {0, 2, 4, 6}) EXPECT_TRUE(screens[empty].buttons.empty()) << empty;
}

}  // namespace
