// Simulation of every emitter and the vertex buffer the particle pass draws.
#include "effects/ParticleSystem.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>

#include "effects/EmitterComp.h"
#include "effects/XML_particles.h"

namespace TovaskEngine {

namespace {

constexpr int kVertexCount = ParticleSystem::kCapacity * ParticleSystem::kVerticesPerParticle;

// Turns `v` by the unit vector `d` (cos, sin).
Vec2 Rotate(const Vec2& v, const Vec2& d) {
    return {v.x * d.x - v.y * d.y, v.x * d.y + v.y * d.x};
}

void SetVertex(ParticleVertex& vertex, const Vec2& xy, float z, float u, float v, const Vec3& colour, float alpha) {
    vertex.position[0] = xy.x;
    vertex.position[1] = xy.y;
    vertex.position[2] = z;
    vertex.uv[0] = u;
    vertex.uv[1] = v;
    vertex.colour[0] = colour.x;
    vertex.colour[1] = colour.y;
    vertex.colour[2] = colour.z;
    vertex.colour[3] = alpha;
}

}  // namespace

ParticleSystem::ParticleSystem() : vertices(kVertexCount) {
    emitters.reserve(100);
    BuildCells(1, 1);
    // The graphics system, which holds this system, is built before any level
    // is read, so emitter components are known by the time one is.
    RegisterEmitterComponentKind();
}

ParticleSystem::~ParticleSystem() {
    Shutdown();
}

bool ParticleSystem::Initialize(bool withGpu_) {
    liveCount = 0;
    // A second start-up keeps the buffers it already has.
    const bool haveBuffers = vertexArray != 0;
    withGpu = withGpu_ || haveBuffers;
    if (withGpu && !haveBuffers && !CreateBuffers()) return false;
    LoadTemplates(kTemplatePath);
    if (sheetSizeSource) {
        const auto [rows, cols] = sheetSizeSource(textureAlias);
        BuildCells(rows, cols);
    } else {
        BuildCells(1, 1);
    }
    ReportCellsOutsideSheet();
    return true;
}

bool ParticleSystem::CreateBuffers() {
    while (glGetError() != GL_NO_ERROR) {
    }
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    if (!vertexArray || !vertexBuffer || !indexBuffer) return false;

    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ParticleVertex)), vertices.data(),
                 GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(kPositionLocation);
    glVertexAttribPointer(kPositionLocation, 3, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          reinterpret_cast<const void*>(offsetof(ParticleVertex, position)));
    glEnableVertexAttribArray(kUvLocation);
    glVertexAttribPointer(kUvLocation, 2, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          reinterpret_cast<const void*>(offsetof(ParticleVertex, uv)));
    glEnableVertexAttribArray(kColourLocation);
    glVertexAttribPointer(kColourLocation, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          reinterpret_cast<const void*>(offsetof(ParticleVertex, colour)));

    // Each quad has its own six vertices, so the indices simply count up.
    std::vector<GLuint> indices(kVertexCount);
    for (int i = 0; i < kVertexCount; ++i) indices[i] = static_cast<GLuint>(i);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);

    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return glGetError() == GL_NO_ERROR;
}

void ParticleSystem::BuildCells(int rows, int cols) {
    // The grid comes from a data file: one table entry per cell, so it is
    // held to the sheet limit the texture list enforces.
    sheetRows = std::clamp(rows, 1, kMaxSheetSide);
    sheetCols = std::clamp(cols, 1, kMaxSheetSide);
    cellWidth = 1.0f / static_cast<float>(sheetCols);
    cellHeight = 1.0f / static_cast<float>(sheetRows);
    cells.clear();
    cells.reserve(static_cast<std::size_t>(sheetRows) * sheetCols);
    for (int i = 0; i < sheetRows * sheetCols; ++i)
        cells.emplace_back(static_cast<float>(i % sheetCols) / static_cast<float>(sheetCols),
                           static_cast<float>(i / sheetCols) / static_cast<float>(sheetRows));
}

bool ParticleSystem::LoadTemplates(const std::string& path) {
    XML_particles file(path, true);
    if (!file.IsLoaded()) return false;
    file.ReadTemplates(circleTemplates);
    return true;
}

void ParticleSystem::ReportCellsOutsideSheet() const {
    // One line for all of them: a sheet listed too small (or refused) would
    // otherwise give a line per template.
    const int cellCount = static_cast<int>(cells.size());
    std::string names;
    int outside = 0;
    for (const auto& [name, emitter] : circleTemplates) {
        if (emitter.uvIndex < cellCount) continue;
        if (++outside <= 3) names += (names.empty() ? "\"" : ", \"") + name + "\"";
    }
    if (outside == 0) return;
    if (outside > 3) names += ", ...";
    std::printf("%s: %d template(s) (%s) use a DETAILS UV_INDEX past the %d cell(s) of the particle sheet; their "
                "particles show cell 0\n",
                kTemplatePath, outside, names.c_str(), cellCount);
    std::fflush(stdout);
}

bool ParticleSystem::SaveTemplates(const std::string& path) const {
    XML_particles file(path, false);
    file.WriteTemplates(circleTemplates);
    return file.Save();
}

SubEmitterCircle* ParticleSystem::CreateCircle(const std::string& name) {
    auto* emitter = new SubEmitterCircle;
    if (const auto found = circleTemplates.find(name); !name.empty() && found != circleTemplates.end())
        *emitter = found->second;
    else
        emitter->name = name;  // kept, so saving a level writes back the name it read
    emitter->particles.reserve(Emitter::kReservedParticles);
    emitters.push_back(emitter);
    return emitter;
}

SubEmitterEdge* ParticleSystem::CreateEdge(const std::string& name) {
    auto* emitter = new SubEmitterEdge;
    if (const auto found = edgeTemplates.find(name); !name.empty() && found != edgeTemplates.end())
        *emitter = found->second;
    else
        emitter->name = name;
    emitter->particles.reserve(Emitter::kReservedParticles);
    emitters.push_back(emitter);
    return emitter;
}

Emitter* ParticleSystem::Create(const std::string& name) {
    if (circleTemplates.count(name)) return CreateCircle(name);
    if (!name.empty() && edgeTemplates.count(name)) return CreateEdge(name);
    return nullptr;
}

bool ParticleSystem::ReleaseEmitter(Emitter* emitter) {
    const auto found = std::find(emitters.begin(), emitters.end(), emitter);
    if (found == emitters.end()) return false;
    // Inactive emitters' particles are still counted as live.
    liveCount -= emitter->count;
    emitters.erase(found);
    delete emitter;
    return true;
}

void ParticleSystem::CopyTemplate(Emitter& emitter, const std::string& name) {
    const auto found = circleTemplates.find(name);
    if (found == circleTemplates.end()) return;
    emitter.CopySettings(found->second);
    if (emitter.Kind() == EK_CIRCLE) static_cast<SubEmitterCircle&>(emitter).radius = found->second.radius;
}

std::vector<std::string> ParticleSystem::TemplateNames() const {
    std::vector<std::string> names;
    names.reserve(circleTemplates.size() + edgeTemplates.size());
    for (const auto& entry : circleTemplates) names.push_back(entry.first);
    for (const auto& entry : edgeTemplates) names.push_back(entry.first);
    return names;
}

void ParticleSystem::SaveEmittersAsTemplates() {
    for (const Emitter* emitter : emitters) {
        // An unnamed emitter has nothing to be found by.
        if (emitter->Kind() != EK_CIRCLE || emitter->name.empty() || circleTemplates.count(emitter->name)) continue;
        StoreTemplate(static_cast<const SubEmitterCircle&>(*emitter));
    }
}

void ParticleSystem::UpdateTemplatesFromEmitters() {
    for (const Emitter* emitter : emitters) {
        if (emitter->Kind() != EK_CIRCLE || !circleTemplates.count(emitter->name)) continue;
        StoreTemplate(static_cast<const SubEmitterCircle&>(*emitter));
    }
}

void ParticleSystem::StoreTemplate(const SubEmitterCircle& emitter) {
    SubEmitterCircle& stored = circleTemplates[emitter.name];
    stored = SubEmitterCircle{};
    stored.CopySettings(emitter);
    stored.radius = emitter.radius;
}

void ParticleSystem::Update(float dt) {
    Retire();
    Emit(dt);
    for (Emitter* emitter : emitters) emitter->UpdateParticles(dt);
    BuildVertices();
    lastUploadOk = withGpu ? Upload() : true;
}

void ParticleSystem::Retire() {
    for (Emitter* emitter : emitters) {
        if (!emitter->active) continue;
        auto& particles = emitter->particles;
        const auto kept = std::remove_if(particles.begin(), particles.end(),
                                         [](const Particle& p) { return p.alive && p.life < 0.0f; });
        const int removed = static_cast<int>(particles.end() - kept);
        particles.erase(kept, particles.end());
        emitter->count -= removed;
        liveCount -= removed;
    }
}

void ParticleSystem::Emit(float dt) {
    for (Emitter* emitter : emitters) {
        if (!emitter->active) continue;
        emitter->emitTimer += dt;
        // A rate that is not positive emits nothing; it would otherwise give an
        // interval that the loop below never counts down.
        if (!(emitter->emitRate > 0.0f)) {
            emitter->emitTimer = 0.0f;
            continue;
        }
        const float interval = 1.0f / emitter->emitRate;
        if (emitter->emitTimer > interval) {
            do {
                // One below the maximum, as the emitter itself stops; written
                // so that no limit from a file can overflow the subtraction.
                if (emitter->count + 1 >= emitter->maxParticles || liveCount + 1 >= kCapacity) break;
                // An emitter that makes nothing now (an edge emitter) makes
                // nothing for the rest of this frame either.
                if (!emitter->EmitParticle()) break;
                ++liveCount;
                emitter->emitTimer -= interval;
            } while (emitter->emitTimer >= interval);
            // Whatever time is left over is dropped, not carried to the next frame.
            emitter->emitTimer = 0.0f;
        }
    }
}

void ParticleSystem::BuildVertices() {
    int written = 0;
    lowestZ = std::numeric_limits<float>::max();
    highestZ = std::numeric_limits<float>::lowest();
    for (const Emitter* emitter : emitters) {
        if (written >= liveCount) break;
        if (!emitter->active) continue;
        // An index outside the sheet draws the first cell rather than reading
        // past the cell table.
        const bool inSheet = emitter->uvIndex >= 0 && emitter->uvIndex < static_cast<int>(cells.size());
        const Vec2 cell = inSheet ? cells[emitter->uvIndex] : cells.front();
        const float u = cell.x;
        const float v = cell.y;
        for (const Particle& p : emitter->particles) {
            if (written >= liveCount || written >= kCapacity) break;
            const Vec2 half(p.size.x / 2.0f, -p.size.y / 2.0f);
            // World y grows down the screen, so the quad turns the other way.
            const Vec2 d(p.direction.x, -p.direction.y);
            const Vec2 a = Rotate(half, d);
            const Vec2 b = Rotate(Vec2(-half.x, half.y), d);
            const Vec2 centre(p.position.x, p.position.y);
            const float z = p.position.z;
            lowestZ = std::min(lowestZ, z);
            highestZ = std::max(highestZ, z);
            ParticleVertex* quad = &vertices[static_cast<std::size_t>(written) * kVerticesPerParticle];
            SetVertex(quad[0], centre - a, z, u, v + cellHeight, p.colour, p.alpha);
            SetVertex(quad[1], centre + b, z, u, v, p.colour, p.alpha);
            SetVertex(quad[2], centre - b, z, u + cellWidth, v + cellHeight, p.colour, p.alpha);
            SetVertex(quad[3], centre - b, z, u + cellWidth, v + cellHeight, p.colour, p.alpha);
            SetVertex(quad[4], centre + b, z, u, v, p.colour, p.alpha);
            SetVertex(quad[5], centre + a, z, u + cellWidth, v, p.colour, p.alpha);
            ++written;
        }
    }
    // Quads past the written ones must be all zero (degenerate) when drawn;
    // only those written last frame can be non-zero.
    if (written < writtenQuads) {
        std::memset(&vertices[static_cast<std::size_t>(written) * kVerticesPerParticle], 0,
                    static_cast<std::size_t>(writtenQuads - written) * kVerticesPerParticle *
                        sizeof(ParticleVertex));
    }
    writtenQuads = written;
}

bool ParticleSystem::Upload() {
    // Only the quads written this frame are drawn, so only they travel.
    if (writtenQuads == 0) return true;
    const GLsizeiptr bytes =
        static_cast<GLsizeiptr>(writtenQuads) * kVerticesPerParticle * static_cast<GLsizeiptr>(sizeof(ParticleVertex));
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    void* target = glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
    bool intact = false;
    if (target) {
        std::memcpy(target, vertices.data(), static_cast<std::size_t>(bytes));
        intact = glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE;
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return intact;
}

void ParticleSystem::BindBuffers() {
    if (!withGpu) return;
    glBindVertexArray(vertexArray);
}

void ParticleSystem::Shutdown() {
    if (withGpu) {
        if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
        if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
        if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
        withGpu = false;
    }
    vertexArray = vertexBuffer = indexBuffer = 0;
    for (Emitter* emitter : emitters) delete emitter;
    emitters.clear();
    liveCount = 0;
    std::fill(vertices.begin(), vertices.end(), ParticleVertex{});
    writtenQuads = 0;
}

}  // namespace TovaskEngine
