// The editor level: an empty level with the editor switched on while it is
// current. The cursor carries a body here, so it can pick what it touches.
#pragma once

#include "game/flow/IGameLevel.h"

namespace TovaskEngine {

class GameEditLevel : public IGameLevel {
public:
    // Forgets the overlay's selection and switches editor mode on.
    void Load() override;
    void CreateMenu(bool withPauseMenu) override {}
    // The cursor follows the mouse while the game is paused; the
    // development keys work as everywhere.
    void Update(float dt) override;
    void Initialize() override { InitializeWith(true, true); }
    // Switches editor mode off again, forgets the selection, stops all sounds.
    void Free() override;
    int GetId() const override;
};

}  // namespace TovaskEngine
