// Why a file cannot be read: a missing file, a folder and a file the user may
// not read each get their own words.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "data/TestFiles.h"
#include "platform/FileProblem.h"

using TovaskEngine::testing_files::ScratchFolder;

namespace {

TEST(FileProblem, EachReasonHasItsOwnWords) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder.PathOf("folder"));
    const struct {
        std::string path;
        const char* problem;
    } cases[] = {
        {folder.Write("readable.txt", "x"), ""},
        {folder.PathOf("missing.txt"), "not found"},
        {folder.PathOf("missing-folder/file.txt"), "not found"},
        {folder.PathOf("folder"), "is a folder"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::DescribeUnreadableFile(c.path), c.problem) << c.path;
}

TEST(FileProblem, AFileThatMayNotBeReadIsNotCalledMissing) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may read every file";
    ScratchFolder folder;
    const std::string path = folder.Write("locked.txt", "x");
    ::chmod(path.c_str(), 0);
    EXPECT_EQ(platform::DescribeUnreadableFile(path), "permission denied");
}

}  // namespace
