// Each minigame's level file with the object its rules need taken out: the
// level names the file and the object on one line and leaves for the main
// menu instead of playing a round that cannot end. The files are copies in a
// scratch data folder; the real Assets/ is only read.
#include <gtest/gtest.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "data/TestFiles.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/minigames/MinigameLevel.h"
#include "game/minigames/MinigameRequirements.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_files::ScratchFolder;
using testing_support::TestWorld;

namespace {

namespace fs = std::filesystem;

// A data folder beside a working folder, both in scratch space: every data
// file is a link to the real one except the level file written here. The
// game finds its data as "../Assets/" from the working folder.
class ScratchGame {
public:
    ScratchGame() : previous(fs::current_path()) {
        const fs::path real = fs::path(PELLMIRE_SOURCE_DIR) / "Assets";
        fs::create_directories(folder.folder / "Game");
        fs::create_directories(folder.folder / "Assets");
        for (const fs::directory_entry& entry : fs::directory_iterator(real))
            fs::create_symlink(entry.path(), folder.folder / "Assets" / entry.path().filename());
        fs::current_path(folder.folder / "Game");
    }
    ~ScratchGame() { fs::current_path(previous); }

    // Replaces the link of `file` ("MiniLevel2.xml") by a copy of the real
    // file whose GAMEOBJECTS element `edit` has changed.
    void WriteEdited(const std::string& file, const std::function<void(tinyxml2::XMLElement&)>& edit) {
        tinyxml2::XMLDocument document;
        const fs::path real = fs::path(PELLMIRE_SOURCE_DIR) / "Assets" / file;
        ASSERT_EQ(document.LoadFile(real.c_str()), tinyxml2::XML_SUCCESS);
        tinyxml2::XMLElement* objects = document.FirstChildElement()->FirstChildElement("GAMEOBJECTS");
        ASSERT_NE(objects, nullptr);
        edit(*objects);
        const fs::path copy = folder.folder / "Assets" / file;
        fs::remove(copy);
        ASSERT_EQ(document.SaveFile(copy.c_str()), tinyxml2::XML_SUCCESS);
    }

    // The same without the objects that `removed` picks.
    void WriteWithout(const std::string& file, bool (*removed)(const tinyxml2::XMLElement&)) {
        WriteEdited(file, [&](tinyxml2::XMLElement& objects) {
            int count = 0;
            for (tinyxml2::XMLElement* object = objects.FirstChildElement(); object;) {
                tinyxml2::XMLElement* next = object->NextSiblingElement();
                if (removed(*object)) {
                    objects.DeleteChild(object);
                    ++count;
                }
                object = next;
            }
            EXPECT_GT(count, 0) << "nothing to remove from " << file;
        });
    }

private:
    ScratchFolder folder;
    fs::path previous;
};

bool IsJewel(const tinyxml2::XMLElement& e) { return std::strcmp(e.Name(), "JEWEL") == 0; }
bool IsBall(const tinyxml2::XMLElement& e) { return std::strcmp(e.Name(), "BALL") == 0; }
bool IsTutorial(const tinyxml2::XMLElement& e) {
    const char* name = e.Attribute("NAME");
    return name && std::strcmp(name, "Tutorial") == 0;
}

bool IsIglooP1(const tinyxml2::XMLElement& e) {
    const char* name = e.Attribute("NAME");
    return name && std::strcmp(name, "BaseP1") == 0;
}
bool IsIglooP2(const tinyxml2::XMLElement& e) {
    const char* name = e.Attribute("NAME");
    return name && std::strcmp(name, "BaseP2") == 0;
}

struct RemovedObject {
    const char* label;
    int level;
    const char* file;
    bool (*removed)(const tinyxml2::XMLElement&);
    const char* missing;  // how the line names it
};

const RemovedObject kRemoved[] = {
    {"crown", LEVEL_MINI2, "MiniLevel2.xml", &IsJewel, "the crown (an alive JEWEL object)"},
    {"ball", LEVEL_BALL, "test.xml", &IsBall, "the ball (an alive BALL object)"},
    {"goal_race_tutorial", LEVEL_MINI1, "MiniLevel1.xml", &IsTutorial,
     "the tutorial panel (an alive object named \"Tutorial\")"},
    {"snowball_crossing_tutorial", LEVEL_MINI3, "hbmini3.xml", &IsTutorial,
     "the tutorial panel (an alive object named \"Tutorial\")"},
    {"maze_tutorial", LEVEL_MAZE, "maze9.xml", &IsTutorial, "the tutorial panel (an alive object named \"Tutorial\")"},
    {"coin_rain_tutorial", LEVEL_MINI8, "minion2.xml", &IsTutorial,
     "the tutorial panel (an alive object named \"Tutorial\")"},
    {"igloo_guard_igloo", LEVEL_GAME1, "Lvl1.xml", &IsIglooP1,
     "player 1's igloo (an alive BASE object named \"BaseP1\")"},
    {"frozen_lake_igloo", LEVEL_GAME2, "Lvl2.xml", &IsIglooP2,
     "player 2's igloo (an alive BASE object named \"BaseP2\")"},
    {"ancient_ruins_tutorial", LEVEL_GAME3, "Lvl3.xml", &IsTutorial,
     "the tutorial panel (an alive object named \"Tutorial\")"},
};

class MinigameRequiredObjects : public testing::TestWithParam<RemovedObject> {};

TEST_P(MinigameRequiredObjects, AFileWithoutItIsNamedAndTheLevelIsLeft) {
    const RemovedObject& c = GetParam();
    ScratchGame game;
    game.WriteWithout(c.file, c.removed);
    TestWorld world;
    testing::internal::CaptureStdout();
    world.logic->ChangeLevel(c.level);
    world.Step(3);
    const std::string out = testing::internal::GetCapturedStdout();

    const std::string line = std::string("Level file ../Assets/") + c.file + " lacks " + c.missing +
                             ", which the minigame's rules need; back to the main menu\n";
    EXPECT_NE(out.find(line), std::string::npos) << out;
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_MAIN_MENU);
}

INSTANTIATE_TEST_SUITE_P(KeyObjectRemoved, MinigameRequiredObjects, testing::ValuesIn(kRemoved),
                         [](const testing::TestParamInfo<RemovedObject>& info) { return std::string(info.param.label); });

// Every minigame of the round pool and every arena has its rows, and the
// shipped files meet them.
TEST(MinigameRequirements, TheShippedFilesHoldWhatEveryMinigameNeeds) {
    for (int level : {LEVEL_MINI1, LEVEL_MINI2, LEVEL_MINI3, LEVEL_MAZE, LEVEL_BALL, LEVEL_MINI8, LEVEL_GAME1,
                      LEVEL_GAME2, LEVEL_GAME3}) {
        SCOPED_TRACE(level);
        TestWorld world;
        testing::internal::CaptureStdout();
        world.logic->ChangeLevel(level);
        world.Step(3);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.find("which the minigame's rules need"), std::string::npos) << out;
        EXPECT_EQ(world.logic->GetCurrentLevelId(), level);
    }
}

// A second visible "Tutorial" panel (a copy of the real one put in after
// the template) is named on one line and fades out with the real panel.
TEST(MinigameRequirements, ASecondTutorialPanelIsToldAndFadesWithTheFirst) {
    ScratchGame game;
    game.WriteEdited("MiniLevel1.xml", [](tinyxml2::XMLElement& objects) {
        tinyxml2::XMLElement* last = nullptr;
        for (tinyxml2::XMLElement* o = objects.FirstChildElement(); o; o = o->NextSiblingElement())
            if (IsTutorial(*o)) last = o;
        ASSERT_NE(last, nullptr);
        objects.InsertFirstChild(last->DeepClone(objects.GetDocument()));
    });
    TestWorld world;
    testing::internal::CaptureStdout();
    world.logic->ChangeLevel(LEVEL_MINI1);
    auto* level = dynamic_cast<MinigameLevel*>(world.logic->currentLevel);
    ASSERT_NE(level, nullptr);
    world.StepSeconds(11.0f);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Level file ../Assets/MiniLevel1.xml has 3 objects named \"Tutorial\" and more than one "
                       "shows; the last is the tutorial panel and the others fade out with it\n"),
              std::string::npos)
        << out;
    ASSERT_EQ(level->tutorialObjects.size(), 3u);
    for (GameObject* tutorial : level->tutorialObjects)
        EXPECT_EQ(SpriteOf(tutorial)->material.transparency, 0.0f) << SpriteOf(tutorial)->texture;
}

}  // namespace
