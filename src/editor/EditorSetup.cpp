#include "editor/EditorSetup.h"

#include <memory>

#include "editor/EditorOverlay.h"
#include "engine/WindowsSystem.h"
#include "graphics/Graphics.h"
#include "physics/Physics.h"

namespace TovaskEngine {

void InstallEditor(Graphics& graphics, WindowsSystem& windows, Physics& physics) {
    graphics.SetOverlay(std::make_unique<EditorOverlay>());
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
