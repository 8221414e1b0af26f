// Font file checks through stb_truetype, on bytes read here.
#include "graphics/FontFile.h"

#include <stb_truetype.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/FileProblem.h"

namespace TovaskEngine {

namespace {

// Font files beyond this are not fonts a game ships; reading one whole would
// only cost memory.
constexpr std::uintmax_t kLargestFont = 64u << 20;
// The font header and a collection's first offset: stb_truetype reads this
// much before it can tell a font from anything else.
constexpr std::size_t kSmallestFont = 16;

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// stb_truetype trusts the table directory: a table that runs past the end of
// a truncated file would be read out of bounds when glyphs are built.
bool TablesInsideFile(const std::vector<unsigned char>& bytes, int offset) {
    const std::size_t size = bytes.size();
    if (offset < 0 || static_cast<std::size_t>(offset) + 12 > size) return false;
    const unsigned char* header = bytes.data() + offset;
    const std::size_t tableCount = (std::size_t{header[4]} << 8) | header[5];
    const std::size_t directoryEnd = static_cast<std::size_t>(offset) + 12 + tableCount * 16;
    if (tableCount == 0 || directoryEnd > size) return false;
    for (std::size_t i = 0; i < tableCount; ++i) {
        const unsigned char* record = header + 12 + i * 16;
        const std::uint64_t start = BigEndian32(record + 8);
        const std::uint64_t length = BigEndian32(record + 12);
        if (start + length > size) return false;
    }
    return true;
}

}  // namespace

bool ReadFontFile(const std::string& path, std::vector<unsigned char>& bytes, std::string& problem) {
    bytes.clear();
    problem = platform::DescribeUnreadableFile(path);
    if (!problem.empty()) return false;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > kLargestFont) {
        problem = "the file is larger than any font";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        problem = "reading the file failed";
    } else if (bytes.empty()) {
        problem = "the file is empty";
    } else if (bytes.size() < kSmallestFont) {
        problem = "not a TrueType font, or cut short";
    } else {
        const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
        stbtt_fontinfo info;
        if (offset < 0 || !TablesInsideFile(bytes, offset)) {
            problem = "not a TrueType font, or cut short";
        } else if (!stbtt_InitFont(&info, bytes.data(), offset)) {
            problem = "a font table the text needs is missing";
        } else if (stbtt_FindGlyphIndex(&info, 'A') == 0) {
            problem = "the font has no Latin letters";
        }
    }
    if (problem.empty()) return true;
    bytes.clear();
    return false;
}

bool ChooseFontFile(const std::vector<std::string>& candidates, const char* whenNoneLeft, std::string& chosen,
                    std::vector<unsigned char>& bytes) {
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        std::string problem;
        if (ReadFontFile(candidates[i], bytes, problem)) {
            chosen = candidates[i];
            return true;
        }
        const bool last = i + 1 == candidates.size();
        const std::string next = last ? whenNoneLeft : "using " + candidates[i + 1];
        std::printf("Font %s cannot be used (%s); %s\n", candidates[i].c_str(), problem.c_str(), next.c_str());
    }
    std::fflush(stdout);
    chosen.clear();
    bytes.clear();
    return false;
}

}  // namespace TovaskEngine
