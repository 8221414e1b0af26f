// Base of every XML data file (levels, texture list, particle templates): one
// tinyxml2 document bound to a path, read at construction or written later.
#pragma once

#include <tinyxml2.h>

#include <string>

#include "data/FileDocument.h"

namespace TovaskEngine {

class XMLfile {
public:
    // With `read` set the file is loaded at once; a failure prints
    // "Error: <tinyxml2 error number> <path> ..." and leaves an empty document.
    // A file opened for reading is never written back, even when loading failed.
    XMLfile(const std::string& path, bool read);
    // Saves the document when nothing was read and Save was never called, so a
    // file object opened for writing is written exactly when it goes away.
    virtual ~XMLfile();
    XMLfile(const XMLfile&) = delete;
    XMLfile& operator=(const XMLfile&) = delete;

    // Writes the document pretty-printed, without an XML declaration, by
    // replacing the file whole: a failed write prints one line and leaves the
    // old file as it was. Returns whether the file now holds the document.
    bool Save();

    tinyxml2::XMLDocument& Document() { return document; }
    const std::string& Path() const { return path; }
    // True after a successful read or write (and after any read attempt).
    bool IsDone() const { return done; }
    // True when the file was read and parsed.
    bool IsLoaded() const { return loaded; }

protected:
    std::string path;
    FileDocument document;
    bool done = false;
    bool loaded = false;

private:
    bool saveAttempted = false;
};

}  // namespace TovaskEngine
