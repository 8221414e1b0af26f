// Text from a file shown back on a console line. A name or line from a file
// can be any length; a console line must stay readable, so echoed text is cut
// at a fixed length with "..." marking the cut.
#pragma once

#include <string>
#include <string_view>

namespace TovaskEngine {

inline constexpr std::size_t kEchoedCharacters = 200;

// `text` as a console line may show it: at most kEchoedCharacters of it.
inline std::string EchoText(std::string_view text) {
    if (text.size() <= kEchoedCharacters) return std::string(text);
    return std::string(text.substr(0, kEchoedCharacters)) + "...";
}

}  // namespace TovaskEngine
