// Loading and saving of the shared XML file layer.
#include "data/XMLfile.h"

#include <cstdio>

#include "data/AtomicWrite.h"
#include "data/UserDataPaths.h"
#include "platform/FileProblem.h"

namespace TovaskEngine {

XMLfile::XMLfile(const std::string& path_, bool read)
    : path(read ? DataPathForReading(path_) : path_), document(path) {
    if (!read) return;
    // Either way this object will not write: a file that failed to load must
    // not be overwritten with an empty document.
    done = true;
    const tinyxml2::XMLError result = document.LoadFile(path.c_str());
    if (result == tinyxml2::XML_SUCCESS) {
        loaded = true;
        return;
    }
    const int line = document.ErrorLineNum();
    // The library says "file not found" whenever the file does not open;
    // a file the user may not read, or a folder, needs another fix.
    std::string openProblem;
    if (result == tinyxml2::XML_ERROR_FILE_NOT_FOUND) openProblem = platform::DescribeUnreadableFile(path);
    if (!openProblem.empty() && openProblem != "not found")
        std::printf("Error: %i %s (%s)\n", static_cast<int>(result), path.c_str(), openProblem.c_str());
    else if (line > 0)
        std::printf("Error: %i %s line %d (%s)\n", static_cast<int>(result), path.c_str(), line,
                    document.ErrorName());
    else
        std::printf("Error: %i %s (%s)\n", static_cast<int>(result), path.c_str(), document.ErrorName());
    document.Clear();
}

XMLfile::~XMLfile() {
    if (!done && !saveAttempted) Save();
}

bool XMLfile::Save() {
    saveAttempted = true;
    tinyxml2::XMLPrinter printer(nullptr, false);
    document.Print(&printer);
    // CStrSize counts the terminating zero.
    const std::string_view text(printer.CStr(), printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0);
    // An installed game's data folder is read-only: the user's copy takes it.
    path = DataPathForWriting(path);
    std::string problem;
    int errorNumber = 0;
    if (!WriteFileAtomically(path, text, problem, errorNumber)) {
        std::printf("Error: %i could not save %s (%s); the old file is unchanged\n", errorNumber, path.c_str(),
                    problem.c_str());
        return false;
    }
    done = true;
    return true;
}

}  // namespace TovaskEngine
