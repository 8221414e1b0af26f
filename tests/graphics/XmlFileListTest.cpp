// Listing level files: the suffix rule, the path-length limit, unreadable folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/TestFiles.h"
#include "graphics/Graphics.h"

using namespace TovaskEngine;
using TovaskEngine::testing_files::ScratchFolder;

namespace {

// Only names ending exactly in lower-case ".xml" qualify, so ".xml" itself passes. Names like
// "xml", "UPPER.XML", "Mixed.Xml", "c.xml.bak" and the folder named folder.xml do not.
TEST(ListXmlFiles, ListsOnlyPlainFilesEndingInLowerCaseXml) {
    ScratchFolder folder;
    for (const char* name : {"b.xml", "a.xml", "UPPER.XML", "Mixed.Xml", "c.xml.bak", "notes.txt", "xml", ".xml"})
        folder.Write(name, "<x/>");
    std::filesystem::create_directories(folder.folder / "folder.xml");

    // The entry "kept" shows that listed names are appended after what the vector already holds,
    // not written over it.
    std::vector<std::string> names{"kept"};
    testing::internal::CaptureStdout();
    const int result = Graphics::ListXmlFiles(folder.folder.string(), names);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", ".xml", "a.xml", "b.xml"}));
    // One counting line is printed per listed file, starting from 0. Three names give 0, 1 and 2.
    EXPECT_EQ(out, "0\n1\n2\n");
}

// 257 characters is the longest folder path accepted. At 258 the call returns -1 before touching
// the file system.
TEST(ListXmlFiles, RefusesFolderPathsLongerThan257Characters) {
    std::vector<std::string> names;
    const std::string longest(257, 'a');
    testing::internal::CaptureStdout();
    EXPECT_EQ(Graphics::ListXmlFiles(std::string(258, 'a'), names), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nDirectory path is too long.\n");

    testing::internal::CaptureStdout();
    // A missing folder of acceptable length gives a result other than -1, which keeps the length
    // refusal apart from a read failure.
    EXPECT_NE(Graphics::ListXmlFiles(longest, names), -1);  // accepted, though no such folder exists
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(names.empty());
}

// An unreadable folder gives a positive result and a fixed message, and adds no names.
TEST(ListXmlFiles, AFolderThatCannotBeReadIsReported) {
    ScratchFolder folder;
    std::vector<std::string> names;
    testing::internal::CaptureStdout();
    const int result = Graphics::ListXmlFiles(folder.PathOf("missing"), names);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "something wrong!\n");
    EXPECT_GT(result, 0);
    EXPECT_TRUE(names.empty());
}

}  // namespace
