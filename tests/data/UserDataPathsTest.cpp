// What an installed game reads and writes when its data folder is read-only:
// the user's copy is read first, and written whenever the data folder cannot
// be, so a save never fails just because the game was installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/TestFiles.h"
#include "data/UserDataPaths.h"

namespace {

using TovaskEngine::DataPathForReading;
using TovaskEngine::DataPathForWriting;
using TovaskEngine::testing_files::ScratchFolder;

const auto kWritable = [](const std::string&) { return true; };
const auto kReadOnly = [](const std::string&) { return false; };

TEST(UserDataPaths, TheUserCopyOfADataFileIsReadFirstAndNothingElseIsRedirected) {
    ScratchFolder scratch;
    const std::string user = scratch.Prefix() + "pellmire/Assets/";
    std::filesystem::create_directories(user + "levels");
    scratch.Write("pellmire/Assets/MiniLevel1.xml", "<LEVEL/>");
    scratch.Write("pellmire/Assets/levels/Maze.xml", "<LEVEL/>");

    struct Case {
        std::string path;
        std::string expected;
    };
    const Case cases[] = {
        {"../Assets/MiniLevel1.xml", user + "MiniLevel1.xml"},
        {"../Assets/levels/Maze.xml", user + "levels/Maze.xml"},
        // No user copy: the shipped file.
        {"../Assets/Particles.xml", "../Assets/Particles.xml"},
        // Files outside the data folder, and names that would climb out of it.
        {"/tmp/fixture.xml", "/tmp/fixture.xml"},
        {"../Assets/../Game/MiniLevel1.xml", "../Assets/../Game/MiniLevel1.xml"},
        {"../Assets/", "../Assets/"},
    };
    for (const Case& c : cases) EXPECT_EQ(DataPathForReading(c.path, user), c.expected) << c.path;
    EXPECT_EQ(DataPathForReading("../Assets/MiniLevel1.xml", ""), "../Assets/MiniLevel1.xml");
}

TEST(UserDataPaths, SavesGoInPlaceWhenTheyMayAndToTheUserCopyOtherwise) {
    ScratchFolder scratch;
    const std::string user = scratch.Prefix() + "home/pellmire/Assets/";

    // A writable data folder keeps its files in place.
    EXPECT_EQ(DataPathForWriting("../Assets/Lvl1.xml", user, kWritable), "../Assets/Lvl1.xml");
    EXPECT_FALSE(std::filesystem::exists(user));

    // A read-only one sends the save to the user's folder, made on the way.
    EXPECT_EQ(DataPathForWriting("../Assets/sub/Lvl1.xml", user, kReadOnly), user + "sub/Lvl1.xml");
    EXPECT_TRUE(std::filesystem::is_directory(user + "sub"));

    // Once a user's copy exists it is what the game reads, so it is also
    // what a save replaces, writable data folder or not.
    scratch.Write("home/pellmire/Assets/sub/Lvl1.xml", "<LEVEL/>");
    EXPECT_EQ(DataPathForWriting("../Assets/sub/Lvl1.xml", user, kWritable), user + "sub/Lvl1.xml");

    // Outside the data folder, or with no user folder, nothing changes.
    EXPECT_EQ(DataPathForWriting("/tmp/out.xml", user, kReadOnly), "/tmp/out.xml");
    EXPECT_EQ(DataPathForWriting("../Assets/Lvl1.xml", "", kReadOnly), "../Assets/Lvl1.xml");
}

}  // namespace
