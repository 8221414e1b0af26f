// The main menu: music, backdrop, a fresh match, and the keyboard handed to
// the menu. "Play" leads to character selection; "Free Play" opens the list
// of every minigame, each playable as a round of its own.
#pragma once

#include <memory>

#include "game/flow/IGameLevel.h"

namespace TovaskEngine {

class FreePlayList;

class MainMenuLevel : public IGameLevel {
public:
    MainMenuLevel();
    ~MainMenuLevel() override;

    void Load() override;
    void CreateMenu(bool withPauseMenu) override;
    void Update(float dt) override;
    void Initialize() override { InitializeWith(true, true); }
    void Free() override;
    int GetId() const override;

    // The next visit opens on the Free Play list with level `id` selected,
    // and starts no new match: the score and the bear picks stay.
    void OpenFreePlayOnLoad(int id) { freePlayReturnId = id; }
    // The Free Play list of this visit (null between visits).
    FreePlayList* FreePlay() const { return freePlay.get(); }

private:
    std::unique_ptr<FreePlayList> freePlay;
    int freePlayReturnId = -1;
};

}  // namespace TovaskEngine
