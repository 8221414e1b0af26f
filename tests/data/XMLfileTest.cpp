// The shared XML file layer: when a file object writes, what it writes, and
// that a failed write never damages the file that was there before.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/AtomicWrite.h"
#include "data/TestFiles.h"
#include "data/XMLfile.h"

namespace TovaskEngine {
namespace {

using testing_files::ScratchFolder;

TEST(XMLfileSaving, WritesOnDestructionPrettyAndWithoutDeclaration) {
    ScratchFolder folder;
    const std::string path = folder.PathOf("out.xml");
    {
        XMLfile file(path, false);
        tinyxml2::XMLElement* root = file.Document().NewElement("Level");
        file.Document().InsertEndChild(root);
        root->InsertEndChild(file.Document().NewElement("GAMEOBJECTS"));
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    EXPECT_EQ(ScratchFolder::Read(path), "<Level>\n    <GAMEOBJECTS/>\n</Level>\n");
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(path)));
}

TEST(XMLfileSaving, FileOpenedForReadingIsNeverWritten) {
    ScratchFolder folder;
    const std::string broken = folder.Write("broken.xml", "<Level><GAMEOBJECTS>");
    ::testing::internal::CaptureStdout();
    {
        XMLfile file(broken, true);
        EXPECT_TRUE(file.IsDone());
        EXPECT_FALSE(file.IsLoaded());
    }
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("Error: ", 0), 0u) << out;
    EXPECT_NE(out.find(broken), std::string::npos) << out;
    EXPECT_EQ(ScratchFolder::Read(broken), "<Level><GAMEOBJECTS>");
}

// The XML library calls every file that does not open "not found"; a file
// the user may not read is reported as such.
TEST(XMLfileReading, AFileThatMayNotBeReadIsNotCalledMissing) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may read every file";
    ScratchFolder folder;
    const std::string locked = folder.Write("locked.xml", "<Level><GAMEOBJECTS/></Level>");
    ::chmod(locked.c_str(), 0);
    ::testing::internal::CaptureStdout();
    { XMLfile file(locked, true); }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Error: 3 " + locked + " (permission denied)\n");
}

// Caps the size of files this process may write, so a save really fails half
// way through its write, the way a full disk would make it fail.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit capped = saved;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit saved{};
    void (*previousHandler)(int) = SIG_DFL;
};

TEST(XMLfileSaving, FailedWriteKeepsTheOldFile) {
    ScratchFolder folder;
    const std::string old = "<Level>\n    <GAMEOBJECTS/>\n</Level>\n";
    const std::string path = folder.Write("level.xml", old);

    ::testing::internal::CaptureStdout();
    bool saved = true;
    {
        XMLfile file(path, false);
        tinyxml2::XMLElement* root = file.Document().NewElement("Level");
        file.Document().InsertEndChild(root);
        for (int i = 0; i < 200; ++i) {
            tinyxml2::XMLElement* e = file.Document().NewElement("BACKGROUND");
            e->SetAttribute("NAME", "a rather long object name to make the file big");
            root->InsertEndChild(e);
        }
        FileSizeCap cap(512);
        saved = file.Save();
    }  // no second attempt and no second line from the destructor
    const std::string out = ::testing::internal::GetCapturedStdout();

    EXPECT_FALSE(saved);
    EXPECT_EQ(ScratchFolder::Read(path), old);
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(path)));
    EXPECT_EQ(out.rfind("Error: ", 0), 0u) << out;
    EXPECT_NE(out.find("could not save " + path), std::string::npos) << out;
    EXPECT_NE(out.find("writing failed"), std::string::npos) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

TEST(XMLfileSaving, UncreatableTemporaryFileKeepsTheOldFile) {
    ScratchFolder folder;
    const std::string path = folder.Write("level.xml", "<Old/>\n");
    // Something that is not a file stands where the temporary file would go.
    std::filesystem::create_directories(TemporaryPathFor(path) + "/blocked");
    ::testing::internal::CaptureStdout();
    {
        XMLfile file(path, false);
        file.Document().InsertEndChild(file.Document().NewElement("New"));
    }
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(ScratchFolder::Read(path), "<Old/>\n");
    EXPECT_NE(out.find("could not save"), std::string::npos) << out;
}

}  // namespace
}  // namespace TovaskEngine
