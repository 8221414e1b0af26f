// Numbers in level files never reach transforms, sprites or bodies unless
// they are finite and in range; each refused one gives one line and the
// object still loads with the attribute's default.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/TestFiles.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/Physics.h"

namespace TovaskEngine {
namespace {

using testing_files::ScratchFolder;

// One row of the table: the object text is spliced into a fixed level file, the load's console
// output is compared with the expected line, and the check function inspects the single object
// that comes back.
struct LevelNumberCase {
    // Becomes the test's name suffix through the generator passed to INSTANTIATE_TEST_SUITE_P, so
    // each label must be unique and made only of letters, digits and underscores.
    const char* label;
    const char* object;  // one object element, on line 3 of the file
    // Must hold a '$': the test replaces only its first occurrence, and without one find returns
    // npos and replace throws std::out_of_range.
    const char* line;    // expected console line, "$" standing for the path
    // Checks the loaded object: the default was used.
    bool (*usedDefault)(const GameObject& object);
};

// Dereferences without a check, so use it only in cases whose object has a TRANSFORM element.
const Transform& TransformOf(const GameObject& o) { return *o.Get<Transform>(CT_TRANSFORM); }
// Likewise only for cases whose object has a BODY element.
const Body& BodyOf(const GameObject& o) { return *o.Get<Body>(CT_BODY); }

// gtest builds a fresh fixture for each parameter, so every case gets its own table, factory and
// folder. Members are built in declaration order, so SPRITE and BODY are entered before the
// factory exists.
class LevelNumbers : public ::testing::TestWithParam<LevelNumberCase> {
protected:
    Graphics graphics;  // enters SPRITE in the component table
    Physics physics;    // enters BODY
    GameObjectFactory factory;
    // Its name is built from the suite and test names, which include the case label, plus the
    // process id, so no two cases share a folder.
    ScratchFolder folder;
};

TEST_P(LevelNumbers, AreRefusedWithOneLineAndTheObjectStillLoads) {
    const LevelNumberCase& c = GetParam();
    const std::string path =
        folder.Write("numbers.xml", std::string("<L>\n<GAMEOBJECTS>\n") + c.object + "\n</GAMEOBJECTS>\n</L>\n");
    ::testing::internal::CaptureStdout();
    // The path in the messages is compared with the string Write returned, so the loader must
    // report the file as folder + "/numbers.xml".
    const std::vector<GameObject*> loaded = factory.LoadLevel("numbers", folder.Prefix());
    // Everything printed between the two capture calls lands in out. A second message, or any
    // other output, makes the comparison below fail, which is what enforces "one line".
    const std::string out = ::testing::internal::GetCapturedStdout();

    std::string expected = c.line;
    expected.replace(expected.find('$'), 1, path);
    EXPECT_EQ(out, expected);
    // ASSERT stops here, so loaded[0] is never indexed when nothing or more than one object came
    // back.
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_TRUE(c.usedDefault(*loaded[0]));
    // The nan_depth case has no TRANSFORM, so the pointer is checked. Where one exists, every
    // field must be finite, not just the one the case refused.
    if (const Transform* t = loaded[0]->Get<Transform>(CT_TRANSFORM)) {
        for (float v : {t->position.x, t->position.y, t->scale.x, t->scale.y, t->rotation}) EXPECT_TRUE(std::isfinite(v));
    }
}

// The last argument names each test after its label. For example, the first row runs as
// Faults/LevelNumbers.AreRefusedWithOneLineAndTheObjectStillLoads/nan_rotation.
INSTANTIATE_TEST_SUITE_P(
    Faults, LevelNumbers,
    ::testing::Values(
        LevelNumberCase{"nan_rotation",
                        "<TREE NAME=\"t\" ALIVE=\"1\"><TRANSFORM ROTATION=\"nan\"><SCALE X=\"1\" Y=\"1\"/>"
                        "<POSITION X=\"2\" Y=\"3\"/></TRANSFORM></TREE>",
                        "$ line 3: TRANSFORM ROTATION=\"nan\" is not a finite number; 0 used instead\n",
                        [](const GameObject& o) { return TransformOf(o).rotation == 0.0f && TransformOf(o).position.x == 2.0f; }},
        LevelNumberCase{"infinite_position",
                        "<TREE NAME=\"t\" ALIVE=\"1\"><TRANSFORM><SCALE X=\"1\" Y=\"1\"/>"
                        "<POSITION X=\"inf\" Y=\"3\"/></TRANSFORM></TREE>",
                        "$ line 3: POSITION X=\"inf\" is not a finite number; 0 used instead\n",
                        [](const GameObject& o) { return TransformOf(o).position.x == 0.0f; }},
        LevelNumberCase{"scale_past_float",
                        "<TREE NAME=\"t\" ALIVE=\"1\"><TRANSFORM><SCALE X=\"1\" Y=\"1e39\"/></TRANSFORM></TREE>",
                        "$ line 3: SCALE Y=\"1e39\" is not a finite number; 1 used instead\n",
                        [](const GameObject& o) { return TransformOf(o).scale.y == 1.0f; }},
        // A size of zero or below draws nothing and gives shapes with no
        // inside; a huge one covers everything: both keep one unit.
        LevelNumberCase{"scale_zero",
                        "<TREE NAME=\"t\" ALIVE=\"1\"><TRANSFORM><SCALE X=\"0\" Y=\"2\"/></TRANSFORM></TREE>",
                        "$ line 3: SCALE X=\"0\" is outside 0.001 to 1000 (the sizes an object may have); "
                        "1 used instead\n",
                        [](const GameObject& o) { return TransformOf(o).scale == Vec2(1.0f, 2.0f); }},
        LevelNumberCase{"scale_negative",
                        "<TREE NAME=\"t\" ALIVE=\"1\"><TRANSFORM><SCALE X=\"2\" Y=\"-0.5\"/></TRANSFORM></TREE>",
                        "$ line 3: SCALE Y=\"-0.5\" is outside 0.001 to 1000 (the sizes an object may have); "
                        "1 used instead\n",
                        [](const GameObject& o) { return TransformOf(o).scale == Vec2(2.0f, 1.0f); }},
        LevelNumberCase{"scale_huge",
                        "<TREE NAME=\"t\" ALIVE=\"1\"><TRANSFORM><SCALE X=\"1e6\" Y=\"1\"/></TRANSFORM></TREE>",
                        "$ line 3: SCALE X=\"1e6\" is outside 0.001 to 1000 (the sizes an object may have); "
                        "1 used instead\n",
                        [](const GameObject& o) { return TransformOf(o).scale.x == 1.0f; }},
        LevelNumberCase{"position_far_away",
                        "<TREE NAME=\"t\" ALIVE=\"1\"><TRANSFORM><SCALE X=\"1\" Y=\"1\"/>"
                        "<POSITION X=\"1\" Y=\"-3e7\"/></TRANSFORM></TREE>",
                        "$ line 3: POSITION Y=\"-3e7\" is outside -1000000 to 1000000 (the largest world value); "
                        "0 used instead\n",
                        [](const GameObject& o) { return TransformOf(o).position.y == 0.0f; }},
        LevelNumberCase{"nan_depth",
                        "<TREE NAME=\"t\" ALIVE=\"1\"><SPRITE TEXTURE=\"background\" NAME=\"t\" DEPTH=\"-nan\"/></TREE>",
                        "$ line 3: SPRITE DEPTH=\"-nan\" is not a finite number; 0 used instead\n",
                        [](const GameObject& o) { return o.Get<Sprite>(CT_SPRITE)->depth == 0.0f; }},
        LevelNumberCase{"word_velocity",
                        "<BALL NAME=\"b\" ALIVE=\"1\"><BODY SHAPE=\"BC\"><VELOCITY X=\"fast\" Y=\"2\"/></BODY>"
                        "<TRANSFORM><SCALE X=\"1\" Y=\"1\"/></TRANSFORM></BALL>",
                        "$ line 3: VELOCITY X=\"fast\" is not a number; 0 used instead\n",
                        [](const GameObject& o) { return BodyOf(o).velocity == Vec2(0.0f, 2.0f); }},
        LevelNumberCase{"infinite_segment",
                        "<WALL NAME=\"w\" ALIVE=\"1\"><BODY SHAPE=\"LINE\"><VELOCITY X=\"0\" Y=\"0\"/>"
                        "<DISTANCE X=\"inf\" Y=\"1\"/></BODY><TRANSFORM><SCALE X=\"1\" Y=\"1\"/></TRANSFORM></WALL>",
                        "$ line 3: DISTANCE X=\"inf\" is not a finite number; 0 used instead\n",
                        [](const GameObject& o) {
                            // The cast relies on SHAPE="LINE" giving a line segment. With DISTANCE
                            // X="inf" refused to 0 and Y="1" kept, the half vector is expected to
                            // be (0, 1).
                            return static_cast<const ShapeLineSegment&>(BodyOf(o).GetShape()).halfVector == Vec2(0, 1);
                        }},
        LevelNumberCase{"alive_yes",
                        "<TREE NAME=\"t\" ALIVE=\"yes\"><TRANSFORM><SCALE X=\"1\" Y=\"1\"/></TRANSFORM></TREE>",
                        "$ line 3: TREE ALIVE=\"yes\" is not 1, 0, true or false; false used instead\n",
                        [](const GameObject& o) { return !o.alive; }}),
    [](const ::testing::TestParamInfo<LevelNumberCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace TovaskEngine
