// How behaviours and weapons reach the two bears of the running level (their
// objects, scores and stun) and the character-selection ready flags.
#pragma once

namespace TovaskEngine {

class GameObject;

// The bear of `player` (1 red, 2 green) in the running level, or null when
// that bear does not exist or is not alive.
GameObject* FindBear(int player);

// Score changes of a player's bear; nothing happens without that bear.
void IncreaseBearScore(int player, int points);
void DecreaseBearScore(int player, int points);

// Holds a player's bear still for a second (an enemy projectile hit it).
void StunBear(int player);

// Whether each player has confirmed a bear on the current level; both false
// on levels without character selection.
void ReadCurrentReadyFlags(bool& p1Ready, bool& p2Ready);

}  // namespace TovaskEngine
