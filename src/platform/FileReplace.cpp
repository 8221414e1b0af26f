// POSIX implementation of the safe file replacement.
#include "platform/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

std::string TemporaryPathFor(const std::string& file) { return file + ".saving"; }

namespace {

bool Fail(std::string& problem, int& errorNumber, int error, const char* what) {
    errorNumber = error;
    problem = std::string(what) + ": " + std::strerror(error);
    return false;
}

// The file a chain of symbolic links ends at (the path itself when it is no
// link). A dangling link gives the path it points to, so saving creates it.
bool ResolveLinks(const std::string& path, std::string& target, int& error) {
    namespace fs = std::filesystem;
    fs::path current = path;
    // The system gives up after this many links as well.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code status;
        if (!fs::is_symlink(fs::symlink_status(current, status))) {
            target = current.string();
            return true;
        }
        std::error_code read;
        const fs::path next = fs::read_symlink(current, read);
        if (read) {
            error = read.value();
            return false;
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    error = ELOOP;
    return false;
}

std::string FolderOf(const std::string& file) {
    const std::filesystem::path parent = std::filesystem::path(file).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view contents, std::string& problem, int& errorNumber) {
    std::string target;
    int linkError = 0;
    if (!ResolveLinks(path, target, linkError))
        return Fail(problem, errorNumber, linkError, "cannot follow the symbolic link");
    const std::string temporary = TemporaryPathFor(target);

    // A save that was killed leaves its temporary file behind. It goes first:
    // opened as it is, it could be a link leading somewhere else entirely.
    // Whatever cannot be removed (a folder) makes the exclusive create fail.
    ::unlink(temporary.c_str());

    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    const mode_t mode = replacing ? (old.st_mode & 07777) : 0666;  // a new file gets the umask's say

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return Fail(problem, errorNumber, errno, "cannot create the temporary file");

    bool ok = true;
    int error = 0;
    auto step = [&](bool done) {
        if (ok && !done) {
            ok = false;
            error = errno ? errno : EIO;
        }
    };
    if (replacing) {
        // Open applies the umask; the old file's bits are restored exactly.
        step(::fchmod(fd, mode) == 0);
        // Keeping the owner only works for a privileged process; otherwise the
        // file simply belongs to whoever saved it, as any new file would.
        if (ok && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) (void)::fchown(fd, old.st_uid, old.st_gid);
    }
    errno = 0;
    step(WriteAll(fd, contents));
    // Without this a power cut right after the rename could leave an empty file.
    step(::fsync(fd) == 0);
    if (::close(fd) != 0) step(false);
    if (!ok) {
        ::unlink(temporary.c_str());
        return Fail(problem, errorNumber, error, "writing failed");
    }

    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return Fail(problem, errorNumber, renameError, "cannot replace the old file");
    }

    // The rename lives in the folder; until the folder is flushed a power cut
    // can bring back the old file (or none). The new file is in place either
    // way, so a folder that cannot be flushed does not fail the save.
    const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
    return true;
}

}  // namespace platform
