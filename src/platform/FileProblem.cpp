// Reasons for unreadable files, from the system's error code.
#include "platform/FileProblem.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace platform {

std::string DescribeUnreadableFile(const std::string& path) {
    std::error_code error;
    // A folder opens for reading on this system; it must not count as a file.
    if (std::filesystem::is_directory(path, error)) return "is a folder";
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file) {
        std::fclose(file);
        return "";
    }
    switch (errno) {
        case ENOENT:
        case ENOTDIR: return "not found";
        case EACCES:
        case EPERM: return "permission denied";
        default: return errno ? std::strerror(errno) : "cannot be opened";
    }
}

}  // namespace platform
