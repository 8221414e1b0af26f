/*
 * The editor level's lifecycle: Load clears the overlay's selection, then toggles editor mode on;
 * Free toggles it off again, then clears. Each step happens only if an overlay is found, and the
 * two toggles pair up only when Load and Free both run.
 */
#include "editor/GameEditLevel.h"

#include "editor/EditorOverlay.h"
#include "game/flow/LevelIds.h"
#include "game/flow/LevelRegistry.h"
#include "sound/Sound.h"

namespace TovaskEngine {

int GameEditLevel::GetId() const { return LEVEL_EDITOR; }

void GameEditLevel::Load() {
    if (EditorOverlay* editor = EditorOverlay::Find()) {
        editor->ResetState();
        editor->ToggleEditorMode();
    }
}

void GameEditLevel::Update(float dt) {
    FollowMouse();
    DebugKeys();
}

void GameEditLevel::Free() {
    if (EditorOverlay* editor = EditorOverlay::Find()) {
        editor->ToggleEditorMode();
        editor->ResetState();
    }
    if (Sound* sound = Sound::Instance()) sound->StopAll();
    // The base level's own freeing comes last, after editor mode is off and sounds are stopped.
    IGameLevel::Free();
}

std::unique_ptr<IGameLevel> MakeEditorLevel() { return std::make_unique<GameEditLevel>(); }

}  // namespace TovaskEngine
