// Every live emitter and its particles, the named emitter templates, and the
// one vertex buffer all particles are drawn from.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/TextureEntry.h"
#include "effects/Emitter.h"
#include "effects/Particle.h"
#include "effects/SubEmitterCircle.h"
#include "effects/SubEmitterEdge.h"
#include "engine/Vector.h"

namespace TovaskEngine {

class ParticleSystem {
public:
    // Particles drawn at most, over all emitters; each is one quad of six vertices.
    static constexpr int kCapacity = 30000;
    static constexpr int kVerticesPerParticle = 6;
    static constexpr const char* kTemplatePath = "../Assets/Particles.xml";
    static constexpr const char* kTextureAlias = "particles";
    // Vertex attribute locations of the particle vertex (the shader's inputs).
    static constexpr unsigned kPositionLocation = 0;
    static constexpr unsigned kUvLocation = 1;
    static constexpr unsigned kColourLocation = 2;

    // Also enters the emitter component in the component-kind table.
    ParticleSystem();
    ~ParticleSystem();
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    // Loads the templates from kTemplatePath, builds the sheet's cell table and,
    // with `withGpu`, creates the vertex and index buffers (a GL context must
    // be current). Without it no GL call is ever made, yet emitters still
    // simulate and the vertex array is still built. False only when a buffer
    // cannot be created.
    bool Initialize(bool withGpu);
    // Retires dead particles, emits new ones, moves every emitter's particles
    // and rebuilds the vertex array (uploading it when there is a GPU).
    void Update(float dt);
    // Binds the vertex array object (vertex buffer, 32-bit index buffer and
    // the particle vertex layout) for one triangle-list draw of IndexCount().
    void BindBuffers();
    // Indices of the particles the last Update wrote: only live particles are
    // drawn, never the empty rest of the buffer.
    int IndexCount() const { return writtenQuads * kVerticesPerParticle; }
    // The lowest and highest z of the particles the last Update wrote (each
    // quad lies in one z plane); false when it wrote none.
    bool WrittenZRange(float& lowest, float& highest) const {
        if (writtenQuads == 0) return false;
        lowest = lowestZ;
        highest = highestZ;
        return true;
    }
    // The texture registry alias of the particle sheet.
    const std::string& TextureName() const { return textureAlias; }
    // Releases the GL objects and deletes every emitter.
    void Shutdown();

    // A copy of the named circle template, or a default circle emitter (still
    // carrying the name) when the name is empty or unknown; owned by the system.
    SubEmitterCircle* CreateCircle(const std::string& name);
    // The same for edge templates.
    SubEmitterEdge* CreateEdge(const std::string& name);
    // The circle template of that name, else the edge template of that name,
    // else null.
    Emitter* Create(const std::string& name);
    // Deletes `emitter` and its particles, when it is one of ours; false otherwise.
    bool ReleaseEmitter(Emitter* emitter);
    // Overwrites the emitter's settings with the circle template of that name,
    // if there is one.
    void CopyTemplate(Emitter& emitter, const std::string& name);
    // Circle template names, then edge template names, each in name order.
    std::vector<std::string> TemplateNames() const;

    // Copies every named circle emitter whose name is not yet a template into a new
    // template of that name (the editor's "save as template").
    void SaveEmittersAsTemplates();
    // Overwrites each circle template that has a circle emitter of its name
    // with that emitter's settings (the editor's "Update template").
    void UpdateTemplatesFromEmitters();

    // Where Initialize learns the (rows, cols) of the particle sheet from its
    // alias; without one the sheet is a single cell.
    using SheetSizeSource = std::function<std::pair<int, int>(const std::string& alias)>;
    void SetSheetSizeSource(SheetSizeSource source) { sheetSizeSource = std::move(source); }

    // Rebuilds the cell table for a sheet of `rows` × `cols` equal cells,
    // row-major from the top-left. Each side is held to 1 … kMaxSheetSide.
    void BuildCells(int rows, int cols);
    // One console line naming the circle templates whose UV_INDEX is past
    // the cell table (such particles draw cell 0), when there are any.
    void ReportCellsOutsideSheet() const;
    // Replaces the circle templates with those in `path`; false when it cannot be read.
    bool LoadTemplates(const std::string& path);
    // Writes every circle template to `path`, replacing the file whole.
    bool SaveTemplates(const std::string& path) const;

    const std::vector<Emitter*>& Emitters() const { return emitters; }
    const std::vector<Vec2>& Cells() const { return cells; }
    float CellWidth() const { return cellWidth; }
    float CellHeight() const { return cellHeight; }
    int SheetRows() const { return sheetRows; }
    int SheetCols() const { return sheetCols; }
    int LiveCount() const { return liveCount; }
    // The vertex array as built by the last Update (kCapacity × 6 vertices).
    const std::vector<ParticleVertex>& Vertices() const { return vertices; }
    // False after an Update whose upload to the GPU failed.
    bool LastUploadSucceeded() const { return lastUploadOk; }

    // Edited by the editor; read from and written to the template file.
    std::map<std::string, SubEmitterCircle> circleTemplates;
    std::map<std::string, SubEmitterEdge> edgeTemplates;

private:
    void Retire();
    void Emit(float dt);
    void BuildVertices();
    bool Upload();
    bool CreateBuffers();
    void StoreTemplate(const SubEmitterCircle& emitter);

    std::vector<Emitter*> emitters;  // owned
    std::vector<Vec2> cells;
    int sheetRows = 1;
    int sheetCols = 1;
    float cellWidth = 1.0f;
    float cellHeight = 1.0f;
    std::string textureAlias = kTextureAlias;
    int liveCount = 0;
    std::vector<ParticleVertex> vertices;
    int writtenQuads = 0;  // quads written by the last build; the rest of `vertices` is zero
    float lowestZ = 0.0f;   // of the quads written by the last build
    float highestZ = 0.0f;
    SheetSizeSource sheetSizeSource;
    bool withGpu = false;
    bool lastUploadOk = true;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
};

}  // namespace TovaskEngine
