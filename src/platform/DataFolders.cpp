// Finding the game's folders on Linux (and any platform SDL runs on).
#include "platform/DataFolders.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Empty input stays empty, so callers test for emptiness before appending to it.
std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The error_code overload turns unreadable or missing paths into false instead of throwing.
bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

const std::vector<std::string>& RequiredGameFiles() {
    static const std::vector<std::string> files = {
        "SimpleVertexShader.glsl", "TexturedLitPixelShader.glsl", "DebugShader.vert.glsl",
        "DebugShader.frag.glsl",   "particle.vs.glsl",            "particle.ps.glsl",
        "../Assets/TexturePath.xml", "../Assets/MenuPath.txt",
    };
    return files;
}

std::vector<std::string> CandidateDataRoots(const std::string& dataOverride, const std::string& exeFolder,
                                            const std::string& currentFolder) {
    if (!dataOverride.empty()) return {WithSlash(dataOverride)};
    std::vector<std::string> roots;
    // For example, "/opt/x/bin" yields "/opt/x/bin/../" and then "/opt/x/bin/../share/pellmire/".
    if (!exeFolder.empty()) {
        roots.push_back(WithSlash(exeFolder) + "../");
        roots.push_back(WithSlash(exeFolder) + "../share/pellmire/");
    }
    if (!currentFolder.empty()) roots.push_back(WithSlash(currentFolder) + "../");
    return roots;
}

std::optional<std::string> FindWorkingFolder(const std::vector<std::string>& candidates, std::string& missing) {
    // Each failing candidate overwrites missing, so only the last failure is reported. An empty
    // list gives nullopt with missing left empty.
    missing.clear();
    for (const std::string& root : candidates) {
        const fs::path working = fs::path(root) / "Game";
        // Checks run in this order: the Game folder, then Assets, then the required files in list
        // order. The first gap moves on to the next root.
        if (!IsFolder(working)) {
            missing = working.lexically_normal().string() + " (no such folder)";
            continue;
        }
        if (!IsFolder(fs::path(root) / "Assets")) {
            missing = (fs::path(root) / "Assets").lexically_normal().string() + " (no such folder)";
            continue;
        }
        bool complete = true;
        for (const std::string& file : RequiredGameFiles()) {
            if (IsFile(working / file)) continue;
            missing = (working / file).lexically_normal().string() + " (missing)";
            complete = false;
            break;
        }
        // "/opt/x/bin/../Game" is returned as "/opt/x/Game/", normalised and ending in a slash.
        if (complete) return WithSlash((working).lexically_normal().string());
    }
    return std::nullopt;
}

std::vector<std::string> SystemDataRoots() {
    const char* overrideFolder = std::getenv("PELLMIRE_DATA");
    std::string exeFolder;
    // A null result leaves exeFolder empty, so those two roots are skipped. SDL's string must be
    // freed with SDL_free.
    if (char* base = SDL_GetBasePath()) {
        exeFolder = base;
        SDL_free(base);
    }
    std::error_code error;
    // When the current folder cannot be read, it is passed as empty and skipped.
    const std::string current = fs::current_path(error).string();
    return CandidateDataRoots(overrideFolder ? overrideFolder : "", exeFolder, error ? std::string() : current);
}

bool EnterWorkingFolder(const char* program) {
    const std::vector<std::string> roots = SystemDataRoots();
    std::string missing;
    if (const auto working = FindWorkingFolder(roots, missing)) {
        if (::chdir(working->c_str()) == 0) return true;
        std::printf("%s: cannot enter the game's working folder %s; exiting\n", program, working->c_str());
        return false;
    }
    std::string looked;
    // The roots are joined with ", " in the order they were tried.
    for (const std::string& root : roots) looked += (looked.empty() ? "" : ", ") + root;
    std::printf("%s: cannot find the game's data (looked in %s; %s); set PELLMIRE_DATA to the folder that holds "
                "Game/ and Assets/; exiting\n",
                program, looked.c_str(), missing.c_str());
    return false;
}

std::string UserDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (xdg && xdg[0] == '/') return WithSlash(xdg) + "pellmire/Assets/";
    const char* home = std::getenv("HOME");
    // HOME must be absolute too; otherwise the result is empty and no user folder is used.
    if (home && home[0] == '/') return WithSlash(home) + ".local/share/pellmire/Assets/";
    return "";
}

bool CanWriteInPlace(const std::string& path) {
    const fs::path target(path);
    fs::path folder = target.parent_path();
    // A bare file name lives in the current folder.
    if (folder.empty()) folder = ".";
    if (::access(folder.c_str(), W_OK) != 0) return false;
    // A file that does not exist yet only needs a writable folder.
    if (IsFile(target) && ::access(target.c_str(), W_OK) != 0) return false;
    return true;
}

}  // namespace platform
