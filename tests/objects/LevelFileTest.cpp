// Level files through the factory: the round trip, the file name rule, what a
// save leaves out, and one console line for every kind of faulty file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/AtomicWrite.h"
#include "data/TestFiles.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/ProbeComponent.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"

namespace TovaskEngine {
namespace {

using testing_files::ScratchFolder;
using testing_probe::Probe;
using testing_probe::ProbeList;

// Each test gets a fresh scratch folder, a factory and the captured console text of its last quiet
// load.
class LevelFile : public ::testing::Test {
protected:
    // The probe kind must be in the component-kind table before any level is read or written, or
    // PROBE elements would not be recognised.
    void SetUp() override { testing_probe::RegisterProbeKind(); }
    // The probe list is a function-level static that outlives the fixture, so it is emptied after
    // each test to keep tests apart.
    void TearDown() override { ProbeList().clear(); }

    // Objects are made through the factory so that SaveLevel finds them; the probe goes in after
    // the transform, and SetAlive runs last so that every component hears the final flag.
    GameObject* Build(int type, const char* name, bool alive, Transform t, int probe) {
        GameObject* object = factory.CreateObject(type, name);
        factory.CreateTransform(object, t.position.x, t.position.y, t.scale.x, t.scale.y, t.rotation);
        object->AddComponent(testing_probe::kProbeType, new Probe(probe));
        object->SetAlive(alive);
        return object;
    }

    // Whatever the load prints goes into output rather than the console, so a test can compare it
    // line by line.
    std::vector<GameObject*> LoadQuietly(const std::string& name) {
        ::testing::internal::CaptureStdout();
        std::vector<GameObject*> loaded = factory.LoadLevel(name, folder.Prefix());
        output = ::testing::internal::GetCapturedStdout();
        return loaded;
    }

    ScratchFolder folder;
    GameObjectFactory factory;
    std::string output;
};

// The component counts are compared before either Get call, so a missing component stops the check
// instead of being read as null.
void ExpectSameObject(const GameObject& a, const GameObject& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.alive, b.alive);
    ASSERT_EQ(a.components.size(), b.components.size()) << a.name;
    const auto* ta = a.Get<Transform>(CT_TRANSFORM);
    const auto* tb = b.Get<Transform>(CT_TRANSFORM);
    ASSERT_TRUE(ta && tb);
    EXPECT_EQ(ta->position.x, tb->position.x);
    EXPECT_EQ(ta->position.y, tb->position.y);
    EXPECT_EQ(ta->scale.x, tb->scale.x);
    EXPECT_EQ(ta->scale.y, tb->scale.y);
    EXPECT_EQ(ta->rotation, tb->rotation);
    EXPECT_EQ(a.Get<Probe>(testing_probe::kProbeType)->value, b.Get<Probe>(testing_probe::kProbeType)->value);
}

TEST_F(LevelFile, RoundTripKeepsEveryObjectAndComponent) {
    std::vector<GameObject*> originals = {
        Build(PLAYER1, "bear one", true, Transform(-17.5f, 3.25f, 1.5f, 0.75f, 0.1f), 11),
        Build(COIN, "coin prototype", false, Transform(0.0f, -11.5f, 0.5f, 0.5f, 0.0f), -3),
        Build(GOAL, "goal", true, Transform(1e-5f, 123456.78f, 2.0f, 2.0f, -3.1415927f), 0),
    };
    // SaveLevel reports success as true and names the file after the level plus ".xml" inside the
    // folder prefix.
    ASSERT_TRUE(factory.SaveLevel("Round", folder.Prefix()));
    const std::string saved = ScratchFolder::Read(folder.PathOf("Round.xml"));
    // No declaration: the file starts with the root element named after the level.
    EXPECT_EQ(saved.rfind("<Round>\n    <GAMEOBJECTS>\n        <!--PLAYER1 object-->\n"
                          "        <PLAYER1 COUNT=\"1\" NAME=\"bear one\" ALIVE=\"1\">\n"
                          "            <TRANSFORM ROTATION=\"0.1\">\n"
                          "                <SCALE X=\"1.5\" Y=\"0.75\"/>\n"
                          "                <POSITION X=\"-17.5\" Y=\"3.25\"/>\n"
                          "            </TRANSFORM>\n"
                          "            <PROBE VALUE=\"11\"/>\n",
                          0),
              0u)
        << saved;
    // Dead objects are saved as well, with ALIVE="0".
    EXPECT_NE(saved.find("<COIN COUNT=\"1\" NAME=\"coin prototype\" ALIVE=\"0\">"), std::string::npos);

    // A second factory reads the file, so nothing the first one holds can take part in the load.
    GameObjectFactory reader;
    ::testing::internal::CaptureStdout();
    std::vector<GameObject*> loaded = reader.LoadLevel("Round", folder.Prefix());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(loaded.size(), originals.size());
    // Objects come back in the order they were saved.
    for (std::size_t i = 0; i < loaded.size(); ++i) ExpectSameObject(*loaded[i], *originals[i]);

    // Only the alive objects' components joined their system; every object
    // was initialised with itself as owner.
    const auto* bearProbe = loaded[0]->Get<Probe>(testing_probe::kProbeType);
    // Loading initialised the probe with its own object as owner, and Initialize ran exactly once.
    EXPECT_EQ(bearProbe->owner, loaded[0]);
    EXPECT_EQ(bearProbe->initializeCalls, 1);
    // The dead coin's probe is absent, so only components of alive objects were passed to their
    // system. The list order follows the load order.
    EXPECT_EQ(ProbeList(), (std::vector<Component*>{loaded[0]->GetComponent(testing_probe::kProbeType),
                                                   loaded[2]->GetComponent(testing_probe::kProbeType)}));

    // Saving what was loaded writes the same text again.
    ASSERT_TRUE(reader.SaveLevel("Round", folder.Prefix()));
    // Writing the loaded objects gives the same bytes, so nothing is lost or reformatted in a full
    // cycle.
    EXPECT_EQ(ScratchFolder::Read(folder.PathOf("Round.xml")), saved);
}

// ALIVE="true" counts as alive. A missing ALIVE attribute, or ALIVE="0", loads the object dead,
// and an object with no components still loads.
TEST_F(LevelFile, DeadObjectsLoadAsPooledPrototypes) {
    folder.Write("pool.xml",
                 "<Pool><GAMEOBJECTS>"
                 "<COIN NAME=\"live\" ALIVE=\"true\"><TRANSFORM><SCALE X=\"1\" Y=\"1\"/></TRANSFORM></COIN>"
                 "<COIN NAME=\"proto\"><TRANSFORM><SCALE X=\"1\" Y=\"1\"/></TRANSFORM></COIN>"
                 "<COIN NAME=\"proto2\" ALIVE=\"0\"/>"
                 "</GAMEOBJECTS></Pool>");
    std::vector<GameObject*> loaded = LoadQuietly("pool");
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_TRUE(loaded[0]->alive);
    EXPECT_FALSE(loaded[1]->alive);
    factory.Update(0.0f);
    // Spawn hands out dead objects of the asked type in load order, and it makes each one alive.
    EXPECT_EQ(factory.Spawn(COIN), loaded[1]);
    EXPECT_TRUE(loaded[1]->alive);
    EXPECT_EQ(factory.Spawn(COIN), loaded[2]);
    // Pool empty: a copy of the first COIN in id order, the alive one.
    GameObject* copy = factory.Spawn(COIN);
    EXPECT_EQ(copy->name, "live");
    // When no dead COIN is left, Spawn returns a new object rather than the alive one it copies.
    EXPECT_NE(copy, loaded[0]);
}

// Only the MOUSE-typed object and the object named exactly "mouse" are dropped. The match is
// case-sensitive, so "Mouse" is kept, dead or not, and the kept objects keep their creation order.
TEST_F(LevelFile, SaveLeavesOutTheCursorObjectsOnly) {
    Build(MOUSE, "pointer", true, Transform(), 0);
    Build(BACKGROUND, "mouse", true, Transform(), 0);
    Build(BACKGROUND, "Mouse", false, Transform(), 0);
    Build(TREE, "tree", true, Transform(), 0);
    ASSERT_TRUE(factory.SaveLevel("cursor", folder.Prefix()));
    GameObjectFactory reader;
    std::vector<GameObject*> loaded = reader.LoadLevel("cursor", folder.Prefix());
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->name, "Mouse");
    EXPECT_EQ(loaded[1]->name, "tree");
}

// The prefix goes in front as given. ".xml" is added unless the name ends in the lowercase four
// characters ".xml": "xml" has no dot and gets it, ".xml" is kept as is, and an empty name becomes
// ".xml".
TEST(LevelFilePath, ExtensionIsAppendedUnlessTheNameEndsInExactlyDotXml) {
    struct Case {
        const char* name;
        const char* path;
    };
    for (const Case& c : {Case{"level1", "../Assets/level1.xml"}, Case{"level1.xml", "../Assets/level1.xml"},
                          Case{"level1.XML", "../Assets/level1.XML.xml"}, Case{"ab", "../Assets/ab.xml"},
                          Case{"xml", "../Assets/xml.xml"}, Case{".xml", "../Assets/.xml"},
                          Case{"", "../Assets/.xml"}})
        EXPECT_EQ(GameObjectFactory::LevelFilePath(c.name, "../Assets/"), c.path) << c.name;
}

// A name shorter than its extension still gets ".xml" added, and a name that already ends in
// ".xml" is not given a second one.
TEST_F(LevelFile, ShortNamesAndSpacesSaveAndLoad) {
    Build(TREE, "tree", true, Transform(0.0f, 0.0f, 1.0f, 1.0f, 0.0f), 0);
    ASSERT_TRUE(factory.SaveLevel("ab", folder.Prefix()));
    ASSERT_TRUE(factory.SaveLevel("my level.xml", folder.Prefix()));
    EXPECT_TRUE(std::filesystem::exists(folder.PathOf("ab.xml")));
    // The root element cannot hold a space; the file must still read back.
    EXPECT_EQ(LoadQuietly("my level.xml").size(), 1u);
    // A clean load prints nothing.
    EXPECT_EQ(output, "");
}

// A directory holding a child sits at the temporary path for keep.xml, so the save cannot write
// there. It must return false, print the target path, and leave the old file's text untouched.
TEST_F(LevelFile, FailedSaveKeepsTheOldLevel) {
    const std::string old = folder.Write("keep.xml", "<keep><GAMEOBJECTS/></keep>\n");
    std::filesystem::create_directories(TemporaryPathFor(old) + "/blocked");
    Build(TREE, "tree", true, Transform(), 0);
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(factory.SaveLevel("keep", folder.Prefix()));
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("could not save " + old), std::string::npos) << out;
    EXPECT_EQ(ScratchFolder::Read(old), "<keep><GAMEOBJECTS/></keep>\n");
}

// An EMITTER_COMP element is dropped without a message, while the PROBE beside it is still read.
TEST_F(LevelFile, LoadLevelObjectsLeavesOutEmitterComponentsQuietly) {
    folder.Write("fx.xml",
                 "<fx><GAMEOBJECTS><EMITTER NAME=\"e\" ALIVE=\"1\"><EMITTER_COMP><E_CIRCLE NAME=\"x\"/>"
                 "</EMITTER_COMP><PROBE VALUE=\"4\"/></EMITTER></GAMEOBJECTS></fx>");
    ::testing::internal::CaptureStdout();
    // LoadLevelObjects is the loader exercised here, not LoadLevel.
    std::vector<GameObject*> loaded = factory.LoadLevelObjects("fx", folder.Prefix());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->components.size(), 1u);
    EXPECT_EQ(loaded[0]->GetComponent(CT_EMITTER), nullptr);
}

// A name from a file is echoed cut to 200 characters, however long it is.
TEST_F(LevelFile, AVeryLongNameIsCutInItsLine) {
    // The 40000-character name must appear as its first 200 characters followed by "...", with the
    // path, the line, the object type and the fault on one line.
    const std::string name(40000, 'n');
    const std::string path =
        folder.Write("long.xml", "<L><GAMEOBJECTS><WALL NAME=\"" + name + "\"><GIZMO/></WALL></GAMEOBJECTS></L>");
    LoadQuietly("long");
    EXPECT_EQ(output, path + " line 1: WALL \"" + std::string(200, 'n') + "...\": unknown component \"GIZMO\"; skipped\n");
}

// Each faulty file is reported with exactly the listed lines; the objects that
// are sound still load, and no null component is ever added.
struct FaultyLevel {
    // Used as the file name and, through the name generator, as the test's name, so it must be
    // unique and a valid test name.
    const char* label;
    // Null means no file is written, so the load finds nothing at the path.
    const char* text;  // written as "<label>.xml"; "$" stands for its path
    // The exact console text expected, newline-terminated per line, with "$" replaced by the
    // file's path before comparing.
    const char* lines;
    // How many objects must still load despite the faults.
    std::size_t objects;
};

// The fixture's folder, factory and quiet loader are shared with each parameter case.
class FaultyLevelFile : public LevelFile, public ::testing::WithParamInterface<FaultyLevel> {};

TEST_P(FaultyLevelFile, ReportsOneLineAndSkipsTheFault) {
    const FaultyLevel& c = GetParam();
    std::string path;
    // Writing returns the full path, which the expected lines need. A missing-file case only
    // computes the path.
    if (c.text) path = folder.Write(std::string(c.label) + ".xml", c.text);
    else path = folder.PathOf(std::string(c.label) + ".xml");
    const std::vector<GameObject*> loaded = LoadQuietly(c.label);

    std::string expected = c.lines;
    // Every "$" is replaced, because the cases with two fault lines name the path twice.
    for (std::size_t at; (at = expected.find('$')) != std::string::npos;) expected.replace(at, 1, path);
    EXPECT_EQ(output, expected);
    EXPECT_EQ(loaded.size(), c.objects);
    // A component that fails to read is skipped, never added as null.
    for (const GameObject* object : loaded)
        for (const Component* component : object->components) EXPECT_NE(component, nullptr);
}

// Line numbers count from 1 at the file's first line. Type and element names are matched
// case-sensitively. A fault skips only its object or component, so later objects still load, as in
// two_faults. Parse failures print the parser's error code and name; these and the structural
// faults (no GAMEOBJECTS, a declaration before the root) load nothing.
INSTANTIATE_TEST_SUITE_P(
    Files, FaultyLevelFile,
    ::testing::Values(
        FaultyLevel{"unknown_type",
                    "<L>\n<GAMEOBJECTS>\n<DRAGON NAME=\"d\" ALIVE=\"1\"/>\n<COIN NAME=\"c\" ALIVE=\"1\"/>\n"
                    "</GAMEOBJECTS>\n</L>\n",
                    "$ line 3: unknown object type \"DRAGON\"; object skipped\n", 1},
        FaultyLevel{"lower_case_type", "<L><GAMEOBJECTS><coin NAME=\"c\"/></GAMEOBJECTS></L>",
                    "$ line 1: unknown object type \"coin\"; object skipped\n", 0},
        FaultyLevel{"no_name", "<L>\n<GAMEOBJECTS>\n\n<TREE ALIVE=\"1\"/>\n</GAMEOBJECTS>\n</L>\n",
                    "$ line 4: TREE has no NAME; object skipped\n", 0},
        FaultyLevel{"transform_without_scale",
                    "<L>\n<GAMEOBJECTS>\n<TREE NAME=\"t\" ALIVE=\"1\">\n<TRANSFORM ROTATION=\"1\">\n"
                    "<POSITION X=\"1\" Y=\"2\"/>\n</TRANSFORM>\n<PROBE VALUE=\"1\"/>\n</TREE>\n</GAMEOBJECTS>\n</L>\n",
                    "$ line 4: TREE \"t\": TRANSFORM has no SCALE; component skipped\n", 1},
        FaultyLevel{"reader_refuses",
                    "<L><GAMEOBJECTS><WALL NAME=\"w\">\n<PROBE/></WALL></GAMEOBJECTS></L>",
                    "$ line 2: WALL \"w\": PROBE has no VALUE; component skipped\n", 1},
        FaultyLevel{"unknown_component",
                    "<L><GAMEOBJECTS><WALL NAME=\"w\">\n\n<GIZMO/></WALL></GAMEOBJECTS></L>",
                    "$ line 3: WALL \"w\": unknown component \"GIZMO\"; skipped\n", 1},
        FaultyLevel{"two_faults",
                    "<L><GAMEOBJECTS>\n<X NAME=\"x\"/>\n<BALL NAME=\"b\"><TRANSFORM/></BALL></GAMEOBJECTS></L>",
                    "$ line 2: unknown object type \"X\"; object skipped\n"
                    "$ line 3: BALL \"b\": TRANSFORM has no SCALE; component skipped\n",
                    1},
        FaultyLevel{"not_well_formed", "<L>\n<GAMEOBJECTS>\n<COIN NAME=\"c\">\n</GAMEOBJECTS>\n</L>\n",
                    "Error: 14 $ line 3 (XML_ERROR_MISMATCHED_ELEMENT)\n", 0},
        FaultyLevel{"empty_file", "", "Error: 13 $ (XML_ERROR_EMPTY_DOCUMENT)\n", 0},
        FaultyLevel{"missing_file", nullptr, "Error: 3 $ (XML_ERROR_FILE_NOT_FOUND)\n", 0},
        FaultyLevel{"no_gameobjects", "<L><OBJECTS><COIN NAME=\"c\"/></OBJECTS></L>",
                    "$: GAMEOBJECTS not found; nothing loaded\n", 0},
        FaultyLevel{"declaration_first",
                    "<?xml version=\"1.0\"?>\n<L><GAMEOBJECTS><COIN NAME=\"c\"/></GAMEOBJECTS></L>",
                    "$: the level's root element must come first (no declaration or comment before it); "
                    "nothing loaded\n",
                    0}),
    [](const ::testing::TestParamInfo<FaultyLevel>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace TovaskEngine
