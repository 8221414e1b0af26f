// The arenas' designs. Every wave is mirror-symmetric: a marching pair is a
// red and a green snowman entering at mirrored places, each with as far to
// walk to its igloo as the other, and shooters come in point-symmetric pairs
// that aim at either bear by chance. Marchers enter just outside the view,
// above (y -12.8) or below (y 12.8) it.
#include "game/minigames/GameLevels.h"

#include "game/flow/LevelIds.h"
#include "game/gameplay/WeaponTables.h"

namespace TovaskEngine {

namespace {

constexpr float kTop = -12.8f;
constexpr float kBottom = 12.8f;

constexpr EnemyEntry Marchers(float x, float y) { return {EnemyKind::Marchers, {x, y}}; }
constexpr EnemyEntry Shooters(float x, float y) { return {EnemyKind::Shooters, {x, y}}; }

// The bears start in front of their igloos, which stand at (-18, 0) and
// (18, 0) in every arena's file.
constexpr MinigameSetup Arena(int id, const char* file, const char* music) {
    return {.id = id,
            .file = file,
            .music = music,
            .musicFirst = true,
            .spawn1 = {-14.0f, 0.0f},
            .spawn2 = {14.0f, 0.0f},
            .weapons = true};
}

// Igloo Guard: one pair from above and one from below every 8 s, a wider
// pair every 20 s and a trio every 30 s; about 40 snowmen per bear.
constexpr EnemyEntry kYardTop[] = {Marchers(3.0f, kTop)};
constexpr EnemyEntry kYardBottom[] = {Marchers(3.0f, kBottom)};
constexpr EnemyEntry kYardFlanks[] = {Marchers(8.0f, kTop), Marchers(8.0f, kBottom)};
constexpr EnemyEntry kYardTrio[] = {Marchers(-2.0f, kTop), Marchers(0.0f, kBottom), Marchers(6.0f, kTop)};
constexpr ArenaDesign kYard{WEAPON_PISTOL,
                            2.0f,
                            {{{1.5f, 8.0f, kYardTop},
                              {5.5f, 8.0f, kYardBottom},
                              {12.0f, 20.0f, kYardFlanks},
                              {30.0f, 30.0f, kYardTrio}}}};

// Frozen Lake: faster waves every 6 s and a pair of ranged snowmen every 30 s.
constexpr EnemyEntry kLakeTop[] = {Marchers(4.0f, kTop)};
constexpr EnemyEntry kLakeBottom[] = {Marchers(4.0f, kBottom)};
constexpr EnemyEntry kLakeCross[] = {Marchers(9.0f, kTop), Marchers(-1.0f, kBottom)};
constexpr EnemyEntry kLakeShooters[] = {Shooters(-16.0f, -10.0f)};
constexpr ArenaDesign kLake{WEAPON_SHOTGUN,
                            2.4f,
                            {{{1.5f, 6.0f, kLakeTop},
                              {4.5f, 6.0f, kLakeBottom},
                              {10.0f, 15.0f, kLakeCross},
                              {20.0f, 30.0f, kLakeShooters}}}};

// Ancient Ruins: the fastest marchers, a pair every 7 s from above and from
// below, flanks every 15 s and ranged snowmen every 25 s.
constexpr EnemyEntry kRuinsTop[] = {Marchers(2.0f, kTop)};
constexpr EnemyEntry kRuinsBottom[] = {Marchers(2.0f, kBottom)};
constexpr EnemyEntry kRuinsFlanks[] = {Marchers(7.0f, kTop), Marchers(7.0f, kBottom)};
constexpr EnemyEntry kRuinsShooters[] = {Shooters(16.0f, -10.0f)};
constexpr ArenaDesign kRuins{WEAPON_ROCKET,
                             2.8f,
                             {{{1.5f, 7.0f, kRuinsTop},
                               {5.0f, 7.0f, kRuinsBottom},
                               {8.0f, 15.0f, kRuinsFlanks},
                               {15.0f, 25.0f, kRuinsShooters}}}};

}  // namespace

GameLevel1::GameLevel1() : ArenaLevel(Arena(LEVEL_GAME1, "Lvl1", "BGmusic"), kYard) {}
GameLevel2::GameLevel2() : ArenaLevel(Arena(LEVEL_GAME2, "Lvl2", "BGAgain"), kLake) {}
GameLevel3::GameLevel3() : ArenaLevel(Arena(LEVEL_GAME3, "Lvl3", "BGAncientRuins"), kRuins) {}

}  // namespace TovaskEngine
