// Font files are checked before the UI library sees them: a broken one is
// refused with its reason, and the choice falls back along the candidates
// with one line naming each file that cannot be used.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/TestFiles.h"
#include "graphics/FontFile.h"
#include "graphics/UiLayer.h"

using namespace TovaskEngine;
using TovaskEngine::testing_files::ScratchFolder;

namespace {

const std::string kSystemFont = UiLayer::kSystemFontFile;

// Returns the first `count` bytes of the system font, clamped to the file's size, so the broken
// copies below start like a real font.
std::string SystemFontBytes(std::size_t count) {
    std::string bytes = ScratchFolder::Read(kSystemFont);
    return bytes.substr(0, std::min(count, bytes.size()));
}

// Each entry pairs a label for SCOPED_TRACE, a maker for the broken file, and the exact reason
// ReadFontFile must give; the fallback test also splices that reason into its expected line.
struct BrokenFont {
    const char* label;
    // Makes the broken font in `folder` and returns its path.
    std::string (*make)(const ScratchFolder& folder);
    const char* problem;
};

// Every maker works on `font.ttf` in its own scratch folder: "missing" writes nothing and only
// returns the path, and "folder" puts a directory at that path, so the two are told apart.
const BrokenFont kBrokenFonts[] = {
    {"empty", [](const ScratchFolder& f) { return f.Write("font.ttf", ""); }, "the file is empty"},
    {"text", [](const ScratchFolder& f) { return f.Write("font.ttf", "This is not a font, just a note.\n"); },
     "not a TrueType font, or cut short"},
    {"header_only", [](const ScratchFolder& f) { return f.Write("font.ttf", SystemFontBytes(12)); },
     "not a TrueType font, or cut short"},
    {"cut_in_half",
     [](const ScratchFolder& f) {
         // Keeps half the real file, so a 1000-byte font would keep its first 500 bytes.
         return f.Write("font.ttf", SystemFontBytes(std::filesystem::file_size(kSystemFont) / 2));
     },
     "not a TrueType font, or cut short"},
    {"folder",
     [](const ScratchFolder& f) {
         std::filesystem::create_directory(f.PathOf("font.ttf"));
         return f.PathOf("font.ttf");
     },
     "is a folder"},
    {"missing", [](const ScratchFolder& f) { return f.PathOf("font.ttf"); }, "not found"},
};

TEST(FontFile, TheSystemFontIsUsable) {
    ASSERT_TRUE(std::filesystem::exists(kSystemFont)) << "the build installs fonts-dejavu-core";
    std::vector<unsigned char> bytes;
    std::string problem;
    EXPECT_TRUE(ReadFontFile(kSystemFont, bytes, problem)) << problem;
    // The sizes match, so the whole file was read and nothing was added.
    EXPECT_EQ(bytes.size(), std::filesystem::file_size(kSystemFont));
}

TEST(FontFile, BrokenFontsAreRefusedWithTheirReason) {
    for (const BrokenFont& font : kBrokenFonts) {
        SCOPED_TRACE(font.label);
        ScratchFolder folder;
        const std::string path = font.make(folder);
        std::vector<unsigned char> bytes;
        std::string problem;
        EXPECT_FALSE(ReadFontFile(path, bytes, problem));
        EXPECT_EQ(problem, font.problem);
        // A refused font leaves no bytes behind, so a caller never holds half a file.
        EXPECT_TRUE(bytes.empty());
    }
}

TEST(FontFile, AFileThatMayNotBeReadIsToldApartFromAMissingOne) {
    // The superuser's reads pass despite mode 0, so the refusal below could not happen.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may read every file";
    ScratchFolder folder;
    // A valid copy of the system font, so only the permission change can make it fail.
    const std::string path = folder.Write("font.ttf", ScratchFolder::Read(kSystemFont));
    ::chmod(path.c_str(), 0);
    std::vector<unsigned char> bytes;
    std::string problem;
    EXPECT_FALSE(ReadFontFile(path, bytes, problem));
    EXPECT_EQ(problem, "permission denied");
}

TEST(FontFile, EachBrokenFontFallsBackToTheNextWithOneLine) {
    for (const BrokenFont& font : kBrokenFonts) {
        SCOPED_TRACE(font.label);
        ScratchFolder folder;
        const std::string broken = font.make(folder);
        std::string chosen;
        std::vector<unsigned char> bytes;
        testing::internal::CaptureStdout();
        // The system font is second, so the fallback text "none left" is never printed here.
        EXPECT_TRUE(ChooseFontFile({broken, kSystemFont}, "none left", chosen, bytes));
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "Font " + broken + " cannot be used (" + font.problem + "); using " + kSystemFont + "\n");
        EXPECT_EQ(chosen, kSystemFont);
        EXPECT_FALSE(bytes.empty());
    }
}

TEST(FontFile, WithNoUsableFontTheLastLineSaysWhatHappensNext) {
    ScratchFolder folder;
    const std::string empty = folder.Write("empty.ttf", "");
    const std::string text = folder.Write("text.ttf", "hello");
    std::string chosen = "unchanged";
    std::vector<unsigned char> bytes;
    testing::internal::CaptureStdout();
    // Both candidates are broken. The first line names the next candidate, and the last line ends
    // with the given fallback text instead.
    EXPECT_FALSE(ChooseFontFile({empty, text}, "text uses the built-in font", chosen, bytes));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Font " + empty + " cannot be used (the file is empty); using " + text + "\n" + "Font " + text +
                  " cannot be used (not a TrueType font, or cut short); text uses the built-in font\n");
    // A failed choice clears `chosen` even though it held a value.
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(bytes.empty());
}

}  // namespace
