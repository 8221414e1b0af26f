// Saving a data file replaces it whole and loses nothing: links stay links,
// modes stay, a leftover temporary file cannot redirect the save, and a
// folder that cannot be written leaves the old file as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "data/TestFiles.h"
#include "platform/FileReplace.h"

namespace {

namespace fs = std::filesystem;
using TovaskEngine::testing_files::ScratchFolder;

bool Replace(const std::string& path, const std::string& text, std::string* problem = nullptr) {
    std::string why;
    int error = 0;
    const bool ok = platform::ReplaceFile(path, text, why, error);
    if (problem) *problem = why;
    return ok;
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST(FileReplace, WritesThroughASymbolicLinkToItsTarget) {
    ScratchFolder folder;
    fs::create_directories(folder.folder / "levels");
    const std::string target = folder.Write("levels/arena.xml", "<old/>");
    const std::string link = folder.PathOf("arena.xml");
    fs::create_symlink("levels/arena.xml", link);

    ASSERT_TRUE(Replace(link, "<new/>"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ScratchFolder::Read(target), "<new/>");
    EXPECT_FALSE(fs::exists(platform::TemporaryPathFor(target)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(platform::TemporaryPathFor(link))));
}

TEST(FileReplace, ADanglingLinkCreatesItsTarget) {
    ScratchFolder folder;
    const std::string link = folder.PathOf("new.xml");
    fs::create_symlink("made.xml", link);
    ASSERT_TRUE(Replace(link, "<made/>"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ScratchFolder::Read(folder.PathOf("made.xml")), "<made/>");
}

TEST(FileReplace, AReplacedFileKeepsItsMode) {
    ScratchFolder folder;
    for (mode_t mode : {0600, 0640, 0664, 0755}) {
        const std::string path = folder.Write("level.xml", "<old/>");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(Replace(path, "<new/>"));
        EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
        EXPECT_EQ(ScratchFolder::Read(path), "<new/>");
    }
    // A new file gets what the umask allows, as any new file would.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(Replace(folder.PathOf("fresh.xml"), "<fresh/>"));
    EXPECT_EQ(ModeOf(folder.PathOf("fresh.xml")), 0644u);
    ::umask(mask);
}

TEST(FileReplace, ALeftoverTemporaryFileIsRemovedFirstAndCannotRedirectTheSave) {
    ScratchFolder folder;
    const std::string path = folder.Write("level.xml", "<old/>");
    // A save killed half way left a partial temporary file behind...
    folder.Write("level.xml.saving", "<half");
    ASSERT_TRUE(Replace(path, "<new/>"));
    EXPECT_EQ(ScratchFolder::Read(path), "<new/>");
    EXPECT_FALSE(fs::exists(platform::TemporaryPathFor(path)));

    // ...or something put a link there, pointing at a file that must not change.
    const std::string victim = folder.Write("victim.txt", "precious");
    fs::create_symlink(victim, platform::TemporaryPathFor(path));
    ASSERT_TRUE(Replace(path, "<newer/>"));
    EXPECT_EQ(ScratchFolder::Read(victim), "precious");
    EXPECT_EQ(ScratchFolder::Read(path), "<newer/>");
    EXPECT_FALSE(fs::exists(fs::symlink_status(platform::TemporaryPathFor(path))));
}

// Runs `attempt` as an unprivileged user when the test runs as root, since
// root may write into any folder whatever its mode. Returns its exit status.
int RunWithoutPrivileges(const std::function<int()>& attempt) {
    if (::geteuid() != 0) return attempt();
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(99);
        ::_exit(attempt());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

TEST(FileReplace, AReadOnlyFolderLeavesTheOldFileAsItWas) {
    ScratchFolder folder;
    const std::string path = folder.Write("level.xml", "<old/>");
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    ASSERT_EQ(::chmod(folder.folder.c_str(), 0555), 0);
    const int result = RunWithoutPrivileges([&] {
        std::string problem;
        if (Replace(path, "<new/>", &problem)) return 1;
        return problem.find("cannot create the temporary file: Permission denied") == 0 ? 0 : 2;
    });
    ::chmod(folder.folder.c_str(), 0755);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ScratchFolder::Read(path), "<old/>");
    EXPECT_FALSE(fs::exists(platform::TemporaryPathFor(path)));
}

}  // namespace
