// The data files' way of saving: the platform's safe file replacement.
#include "data/AtomicWrite.h"

#include "platform/FileReplace.h"

namespace TovaskEngine {

std::string TemporaryPathFor(const std::string& path) { return platform::TemporaryPathFor(path); }

bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& problem,
                         int& errorNumber) {
    return platform::ReplaceFile(path, contents, problem, errorNumber);
}

}  // namespace TovaskEngine
