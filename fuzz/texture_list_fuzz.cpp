// Fuzz target: the texture list, as the registry reads it at start-up, and
// the particle sheet that the particle system builds from its grid.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "effects/ParticleSystem.h"
#include "graphics/TextureRegistry.h"

using namespace TovaskEngine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One system for the whole run: building its vertex array per input
    // would cost more than the reading under test.
    static ParticleSystem* particles = new ParticleSystem();

    const std::string path = fuzzing::WriteInput("TexturePath.xml", data, size);
    const TextureRegistry registry(path);
    const Sheet sheet = registry.SheetByAlias(ParticleSystem::kTextureAlias);
    particles->BuildCells(sheet.rows, sheet.cols);
    SubEmitterCircle* emitter = particles->CreateCircle("");
    emitter->uvIndex = sheet.rows * 7 + sheet.cols;
    emitter->emitRate = 1000.0f;
    particles->Update(1.0f / 60.0f);
    particles->ReleaseEmitter(emitter);
    return 0;
}
