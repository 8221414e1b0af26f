// An XML document that knows which file it came from, so that anything
// reading one of its elements can name the file in its console lines.
#pragma once

#include <tinyxml2.h>

#include <string>

namespace TovaskEngine {

class FileDocument : public tinyxml2::XMLDocument {
public:
    explicit FileDocument(std::string path_ = {})
        : tinyxml2::XMLDocument(true, tinyxml2::PRESERVE_WHITESPACE), path(std::move(path_)) {}

    std::string path;
};

// The file `element` was read from, or "XML text" for a document that was
// parsed from memory without a name.
std::string FileNameOf(const tinyxml2::XMLElement& element);

}  // namespace TovaskEngine
