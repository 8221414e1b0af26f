// Fuzz target: the particle template file, then one emitter made from every
// template it yields, run for a second of game time so the read settings
// reach the simulation and the vertex build.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "effects/ParticleSystem.h"

using namespace TovaskEngine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One system for the whole run: building its vertex array per input
    // would cost more than the reading under test.
    static ParticleSystem* particles = new ParticleSystem();
    particles->circleTemplates.clear();

    const std::string path = fuzzing::WriteInput("Particles.xml", data, size);
    particles->LoadTemplates(path);
    particles->BuildCells(2, 4);
    particles->ReportCellsOutsideSheet();
    for (const std::string& name : particles->TemplateNames()) particles->CreateCircle(name);
    for (int frame = 0; frame < 10; ++frame) particles->Update(0.1f);
    while (!particles->Emitters().empty()) particles->ReleaseEmitter(particles->Emitters().back());
    return 0;
}
