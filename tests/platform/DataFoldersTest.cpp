// Finding the game's working folder from where the executable lies, and the
// user's folder for what an installed game writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/TestFiles.h"
#include "platform/DataFolders.h"

namespace {

using TovaskEngine::testing_files::ScratchFolder;

TEST(DataFolders, CandidatesComeFromTheOverrideAloneOrFromTheExecutableThenTheCurrentFolder) {
    struct Case {
        const char* overrideFolder;
        const char* exeFolder;
        const char* currentFolder;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // A named data folder is the only one tried.
        {"/opt/pellmire", "/usr/bin/", "/home/me/Game", {"/opt/pellmire/"}},
        // A build tree, then an install, then a game started in its own working folder.
        {"", "/src/build/", "/src/Game",
         {"/src/build/../", "/src/build/../share/pellmire/", "/src/Game/../"}},
        {"", "/usr/bin", "", {"/usr/bin/../", "/usr/bin/../share/pellmire/"}},
        {"", "", "/tmp", {"/tmp/../"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::CandidateDataRoots(c.overrideFolder, c.exeFolder, c.currentFolder), c.expected)
            << "override \"" << c.overrideFolder << "\", exe \"" << c.exeFolder << "\"";
}

// A data root with a working folder holding every required file, less `left`.
void MakeDataRoot(const std::filesystem::path& root, const std::string& left = "") {
    std::filesystem::create_directories(root / "Game");
    std::filesystem::create_directories(root / "Assets");
    for (const std::string& file : platform::RequiredGameFiles()) {
        if (file == left) continue;
        const auto path = (root / "Game" / file).lexically_normal();
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }
}

TEST(DataFolders, TheFirstCompleteRootGivesTheWorkingFolderAndAnIncompleteOneSaysWhatIsMissing) {
    ScratchFolder scratch;
    const auto empty = scratch.folder / "empty";
    std::filesystem::create_directories(empty);
    const auto noShader = scratch.folder / "partial";
    MakeDataRoot(noShader, "particle.ps.glsl");
    const auto whole = scratch.folder / "whole";
    MakeDataRoot(whole);

    std::string missing;
    const auto found = platform::FindWorkingFolder(
        {empty.string() + "/", noShader.string() + "/", whole.string() + "/", noShader.string() + "/"}, missing);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, (whole / "Game").string() + "/");

    EXPECT_FALSE(platform::FindWorkingFolder({empty.string() + "/"}, missing).has_value());
    EXPECT_NE(missing.find((empty / "Game").string()), std::string::npos) << missing;
    EXPECT_FALSE(platform::FindWorkingFolder({noShader.string() + "/"}, missing).has_value());
    EXPECT_NE(missing.find("particle.ps.glsl (missing)"), std::string::npos) << missing;

    // The data folder itself must be there too, not only the working folder.
    const auto noAssets = scratch.folder / "noassets";
    MakeDataRoot(noAssets);
    std::filesystem::remove_all(noAssets / "Assets");
    EXPECT_FALSE(platform::FindWorkingFolder({noAssets.string() + "/"}, missing).has_value());
    EXPECT_NE(missing.find("Assets (no such folder)"), std::string::npos) << missing;
}

TEST(DataFolders, TheUserFolderFollowsTheBaseDirectoryRules) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const std::string xdg = savedXdg ? savedXdg : "";
    setenv("XDG_DATA_HOME", "/data/me", 1);
    EXPECT_EQ(platform::UserDataFolder(), "/data/me/pellmire/Assets/");
    // A relative XDG_DATA_HOME is ignored: the home folder's default holds.
    setenv("XDG_DATA_HOME", "relative/path", 1);
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        const std::string folder = std::string(home) + (std::string(home).back() == '/' ? "" : "/");
        EXPECT_EQ(platform::UserDataFolder(), folder + ".local/share/pellmire/Assets/");
    }
    if (savedXdg)
        setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
