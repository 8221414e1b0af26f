// The level editor's overlay: the UI windows drawn over every frame, picking
// and dragging objects with the mouse, the selection and its properties, the
// copy shortcut and the editor's keys (Ctrl+H shows and hides the windows,
// F12 switches editor mode, F11 pauses). The graphics system owns the one
// overlay; it works in any level, and the editor level switches it on.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "editor/EditorFileCalls.h"
#include "engine/Vector.h"
#include "graphics/UiOverlay.h"

namespace TovaskEngine {

class Emitter;
class GameObject;
class Graphics;

class EditorOverlay : public UiOverlay {
public:
    // The overlay graphics owns, or null when there is none.
    static EditorOverlay* Find();

    // Tracks the cursor's world position from mouse-move messages.
    void HandleMessage(Message& message) override;
    void Draw() override;
    // Every object pointer is dropped; queued depths are not restored.
    void ForgetObjects() override;

    // Empties the restore queue and forgets the selection, the drag, the
    // picked object, the prefab choice and the copy shortcut.
    void ResetState();
    // Inverts the windows, the game's pause flag, the pause button and the
    // cursor coordinates together.
    void ToggleEditorMode();
    // Shows `object` in "Object Properties".
    void Select(GameObject* object);
    // Puts every queued sprite depth back and empties the queue.
    void RestoreAllDepths();

    // --- State ----------------------------------------------------------------
    GameObject* pickedObject = nullptr;  // under the cursor; set after each physics step
    GameObject* dragObject = nullptr;
    bool doubleClicked = false;  // a left double-click since the last draw
    Vec2 mouseWorld;             // cursor, world units
    Vec2 mouseAtPress;
    Vec2 objectAtPress;
    // Last frame's numbers; milliseconds, non-finite ones stored as 0.
    int spriteCount = 0;
    float physicsMs = 0.0f;
    float gpuMs = 0.0f;
    float gameLogicMs = 0.0f;

    bool showDebugStats = true;
    bool showFrameRates = true;
    bool showActiveObjects = true;
    bool showPrefabs = true;
    bool showCreation = true;
    bool showParticles = true;

    GameObject* selectedObject = nullptr;
    bool propertiesOpen = false;
    int prefabType = -1;  // -1: none chosen
    std::string prefabName;
    int fileChoice = 0;
    bool duplicateArmed = false;
    // Objects raised to the front, with the sprite depth each had before.
    std::deque<std::pair<GameObject*, float>> restoreQueue;

    bool shown = false;  // the editor's windows
    bool pauseButtonShown = false;
    bool cursorCoordinatesShown = false;
    bool firstFrame = true;
    bool saveAsOpen = false;
    bool loadOpen = false;
    bool saveExistingOpen = false;
    bool overwriteOpen = false;

    // What the file menu and dialogs call (see EditorFileCalls.h).
    EditorFileCalls files;

    // Working values of the windows: text fields and combo choices.
    char spriteNameField[64] = {};
    int textureChoice = 0;
    char saveName[128] = {};
    std::vector<std::string> levelFiles;  // listed when a file dialog opens
    int particleTemplateChoice = 0;       // Emitter Comp Editing
    std::vector<int> emitterTemplateChoices;  // one per emitter of the selection

private:
    void ReadFrameNumbers();
    void DrawCursorCoordinates();
    void EditWithMouse();
    void FollowKeys();
    void DrawWindows();
    void ForgetDeadObjects();
    void RestoreOldestDepth();
    void OpenFileDialog(bool& flag);
};

}  // namespace TovaskEngine
