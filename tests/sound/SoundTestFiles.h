// Scratch folders for sound tests, with sound lists and short generated WAV
// files written into them; removed again when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace sound_test_files {

class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string leaf = "pellmire-sound-" + std::to_string(::getpid());
        if (info) leaf += std::string("-") + info->test_suite_name() + "-" + info->name();
        for (char& c : leaf)
            if (c == '/') c = '_';
        folder = std::filesystem::temp_directory_path() / leaf;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "media");
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }
    std::string MediaFolder() const { return (folder / "media").string() + "/"; }

    // Writes `lines`, each ended by "\n", as the sound list; returns its path.
    std::string WriteList(const std::vector<std::string>& lines) const {
        std::string path = PathOf("SoundPath.txt");
        std::ofstream out(path, std::ios::binary);
        for (const std::string& line : lines) out << line << "\n";
        return path;
    }

    void WriteMedia(const std::string& name, const std::string& bytes) const {
        std::ofstream(MediaFolder() + name, std::ios::binary) << bytes;
    }

    // A mono 16-bit 22050 Hz sine tone of `seconds`, as a WAV file in media/.
    void WriteTone(const std::string& name, double seconds, double hertz = 440.0) const {
        constexpr std::uint32_t kRate = 22050;
        const auto samples = static_cast<std::uint32_t>(seconds * kRate);
        std::string bytes;
        auto put = [&bytes](std::uint32_t value, int size) {
            for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
        bytes += "RIFF";
        put(36 + samples * 2, 4);
        bytes += "WAVEfmt ";
        put(16, 4);
        put(1, 2);  // PCM
        put(1, 2);  // mono
        put(kRate, 4);
        put(kRate * 2, 4);
        put(2, 2);
        put(16, 2);
        bytes += "data";
        put(samples * 2, 4);
        for (std::uint32_t i = 0; i < samples; ++i) {
            double value = 12000.0 * std::sin(2.0 * M_PI * hertz * i / kRate);
            put(static_cast<std::uint16_t>(static_cast<std::int16_t>(value)), 2);
        }
        WriteMedia(name, bytes);
    }

    std::filesystem::path folder;
};

}  // namespace sound_test_files
