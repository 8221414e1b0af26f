// The editor driven as a designer drives it: the development key, the mouse
// over the game, the keys, and clicks on the editor's windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/EditorOverlay.h"
#include "editor/Prefabs.h"
#include "editor/EditorWorld.h"
#include "engine/GamePaused.h"
#include "game/flow/LevelIds.h"
#include "game/gameplay/AI.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"

using namespace TovaskEngine;
using testing_support::EditorWorld;

namespace {

Transform& TransformOf(GameObject* object) { return *object->Get<Transform>(CT_TRANSFORM); }

// A tree in the editor level at (x, y) with a wide, flat box.
GameObject* PlaceTree(float x, float y) {
    GameObject* tree = AddPrefabObject(TREE);
    TransformOf(tree).position = {x, y};
    TransformOf(tree).scale = {3.0f, 0.5f};
    tree->Get<Body>(CT_BODY)->Initialize();
    return tree;
}

std::vector<GameObject*> LiveOfType(EditorWorld& e, int type) {
    std::vector<GameObject*> found;
    for (const auto& [id, object] : e.world.factory->Objects())
        if (object->alive && object->type == type) found.push_back(object);
    return found;
}

TEST(EditorOverlay, TheEditorLevelOpensPausedWithItsWindowsAndClosesAgain) {
    EditorWorld e;
    ASSERT_NE(e.editor, nullptr);
    e.OpenEditorLevel();
    ASSERT_EQ(e.world.logic->GetCurrentLevelId(), LEVEL_EDITOR);
    EXPECT_TRUE(GamePaused());
    EXPECT_TRUE(e.editor->shown);
    EXPECT_TRUE(e.editor->cursorCoordinatesShown);
    for (const char* title : {"Debug Stats", "Frame Rates", "Active Object List", "Prefabs List",
                              "Creation of objects", "Particles menu", "PauseButton"})
        EXPECT_NE(ImGui::FindWindowByName(title), nullptr) << title;

    e.world.logic->ChangeLevel(LEVEL_MAIN_MENU);
    e.Step();
    EXPECT_FALSE(e.editor->shown);
    EXPECT_FALSE(e.editor->pauseButtonShown);
}

// With the game paused a click picks the object under the cursor; with it
// running the same click picks and moves nothing.
TEST(EditorOverlay, AClickPicksOnlyWhileTheGameIsPaused) {
    for (const bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        EditorWorld e;
        e.OpenEditorLevel();
        GameObject* tree = PlaceTree(2.0f, 1.0f);
        if (!paused) e.world.Tap(VK_F11);
        ASSERT_EQ(GamePaused(), paused);
        e.MoveMouseToWorld(2.5f, 1.2f);
        e.Step(3);
        // Running, the cursor is parked away from the level; hand the tree
        // over as if it still touched it, so only the pause decides.
        if (!paused) e.editor->pickedObject = tree;
        e.PressLeft();
        e.MoveMouseToWorld(4.0f, 3.0f);
        e.Step(2);
        e.ReleaseLeft();
        if (paused) {
            EXPECT_EQ(e.editor->selectedObject, tree);
            EXPECT_TRUE(e.editor->propertiesOpen);
            EXPECT_NE(TransformOf(tree).position, Vec2(2.0f, 1.0f));
        } else {
            EXPECT_EQ(e.editor->selectedObject, nullptr);
            EXPECT_EQ(TransformOf(tree).position, Vec2(2.0f, 1.0f));
        }
    }
}

// The object keeps its offset from the cursor: it moves by exactly the
// cursor's world displacement since the press, not to the cursor.
TEST(EditorOverlay, ADragMovesTheObjectByTheCursorsDisplacement) {
    EditorWorld e;
    e.OpenEditorLevel();
    GameObject* tree = PlaceTree(-3.0f, 2.0f);
    e.MoveMouseToWorld(-1.5f, 2.3f);  // right of the centre, inside the wide box
    e.Step(3);
    const Vec2 atPress = e.editor->mouseWorld;
    e.PressLeft();
    ASSERT_EQ(e.editor->dragObject, tree);
    for (const Vec2 to : {Vec2(0.0f, 0.0f), Vec2(5.0f, -4.0f), Vec2(6.5f, -3.25f)}) {
        e.MoveMouseToWorld(to.x, to.y);
        e.Step();
    }
    const Vec2 atRelease = e.editor->mouseWorld;
    e.ReleaseLeft();
    const Vec2 expected = Vec2(-3.0f, 2.0f) + (atRelease - atPress);
    EXPECT_FLOAT_EQ(TransformOf(tree).position.x, expected.x);
    EXPECT_FLOAT_EQ(TransformOf(tree).position.y, expected.y);
    EXPECT_EQ(e.editor->dragObject, nullptr);

    // Released, the cursor moves on alone.
    e.MoveMouseToWorld(-8.0f, -8.0f);
    e.Step(2);
    EXPECT_FLOAT_EQ(TransformOf(tree).position.x, expected.x);
}

// Ctrl with an arrow key released copies the selection twice its scale
// away. A second release copies again only after a frame with no arrow key
// released; a release on the very next frame does not.
TEST(EditorOverlay, CtrlWithAnArrowReleasedCopiesOncePerRelease) {
    struct Case {
        const char* name;
        int second;          // the key released after Right
        bool frameBetween;   // a frame with no arrow released between the two
        int copies;
    };
    const Case cases[] = {
        {"Right, a pause, Right", VK_RIGHT, true, 2},
        {"Right, then Left on the next frame", VK_LEFT, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorWorld e;
        e.OpenEditorLevel();
        GameObject* tree = PlaceTree(1.0f, -2.0f);
        e.editor->Select(tree);
        e.Step();
        e.world.keys.Press(VK_CONTROL);
        e.world.keys.Press(VK_RIGHT);
        if (c.second != VK_RIGHT) e.world.keys.Press(c.second);
        e.Step();
        e.world.keys.Release(VK_RIGHT);
        e.Step();
        if (c.frameBetween) {
            e.Step();
            e.world.keys.Press(c.second);
            e.Step();
        }
        e.world.keys.Release(c.second);
        e.Step();
        e.world.keys.ReleaseAll();
        e.Step();

        std::vector<GameObject*> trees = LiveOfType(e, TREE);
        ASSERT_EQ(static_cast<int>(trees.size()), 1 + c.copies);
        // Each copy sits 2 x scale x right of the one before and is selected.
        for (int i = 1; i <= c.copies; ++i) {
            EXPECT_FLOAT_EQ(TransformOf(trees[i]).position.x, 1.0f + 2.0f * 3.0f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(TransformOf(trees[i]).position.y, -2.0f);
        }
        EXPECT_EQ(e.editor->selectedObject, trees.back());
    }
}

// "ADD OBJECT" after choosing a type in "Prefabs List", clicked through the window.
TEST(EditorOverlay, ThePrefabOfATypeGetsItsShapeScaleAndBehaviour) {
    struct Case {
        const char* type;
        int shape;  // -1: no body
        Vec2 scale;
        const char* behaviour;
    };
    const Case cases[] = {
        {"WALL", SHAPE_LINE, {1.0f, 0.1f}, "wallAI"},
        {"OTHERS", -1, {0.5f, 0.5f}, nullptr},
        {"COIN", SHAPE_BC, {0.5f, 0.5f}, nullptr},
        {"BALL", SHAPE_BC, {0.5f, 0.5f}, "ballAI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EditorWorld e;
        e.OpenEditorLevel();
        ASSERT_TRUE(e.ClickItem("Prefabs List", c.type));
        ASSERT_EQ(e.editor->prefabName, c.type);
        ASSERT_TRUE(e.ClickItem("Prefabs List", "ADD OBJECT"));
        const std::vector<GameObject*> made = LiveOfType(e, GOTypeValues.at(c.type));
        ASSERT_EQ(made.size(), 1u);
        GameObject* object = made[0];
        EXPECT_EQ(object->name, "NoName");
        EXPECT_EQ(TransformOf(object).scale, c.scale);
        EXPECT_EQ(object->Get<Sprite>(CT_SPRITE)->texture, TextureAliases[GOTypeValues.at(c.type)]);
        const Body* body = object->Get<Body>(CT_BODY);
        if (c.shape < 0) {
            EXPECT_EQ(body, nullptr);
        } else {
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(body->shape->kind, c.shape);
        }
        if (c.shape == SHAPE_LINE) {
            EXPECT_EQ(static_cast<const ShapeLineSegment&>(*body->shape).halfVector, Vec2(1.0f, 0.0f));
        }
        const AI* ai = object->Get<AI>(CT_AI);
        if (c.behaviour) {
            ASSERT_NE(ai, nullptr);
            EXPECT_EQ(ai->behaviour->TypeName(), c.behaviour);
        } else {
            EXPECT_EQ(ai, nullptr);
        }
    }
}

// F12 switches editor mode; twice brings back the pause flag and the
// windows as they were, in the editor and in a level that has no editor.
TEST(EditorOverlay, F12TwiceRestoresPauseAndTheOverlay) {
    for (const bool inEditor : {true, false}) {
        SCOPED_TRACE(inEditor ? "editor level" : "main menu");
        EditorWorld e;
        if (inEditor)
            e.OpenEditorLevel();
        else
            e.world.logic->ChangeLevel(LEVEL_MAIN_MENU);
        e.Step();
        const bool paused = GamePaused();
        const bool shown = e.editor->shown;
        const bool pauseButton = e.editor->pauseButtonShown;
        e.world.Tap(VK_F12);
        EXPECT_NE(GamePaused(), paused);
        EXPECT_NE(e.editor->shown, shown);
        e.world.Tap(VK_F12);
        EXPECT_EQ(GamePaused(), paused);
        EXPECT_EQ(e.editor->shown, shown);
        EXPECT_EQ(e.editor->pauseButtonShown, pauseButton);
    }
}

// A level switch deletes every object: the overlay must not keep pointing
// at any of them.
TEST(EditorOverlay, ALevelSwitchForgetsTheSelection) {
    EditorWorld e;
    e.OpenEditorLevel();
    GameObject* tree = PlaceTree(0.0f, 0.0f);
    e.editor->Select(tree);
    e.editor->restoreQueue.emplace_back(tree, 1.02f);
    e.Step();
    e.world.logic->ChangeLevel(LEVEL_MAIN_MENU);
    EXPECT_EQ(e.editor->selectedObject, nullptr);
    EXPECT_TRUE(e.editor->restoreQueue.empty());
    e.Step(3);
}

TEST(EditorOverlay, TheFileCallsStandInUntilTheyAreGiven) {
    EditorWorld e;
    e.OpenEditorLevel();
    e.editor->files = EditorFileCalls{};
    testing::internal::CaptureStdout();
    EXPECT_FALSE(e.editor->files.LoadLevel("x.xml"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Loading a level is not available\n");

    std::string saved;
    e.editor->files.saveLevelAs = [&](const std::string& name) {
        saved = name;
        return true;
    };
    e.editor->saveAsOpen = true;
    std::snprintf(e.editor->saveName, sizeof e.editor->saveName, "%s", "Tovask");
    ASSERT_TRUE(e.ClickItem("Save Level XML", "SAVE"));
    EXPECT_EQ(saved, "Tovask");
    EXPECT_FALSE(e.editor->saveAsOpen);
}

// The game's own file calls are in place: a name that reaches out of the
// level folder is refused, and the dialog stays open to be corrected.
TEST(EditorOverlay, SaveDialogKeepsARefusedNameOpen) {
    EditorWorld e;
    e.OpenEditorLevel();
    e.editor->saveAsOpen = true;
    std::snprintf(e.editor->saveName, sizeof e.editor->saveName, "%s", "../Escaped");
    testing::internal::CaptureStdout();
    ASSERT_TRUE(e.ClickItem("Save Level XML", "SAVE"));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("../Escaped"), std::string::npos) << out;
    EXPECT_TRUE(e.editor->saveAsOpen);
}

}  // namespace
