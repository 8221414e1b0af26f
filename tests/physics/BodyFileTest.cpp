// The BODY element: reading every shape kind, refusing bad elements, writing
// and reading back, and the BODY row of the component table.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <memory>
#include <string>

#include "objects/ComponentKinds.h"
#include "physics/PhysicsTestWorld.h"

using namespace physics_test;

namespace {

struct ReadResult {
    std::unique_ptr<Body> body;
    std::string problem;
};

// A BODY with an AABB shape serves only as the reader. Deserialize is const and returns a new
// Body, or null with problem set.
ReadResult Read(const char* xml) {
    tinyxml2::XMLDocument document;
    // The parse result is checked without stopping, so the case's text shows up in the failure.
    EXPECT_EQ(document.Parse(xml), tinyxml2::XML_SUCCESS) << xml;
    const Body reader(std::make_unique<ShapeAABB>());
    ReadResult result;
    // The reader is a Body, so its result is taken to be one, and the unique_ptr takes ownership
    // of it.
    result.body.reset(static_cast<Body*>(reader.Deserialize(*document.RootElement(), result.problem)));
    return result;
}

// SHAPE picks the shape kind. VELOCITY is optional and defaults to zero, acceleration always
// starts at zero, and a LINE takes its half vector from DISTANCE.
TEST(BodyElement, ReadsEveryShapeKind) {
    struct Case {
        const char* xml;
        int kind;
        Vec2 velocity;
        Vec2 halfVector;
    };
    const Case cases[] = {
        {R"(<BODY SHAPE="AABB"><VELOCITY X="1.5" Y="-2"/></BODY>)", SHAPE_AABB, {1.5f, -2}, {}},
        {R"(<BODY SHAPE="BC"><VELOCITY X="0" Y="3"/></BODY>)", SHAPE_BC, {0, 3}, {}},
        {R"(<BODY SHAPE="LINE"><VELOCITY X="0" Y="0"/><DISTANCE X="4" Y="0.5"/></BODY>)", SHAPE_LINE, {}, {4, 0.5f}},
        {R"(<BODY SHAPE="AABB"/>)", SHAPE_AABB, {}, {}},  // no VELOCITY: at rest
        {R"(<BODY SHAPE="LINE"><DISTANCE X="0" Y="2"/></BODY>)", SHAPE_LINE, {}, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        ReadResult r = Read(c.xml);
        ASSERT_TRUE(r.body) << r.problem;
        EXPECT_EQ(r.body->shape->kind, c.kind);
        EXPECT_EQ(r.body->velocity, c.velocity);
        EXPECT_EQ(r.body->acceleration, (Vec2{}));
        if (c.kind == SHAPE_LINE) {
            EXPECT_EQ(static_cast<ShapeLineSegment&>(*r.body->shape).halfVector, c.halfVector);
        }
        if (c.kind == SHAPE_AABB) {
            // An AABB just read has zero bounds.
            EXPECT_EQ(static_cast<ShapeAABB&>(*r.body->shape).max, (Vec2{}));
        }
    }
}

// Each refusal yields no body along with the exact problem text. Shape names are matched
// case-sensitively, and a LINE cannot do without DISTANCE.
TEST(BodyElement, RefusesElementsThatMakeNoUsableBody) {
    struct Case {
        const char* xml;
        const char* problem;
    };
    const Case cases[] = {
        {R"(<BODY><VELOCITY X="1" Y="1"/></BODY>)", "BODY has no SHAPE"},
        {R"(<BODY SHAPE="CIRCLE"/>)", "BODY has unknown SHAPE \"CIRCLE\" (expected AABB, BC or LINE)"},
        {R"(<BODY SHAPE="aabb"/>)", "BODY has unknown SHAPE \"aabb\" (expected AABB, BC or LINE)"},
        {R"(<BODY SHAPE="LINE"><VELOCITY X="1" Y="1"/></BODY>)", "BODY with SHAPE \"LINE\" has no DISTANCE"},
    };
    for (const Case& c : cases) {
        ReadResult r = Read(c.xml);
        EXPECT_FALSE(r.body) << c.xml;
        EXPECT_EQ(r.problem, c.problem);
    }
}

TEST(BodyElement, WritesWhatItReadsBack) {
    for (int kind : {SHAPE_AABB, SHAPE_BC, SHAPE_LINE}) {
        SCOPED_TRACE(kShapeNames[kind]);
        // 2.25, -1, 0.125 and -7.5 are exact in binary floating point, so the text round trip can
        // be compared with plain equality.
        Body body(MakeShape(kind, {2.25f, -1}), 0.125f, -7.5f);
        tinyxml2::XMLDocument document;
        tinyxml2::XMLElement* parent = document.NewElement("OBJECT");
        document.InsertEndChild(parent);
        // Serialize adds the BODY under the given parent and returns the new node.
        auto* element = body.Serialize(parent)->ToElement();
        ASSERT_TRUE(element);
        EXPECT_STREQ(element->Name(), "BODY");
        EXPECT_STREQ(element->Attribute("SHAPE"), kShapeNames[kind]);
        ASSERT_TRUE(element->FirstChildElement());
        EXPECT_STREQ(element->FirstChildElement()->Name(), "VELOCITY");
        // DISTANCE is written only for a LINE, after VELOCITY.
        EXPECT_EQ(element->FirstChildElement("DISTANCE") != nullptr, kind == SHAPE_LINE);

        tinyxml2::XMLPrinter printer;
        document.Print(&printer);
        // The printed document is cut at "<BODY" so that the body becomes the root element that
        // Read expects.
        ReadResult r = Read(printer.CStr() + std::string(printer.CStr()).find("<BODY"));
        ASSERT_TRUE(r.body) << r.problem;
        EXPECT_EQ(r.body->shape->kind, kind);
        EXPECT_EQ(r.body->velocity, (Vec2{0.125f, -7.5f}));
        if (kind == SHAPE_LINE) {
            EXPECT_EQ(static_cast<ShapeLineSegment&>(*r.body->shape).halfVector, (Vec2{2.25f, -1}));
        }
    }
}

TEST(BodyElement, ComponentTableReadsBodiesAndAttachesThemToPhysics) {
    PhysicsWorld world;
    // The table gives the same row whether it is looked up by the element name BODY or by the type
    // CT_BODY.
    const ComponentKind* kind = FindComponentKindByElement("BODY");
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->type, CT_BODY);
    EXPECT_EQ(FindComponentKindByType(CT_BODY), kind);

    tinyxml2::XMLDocument document;
    document.Parse(R"(<BODY SHAPE="BC"><VELOCITY X="1" Y="2"/></BODY>)");
    std::string problem;
    Component* component = kind->reader->Deserialize(*document.RootElement(), problem);
    ASSERT_TRUE(component) << problem;

    GameObject object;
    // The component is placed on an object before it is attached.
    object.AddComponent(CT_BODY, component);
    AttachToSystem(*component);
    // Attaching a read body puts exactly that component into the world's physics list.
    ASSERT_EQ(world.physics.BodyCount(), 1u);
    EXPECT_EQ(world.physics.Bodies().front(), component);
}

}  // namespace
