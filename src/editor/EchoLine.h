// Names typed in the editor or read from its files, shown back on a console
// line. A name may hold line breaks or other control characters; echoed as
// they are, one name would break the line or hide what follows it.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/EchoText.h"

namespace TovaskEngine {

// `text` cut as EchoText cuts it, with "\n", "\r", "\t" and "\xNN" standing
// for the control characters in it.
inline std::string EchoLine(std::string_view text) {
    std::string shown;
    for (const char c : EchoText(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') shown += "\\n";
        else if (c == '\r') shown += "\\r";
        else if (c == '\t') shown += "\\t";
        else if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        } else shown += c;
    }
    return shown;
}

}  // namespace TovaskEngine
