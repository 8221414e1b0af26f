// The main menu: music, backdrop, a fresh match, and the keyboard handed to
// the menu. "Play" leads to character selection.
#pragma once

#include "game/flow/IGameLevel.h"

namespace TovaskEngine {

class MainMenuLevel : public IGameLevel {
public:
    void Load() override;
    void CreateMenu(bool withPauseMenu) override;
    void Update(float dt) override;
    void Initialize() override { InitializeWith(true, true); }
    int GetId() const override;
};

}  // namespace TovaskEngine
