// The text font as raw TrueType bytes, read and checked before the UI
// library sees them: the library asserts (ends the program) on a font it
// cannot parse, so an empty, truncated or foreign file must never reach it.
#pragma once

#include <string>
#include <vector>

namespace TovaskEngine {

// Reads `path` and checks that it is a TrueType font whose tables lie inside
// the file and which can draw a letter. True with `bytes` filled; otherwise
// false with `problem` saying what is wrong ("the file is empty", ...).
bool ReadFontFile(const std::string& path, std::vector<unsigned char>& bytes, std::string& problem);

// The first usable font of `candidates`, in order. Every candidate that
// cannot be used gets one console line naming it, the reason and what comes
// next: the next candidate, or `whenNoneLeft` after the last one. True with
// `chosen` and `bytes` set.
bool ChooseFontFile(const std::vector<std::string>& candidates, const char* whenNoneLeft, std::string& chosen,
                    std::vector<unsigned char>& bytes);

}  // namespace TovaskEngine
