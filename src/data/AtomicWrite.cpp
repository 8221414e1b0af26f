// Temporary file + rename: the rename is the only step that touches the old
// file, and it either happens completely or not at all.
#include "data/AtomicWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace TovaskEngine {

std::string TemporaryPathFor(const std::string& path) { return path + ".saving"; }

namespace {

bool Fail(std::string& problem, int& errorNumber, int error, const char* what) {
    errorNumber = error;
    problem = std::string(what) + ": " + std::strerror(error);
    return false;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& problem,
                         int& errorNumber) {
    const std::string temporary = TemporaryPathFor(path);
    errno = 0;
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return Fail(problem, errorNumber, errno ? errno : EIO, "cannot create the temporary file");

    errno = 0;
    bool ok = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    ok = ok && std::fflush(file) == 0;
#if defined(__unix__) || defined(__APPLE__)
    // Without this a power cut right after the rename could leave an empty file.
    ok = ok && ::fsync(::fileno(file)) == 0;
#endif
    int error = errno ? errno : EIO;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        error = errno ? errno : EIO;
    }
    if (!ok) {
        std::remove(temporary.c_str());
        return Fail(problem, errorNumber, error, "writing failed");
    }

    std::error_code renameError;
    std::filesystem::rename(temporary, path, renameError);
    if (renameError) {
        std::remove(temporary.c_str());
        return Fail(problem, errorNumber, renameError.value(), "cannot replace the old file");
    }
    return true;
}

}  // namespace TovaskEngine
