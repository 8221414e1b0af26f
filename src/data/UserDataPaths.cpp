// Choosing between the shipped data folder and the user's copy of it.
#include "data/UserDataPaths.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/DataFolders.h"

namespace TovaskEngine {

namespace {

// The part of `path` below the data folder, or nothing when it lies elsewhere
// or would climb out of it.
bool InsideDataFolder(const std::string& path, std::string& rest) {
    const std::string_view prefix(kDataFolder);
    if (path.compare(0, prefix.size(), prefix) != 0) return false;
    rest = path.substr(prefix.size());
    if (rest.empty()) return false;
    for (const auto& part : std::filesystem::path(rest))
        if (part == "..") return false;
    return true;
}

}  // namespace

std::string DataPathForReading(const std::string& path, const std::string& userFolder) {
    std::string rest;
    if (userFolder.empty() || !InsideDataFolder(path, rest)) return path;
    const std::string copy = userFolder + rest;
    std::error_code error;
    return std::filesystem::is_regular_file(copy, error) ? copy : path;
}

std::string DataPathForWriting(const std::string& path, const std::string& userFolder,
                               const std::function<bool(const std::string&)>& canWriteInPlace) {
    std::string rest;
    if (userFolder.empty() || !InsideDataFolder(path, rest)) return path;
    const std::string copy = userFolder + rest;
    std::error_code error;
    // A user's copy, once there, is what the game reads: writing beside it
    // would save a change that is never seen again.
    if (!std::filesystem::is_regular_file(copy, error) && canWriteInPlace(path)) return path;
    std::filesystem::create_directories(std::filesystem::path(copy).parent_path(), error);
    return copy;
}

std::string DataPathForReading(const std::string& path) {
    return DataPathForReading(path, platform::UserDataFolder());
}

std::string DataPathForWriting(const std::string& path) {
    return DataPathForWriting(path, platform::UserDataFolder(), platform::CanWriteInPlace);
}

}  // namespace TovaskEngine
