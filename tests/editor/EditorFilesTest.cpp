// The editor's level dialogs on a headless engine: a saved level loads back
// as the same objects, names that could reach outside the level folder are
// refused before anything is written, only the save-over dialog replaces a
// file, and an installed game's own saves are listed and never overwritten
// by a save under a new name.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/TestFiles.h"
#include "editor/EditorFiles.h"
#include "effects/EmitterComp.h"
#include "effects/Emitter.h"
#include "game/gameplay/AI.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "physics/Shape.h"
#include "support/TestWorld.h"

namespace TovaskEngine {
namespace {

namespace fs = std::filesystem;
using testing_files::ScratchFolder;
using testing_support::TestWorld;

// Runs `action` with stdout captured; returns what it printed.
template <class Action>
std::string Console(Action action) {
    ::testing::internal::CaptureStdout();
    // The action runs between start and end of the capture; an EXPECT failing inside it is still
    // recorded by the test.
    action();
    return ::testing::internal::GetCapturedStdout();
}

// Every entry under `root`, relative to it.
std::vector<std::string> Tree(const fs::path& root) {
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        entries.push_back(fs::relative(entry.path(), root).string());
    // Sorted, so comparisons do not depend on the order the directory iterator returns entries.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// (kind, name) pairs in the component's order, empty when the object has no emitter component, so
// comparing two results checks count, order and kind.
std::vector<std::pair<int, std::string>> EmittersOf(const GameObject& object) {
    std::vector<std::pair<int, std::string>> emitters;
    if (const auto* component = object.Get<EmitterComp>(CT_EMITTER))
        for (const Emitter* emitter : component->emitters) emitters.emplace_back(emitter->Kind(), emitter->name);
    return emitters;
}

// Position, scale and rotation, compared exactly: a save must not round them.
std::array<float, 5> Placement(const Transform& t) {
    // Compared with EXPECT_EQ as an array, so any change in the last bit of a float fails.
    return {t.position.x, t.position.y, t.scale.x, t.scale.y, t.rotation};
}

// Compares two objects field by field: type, name, alive, placement, sprite, body, AI and
// emitters. A component must be present on both or on neither; the ASSERTs end this object's
// comparison when they differ.
void ExpectSameObject(const GameObject& a, const GameObject& b) {
    SCOPED_TRACE(a.name);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.alive, b.alive);
    const auto* ta = a.Get<Transform>(CT_TRANSFORM);
    const auto* tb = b.Get<Transform>(CT_TRANSFORM);
    ASSERT_TRUE(ta && tb);
    EXPECT_EQ(Placement(*ta), Placement(*tb));
    const auto* sa = a.Get<Sprite>(CT_SPRITE);
    const auto* sb = b.Get<Sprite>(CT_SPRITE);
    ASSERT_EQ(!sa, !sb);
    if (sa) {
        EXPECT_EQ(sa->name, sb->name);
        EXPECT_EQ(sa->texture, sb->texture);
        EXPECT_EQ(sa->depth, sb->depth);
    }
    const auto* ba = a.Get<Body>(CT_BODY);
    const auto* bb = b.Get<Body>(CT_BODY);
    ASSERT_EQ(!ba, !bb);
    if (ba) {
        EXPECT_EQ(ba->shape->kind, bb->shape->kind);
        EXPECT_EQ(ba->velocity.x, bb->velocity.x);
        EXPECT_EQ(ba->velocity.y, bb->velocity.y);
        if (ba->shape->kind == SHAPE_LINE) {
            // The kind check above makes both shapes line segments, so both casts read halfVector.
            const auto& la = static_cast<const ShapeLineSegment&>(*ba->shape);
            const auto& lb = static_cast<const ShapeLineSegment&>(*bb->shape);
            EXPECT_EQ(la.halfVector.x, lb.halfVector.x);
            EXPECT_EQ(la.halfVector.y, lb.halfVector.y);
        }
    }
    const auto* aa = a.Get<AI>(CT_AI);
    const auto* ab = b.Get<AI>(CT_AI);
    ASSERT_EQ(!aa, !ab);
    if (aa) {
        // Only the behaviour's type name is compared, not any state it holds.
        EXPECT_EQ(aa->behaviour->TypeName(), ab->behaviour->TypeName());
    }
    EXPECT_EQ(EmittersOf(a), EmittersOf(b));
}

// Fixture for the level dialogs, with a prefix pointing into a scratch folder.
class EditorFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The factory must start empty, so the objects in a level are only those this test builds.
        ASSERT_TRUE(world.factory->Objects().empty());
        fs::create_directories(levels);
    }

    // Builds an object with a transform and a sprite named after it; a body is added only when a
    // shape is given, and velocity is ignored without one.
    GameObject* Build(int type, const std::string& name, Transform t, const std::string& texture, float depth,
                      std::unique_ptr<Shape> shape, Vec2 velocity) {
        GameObject* object = world.factory->CreateObject(type, name);
        world.factory->CreateTransform(object, t.position.x, t.position.y, t.scale.x, t.scale.y, t.rotation);
        CreateSprite(object, name, texture, depth);
        if (shape) CreateBody(object, std::move(shape), velocity.x, velocity.y);
        return object;
    }

    // No level table: no level builds objects of its own, so the level is
    // exactly what a test makes.
    TestWorld world{std::span<const LevelRow>{}};
    ScratchFolder scratch;
    // The level folder sits one down, so a file that climbed out of it would show.
    fs::path levels = scratch.folder / "Assets";
    // Depends on levels, which depends on scratch, so these members must stay declared in this
    // order; the trailing "/" lets file names be appended directly.
    std::string prefix = levels.string() + "/";
};

// Saves a varied level under a new name and loads it back, comparing every object with the one it
// came from.
TEST_F(EditorFiles, ASavedLevelLoadsBackAsTheSameObjects) {
    std::vector<GameObject*> originals;
    // Values such as -17.5, 0.1, 1.0234567, 1e-5 and 123456.78 check that the written text keeps
    // every float exactly.
    originals.push_back(Build(PLAYER1, "bear one", Transform(-17.5f, 3.1f, 0.75f, 0.6f, 0.1f), "bear_grizzly",
                              1.0234567f, std::make_unique<ShapeAABB>(), {0.3f, -2.0f}));
    GameObject* wall = Build(WALL, "long wall", Transform(2.0f, -11.5f, 1.0f, 0.1f, 0.4636476f), "Wall", 1.02f,
                             std::make_unique<ShapeLineSegment>(Vec2(4.0f, 2.0f)), {0.0f, 0.0f});
    // The wall gets an AI behaviour made by name from the registry, so the behaviour type must
    // survive the round trip.
    world.factory->AddComponentAndRegister(wall, CT_AI, BehaviourRegistry::Instance().Create("wallAI"));
    originals.push_back(wall);
    GameObject* lamp = Build(EMITTER, "lamp", Transform(1e-5f, 123456.78f, 0.5f, 0.5f, -3.1415927f),
                             "EmitterCircle", 1.5f, std::make_unique<ShapeBC>(), {0.0f, 0.0f});
    EmitterComp* emitters = CreateEmitter(lamp, "FootPrint_red", 0.001f);
    emitters->AddEmitter("CoinIndicator");
    // Stops the test if the shipped particle templates no longer give two emitters.
    ASSERT_EQ(EmittersOf(*lamp).size(), 2u) << "the shipped particle templates have changed";
    originals.push_back(lamp);
    // Pooled prototypes are part of a level too.
    originals.push_back(Build(COIN, "coin prototype", Transform(0, 0, 0.5f, 0.5f, 0), "UnivCoin", 1.1f,
                              std::make_unique<ShapeBC>(), {0, 0}));
    originals.push_back(Build(OTHERS, "label", Transform(3, 4, 2, 1, 0), "bubble", 1.3f, nullptr, {0, 0}));
    // Started before saving.
    for (GameObject* object : originals) object->Start();
    // originals[3] is the coin prototype; clearing its alive flag means both alive values are
    // saved and compared.
    originals[3]->SetAlive(false);

    // "Round" gets ".xml" added, as the console line below shows.
    const std::string saved = Console([&] { EXPECT_TRUE(SaveLevelAsNew("Round", prefix)); });
    EXPECT_NE(saved.find("level saved to " + prefix + "Round.xml"), std::string::npos) << saved;
    // Only Round.xml: no temporary file or other file is left in the level folder.
    EXPECT_EQ(Tree(levels), std::vector<std::string>{"Round.xml"});
    EXPECT_EQ(ListLevelFiles(prefix), std::vector<std::string>{"Round.xml"});

    // The originals stay in the level, so both sets can be compared.
    std::vector<GameObject*> loaded;
    // The loaded objects are compared by index, so loading must return them in the order they were
    // created and saved.
    const std::string console = Console([&] { loaded = LoadLevelFile("Round.xml", prefix); });
    // ASSERT keeps the loop from indexing past the loaded list.
    ASSERT_EQ(loaded.size(), originals.size()) << console;
    for (std::size_t i = 0; i < originals.size(); ++i) ExpectSameObject(*originals[i], *loaded[i]);
}

// Every unsafe name is refused by all three dialogs, with a reason, and leaves the disk and the
// object list as they were.
TEST_F(EditorFiles, NamesThatCouldReachOutsideTheLevelFolderAreRefusedAndNothingIsWritten) {
    // One object gives the save something to write; the count check at the end shows a refused
    // load creates nothing.
    Build(TREE, "tree", Transform(0, 0, 1, 1, 0), "Tree", 1.0f, std::make_unique<ShapeAABB>(), {0, 0})->Start();
    const std::string outside = scratch.folder.string() + "/escaped";
    struct Case {
        std::string name;
        const char* reason;
    };
    // The reasons are matched as substrings. The last name is built with an explicit length of 8
    // so its NUL byte stays in the string.
    const Case cases[] = {
        {"", "the name is empty"},
        {"   ", "the name is empty"},
        {".xml", "the name is empty"},
        {"a/b", "may not hold \"/\""},
        {"..", "may not hold \"..\""},
        {"../escaped", "may not hold \"/\""},
        {"..\\escaped", "may not hold \"/\" or \"\\\""},
        {"x\\y", "may not hold \"/\" or \"\\\""},
        {outside, "may not hold \"/\""},
        {"two..dots", "may not hold \"..\""},
        {"line\nbreak", "control characters"},
        {std::string("nul\0byte", 8), "control characters"},
    };
    // Each name is tried on save-as-new, save-over and load, in that order.
    for (const Case& c : cases) {
        SCOPED_TRACE("name \"" + c.name + "\"");
        std::string console = Console([&] { EXPECT_FALSE(SaveLevelAsNew(c.name, prefix)); });
        EXPECT_NE(console.find(c.reason), std::string::npos) << console;
        EXPECT_NE(console.find("nothing written"), std::string::npos) << console;
        // One line, whatever the name holds.
        EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 1) << console;
        console = Console([&] { EXPECT_FALSE(SaveLevelOver(c.name, prefix)); });
        EXPECT_NE(console.find(c.reason), std::string::npos) << console;
        console = Console([&] { EXPECT_TRUE(LoadLevelFile(c.name, prefix).empty()); });
        EXPECT_NE(console.find("nothing loaded"), std::string::npos) << console;
    }
    // Only the empty Assets folder remains, so nothing was written inside or outside it, not even
    // "escaped".
    EXPECT_EQ(Tree(scratch.folder), std::vector<std::string>{"Assets"});
    EXPECT_EQ(world.factory->Objects().size(), 1u);
}

// Save-as-new never replaces an existing name; only save-over does.
TEST_F(EditorFiles, OnlyTheSaveOverDialogReplacesAFile) {
    Build(TREE, "new tree", Transform(0, 0, 1, 1, 0), "Tree", 1.0f, std::make_unique<ShapeAABB>(), {0, 0})->Start();
    const std::string kept = "<Kept><GAMEOBJECTS/></Kept>";
    scratch.Write("Assets/Kept.xml", kept);
    // A directory named Folder.xml counts as an existing name too.
    fs::create_directories(levels / "Folder.xml");

    // "Kept" and "Kept.xml" both name Kept.xml, and "Folder" names the directory; each is refused
    // with the same advice line.
    for (const std::string name : {"Kept", "Kept.xml", "Folder"}) {
        SCOPED_TRACE(name);
        const std::string console = Console([&] { EXPECT_FALSE(SaveLevelAsNew(name, prefix)); });
        EXPECT_NE(console.find("already exists; nothing written. To replace it, use \"Save GamePlay As..\" "
                               "(\"Saving existing XML\")"),
                  std::string::npos)
            << console;
    }
    // The refused saves left the file byte for byte as it was.
    EXPECT_EQ(ScratchFolder::Read(prefix + "Kept.xml"), kept);

    // Save-over replaces the file with the current level, which holds the "new tree" object.
    const std::string console = Console([&] { EXPECT_TRUE(SaveLevelOver("Kept.xml", prefix)); });
    EXPECT_NE(ScratchFolder::Read(prefix + "Kept.xml").find("NAME=\"new tree\""), std::string::npos) << console;
    // A name that already ends in ".xml" gets no second one.
    EXPECT_TRUE(Console([&] { EXPECT_TRUE(SaveLevelAsNew("Fresh.xml", prefix)); }).find("Fresh.xml.xml") ==
                std::string::npos);
    // The directory Folder.xml is not listed, only files, sorted by name.
    EXPECT_EQ(ListLevelFiles(prefix), (std::vector<std::string>{"Fresh.xml", "Kept.xml"}));
}

// The game as installed: the working folder "Game" beside the data folder,
// and the user's folder holding what earlier saves could not put in place.
class InstalledGameFolders {
public:
    // Sets up an installed game: the working folder becomes scratch/Game so "../Assets" resolves
    // to scratch/Assets, and XDG_DATA_HOME points at scratch/user; the destructor undoes both,
    // since each is process-wide.
    explicit InstalledGameFolders(const ScratchFolder& scratch) : home(fs::current_path()) {
        fs::create_directories(scratch.folder / "Game");
        fs::create_directories(scratch.folder / "Assets");
        user = scratch.folder / "user" / "pellmire" / "Assets";
        fs::create_directories(user);
        // The old value is kept so the destructor restores it exactly, or unsets the variable when
        // there was none.
        if (const char* value = std::getenv("XDG_DATA_HOME")) savedXdg = value;
        setenv("XDG_DATA_HOME", (scratch.folder / "user").c_str(), 1);
        fs::current_path(scratch.folder / "Game");
    }
    ~InstalledGameFolders() {
        fs::current_path(home);
        if (savedXdg)
            setenv("XDG_DATA_HOME", savedXdg->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    fs::path user;

private:
    fs::path home;
    std::optional<std::string> savedXdg;
};

// With a user copy present, the dialogs list it, load it and save over it in the user folder, and
// a new-name save does not replace it.
TEST_F(EditorFiles, AnInstalledGamesOwnSavesAreListedLoadedAndNeverReplacedByANewName) {
    // Built before the folders change, so the current level holds one "tree" to save.
    Build(TREE, "tree", Transform(7, 8, 1, 1, 0), "Tree", 1.0f, std::make_unique<ShapeAABB>(), {0, 0})->Start();
    InstalledGameFolders folders(scratch);
    scratch.Write("Assets/Shipped.xml", "<Shipped><GAMEOBJECTS/></Shipped>");
    const std::string mine = "<Mine><GAMEOBJECTS><TREE NAME=\"mine\" ALIVE=\"1\"/></GAMEOBJECTS></Mine>";
    scratch.Write("user/pellmire/Assets/Mine.xml", mine);
    // Shipped.xml exists in both folders, yet the list below names it once.
    scratch.Write("user/pellmire/Assets/Shipped.xml", "<Shipped><GAMEOBJECTS/></Shipped>");

    std::vector<std::string> listed;
    // Called with no prefix, so the dialogs use the installed-game folders set up above, not the
    // fixture's prefix.
    Console([&] { listed = ListLevelFiles(); });
    EXPECT_EQ(listed, (std::vector<std::string>{"Mine.xml", "Shipped.xml"}));

    // The user's copy is the level the game reads, shipped file or not.
    std::string console = Console([&] { EXPECT_FALSE(SaveLevelAsNew("Mine")); });
    EXPECT_NE(console.find("already exists"), std::string::npos) << console;
    EXPECT_EQ(ScratchFolder::Read((folders.user / "Mine.xml").string()), mine);

    std::vector<GameObject*> loaded;
    // The load reads the user's copy, which holds one object named "mine".
    console = Console([&] { loaded = LoadLevelFile("Mine.xml"); });
    ASSERT_EQ(loaded.size(), 1u) << console;
    EXPECT_EQ(loaded[0]->name, "mine");

    // The save goes to the user's copy even though the scratch data folder is writable, matching
    // the rule tested for DataPathForWriting.
    console = Console([&] { EXPECT_TRUE(SaveLevelOver("Mine.xml")); });
    EXPECT_NE(console.find("level saved to " + (folders.user / "Mine.xml").string()), std::string::npos) << console;
    EXPECT_NE(ScratchFolder::Read((folders.user / "Mine.xml").string()).find("NAME=\"tree\""), std::string::npos);
    // Nothing is written into the data folder.
    EXPECT_FALSE(fs::exists(scratch.folder / "Assets" / "Mine.xml"));
}

}  // namespace
}  // namespace TovaskEngine
