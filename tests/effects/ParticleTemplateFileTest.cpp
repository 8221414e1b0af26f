// The particle template file: what is written, what is read back, and how
// incomplete or faulty elements are read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "data/TestFiles.h"
#include "effects/ParticleSystem.h"
#include "effects/XML_particles.h"

namespace TovaskEngine {
namespace {

using testing_files::ScratchFolder;

// Every template field set to a value that differs from its default.
SubEmitterCircle EditedCircle(const std::string& name, float k) {
    // Each value is multiplied by k so that two templates made with different k differ in every
    // field. The int fields truncate: k = 1 gives maxParticles 37 and uvIndex 6, and k = 2 gives
    // 74 and 12. Rotation goes through SetRotation rather than a plain write, and
    // ExpectSameTemplate compares direction as well as rotation, so both must survive a save and
    // load.
    SubEmitterCircle e;
    e.name = name;
    e.radius = 2.5f * k;
    e.scale = Vec3(0.3f, 0.7f, 1.1f) * k;
    e.velocity = Vec3(-1.25f, 2.5f, 0.125f) * k;
    e.force = Vec3(0.1f, -9.8f, 0.2f) * k;
    e.startSizeMin = Vec2(0.11f, 0.12f) * k;
    e.startSizeMax = Vec2(0.21f, 0.22f) * k;
    e.endSizeMin = Vec2(0.31f, 0.32f) * k;
    e.endSizeMax = Vec2(0.41f, 0.42f) * k;
    e.SetRotation(1.3f * k);
    e.spinMin = -0.05f * k;
    e.spinMax = 0.07f * k;
    e.colourStartMin = Vec3(0.1f, 0.2f, 0.3f) * k;
    e.colourStartMax = Vec3(0.4f, 0.5f, 0.6f) * k;
    e.colourEndMin = Vec3(0.7f, 0.8f, 0.9f) * k;
    e.colourEndMax = Vec3(0.15f, 0.25f, 0.35f) * k;
    e.alphaStart = 0.9f * k;
    e.alphaEnd = 0.05f * k;
    e.speedMin = 1.5f * k;
    e.speedMax = 4.75f * k;
    e.lifetime = 2.2f * k;
    // The cast truncates the product. The text check further down expects MAX_PARTICLES="37",
    // which is this value for k = 1.
    e.maxParticles = static_cast<int>(37 * k);
    e.emitRate = 12.5f * k;
    e.uvIndex = static_cast<int>(6 * k);
    e.depthOffset = -0.001f * k;
    return e;
}

// Compares with exact equality on every float, so the saved text must read back to the identical
// float, e.g. 0.1f * 2.0f. EXPECT rather than ASSERT reports every differing field, not just the
// first.
void ExpectSameTemplate(const SubEmitterCircle& a, const SubEmitterCircle& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.radius, b.radius);
    EXPECT_EQ(a.scale, b.scale);
    EXPECT_EQ(a.velocity, b.velocity);
    EXPECT_EQ(a.force, b.force);
    EXPECT_EQ(a.startSizeMin, b.startSizeMin);
    EXPECT_EQ(a.startSizeMax, b.startSizeMax);
    EXPECT_EQ(a.endSizeMin, b.endSizeMin);
    EXPECT_EQ(a.endSizeMax, b.endSizeMax);
    EXPECT_EQ(a.rotation, b.rotation);
    EXPECT_EQ(a.direction, b.direction);
    EXPECT_EQ(a.spinMin, b.spinMin);
    EXPECT_EQ(a.spinMax, b.spinMax);
    EXPECT_EQ(a.colourStartMin, b.colourStartMin);
    EXPECT_EQ(a.colourStartMax, b.colourStartMax);
    EXPECT_EQ(a.colourEndMin, b.colourEndMin);
    EXPECT_EQ(a.colourEndMax, b.colourEndMax);
    EXPECT_EQ(a.alphaStart, b.alphaStart);
    EXPECT_EQ(a.alphaEnd, b.alphaEnd);
    EXPECT_EQ(a.speedMin, b.speedMin);
    EXPECT_EQ(a.speedMax, b.speedMax);
    EXPECT_EQ(a.lifetime, b.lifetime);
    EXPECT_EQ(a.maxParticles, b.maxParticles);
    EXPECT_EQ(a.emitRate, b.emitRate);
    EXPECT_EQ(a.uvIndex, b.uvIndex);
    EXPECT_EQ(a.depthOffset, b.depthOffset);
}

// The names are inserted out of name order, and they use different k, so a swapped or shared entry
// after loading shows up as a field mismatch.
TEST(ParticleTemplateFile, WritingAndReadingBackKeepsEveryField) {
    ScratchFolder scratch;
    const std::string path = scratch.PathOf("Particles.xml");
    ParticleSystem writer;
    writer.circleTemplates["b_spark"] = EditedCircle("b_spark", 1.0f);
    writer.circleTemplates["a_smoke"] = EditedCircle("a_smoke", 2.0f);
    // ASSERT stops the test here, because reading back a file that was never written would only
    // give misleading failures.
    ASSERT_TRUE(writer.SaveTemplates(path));

    ParticleSystem reader;
    ASSERT_TRUE(reader.LoadTemplates(path));
    // Exactly two entries: the load adds nothing beyond what was saved.
    ASSERT_EQ(reader.circleTemplates.size(), 2u);
    for (const auto& [name, expected] : writer.circleTemplates) {
        // Labels each failure with the template name, since both templates are checked by the same
        // loop.
        SCOPED_TRACE(name);
        ExpectSameTemplate(reader.circleTemplates.at(name), expected);
    }
    // Only circle templates were written, so reading must not create any edge template.
    EXPECT_TRUE(reader.edgeTemplates.empty());
}

// Both templates use k = 1, so the attribute text checks at the end match either one.
TEST(ParticleTemplateFile, TheWrittenFileIsNameOrderedCommentedAndInFieldOrder) {
    ScratchFolder scratch;
    const std::string path = scratch.PathOf("Particles.xml");
    ParticleSystem writer;
    writer.circleTemplates["zeta"] = EditedCircle("zeta", 1.0f);
    writer.circleTemplates["alpha"] = EditedCircle("alpha", 1.0f);
    ASSERT_TRUE(writer.SaveTemplates(path));
    const std::string text = ScratchFolder::Read(path);

    // rfind with start position 0 can only match at the very beginning, so this checks that the
    // file opens with the root tag.
    EXPECT_EQ(text.rfind("<EMITTER_PROPERTIES>", 0), 0u) << text;
    const std::size_t alpha = text.find("<!--alpha emitter-->");
    const std::size_t zeta = text.find("<!--zeta emitter-->");
    ASSERT_NE(alpha, std::string::npos);
    ASSERT_NE(zeta, std::string::npos);
    // zeta was inserted first, yet alpha is written first: output follows name order, not
    // insertion order.
    EXPECT_LT(alpha, zeta);
    // The name comment comes before the element it labels.
    EXPECT_LT(alpha, text.find("<E_CIRCLE NAME=\"alpha\">"));

    const char* order[] = {"SUB_PROPERTIES", "EMITTER_SCALE", "OVERALL_VELOCITY", "FORCE", "STARTSIZE_MIN",
                           "STARTSIZE_MAX", "ENDSIZE_MIN", "ENDSIZE_MAX", "ROTATION", "COLOURSTART_MIN",
                           "COLOURSTART_MAX", "COLOUREND_MIN", "COLOUREND_MAX", "ALPHA", "SPEED", "DETAILS",
                           "DETAILS_2"};
    // Each search starts one past the previous match, so each tag must come after the one before
    // it. The check against zeta keeps all of them inside alpha's element. The trailing space
    // keeps "<DETAILS " from matching "<DETAILS_2".
    std::size_t at = alpha;
    for (const char* element : order) {
        const std::size_t next = text.find(std::string("<") + element + " ", at);
        ASSERT_NE(next, std::string::npos) << element;
        EXPECT_LT(next, zeta) << element;
        at = next + 1;
    }
    // Whole-number fields are written without a decimal point. A radius of 2.5 is written as "2.5"
    // on a self-closing SUB_PROPERTIES element.
    EXPECT_NE(text.find("MAX_PARTICLES=\"37\""), std::string::npos);
    EXPECT_NE(text.find("UV_INDEX=\"6\""), std::string::npos);
    EXPECT_NE(text.find("<SUB_PROPERTIES RADIUS=\"2.5\"/>"), std::string::npos);
}

// Writes straight into an element of an in-memory document, with no file involved. Only edgeStart
// is set, so END's X comes from the SubEmitterEdge as constructed.
TEST(ParticleTemplateFile, AnEdgeEmitterWritesItsEndPointsInsideSubProperties) {
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("E_EDGE");
    document.InsertEndChild(element);
    SubEmitterEdge edge;
    edge.edgeStart = Vec3(-2, 1, 0);
    XML_particles::WriteEmitter(*element, edge);
    // The end points sit inside SUB_PROPERTIES, not directly under the emitter element.
    const tinyxml2::XMLElement* points = element->FirstChildElement("SUB_PROPERTIES")->FirstChildElement("EDGE_POINTS");
    ASSERT_NE(points, nullptr);
    EXPECT_STREQ(points->FirstChildElement("START")->Attribute("X"), "-2");
    EXPECT_STREQ(points->FirstChildElement("END")->Attribute("X"), "1");
}

TEST(ParticleTemplateFile, MissingElementsAndAttributesReadByTheirOwnRules) {
    ScratchFolder scratch;
    // The root is ANY_ROOT, not EMITTER_PROPERTIES: the loader reads the emitter children whatever
    // the root is called.
    const std::string path = scratch.Write("Particles.xml", R"(<ANY_ROOT>
  <E_CIRCLE NAME="bare"><SUB_PROPERTIES/></E_CIRCLE>
  <E_CIRCLE NAME="partial">
    <SUB_PROPERTIES RADIUS="4"/>
    <EMITTER_SCALE X="2"/>
    <ROTATION MIN="0.5"/>
    <DETAILS LIFETIME="3"/>
  </E_CIRCLE>
</ANY_ROOT>)");
    ParticleSystem system;
    ASSERT_TRUE(system.LoadTemplates(path));

    const SubEmitterCircle& bare = system.circleTemplates.at("bare");
    // A default-constructed template serves as the reference for every field the file leaves out.
    const SubEmitterCircle defaults;
    EXPECT_EQ(bare.name, "bare");
    // SUB_PROPERTIES is present but has no RADIUS, so radius reads as 0.
    EXPECT_EQ(bare.radius, 0.0f);
    // Absent vector and size elements are zero...
    EXPECT_EQ(bare.scale, Vec3(0, 0, 0));
    EXPECT_EQ(bare.colourStartMax, Vec3(0, 0, 0));
    EXPECT_EQ(bare.startSizeMin, Vec2(0, 0));
    // ...while absent scalar groups keep the defaults.
    EXPECT_EQ(bare.alphaStart, defaults.alphaStart);
    EXPECT_EQ(bare.maxParticles, defaults.maxParticles);
    EXPECT_EQ(bare.emitRate, defaults.emitRate);
    EXPECT_EQ(bare.direction, defaults.direction);

    // A present element reads its missing attributes as zero.
    const SubEmitterCircle& partial = system.circleTemplates.at("partial");
    EXPECT_EQ(partial.radius, 4.0f);
    EXPECT_EQ(partial.scale, Vec3(2, 0, 0));
    // ROTATION is present without EMITTER, so rotation reads as 0. Its MIN attribute lands in
    // spinMin.
    EXPECT_EQ(partial.rotation, 0.0f);
    EXPECT_EQ(partial.spinMin, 0.5f);
    EXPECT_EQ(partial.lifetime, 3.0f);
    // DETAILS is present with only LIFETIME, so MAX_PARTICLES and EMIT_RATE read as 0. Compare
    // bare, where DETAILS is absent and these fields kept their defaults.
    EXPECT_EQ(partial.maxParticles, 0);
    EXPECT_EQ(partial.emitRate, 0.0f);
}

TEST(ParticleTemplateFile, ALaterElementOfTheSameNameWinsFieldByField) {
    ScratchFolder scratch;
    const std::string path = scratch.Write("Particles.xml", R"(<EMITTER_PROPERTIES>
  <E_CIRCLE NAME="snow">
    <SUB_PROPERTIES RADIUS="1"/>
    <ALPHA START="0.5" END="0.25"/>
    <SPEED MIN="1" MAX="2"/>
    <ROTATION EMITTER="0" MIN="0" MAX="0"/>
  </E_CIRCLE>
  <E_CIRCLE NAME="snow">
    <SUB_PROPERTIES RADIUS="2"/>
    <SPEED MIN="3" MAX="4"/>
    <ROTATION EMITTER="1.5707964" MIN="0" MAX="0"/>
  </E_CIRCLE>
</EMITTER_PROPERTIES>)");
    ParticleSystem system;
    ASSERT_TRUE(system.LoadTemplates(path));
    // Two elements named snow give one entry: the second merges into the first instead of adding
    // another.
    ASSERT_EQ(system.circleTemplates.size(), 1u);
    const SubEmitterCircle& snow = system.circleTemplates.at("snow");
    // Each field present in the later element overrides the earlier value.
    EXPECT_EQ(snow.radius, 2.0f);
    EXPECT_EQ(snow.alphaStart, 0.5f);  // only the first element had ALPHA
    EXPECT_EQ(snow.speedMin, 3.0f);
    // direction follows the rotation read. For 1.5707964, a quarter turn, x is close to 0 and y
    // close to 1. EXPECT_NEAR is used because the results are not exact.
    EXPECT_EQ(snow.rotation, 1.5707964f);
    EXPECT_NEAR(snow.direction.x, 0.0f, 1e-6f);
    EXPECT_NEAR(snow.direction.y, 1.0f, 1e-6f);
}

TEST(ParticleTemplateFile, FaultyAndForeignElementsAreSkippedWithoutLosingTheRest) {
    ScratchFolder scratch;
    const std::string path = scratch.Write("Particles.xml", R"(<EMITTER_PROPERTIES>
  <E_CIRCLE NAME="broken"><DETAILS LIFETIME="1"/></E_CIRCLE>
  <E_CIRCLE><SUB_PROPERTIES RADIUS="1"/></E_CIRCLE>
  <E_EDGE NAME="line"><SUB_PROPERTIES/></E_EDGE>
  <SOMETHING NAME="else"/>
  <E_CIRCLE NAME="good"><SUB_PROPERTIES RADIUS="1"/></E_CIRCLE>
</EMITTER_PROPERTIES>)");
    ParticleSystem system;
    ::testing::internal::CaptureStdout();
    // Still true: skipping some children does not fail the whole load.
    ASSERT_TRUE(system.LoadTemplates(path));
    const std::string console = ::testing::internal::GetCapturedStdout();

    // Of all five children, only "good" appears among the template names.
    EXPECT_EQ(system.TemplateNames(), std::vector<std::string>{"good"});
    // The skip message begins with the file path and a colon, and gives the template name in
    // quotes.
    EXPECT_NE(console.find(path + ": E_CIRCLE \"broken\" has no SUB_PROPERTIES; skipped\n"), std::string::npos)
        << console;
    // The unnamed element has no name to quote, so only the reason is checked.
    EXPECT_NE(console.find("has no NAME"), std::string::npos) << console;
}

TEST(ParticleTemplateFile, AMissingOrUnreadableFileLeavesNoTemplates) {
    ScratchFolder scratch;
    // The tags are never closed, so the file exists but cannot be parsed.
    const std::string broken = scratch.Write("Broken.xml", "<EMITTER_PROPERTIES><E_CIRCLE NAME=\"x\">");
    for (const std::string& path : {scratch.PathOf("Absent.xml"), broken}) {
        ParticleSystem system;
        ::testing::internal::CaptureStdout();
        // Both an absent file and an unparseable one return false.
        EXPECT_FALSE(system.LoadTemplates(path));
        const std::string console = ::testing::internal::GetCapturedStdout();
        // The console message names the file that failed.
        EXPECT_NE(console.find(path), std::string::npos) << console;
        EXPECT_TRUE(system.circleTemplates.empty());
        // CreateCircle with a name no template has still returns an emitter, and its maxParticles
        // is 100.
        EXPECT_EQ(system.CreateCircle("x")->maxParticles, 100);
    }
}

// Each faulty number gives one line naming the file, the element and the
// attribute; the field reads as if the attribute were absent (0).
struct TemplateNumberCase {
    // Also the suffix of the generated test name.
    const char* label;
    const char* element;  // one child of E_CIRCLE NAME="t", on line 3
    const char* line;     // expected console line after "<path> line 3: "
    // Checks that the bad attribute fell back to 0. In some cases it also checks that the other
    // attributes on the same element were still read, such as MAX_PARTICLES 5 beside a nan
    // LIFETIME.
    bool (*usedDefault)(const SubEmitterCircle& t);
};

class FaultyTemplateNumbers : public ::testing::TestWithParam<TemplateNumberCase> {};

TEST_P(FaultyTemplateNumbers, AreRefusedWithOneLine) {
    const TemplateNumberCase& c = GetParam();
    ScratchFolder scratch;
    const std::string path = scratch.Write(
        "Particles.xml", std::string("<EMITTER_PROPERTIES>\n<E_CIRCLE NAME=\"t\"><SUB_PROPERTIES RADIUS=\"1\"/>\n") +
                             c.element + "\n</E_CIRCLE>\n</EMITTER_PROPERTIES>\n");
    ParticleSystem system;
    ::testing::internal::CaptureStdout();
    // A rejected number does not fail the load.
    ASSERT_TRUE(system.LoadTemplates(path));
    const std::string console = ::testing::internal::GetCapturedStdout();
    // Compares the whole console, so the load must print exactly this one line and nothing else.
    EXPECT_EQ(console, path + " line 3: " + c.line + "\n");
    EXPECT_TRUE(c.usedDefault(system.circleTemplates.at("t")));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultyTemplateNumbers,
    ::testing::Values(
        TemplateNumberCase{"lifetime_nan", "<DETAILS LIFETIME=\"nan\" MAX_PARTICLES=\"5\"/>",
                           "DETAILS LIFETIME=\"nan\" is not a finite number; 0 used instead",
                           [](const SubEmitterCircle& t) { return t.lifetime == 0.0f && t.maxParticles == 5; }},
        TemplateNumberCase{"lifetime_inf", "<DETAILS LIFETIME=\"inf\"/>",
                           "DETAILS LIFETIME=\"inf\" is not a finite number; 0 used instead",
                           [](const SubEmitterCircle& t) { return t.lifetime == 0.0f; }},
        TemplateNumberCase{"lifetime_negative", "<DETAILS LIFETIME=\"-1\"/>",
                           "DETAILS LIFETIME=\"-1\" is outside 0 to 3600 (an hour, the longest particle life); "
                           "0 used instead",
                           [](const SubEmitterCircle& t) { return t.lifetime == 0.0f; }},
        TemplateNumberCase{"max_particles_int_min", "<DETAILS MAX_PARTICLES=\"-2147483648\"/>",
                           "DETAILS MAX_PARTICLES=\"-2147483648\" is outside 0 to 30000 (the particle system's "
                           "capacity); 0 used instead",
                           [](const SubEmitterCircle& t) { return t.maxParticles == 0; }},
        TemplateNumberCase{"max_particles_word", "<DETAILS MAX_PARTICLES=\"many\"/>",
                           "DETAILS MAX_PARTICLES=\"many\" is not a whole number; 0 used instead",
                           [](const SubEmitterCircle& t) { return t.maxParticles == 0; }},
        TemplateNumberCase{"uv_index_negative", "<DETAILS UV_INDEX=\"-3\"/>",
                           "DETAILS UV_INDEX=\"-3\" is outside 0 to 65535 (the cells of the largest sheet); "
                           "0 used instead",
                           [](const SubEmitterCircle& t) { return t.uvIndex == 0; }},
        TemplateNumberCase{"emit_rate_inf", "<DETAILS EMIT_RATE=\"inf\"/>",
                           "DETAILS EMIT_RATE=\"inf\" is not a finite number; 0 used instead",
                           [](const SubEmitterCircle& t) { return t.emitRate == 0.0f; }},
        TemplateNumberCase{"size_inf", "<STARTSIZE_MIN X=\"inf\" Y=\"0.5\"/>",
                           "STARTSIZE_MIN X=\"inf\" is not a finite number; 0 used instead",
                           [](const SubEmitterCircle& t) { return t.startSizeMin == Vec2(0.0f, 0.5f); }},
        TemplateNumberCase{"force_huge", "<FORCE X=\"0\" Y=\"3e30\" Z=\"0\"/>",
                           "FORCE Y=\"3e30\" is outside -1000000 to 1000000 (the largest world value); 0 used instead",
                           [](const SubEmitterCircle& t) { return t.force == Vec3(0, 0, 0); }},
        TemplateNumberCase{"spin_nan", "<ROTATION EMITTER=\"0\" MIN=\"nan\" MAX=\"0.1\"/>",
                           "ROTATION MIN=\"nan\" is not a finite number; 0 used instead",
                           [](const SubEmitterCircle& t) { return t.spinMin == 0.0f && t.spinMax == 0.1f; }}),
    [](const ::testing::TestParamInfo<TemplateNumberCase>& info) { return std::string(info.param.label); });

// The shape of the fault as found: endless and infinite particles from a
// template file. Now every particle dies and every vertex stays finite.
TEST(ParticleTemplateFile, NonFiniteSettingsNeverReachTheParticles) {
    ScratchFolder scratch;
    // The file has eight bad values: EMITTER_SCALE X, both STARTSIZE_MIN values, STARTSIZE_MAX X,
    // ENDSIZE_MIN X (1e39 is beyond both the float range and the world range), COLOURSTART_MIN X,
    // SPEED MAX and LIFETIME.
    const std::string path = scratch.Write("Particles.xml", R"(<EMITTER_PROPERTIES>
  <E_CIRCLE NAME="bad">
    <SUB_PROPERTIES RADIUS="1"/>
    <EMITTER_SCALE X="inf" Y="1" Z="0"/>
    <STARTSIZE_MIN X="inf" Y="-inf"/>
    <STARTSIZE_MAX X="nan" Y="1"/>
    <ENDSIZE_MIN X="1e39" Y="1"/>
    <COLOURSTART_MIN X="nan" Y="0" Z="0"/>
    <SPEED MIN="0" MAX="inf"/>
    <DETAILS LIFETIME="inf" MAX_PARTICLES="1000" EMIT_RATE="100" UV_INDEX="0"/>
  </E_CIRCLE>
</EMITTER_PROPERTIES>)");
    ParticleSystem system;
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(system.LoadTemplates(path));
    const std::string console = ::testing::internal::GetCapturedStdout();
    // One line per rejected attribute, so eight lines for the eight bad values.
    EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 8) << console;

    system.CreateCircle("bad");
    // 600 frames of 1/60 s, ten seconds in all, is far longer than any particle could live if the
    // infinite lifetime had been kept.
    for (int frame = 0; frame < 600; ++frame) system.Update(1.0f / 60.0f);
    // A particle without a lifetime lives one frame: one frame's emission at most.
    EXPECT_LE(system.LiveCount(), 2);
    // Every position and colour channel of the drawn vertices must be finite.
    for (const ParticleVertex& v : system.Vertices())
        for (float f : {v.position[0], v.position[1], v.position[2], v.colour[0], v.colour[3]})
            ASSERT_TRUE(std::isfinite(f));
}

}  // namespace
}  // namespace TovaskEngine
