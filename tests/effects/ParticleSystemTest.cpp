// Emission timing, particle lifetime, spawn ranges, the sheet's cell table,
// the vertex build and the template copies of the particle system, run
// without a GPU.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "effects/ParticleSystem.h"

namespace TovaskEngine {
namespace {

// An emitter that lives long and has room for many particles, so only the
// setting under test limits it.
SubEmitterCircle* LongLivedCircle(ParticleSystem& system, float emitRate) {
    // The 100 s lifetime outlasts every run in this file and 1000 slots exceed what any test
    // emits, so neither retires or caps particles unless a test changes that setting.
    SubEmitterCircle* emitter = system.CreateCircle("");
    emitter->emitRate = emitRate;
    emitter->lifetime = 100.0f;
    emitter->maxParticles = 1000;
    return emitter;
}

TEST(ParticleEmission, RateTenAtSixtyHertzEmitsOnEverySeventhFrameWithoutCarryingTheRemainder) {
    ParticleSystem system;
    SubEmitterCircle* emitter = LongLivedCircle(system, 10.0f);
    // At rate 10 the interval is 0.1 s: six 16 ms frames reach 0.096 s and the seventh reaches
    // 0.112 s and emits one. The 0.012 s left over is dropped, so the next emission again needs
    // seven frames, and after frame f the count is f / 7 (five after 35 frames).
    for (int frame = 1; frame <= 35; ++frame) {
        system.Update(0.016f);
        EXPECT_EQ(emitter->count, frame / 7) << "after frame " << frame;
    }
    EXPECT_EQ(system.LiveCount(), 5);
}

TEST(ParticleEmission, SeveralIntervalsInOneFrameEmitSeveralParticles) {
    ParticleSystem system;
    // At rate 100 the interval is 10 ms, so a 35 ms frame holds three whole intervals.
    SubEmitterCircle* emitter = LongLivedCircle(system, 100.0f);
    system.Update(0.035f);  // 3.5 intervals: three particles, the half is dropped
    EXPECT_EQ(emitter->count, 3);
    system.Update(0.005f);  // half an interval: nothing, the earlier half is gone
    EXPECT_EQ(emitter->count, 3);
}

TEST(ParticleEmission, MaxParticlesLeavesOneSlotUnusedSoOneNeverEmits) {
    struct Case {
        int maxParticles;
        int expected;
    };
    // Each case pairs a limit with the count it settles at: a limit of n stops at n − 1. At rate
    // 1000, thirty 16 ms frames would ask for hundreds of particles, so only the limit decides the
    // count.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{5, 4}}) {
        ParticleSystem system;
        SubEmitterCircle* emitter = LongLivedCircle(system, 1000.0f);
        emitter->maxParticles = c.maxParticles;
        for (int frame = 0; frame < 30; ++frame) system.Update(0.016f);
        EXPECT_EQ(emitter->count, c.expected) << "maxParticles " << c.maxParticles;
        EXPECT_EQ(system.LiveCount(), c.expected);
    }
}

TEST(ParticleEmission, RatesThatAreNotPositiveEmitNothingAndDoNotHang) {
    // NaN fails every comparison. It is listed so that it is handled like zero and negative rates
    // and does not loop forever.
    for (const float rate : {0.0f, -5.0f, std::nanf("")}) {
        ParticleSystem system;
        SubEmitterCircle* circle = LongLivedCircle(system, rate);
        SubEmitterEdge* edge = system.CreateEdge("");
        edge->emitRate = rate;
        for (int frame = 0; frame < 10; ++frame) system.Update(0.016f);
        EXPECT_EQ(circle->count, 0) << "rate " << rate;
        // LiveCount covers both emitters, so this also checks that the edge emitter with the same
        // rate emitted nothing.
        EXPECT_EQ(system.LiveCount(), 0);
    }
}

TEST(ParticleEmission, TheSystemStopsOneShortOfItsCapacity) {
    ParticleSystem system;
    for (int i = 0; i < 100; ++i) {
        // A hundred emitters at a million per second, each allowed up to 999, together ask for
        // more than the shared capacity, so the system-wide limit is what stops them. The second
        // frame checks that the limit holds once it is reached.
        SubEmitterCircle* emitter = LongLivedCircle(system, 1.0e6f);
        emitter->maxParticles = 1000;
    }
    system.Update(0.016f);
    system.Update(0.016f);
    EXPECT_EQ(system.LiveCount(), ParticleSystem::kCapacity - 1);
    int counted = 0;
    // The per-emitter counts must sum to the same figure, so no emitter counts a particle the
    // system refused.
    for (const Emitter* emitter : system.Emitters()) counted += emitter->count;
    EXPECT_EQ(counted, ParticleSystem::kCapacity - 1);
}

TEST(ParticleLifetime, AParticleIsRemovedOnTheFirstUpdateAfterItsLifeGoesBelowZero) {
    ParticleSystem system;
    SubEmitterCircle* emitter = system.CreateCircle("");
    emitter->lifetime = 2.0f;
    emitter->emitRate = 1.5f;  // interval 2/3 s: the first emission is in frame 2
    emitter->maxParticles = 2;  // room for exactly one particle

    // Frame 2 emits and moves it to 1.5 s; frames 3 to 5 bring it to exactly
    // 0, which is not yet below zero; frame 6 takes it to -0.5.
    const int expectedCount[] = {0, 1, 1, 1, 1, 1, 0};
    for (int frame = 1; frame <= 7; ++frame) {
        system.Update(0.5f);
        EXPECT_EQ(emitter->count, expectedCount[frame - 1]) << "after frame " << frame;
        EXPECT_EQ(system.LiveCount(), expectedCount[frame - 1]);
        // The particle vector shrinks together with count, so a retired particle is erased rather
        // than left in its slot.
        EXPECT_EQ(emitter->particles.size(), static_cast<std::size_t>(emitter->count));
    }
}

TEST(ParticleLifetime, InactiveEmittersKeepTheirParticlesCountedButUndrawnAndStillMoving) {
    ParticleSystem system;
    SubEmitterCircle* emitter = LongLivedCircle(system, 100.0f);
    // A 50 ms life runs out well within the ten frames below. The particle's survival therefore
    // shows that retiring is skipped while the emitter is inactive, not that the particle is still
    // young.
    emitter->lifetime = 0.05f;
    emitter->velocity = Vec3(1, 0, 0);
    system.Update(0.016f);
    ASSERT_EQ(emitter->count, 1);
    emitter->active = false;
    const float xBefore = emitter->particles[0].position.x;
    for (int frame = 0; frame < 10; ++frame) system.Update(0.016f);

    // Neither retired nor joined by new ones, yet still moving.
    EXPECT_EQ(emitter->count, 1);
    EXPECT_EQ(system.LiveCount(), 1);
    EXPECT_LT(emitter->particles[0].life, 0.0f);
    EXPECT_GT(emitter->particles[0].position.x, xBefore);
    // It is the only particle, so its quad is the first in the vertex buffer. That quad is all
    // zeros, so its six corners share one point and it covers no pixels.
    for (const float value : system.Vertices()[0].position) EXPECT_EQ(value, 0.0f);
}

TEST(ParticleSpawn, EqualMinimumAndMaximumGiveTwiceTheMinimum) {
    ParticleSystem system;
    SubEmitterCircle* emitter = LongLivedCircle(system, 100.0f);
    emitter->startSizeMin = emitter->startSizeMax = Vec2(0.25f, 0.5f);
    emitter->endSizeMin = emitter->endSizeMax = Vec2(0.25f, 0.5f);
    emitter->colourStartMin = emitter->colourStartMax = Vec3(0.1f, 0.2f, 0.3f);
    emitter->colourEndMin = emitter->colourEndMax = Vec3(0.1f, 0.2f, 0.3f);
    emitter->alphaStart = 0.75f;
    emitter->alphaEnd = 0.75f;
    system.Update(0.016f);
    ASSERT_EQ(emitter->count, 1);
    const Particle& p = emitter->particles[0];
    // Sizes and colours come out doubled: 0.25 becomes 0.5, 0.5 becomes 1.0 and 0.1 becomes 0.2.
    // Alpha is taken as set, not doubled.
    EXPECT_FLOAT_EQ(p.size.x, 0.5f);
    EXPECT_FLOAT_EQ(p.size.y, 1.0f);
    EXPECT_FLOAT_EQ(p.colour.x, 0.2f);
    EXPECT_FLOAT_EQ(p.colour.y, 0.4f);
    EXPECT_FLOAT_EQ(p.colour.z, 0.6f);
    EXPECT_FLOAT_EQ(p.alpha, 0.75f);
    // Start and end sizes are equal, so the size changes at rate zero.
    EXPECT_FLOAT_EQ(p.sizeRate.x, 0.0f);
}

TEST(ParticleSpawn, ParticlesStartInsideTheScaledSpotAndMoveWithTheEmitterSettings) {
    std::srand(7);
    ParticleSystem system;
    // At 1e5 per second a 1 ms frame holds about a hundred intervals, enough particles to sample
    // the spawn spread.
    SubEmitterCircle* emitter = LongLivedCircle(system, 1.0e5f);
    emitter->position = Vec3(3, -2, 1.25f);
    emitter->scale = Vec3(0.5f, 0.25f, 9.0f);
    emitter->speedMin = 1.0f;
    emitter->speedMax = 1.0f;
    emitter->velocity = Vec3(0, 10, 0);
    emitter->force = Vec3(0, 0, -1);
    emitter->SetRotation(0.5f);
    emitter->spinMin = emitter->spinMax = 0.1f;
    const float dt = 0.001f;
    system.Update(dt);
    ASSERT_GT(emitter->count, 50);
    for (const Particle& p : emitter->particles) {
        // Where it was spawned, before this frame's move.
        const float x = p.position.x - p.velocity.x * dt;
        const float y = p.position.y - p.velocity.y * dt;
        // The spawn offset reaches at most the scale on each axis: ±0.5 in x and ±0.25 in y. The
        // 1e-5 allows for float rounding in undoing the move.
        EXPECT_LE(std::fabs(x - 3.0f), 0.5f + 1e-5f);
        EXPECT_LE(std::fabs(y + 2.0f), 0.25f + 1e-5f);
        // z stays exactly at the emitter's 1.25 despite a z scale of 9 and a z force, so the
        // offset is only in x and y, and the force leaves z unchanged in the spawn frame.
        EXPECT_FLOAT_EQ(p.position.z, 1.25f);
        // Unit speed in a random direction plus the overall velocity.
        const Vec2 own(p.velocity.x, p.velocity.y - 10.0f);
        // Taking away the overall velocity (0, 10) leaves the particle's own part. Its length is
        // the speed, fixed at 1 by equal bounds.
        EXPECT_NEAR(own.Length(), 1.0f, 1e-5f);
        EXPECT_EQ(p.force, Vec3(0, 0, -1));
        // The spin turned the emitter's direction once, whatever the dt.
        EXPECT_NEAR(p.direction.x, std::cos(0.6f), 1e-5f);
        EXPECT_NEAR(p.direction.y, std::sin(0.6f), 1e-5f);
    }
}

TEST(ParticleSpawn, TheSameSeedGivesTheSameParticles) {
    auto run = [] {
        // The same seed before each run must give the same particles, so the spawn values depend
        // only on the rand sequence.
        std::srand(1234);
        ParticleSystem system;
        SubEmitterCircle* emitter = LongLivedCircle(system, 60.0f);
        emitter->speedMax = 3.0f;
        emitter->spinMax = 0.3f;
        emitter->startSizeMax = Vec2(2, 3);
        emitter->colourStartMin = Vec3(0, 0, 0);
        // A 0.5 s life across the 2 s run means particles also retire along the way, so retirement
        // is part of what must repeat.
        emitter->lifetime = 0.5f;
        for (int frame = 0; frame < 120; ++frame) system.Update(1.0f / 60.0f);
        // The weighted sum folds several fields of every remaining particle into one number. Equal
        // runs must give equal sums.
        double digest = 0.0;
        for (const Particle& p : emitter->particles)
            digest += p.position.x * 3 + p.position.y * 5 + p.size.x * 7 + p.direction.y * 11 + p.colour.z * 13;
        return digest;
    };
    EXPECT_EQ(run(), run());
}

TEST(ParticleSheet, CellsRunRowMajorFromTheTopLeft) {
    ParticleSystem system;
    system.SetSheetSizeSource([](const std::string& alias) {
        EXPECT_EQ(alias, "particles");
        return std::pair{2, 4};
    });
    // Initialize asks the size source about the sheet named "particles" and builds the cell table
    // from the answer, here 2 rows of 4 columns.
    ASSERT_TRUE(system.Initialize(false));
    ASSERT_EQ(system.Cells().size(), 8u);
    // With 4 columns, cell 5 is row 1, column 1, so x = 1 × 0.25 and y = 1 × 0.5. Cell 3 is the
    // last cell of the top row.
    EXPECT_FLOAT_EQ(system.Cells()[5].x, 0.25f);
    EXPECT_FLOAT_EQ(system.Cells()[5].y, 0.5f);
    EXPECT_FLOAT_EQ(system.Cells()[3].x, 0.75f);
    EXPECT_FLOAT_EQ(system.Cells()[3].y, 0.0f);
    EXPECT_FLOAT_EQ(system.CellWidth(), 0.25f);
    EXPECT_FLOAT_EQ(system.CellHeight(), 0.5f);
}

TEST(ParticleSheet, TemplatesPastTheSheetAreNamedOnOneLine) {
    ParticleSystem system;
    for (const char* name : {"a", "b", "c", "d", "e"}) system.circleTemplates[name].uvIndex = 4;
    system.circleTemplates["fits"].uvIndex = 3;
    // A 2 × 2 sheet has cells 0 to 3, so index 4 is one past the end for the five named templates,
    // while "fits" uses the last valid cell.
    system.BuildCells(2, 2);
    ::testing::internal::CaptureStdout();
    system.ReportCellsOutsideSheet();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              std::string(ParticleSystem::kTemplatePath) +
                  ": 5 template(s) (\"a\", \"b\", \"c\", ...) use a DETAILS UV_INDEX past the 4 cell(s) of the "
                  "particle sheet; their particles show cell 0\n");
    // With 8 cells every index fits, so the report prints nothing.
    system.BuildCells(2, 4);
    ::testing::internal::CaptureStdout();
    system.ReportCellsOutsideSheet();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST(ParticleSheet, AnUnlistedOrEmptySheetIsOneCell) {
    ParticleSystem system;
    ASSERT_TRUE(system.Initialize(false));
    EXPECT_EQ(system.Cells().size(), 1u);
    // Zero rows and columns still leave one cell at the origin, covering the whole sheet.
    system.BuildCells(0, 0);
    ASSERT_EQ(system.Cells().size(), 1u);
    EXPECT_EQ(system.Cells()[0], Vec2(0, 0));
    EXPECT_FLOAT_EQ(system.CellWidth(), 1.0f);
}

// The grid comes from the texture list; faulty sizes once asked for 32 GB,
// threw, or overflowed into an empty table that was then read.
TEST(ParticleSheet, AnyGridIsHeldToTheSheetLimit) {
    constexpr int kMax = kMaxSheetSide;
    struct Case {
        int rows, cols;
        std::size_t cells;
    };
    // 65536 × 65536 is 2^32, which wraps to 0 in 32-bit arithmetic, and 46341 × 46341 is just over
    // INT_MAX. Sides above the limit are cut to kMax, and a non-positive side counts as one row or
    // column: INT_MIN × 3 gives 3 cells.
    for (const Case c : {Case{INT_MAX, INT_MAX, kMax * kMax}, Case{65536, 65536, kMax * kMax},
                         Case{46341, 46341, kMax * kMax}, Case{INT_MIN, 3, 3}, Case{2, kMax + 1, 2 * kMax}}) {
        ParticleSystem system;
        system.BuildCells(c.rows, c.cols);
        EXPECT_EQ(system.Cells().size(), c.cells) << c.rows << " x " << c.cols;
        SubEmitterCircle* emitter = LongLivedCircle(system, 100.0f);
        // INT_MAX is past any cell table, so the particle must fall back to cell 0 rather than
        // read outside the table.
        emitter->uvIndex = INT_MAX;
        system.Update(0.016f);
        EXPECT_EQ(system.LiveCount(), 1);
        EXPECT_EQ(system.Vertices()[0].uv[0], 0.0f);  // the first cell stands in
    }
}

// Limits from a file or the editor at either end of the integer range.
TEST(ParticleEmission, MaximaAtTheEndsOfTheIntegerRangeNeitherOverflowNorRunAway) {
    struct Case {
        int maxParticles;
        int expected;
    };
    // The largest limit leaves the rate in charge: 10.5 intervals, ten particles.
    for (const Case c : {Case{INT_MIN, 0}, Case{-1, 0}, Case{0, 0}, Case{INT_MAX, 10}}) {
        ParticleSystem system;
        SubEmitterCircle* emitter = LongLivedCircle(system, 1000.0f);
        // Zero and negative limits, down to INT_MIN, must emit nothing, just as a limit of one
        // does.
        emitter->maxParticles = c.maxParticles;
        system.Update(0.0105f);
        EXPECT_EQ(emitter->count, c.expected) << "maxParticles " << c.maxParticles;
    }
}

// One particle of size (2, 4) at (5, 6), facing along +x, in cell 5 of a 2 × 4 sheet.
class ParticleVertexBuild : public ::testing::Test {
protected:
    void SetUp() override {
        system.BuildCells(2, 4);
        emitter = LongLivedCircle(system, 100.0f);
        emitter->position = Vec3(5, 6, 1.5f);
        // A zero scale spawns the particle exactly at the emitter position, so the expected
        // corners come out exact.
        emitter->scale = Vec3(0, 0, 0);
        // Size bounds of (1, 2) double to a particle size of (2, 4). The colour bounds double to
        // the (0.5, 0.25, 1.0) that ExpectVertex checks, and alpha 0.5 stays as set.
        emitter->startSizeMin = emitter->startSizeMax = Vec2(1, 2);
        emitter->endSizeMin = emitter->endSizeMax = Vec2(1, 2);
        emitter->colourStartMin = emitter->colourStartMax = Vec3(0.25f, 0.125f, 0.5f);
        emitter->colourEndMin = emitter->colourEndMax = Vec3(0.25f, 0.125f, 0.5f);
        emitter->alphaStart = emitter->alphaEnd = 0.5f;
        emitter->uvIndex = 5;
        // A limit of 2 leaves room for exactly one particle.
        emitter->maxParticles = 2;
        system.Update(0.016f);
        ASSERT_EQ(system.LiveCount(), 1);
    }

    static void ExpectVertex(const ParticleVertex& v, float x, float y, float u, float vv) {
        EXPECT_FLOAT_EQ(v.position[0], x);
        EXPECT_FLOAT_EQ(v.position[1], y);
        EXPECT_FLOAT_EQ(v.position[2], 1.5f);
        EXPECT_FLOAT_EQ(v.uv[0], u);
        EXPECT_FLOAT_EQ(v.uv[1], vv);
        EXPECT_FLOAT_EQ(v.colour[0], 0.5f);
        EXPECT_FLOAT_EQ(v.colour[1], 0.25f);
        EXPECT_FLOAT_EQ(v.colour[2], 1.0f);
        EXPECT_FLOAT_EQ(v.colour[3], 0.5f);
    }

    ParticleSystem system;
    SubEmitterCircle* emitter = nullptr;
};

TEST_F(ParticleVertexBuild, AParticleIsTwoTrianglesOfItsSizeOverItsCell) {
    const auto& v = system.Vertices();
    // Half size (1, 2); world y grows down, so v + cellHeight is the lower edge.
    ExpectVertex(v[0], 4, 8, 0.25f, 1.0f);
    // The first triangle runs (x − 1, y + 2), (x − 1, y − 2), (x + 1, y + 2). The second repeats
    // the third and second corners and closes with (x + 1, y − 2). u spans 0.25 to 0.5 and v spans
    // 0.5 to 1.0: cell 5 at (0.25, 0.5), one cell wide and high.
    ExpectVertex(v[1], 4, 4, 0.25f, 0.5f);
    ExpectVertex(v[2], 6, 8, 0.5f, 1.0f);
    ExpectVertex(v[3], 6, 8, 0.5f, 1.0f);
    ExpectVertex(v[4], 4, 4, 0.25f, 0.5f);
    ExpectVertex(v[5], 6, 4, 0.5f, 0.5f);
}

TEST_F(ParticleVertexBuild, ATurnedParticleTurnsItsQuad) {
    emitter->particles[0].direction = Vec2(0, 1);  // a quarter turn
    // A zero time step rebuilds the vertices from the new direction without moving the particle.
    system.Update(0.0f);
    const auto& v = system.Vertices();
    // The quad keeps its centre and its edge lengths, now with the width along y.
    ExpectVertex(v[0], 7, 7, 0.25f, 1.0f);
    // Each corner offset (dx, dy) from the centre (5, 6) becomes (dy, −dx). The (−1, 2) of v[0]
    // turns into (2, 1), giving (7, 7), and the (−1, −2) of v[1] turns into (−2, 1), giving (3,
    // 7).
    ExpectVertex(v[1], 3, 7, 0.25f, 0.5f);
    ExpectVertex(v[2], 7, 5, 0.5f, 1.0f);
    ExpectVertex(v[5], 3, 5, 0.5f, 0.5f);
}

TEST_F(ParticleVertexBuild, OnlyTheLiveParticlesAreDrawn) {
    EXPECT_EQ(system.IndexCount(), ParticleSystem::kVerticesPerParticle);
    emitter->maxParticles = 4;
    emitter->emitRate = 1000.0f;
    system.Update(0.016f);
    ASSERT_EQ(system.LiveCount(), 3);
    // The count follows the live particles, six vertices each: the limit of 4 leaves three.
    EXPECT_EQ(system.IndexCount(), 3 * ParticleSystem::kVerticesPerParticle);
    // The z range covers exactly the drawn particles.
    emitter->particles[1].position.z = -2.0f;
    emitter->particles[2].position.z = 4.0f;
    // The zero step rewrites the vertices with the new z values. Particle 0 at 1.5 lies inside the
    // range, so the ends come from the two moved particles.
    system.Update(0.0f);
    float lowest = 0.0f;
    float highest = 0.0f;
    ASSERT_TRUE(system.WrittenZRange(lowest, highest));
    EXPECT_FLOAT_EQ(lowest, -2.0f);
    EXPECT_FLOAT_EQ(highest, 4.0f);
    // An inactive emitter's particles stay counted but are not drawn.
    emitter->active = false;
    system.Update(0.016f);
    EXPECT_EQ(system.LiveCount(), 3);
    EXPECT_EQ(system.IndexCount(), 0);
    // With nothing drawn there is no range to report, so the call returns false.
    EXPECT_FALSE(system.WrittenZRange(lowest, highest));
}

TEST_F(ParticleVertexBuild, RetiredParticlesLeaveZeroedQuadsBehind) {
    emitter->particles[0].life = -1.0f;
    emitter->emitRate = 0.0f;
    system.Update(0.016f);
    EXPECT_EQ(system.LiveCount(), 0);
    EXPECT_EQ(system.IndexCount(), 0);
    // The retired slot must be zeroed, not left with the old quad, because zeroed quads past the
    // live particles collapse to a point and draw nothing.
    ParticleVertex zero{};
    for (int i = 0; i < ParticleSystem::kVerticesPerParticle; ++i)
        EXPECT_EQ(std::memcmp(&system.Vertices()[i], &zero, sizeof zero), 0) << "vertex " << i;
}

TEST_F(ParticleVertexBuild, ACellIndexOutsideTheSheetDrawsTheFirstCell) {
    // 8 is one past the 8 cells, and −1 and 1000 lie on either side of the table.
    for (const int index : {8, -1, 1000}) {
        emitter->uvIndex = index;
        system.Update(0.0f);
        // Vertex 1 carries the cell's top-left corner, (0.25, 0.5) for cell 5, so cell 0 shows as
        // (0, 0).
        EXPECT_FLOAT_EQ(system.Vertices()[1].uv[0], 0.0f) << "index " << index;
        EXPECT_FLOAT_EQ(system.Vertices()[1].uv[1], 0.0f) << "index " << index;
    }
}

TEST(ParticleTemplates, CreateCopiesANamedTemplateAndFallsBackToDefaults) {
    ParticleSystem system;
    SubEmitterCircle snow;
    snow.name = "snow";
    snow.radius = 3.0f;
    snow.lifetime = 4.0f;
    system.circleTemplates["snow"] = snow;
    SubEmitterEdge line;
    line.name = "line";
    line.edgeEnd = Vec3(5, 0, 0);
    system.edgeTemplates["line"] = line;

    SubEmitterCircle* copy = system.CreateCircle("snow");
    EXPECT_EQ(copy->name, "snow");
    EXPECT_FLOAT_EQ(copy->radius, 3.0f);
    EXPECT_FLOAT_EQ(copy->lifetime, 4.0f);
    EXPECT_GE(copy->particles.capacity(), Emitter::kReservedParticles);

    // An unknown name gives default settings but keeps the name, so a level
    // saved again still names the template it asked for.
    SubEmitterCircle* unknown = system.CreateCircle("rain");
    EXPECT_EQ(unknown->name, "rain");
    EXPECT_FLOAT_EQ(unknown->lifetime, 0.0f);
    // The defaults are a lifetime of 0 and a limit of 100. An edge emitter's default end is (1, 0,
    // 0).
    EXPECT_EQ(unknown->maxParticles, 100);

    EXPECT_EQ(system.CreateEdge("line")->edgeEnd, Vec3(5, 0, 0));
    EXPECT_EQ(system.CreateEdge("nothing")->edgeEnd, Vec3(1, 0, 0));

    // Create looks the name up among both circle and edge templates and builds the matching kind.
    Emitter* created = system.Create("line");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Kind(), EK_EDGE);
    EXPECT_EQ(system.Create("snow")->Kind(), EK_CIRCLE);
    const std::size_t before = system.Emitters().size();
    // An unknown or empty name makes no emitter at all, unlike CreateCircle, and leaves the
    // emitter list unchanged.
    EXPECT_EQ(system.Create("rain"), nullptr);
    EXPECT_EQ(system.Create(""), nullptr);
    EXPECT_EQ(system.Emitters().size(), before);

    // Here the circle template is listed before the edge template.
    EXPECT_EQ(system.TemplateNames(), (std::vector<std::string>{"snow", "line"}));
}

TEST(ParticleTemplates, CopyTemplateTakesTheSettingsButKeepsTheRunningState) {
    ParticleSystem system;
    SubEmitterCircle spark;
    spark.name = "spark";
    spark.radius = 2.0f;
    spark.SetRotation(1.0f);
    spark.maxParticles = 40;
    system.circleTemplates["spark"] = spark;

    SubEmitterCircle* emitter = LongLivedCircle(system, 100.0f);
    emitter->position = Vec3(1, 2, 3);
    system.Update(0.016f);
    ASSERT_EQ(emitter->count, 1);
    emitter->active = false;

    // Settings such as name, radius, limit and direction come from the template. Position, count,
    // particles and the active flag stay as the running emitter had them.
    system.CopyTemplate(*emitter, "spark");
    EXPECT_EQ(emitter->name, "spark");
    EXPECT_FLOAT_EQ(emitter->radius, 2.0f);
    EXPECT_EQ(emitter->maxParticles, 40);
    // SetRotation stored the direction as (cos 1, sin 1), and the copy carries it over.
    EXPECT_FLOAT_EQ(emitter->direction.x, std::cos(1.0f));
    EXPECT_EQ(emitter->position, Vec3(1, 2, 3));
    EXPECT_EQ(emitter->count, 1);
    EXPECT_EQ(emitter->particles.size(), 1u);
    EXPECT_FALSE(emitter->active);

    // An unknown template name leaves the emitter untouched, name included.
    system.CopyTemplate(*emitter, "unknown");
    EXPECT_EQ(emitter->name, "spark");
}

TEST(ParticleTemplates, EmittersBecomeTemplatesOnlyWhereAskedTo) {
    ParticleSystem system;
    SubEmitterCircle existing;
    existing.name = "old";
    existing.lifetime = 1.0f;
    system.circleTemplates["old"] = existing;

    SubEmitterCircle* edited = system.CreateCircle("old");
    edited->lifetime = 9.0f;
    SubEmitterCircle* fresh = system.CreateCircle("");
    fresh->name = "new";
    fresh->lifetime = 5.0f;
    system.CreateEdge("")->name = "edge";
    system.CreateCircle("");

    // Saving adds only named circle emitters whose names are not yet templates. "old" keeps its
    // lifetime of 1, and the edge emitter and the unnamed circle are not filed among circle
    // templates.
    system.SaveEmittersAsTemplates();
    EXPECT_FLOAT_EQ(system.circleTemplates.at("old").lifetime, 1.0f);
    EXPECT_FLOAT_EQ(system.circleTemplates.at("new").lifetime, 5.0f);
    EXPECT_EQ(system.circleTemplates.count("edge"), 0u);
    EXPECT_EQ(system.circleTemplates.count(""), 0u);

    // Updating overwrites existing templates with the emitters' settings, but the copy keeps no
    // particles.
    system.UpdateTemplatesFromEmitters();
    EXPECT_FLOAT_EQ(system.circleTemplates.at("old").lifetime, 9.0f);
    EXPECT_TRUE(system.circleTemplates.at("old").particles.empty());
}

}  // namespace
}  // namespace TovaskEngine
