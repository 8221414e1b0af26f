// The texture list reader: status codes, defaults and the first-alias-wins rule.
#include <gtest/gtest.h>

#include <map>

#include "data/TestFiles.h"
#include "data/XML_texpath.h"

namespace TovaskEngine {
namespace {

using testing_files::ScratchFolder;

// One row of the parameterised table: the list text written to a fresh file, the status
// ReadTextures must return, the table size after the read, and the exact console text.
struct TextureListCase {
    const char* label;
    const char* text;
    // Compared with the XML_texpath status constants; kTexturesRead is also expected for the
    // no_textures case, which still prints a line.
    int status;
    std::size_t entries;  // entries in the table afterwards
    const char* line;     // the one console line, "$" standing for the path; null for none
};

class TexturePathTest : public ::testing::TestWithParam<TextureListCase> {};

// Each case writes its text to a new scratch file, reads it into an empty table with stdout
// captured, then checks the status, the entry count and the whole console output.
TEST_P(TexturePathTest, StatusAndEntries) {
    const TextureListCase& c = GetParam();
    ScratchFolder folder;
    // Write returns the full path of the file made, and that path is what each expected console
    // line begins with.
    const std::string path = folder.Write("TexturePath.xml", c.text);
    std::map<std::string, TextureEntry> table;
    ::testing::internal::CaptureStdout();
    // The true flag opens the list for reading; the missing-file test below checks that such an
    // object leaves no file behind.
    XML_texpath file(path, true);
    const int status = file.ReadTextures(table);
    // Capture starts before the constructor, so an error printed while opening the file
    // (empty_document) is compared as well as what ReadTextures prints.
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(table.size(), c.entries);
    std::string expected = c.line ? c.line : "";
    // Every "$" becomes the file's path; the grid_overflowing_int case has two lines and so two
    // "$" replaced, giving two lines that each start with the path.
    for (std::size_t at; (at = expected.find('$')) != std::string::npos;) expected.replace(at, 1, path);
    EXPECT_EQ(out, expected);
}

// The lambda names each test after its label, so labels must be unique and made only of letters,
// digits and underscores. In grid_overflowing_int, 46341 times 46341 is 2147488281, just past the
// int maximum 2147483647, but each value alone already fails the 0 to 256 range, so both become 0.
INSTANTIATE_TEST_SUITE_P(
    Files, TexturePathTest,
    ::testing::Values(
        TextureListCase{"complete",
                        "<T><TextureGroup1 PATH=\"p/\" EXTENSION=\".png\">"
                        "<Texture NAME=\"a\" ROW=\"1\" COL=\"2\"/><Texture NAME=\"b\"/></TextureGroup1></T>",
                        XML_texpath::kTexturesRead, 2, nullptr},
        TextureListCase{"empty_document", "", XML_texpath::kNoFirstNode, 0,
                        "Error: 13 $ (XML_ERROR_EMPTY_DOCUMENT)\n"},
        TextureListCase{"no_group", "<T><Other/></T>", XML_texpath::kNoTextureGroup, 0,
                        "$: no TextureGroup1 under the root element; no textures loaded\n"},
        // The first node must be the root element: a leading comment or XML
        // declaration hides the group.
        TextureListCase{"comment_first",
                        "<!-- list --><T><TextureGroup1 PATH=\"p/\" EXTENSION=\".png\"/></T>",
                        XML_texpath::kNoTextureGroup, 0,
                        "$: the root element must come first (no XML declaration or comment before it); "
                        "no textures loaded\n"},
        TextureListCase{"declaration_first",
                        "<?xml version=\"1.0\"?>\n<T><TextureGroup1 PATH=\"p/\" EXTENSION=\".png\">"
                        "<Texture NAME=\"a\"/></TextureGroup1></T>",
                        XML_texpath::kNoTextureGroup, 0,
                        "$: the root element must come first (no XML declaration or comment before it); "
                        "no textures loaded\n"},
        TextureListCase{"no_path", "<T><TextureGroup1 EXTENSION=\".png\"><Texture NAME=\"a\"/></TextureGroup1></T>",
                        XML_texpath::kMissingAttribute, 0,
                        "$ line 1: TextureGroup1 has no PATH; no textures loaded\n"},
        TextureListCase{"no_extension", "<T><TextureGroup1 PATH=\"p/\"><Texture NAME=\"a\"/></TextureGroup1></T>",
                        XML_texpath::kMissingAttribute, 0,
                        "$ line 1: TextureGroup1 has no EXTENSION; no textures loaded\n"},
        // Reading stops at a Texture without NAME; what came before stays.
        TextureListCase{"nameless_texture",
                        "<T><TextureGroup1 PATH=\"p/\" EXTENSION=\".png\"><Texture NAME=\"a\"/>\n"
                        "<Texture ROW=\"1\"/><Texture NAME=\"c\"/></TextureGroup1></T>",
                        XML_texpath::kMissingAttribute, 1,
                        "$ line 2: a Texture has no NAME; the list stops here, 1 textures loaded\n"},
        TextureListCase{"no_textures", "<T><TextureGroup1 PATH=\"p/\" EXTENSION=\".png\"/></T>",
                        XML_texpath::kTexturesRead, 0, "$ line 1: TextureGroup1 holds no Texture; no textures loaded\n"},
        // Grids from the file size the particle system's cell table.
        TextureListCase{"grid_overflowing_int",
                        "<T><TextureGroup1 PATH=\"p/\" EXTENSION=\".png\">"
                        "<Texture NAME=\"particles\" ROW=\"46341\" COL=\"46341\"/></TextureGroup1></T>",
                        XML_texpath::kTexturesRead, 1,
                        "$ line 1: Texture ROW=\"46341\" is outside 0 to 256 (the largest sheet grid); 0 used instead\n"
                        "$ line 1: Texture COL=\"46341\" is outside 0 to 256 (the largest sheet grid); 0 used instead\n"},
        TextureListCase{"grid_past_any_integer",
                        "<T><TextureGroup1 PATH=\"p/\" EXTENSION=\".png\">"
                        "<Texture NAME=\"a\" ROW=\"99999999999999999999\" COL=\"4\"/></TextureGroup1></T>",
                        XML_texpath::kTexturesRead, 1,
                        "$ line 1: Texture ROW=\"99999999999999999999\" is outside 0 to 256 (the largest sheet grid); "
                        "0 used instead\n"},
        TextureListCase{"other_elements_skipped",
                        "<T><TextureGroup1 PATH=\"p/\" EXTENSION=\".png\"><Image NAME=\"x\"/>"
                        "<Texture NAME=\"a\"/></TextureGroup1></T>",
                        XML_texpath::kTexturesRead, 1, nullptr},
        TextureListCase{"only_first_group",
                        "<T><TextureGroup1 PATH=\"p/\" EXTENSION=\".png\"><Texture NAME=\"a\"/></TextureGroup1>"
                        "<TextureGroup1 PATH=\"q/\" EXTENSION=\".png\"><Texture NAME=\"b\"/></TextureGroup1></T>",
                        XML_texpath::kTexturesRead, 1, nullptr}),
    [](const ::testing::TestParamInfo<TextureListCase>& info) { return std::string(info.param.label); });

// The entry's path is PATH, NAME and EXTENSION joined as written, and an alias already in the
// table is not replaced: neither the second "boxing_ring(big)" nor the "plain" that was there
// before the read.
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
    // ASSERT stops the test here, so the lookups below never reach for an entry that is absent.
    ASSERT_EQ(file.ReadTextures(table), XML_texpath::kTexturesRead);
    // Two entries: one ring, its later duplicate ignored, and the pre-existing "plain", not
    // replaced by the list's own "plain".
    ASSERT_EQ(table.size(), 2u);
    const TextureEntry& ring = table.at("boxing_ring(big)");
    // "../Assets/textures/" + "boxing_ring(big)" + ".png"; the parentheses in the alias reach the
    // path unchanged, in a wide string.
    EXPECT_EQ(ring.path, L"../Assets/textures/boxing_ring(big).png");
    // 3 and 6 come from the first ring; the later ROW="9" COL="9" would have shown here had the
    // duplicate replaced it.
    EXPECT_EQ(ring.rows, 3);
    EXPECT_EQ(ring.cols, 6);
    // The seeded path "kept" survives even though the list names "plain" with its own folder and
    // extension.
    EXPECT_EQ(table.at("plain").path, L"kept");
}

TEST(TexturePathEntries, MissingFileReportsAndYieldsNothing) {
    ScratchFolder folder;
    std::map<std::string, TextureEntry> table;
    ::testing::internal::CaptureStdout();
    {
        // The block ends the object's life before the output is read, so anything its destructor
        // prints is in the comparison too.
        XML_texpath file(folder.PathOf("absent.xml"), true);
        EXPECT_EQ(file.ReadTextures(table), XML_texpath::kNoFirstNode);
    }
    const std::string out = ::testing::internal::GetCapturedStdout();
    // Exactly one line: error 3 with the library's error name, and nothing else from the read or
    // the destructor.
    EXPECT_EQ(out, "Error: 3 " + folder.PathOf("absent.xml") + " (XML_ERROR_FILE_NOT_FOUND)\n");
    EXPECT_TRUE(table.empty());
    // A file opened for reading is never written back.
    EXPECT_FALSE(std::filesystem::exists(folder.PathOf("absent.xml")));
}

TEST(TexturePathEntries, TheShippedListReads) {
    std::map<std::string, TextureEntry> table;
    // Reads the list shipped in the source tree, found from the build's source-folder macro, so
    // this test follows that asset's contents.
    XML_texpath file(std::string(PELLMIRE_SOURCE_DIR) + "/Assets/TexturePath.xml", true);
    EXPECT_EQ(file.ReadTextures(table), XML_texpath::kTexturesRead);
    // The shipped list must define the "background" alias.
    EXPECT_EQ(table.count("background"), 1u);
}

}  // namespace
}  // namespace TovaskEngine
