// How behaviours and weapons reach the two bears of the running level (their
// objects, scores and stun) and the character-selection ready flags.
#pragma once

#include "objects/Player.h"

namespace TovaskEngine {

class GameObject;

// The bear of `player` in the running level, or null when that bear does not
// exist or is not alive.
GameObject* FindBear(Player player);

// Score changes of a player's bear; nothing happens without that bear.
void IncreaseBearScore(Player player, int points);
void DecreaseBearScore(Player player, int points);

// Holds a player's bear still for a second (an enemy projectile hit it).
void StunBear(Player player);

// Whether each player has confirmed a bear on the current level; both false
// on levels without character selection.
void ReadCurrentReadyFlags(bool& p1Ready, bool& p2Ready);

}  // namespace TovaskEngine
