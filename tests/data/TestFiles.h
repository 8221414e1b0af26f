// Scratch files for data-file tests: each fixture gets its own folder under
// the system temp folder, removed again afterwards, so Assets/ is never touched.
// The folder name carries the process id: several clones of the project may
// run the same test at the same moment on one machine.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace TovaskEngine::testing_files {

class ScratchFolder {
public:
    ScratchFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string leaf = "pellmire-";
        if (info) leaf += std::string(info->test_suite_name()) + "-" + info->name();
        leaf += "-" + std::to_string(::getpid());
        for (char& c : leaf)
            if (c == '/') c = '_';
        folder = std::filesystem::temp_directory_path() / leaf;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The folder with a trailing separator, as level prefixes are passed.
    std::string Prefix() const { return folder.string() + "/"; }
    std::string PathOf(const std::string& name) const { return (folder / name).string(); }

    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = PathOf(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
};

}  // namespace TovaskEngine::testing_files
