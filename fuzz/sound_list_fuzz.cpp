// Fuzz target: the sound list reader.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "sound/SoundList.h"

using namespace TovaskEngine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzing::WriteInput("SoundPath.txt", data, size);
    const SoundList list = ReadSoundList(path);
    // Every accepted entry has the shape the reader promised.
    for (const auto* entries : {&list.music, &list.effects})
        for (const SoundListEntry& entry : *entries)
            if (entry.alias.empty() || entry.file.size() < 3) __builtin_trap();
    return 0;
}
