#include "editor/EditorSetup.h"

#include <memory>

#include "editor/EditorFiles.h"
#include "editor/EditorOverlay.h"
#include "editor/TextDump.h"
#include "engine/WindowsSystem.h"
#include "graphics/Graphics.h"
#include "physics/Physics.h"

namespace TovaskEngine {

void InstallEditor(Graphics& graphics, WindowsSystem& windows, Physics& physics) {
    auto overlay = std::make_unique<EditorOverlay>();
    // The dialogs and the File menu work on the data folder and the text
    // dump in the working folder.
    EditorFileCalls& files = overlay->files;
    files.saveLevelAs = [](const std::string& typedName) { return SaveLevelAsNew(typedName); };
    files.saveExisting = [](const std::string& fileName) { return SaveLevelOver(fileName); };
    // A file that loads but holds no objects leaves its dialog open, like a
    // refused one: there is nothing to edit in it.
    files.loadLevel = [](const std::string& fileName) { return !LoadLevelFile(fileName).empty(); };
    files.listLevelFiles = [] { return ListLevelFiles(); };
    files.saveTextDump = [] { return SaveTextDump(kTextDumpFile); };
    files.loadTextDump = [] { return LoadTextDump(kTextDumpFile); };
    graphics.SetOverlay(std::move(overlay));
    windows.Hooks().markDoubleClick = [] {
        if (EditorOverlay* editor = EditorOverlay::Find()) editor->doubleClicked = true;
    };
    // After every step: what the cursor touched, and how long the step took.
    physics.SetStepEndHook([](const PhysicsStats& stats) {
        if (Graphics* g = Graphics::Instance()) g->Stats().physicsMs = stats.stepMs;
        if (EditorOverlay* editor = EditorOverlay::Find()) editor->pickedObject = stats.pickedObject;
    });
}

}  // namespace TovaskEngine
