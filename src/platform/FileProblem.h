// Why a file cannot be read, in words for a console line: a missing file, a
// file the user may not read and a folder in the file's place each call for
// a different fix, so they are never all reported as "not found".
#pragma once

#include <string>

namespace platform {

// Opens `path` for reading to find out why it cannot be read: "not found",
// "permission denied", "is a folder", or the system's own words. Empty when
// the file opens (the caller's problem lies in its contents then).
std::string DescribeUnreadableFile(const std::string& path);

}  // namespace platform
