// The editor's text object dump on a headless engine: the exact lines, the
// round trip, the objects it cannot hold, and files it must refuse without
// touching the running level.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/TestFiles.h"
#include "editor/TextDump.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "physics/Shape.h"
#include "support/TestWorld.h"

namespace TovaskEngine {
namespace {

using testing_files::ScratchFolder;
using testing_support::TestWorld;

// `count` lines of bytes no text file holds.
std::string BinaryLines(int count) {
    std::string text;
    // The explicit length keeps every byte of the literal, including those after a zero byte,
    // where the plain C-string constructor would stop; each call adds one line ending in a line
    // break.
    for (int i = 0; i < count; ++i) text += std::string("\x89PNG\0\xff\xfe\x01\n", 9);
    return text;
}

// Each test runs on its own headless world and scratch folder; Save and Load capture standard
// output into console so tests can match the exact messages.
class TextDump : public ::testing::Test {
protected:
    // The tests index and count the factory's objects, so they may only see what they built
    // themselves.
    void SetUp() override { ASSERT_TRUE(world.factory->Objects().empty()); }

    // An alive object as the editor's prefabs build it; `withBody` false
    // leaves the body out.
    GameObject* Build(int type, const std::string& name, float depth, Transform t, Vec2 velocity,
                      bool withBody = true) {
        GameObject* object = world.factory->CreateObject(type, name);
        world.factory->CreateTransform(object, t.position.x, t.position.y, t.scale.x, t.scale.y, t.rotation);
        CreateSprite(object, name, "bubble", depth);
        // The body gets a circle shape, yet a loaded copy reports SHAPE_AABB, because the dump
        // stores no shape.
        if (withBody) CreateBody(object, std::make_unique<ShapeBC>(), velocity.x, velocity.y);
        // Start runs only after every component is attached, as the prefabs do.
        object->Start();
        return object;
    }

    bool Save() {
        ::testing::internal::CaptureStdout();
        // SaveTextDump prints while it writes, so stdout must be captured before the call and read
        // right after it.
        const bool saved = SaveTextDump(path);
        console = ::testing::internal::GetCapturedStdout();
        return saved;
    }
    bool Load() {
        ::testing::internal::CaptureStdout();
        const bool loaded = LoadTextDump(path);
        console = ::testing::internal::GetCapturedStdout();
        return loaded;
    }

    // The tests assume the factory's map iterates in increasing id, so objects made later come
    // later; the round-trip test relies on this to find the loaded copies after the originals.
    std::vector<GameObject*> ObjectsInIdOrder() const {
        std::vector<GameObject*> objects;
        for (const auto& [id, object] : world.factory->Objects()) objects.push_back(object);
        return objects;
    }

    // No level table: no level builds objects of its own, so the level is
    // exactly what a test makes.
    TestWorld world{std::span<const LevelRow>{}};
    ScratchFolder folder;
    // The path is a plain member, so a test may point it elsewhere before saving, as the
    // failed-save test does.
    std::string path = folder.PathOf("test.txt");
    std::string console;
};

TEST_F(TextDump, SavedLinesAreEchoedAndReadBackIntoTheSameObjects) {
    // Depths 1.25, 1.0234567 and 1.0 make the saved order background, enemy, player, the reverse
    // of creation order.
    Build(PLAYER1, "bear one", 1.25f, Transform(-17.5f, 3.1f, 0.75f, 0.6f, 0.1f), {0.3f, -2.0f});
    Build(ENEMY3, "ranged", 1.0234567f, Transform(1e-5f, 123456.78f, 2.0f, 2.0f, -3.1415927f), {0.0f, 0.0f});
    Build(BACKGROUND, "", 1.0f, Transform(0.0f, 0.0f, 20.0f, 11.5f, 0.0f), {0.0f, 0.0f});

    ASSERT_TRUE(Save()) << console;
    // Each object takes twelve lines: the GameObject marker, type, texture alias, name, depth,
    // position x and y, scale x and y, rotation, and velocity x and y. An empty name gives an
    // empty line, and 1e-5 is written as 1e-05.
    const std::string text = ScratchFolder::Read(path);
    // Drawing order is depth order, farthest first.
    const std::string expected =
        "GameObject\nBACKGROUND\nbackground\n\n1\n0\n0\n20\n11.5\n0\n0\n0\n"
        "GameObject\nENEMY3\nRangedEnemy\nranged\n1.0234567\n1e-05\n123456.78\n2\n2\n-3.1415927\n0\n0\n"
        "GameObject\nPLAYER1\nredPlayer\nbear one\n1.25\n-17.5\n3.1\n0.75\n0.6\n0.1\n0.3\n-2\n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(console, "Serializing...\n" + expected + "Serialized\n");

    std::vector<GameObject*> before = ObjectsInIdOrder();
    // Loading adds objects rather than replacing the level, which is why the count doubles.
    ASSERT_TRUE(Load()) << console;
    EXPECT_EQ(console, "unserializing... \nfile is opened\nfile is closed\nunserialized\n");
    std::vector<GameObject*> after = ObjectsInIdOrder();
    ASSERT_EQ(after.size(), 2 * before.size());
    // The new objects follow in file order, which is the old drawing order.
    const std::vector<GameObject*> drawn = {before[2], before[1], before[0]};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const GameObject& original = *drawn[i];
        const GameObject& copy = *after[before.size() + i];
        SCOPED_TRACE(original.name);
        EXPECT_EQ(copy.type, original.type);
        EXPECT_EQ(copy.name, original.name);
        EXPECT_TRUE(copy.alive);
        const auto* sprite = copy.Get<Sprite>(CT_SPRITE);
        const auto* transform = copy.Get<Transform>(CT_TRANSFORM);
        const auto* body = copy.Get<Body>(CT_BODY);
        ASSERT_TRUE(sprite && transform && body);
        EXPECT_EQ(sprite->name, original.name);
        // The dump keeps no texture: the alias at the type's place stands in.
        EXPECT_EQ(sprite->texture, TextureAliases[static_cast<std::size_t>(original.type)]);
        EXPECT_EQ(sprite->depth, original.Get<Sprite>(CT_SPRITE)->depth);
        const auto* t = original.Get<Transform>(CT_TRANSFORM);
        const Vec2 velocity = original.Get<Body>(CT_BODY)->velocity;
        // Exactly: the dump must not round a number.
        EXPECT_EQ((std::array{transform->position.x, transform->position.y, transform->scale.x, transform->scale.y,
                              transform->rotation, body->velocity.x, body->velocity.y}),
                  (std::array{t->position.x, t->position.y, t->scale.x, t->scale.y, t->rotation, velocity.x,
                              velocity.y}));
        // The original body was built with a circle; the loaded one has a box shape whatever it
        // was saved with.
        EXPECT_EQ(body->shape->kind, SHAPE_AABB);
    }
    // The new objects are drawn like any other.
    EXPECT_EQ(world.graphics->Sprites().size(), after.size());
}

TEST_F(TextDump, ObjectsTheDumpCannotDescribeAreLeftOutWithALineEach) {
    Build(TREE, "kept", 1.0f, Transform(1, 2, 1, 1, 0), {0, 0});
    // BALL and GOAL fall outside the BACKGROUND to ENEMY3 range of types the dump accepts.
    Build(BALL, "ball", 1.0f, Transform(0, 0, 1, 1, 0), {0, 0});
    Build(GOAL, "goal", 1.0f, Transform(0, 0, 1, 1, 0), {0, 0});
    Build(COIN, "no body", 1.0f, Transform(0, 0, 1, 1, 0), {0, 0}, false);
    GameObject* noTransform = world.factory->CreateObject(WALL, "no transform");
    CreateSprite(noTransform, "no transform", "bubble", 1.0f);
    noTransform->Start();
    // A line break in the name would shift every later field onto the wrong line, so the object is
    // refused.
    Build(TREE, "two\nlines", 1.0f, Transform(0, 0, 1, 1, 0), {0, 0});
    Build(TREE, "far away", 1.0f, Transform(INFINITY, 0, 1, 1, 0), {0, 0});
    // The dump counts a TREE named "mouse", like a MOUSE object, as a cursor object, so the test
    // expects it to be neither saved nor reported.
    Build(TREE, "mouse", 1.0f, Transform(0, 0, 1, 1, 0), {0, 0});
    Build(MOUSE, "pointer", 1.0f, Transform(0, 0, 1, 1, 0), {0, 0});
    // A destroyed object is dead by save time and is expected to produce neither a group nor a
    // line.
    world.factory->Destroy(Build(TREE, "destroyed", 1.0f, Transform(0, 0, 1, 1, 0), {0, 0}));

    ASSERT_TRUE(Save()) << console;
    // Of the ten objects only "kept" is written.
    EXPECT_EQ(ScratchFolder::Read(path), "GameObject\nTREE\nTree\nkept\n1\n1\n2\n1\n1\n0\n0\n0\n");
    for (const char* line : {"BALL \"ball\" not saved: the dump holds only types BACKGROUND to ENEMY3",
                             "GOAL \"goal\" not saved: the dump holds only types BACKGROUND to ENEMY3",
                             "COIN \"no body\" not saved: it has no body",
                             "WALL \"no transform\" not saved: it has no transform",
                             "TREE \"two\\nlines\" not saved: its sprite name holds a line break",
                             "TREE \"far away\" not saved: one of its numbers is not finite"})
        EXPECT_NE(console.find(line), std::string::npos) << line << "\n" << console;
    // The cursor objects and dead objects are no part of the level: no line.
    EXPECT_EQ(console.find("mouse"), std::string::npos) << console;
    EXPECT_EQ(console.find("pointer"), std::string::npos) << console;
    EXPECT_EQ(console.find("destroyed"), std::string::npos) << console;
}

TEST_F(TextDump, GroupsWithATypeOrAliasTheDumpCannotMakeAreSkippedWithALine) {
    const std::string good = "GameObject\nTREE\nTree\nkept\n1\n1\n2\n1\n1\n0\n0\n0\n";
    // A skipped group still uses its twelve lines, so later line numbers count from the file's
    // start. BALL's type is on the 2nd line, DRAGON's group starts on the 25th with its type on
    // the 26th, and the bad alias is on the 39th.
    folder.Write("test.txt", "GameObject\nBALL\nTree\nball\n1\n0\n0\n1\n1\n0\n0\n0\n" + good +
                                 "GameObject\nDRAGON\nTree\nd\n1\n0\n0\n1\n1\n0\n0\n0\n"
                                 "GameObject\nTREE\nnotAnAlias\nt\n1\n0\n0\n1\n1\n0\n0\n0\n");
    // A skipped group does not fail the load: the valid group is still made and Load returns true.
    ASSERT_TRUE(Load()) << console;
    ASSERT_EQ(world.factory->Objects().size(), 1u) << console;
    const GameObject& kept = *world.factory->Objects().begin()->second;
    EXPECT_EQ(kept.name, "kept");
    EXPECT_EQ(kept.Get<Transform>(CT_TRANSFORM)->position.y, 2.0f);
    for (const std::string& line : {path + " line 2: object type \"BALL\" has no place in the dump; object skipped",
                                   path + " line 26: object type \"DRAGON\" is unknown; object skipped",
                                   path + " line 39: \"notAnAlias\" is no texture alias; object skipped"})
        EXPECT_NE(console.find(line), std::string::npos) << line << "\n" << console;
}

TEST_F(TextDump, AFileThatIsCutShortOrNoDumpIsRefusedAndTheLevelKeepsWhatItHas) {
    GameObject* existing = Build(TREE, "existing", 1.0f, Transform(4, 5, 1, 1, 0), {0, 0});
    const std::string group = "GameObject\nTREE\nTree\nnew\n1\n1\n2\n1\n1\n0\n0\n0\n";
    struct Case {
        const char* what;
        std::string text;
        const char* line;  // the refusal's reason
    };
    const Case cases[] = {
        {"one line short", group + group.substr(0, group.size() - 2), "cut short: its last object has 11 of its 12"},
        {"only the first line", "GameObject\n", "cut short: its last object has 1 of its 12"},
        {"a group out of step", group + "TREE\nGameObject\nTree\nnew\n1\n1\n2\n1\n1\n0\n0\n0\n",
         "line 13 should be \"GameObject\""},
        {"words for a number", group + "GameObject\nTREE\nTree\nnew\n1\n1\ntwo\n1\n1\n0\n0\n0\n",
         "line 19 should be a finite number but is \"two\""},
        {"a number with a tail", "GameObject\nTREE\nTree\nnew\n1.5cm\n1\n2\n1\n1\n0\n0\n0\n",
         "line 5 should be a finite number"},
        {"not a number", "GameObject\nTREE\nTree\nnew\n1\nnan\n2\n1\n1\n0\n0\n0\n", "line 6 should be a finite number"},
        {"binary garbage", BinaryLines(12), "line 1 should be \"GameObject\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("test.txt", c.text);
        // Every refusal must leave the level as it was, so the whole file is checked before any
        // object is made.
        EXPECT_FALSE(Load());
        EXPECT_NE(console.find(c.line), std::string::npos) << console;
        EXPECT_NE(console.find("nothing loaded"), std::string::npos) << console;
        EXPECT_EQ(console.find("unserialized"), std::string::npos) << console;
        // The pre-existing object is still the only one and has not moved.
        ASSERT_EQ(world.factory->Objects().size(), 1u);
        EXPECT_EQ(world.factory->Objects().begin()->second, existing);
        EXPECT_EQ(existing->Get<Transform>(CT_TRANSFORM)->position.x, 4.0f);
    }

    std::filesystem::remove(path);
    EXPECT_FALSE(Load());
    // A missing file gives only the open failure, without the "nothing loaded" line the parse
    // refusals print.
    EXPECT_EQ(console, "unserializing... \nfail to open file\n");
}

TEST_F(TextDump, AFailedSaveSaysSoAndNeverClaimsSuccess) {
    Build(TREE, "kept", 1.0f, Transform(1, 2, 1, 1, 0), {0, 0});
    // A missing folder stops even the superuser the tests may run as.
    path = folder.PathOf("missing/test.txt");
    EXPECT_FALSE(Save());
    EXPECT_NE(console.find("could not save " + path), std::string::npos) << console;
    // A failed save must not print the success line.
    EXPECT_EQ(console.find("Serialized"), std::string::npos) << console;
}

}  // namespace
}  // namespace TovaskEngine
