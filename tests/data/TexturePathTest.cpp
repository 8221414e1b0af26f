// The texture list reader: status codes, defaults and the first-alias-wins rule.
#include <gtest/gtest.h>

#include <map>

#include "data/TestFiles.h"
#include "data/XML_texpath.h"

namespace TovaskEngine {
namespace {

using testing_files::ScratchFolder;

struct TextureListCase {
    const char* label;
    const char* text;
    int status;
    std::size_t entries;  // entries in the table afterwards
};

class TexturePathTest : public ::testing::TestWithParam<TextureListCase> {};

TEST_P(TexturePathTest, StatusAndEntries) {
    const TextureListCase& c = GetParam();
    ScratchFolder folder;
    const std::string path = folder.Write("TexturePath.xml", c.text);
    std::map<std::string, TextureEntry> table;
    ::testing::internal::CaptureStdout();
    XML_texpath file(path, true);
    const int status = file.ReadTextures(table);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(table.size(), c.entries);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TexturePathTest,
    ::testing::Values(
        TextureListCase{"complete",
                        "<T><TextureGroup1 PATH=\"p/\" EXTENSION=\".png\">"
                        "<Texture NAME=\"a\" ROW=\"1\" COL=\"2\"/><Texture NAME=\"b\"/></TextureGroup1></T>",
                        XML_texpath::kTexturesRead, 2},
        TextureListCase{"empty_document", "", XML_texpath::kNoFirstNode, 0},
        TextureListCase{"no_group", "<T><Other/></T>", XML_texpath::kNoTextureGroup, 0},
        // The first node must be the root element: a leading comment hides the group.
        TextureListCase{"comment_first",
                        "<!-- list --><T><TextureGroup1 PATH=\"p/\" EXTENSION=\".png\"/></T>",
                        XML_texpath::kNoTextureGroup, 0},
        TextureListCase{"no_path", "<T><TextureGroup1 EXTENSION=\".png\"><Texture NAME=\"a\"/></TextureGroup1></T>",
                        XML_texpath::kMissingAttribute, 0},
        TextureListCase{"no_extension", "<T><TextureGroup1 PATH=\"p/\"><Texture NAME=\"a\"/></TextureGroup1></T>",
                        XML_texpath::kMissingAttribute, 0},
        // Reading stops at a Texture without NAME; what came before stays.
        TextureListCase{"nameless_texture",
                        "<T><TextureGroup1 PATH=\"p/\" EXTENSION=\".png\"><Texture NAME=\"a\"/>"
                        "<Texture ROW=\"1\"/><Texture NAME=\"c\"/></TextureGroup1></T>",
                        XML_texpath::kMissingAttribute, 1},
        TextureListCase{"other_elements_skipped",
                        "<T><TextureGroup1 PATH=\"p/\" EXTENSION=\".png\"><Image NAME=\"x\"/>"
                        "<Texture NAME=\"a\"/></TextureGroup1></T>",
                        XML_texpath::kTexturesRead, 1},
        TextureListCase{"only_first_group",
                        "<T><TextureGroup1 PATH=\"p/\" EXTENSION=\".png\"><Texture NAME=\"a\"/></TextureGroup1>"
                        "<TextureGroup1 PATH=\"q/\" EXTENSION=\".png\"><Texture NAME=\"b\"/></TextureGroup1></T>",
                        XML_texpath::kTexturesRead, 1}),
    [](const ::testing::TestParamInfo<TextureListCase>& info) { return std::string(info.param.label); });

TEST(TexturePathEntries, PathIsFolderAliasExtensionAndFirstAliasWins) {
    ScratchFolder folder;
    const std::string path = folder.Write(
        "TexturePath.xml",
        "<T><TextureGroup1 PATH=\"../Assets/textures/\" EXTENSION=\".png\">"
        "<Texture NAME=\"boxing_ring(big)\" ROW=\"3\" COL=\"6\"/>"
        "<Texture NAME=\"plain\"/>"
        "<Texture NAME=\"boxing_ring(big)\" ROW=\"9\" COL=\"9\"/></TextureGroup1></T>");
    std::map<std::string, TextureEntry> table;
    // An entry already in the table (from an earlier list) is kept as well.
    table["plain"] = TextureEntry{L"kept", 7, 7};
    XML_texpath file(path, true);
    ASSERT_EQ(file.ReadTextures(table), XML_texpath::kTexturesRead);
    ASSERT_EQ(table.size(), 2u);
    const TextureEntry& ring = table.at("boxing_ring(big)");
    EXPECT_EQ(ring.path, L"../Assets/textures/boxing_ring(big).png");
    EXPECT_EQ(ring.rows, 3);
    EXPECT_EQ(ring.cols, 6);
    EXPECT_EQ(table.at("plain").path, L"kept");
}

TEST(TexturePathEntries, MissingFileReportsAndYieldsNothing) {
    ScratchFolder folder;
    std::map<std::string, TextureEntry> table;
    ::testing::internal::CaptureStdout();
    {
        XML_texpath file(folder.PathOf("absent.xml"), true);
        EXPECT_EQ(file.ReadTextures(table), XML_texpath::kNoFirstNode);
    }
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Error: 3 " + folder.PathOf("absent.xml") + " (XML_ERROR_FILE_NOT_FOUND)\n");
    EXPECT_TRUE(table.empty());
    // A file opened for reading is never written back.
    EXPECT_FALSE(std::filesystem::exists(folder.PathOf("absent.xml")));
}

TEST(TexturePathEntries, TheShippedListReads) {
    std::map<std::string, TextureEntry> table;
    XML_texpath file(std::string(PELLMIRE_SOURCE_DIR) + "/Assets/TexturePath.xml", true);
    EXPECT_EQ(file.ReadTextures(table), XML_texpath::kTexturesRead);
    EXPECT_EQ(table.count("background"), 1u);
}

}  // namespace
}  // namespace TovaskEngine
