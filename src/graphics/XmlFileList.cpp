// Folder listing with the ".xml" suffix rule.
#include "graphics/XmlFileList.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace TovaskEngine {

int ListXmlFiles(const std::string& directory, std::vector<std::string>& names) {
    if (directory.size() > kMaxListedDirectoryLength) {
        std::printf("\nDirectory path is too long.\n");
        std::fflush(stdout);
        return -1;
    }
    std::error_code error;
    std::vector<std::string> found;
    std::filesystem::directory_iterator it(directory.empty() ? std::string(".") : directory, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::error_code kindError;
        if (it->is_directory(kindError)) continue;
        const std::string name = it->path().filename().string();
        // Case matters: "LEVEL.XML" is not a level file.
        if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".xml") == 0) found.push_back(name);
    }
    // The platform hands entries back in no particular order; dialogs want a stable one.
    std::sort(found.begin(), found.end());
    for (std::size_t i = 0; i < found.size(); ++i) {
        std::printf("%zu\n", i);
        names.push_back(found[i]);
    }
    if (error) {
        std::printf("something wrong!\n");
        std::fflush(stdout);
        return error.value();
    }
    std::fflush(stdout);
    return 0;
}

}  // namespace TovaskEngine
