// The first level: shows the logo screen, lets it fade and after two seconds
// hands over to the main menu, or later, once what loads behind the logo is in.
#pragma once

#include "game/flow/IGameLevel.h"

namespace TovaskEngine {

class LogoLevel : public IGameLevel {
public:
    void Load() override;
    void Update(float dt) override;
    void Initialize() override { InitializeWith(true, true); }
    int GetId() const override;

    // Counts down once per run: the logo is visited only at start-up.
    float logoTime = 2.0f;
};

}  // namespace TovaskEngine
