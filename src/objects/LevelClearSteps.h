// What a level change empties besides the objects themselves: each system that
// keeps a list of components registers one step here from its constructor, so
// the factory can empty every list in a fixed order without knowing the systems.
#pragma once

namespace TovaskEngine {

// The order in which the steps run. Every list is emptied before any object
// is deleted, so no system is left pointing at freed components.
namespace LevelClearOrder {
inline constexpr int Graphics = 1;   // render lists (sprites, emitters)
inline constexpr int Physics = 2;    // body list
inline constexpr int GameLogic = 3;  // AI list
inline constexpr int Weapons = 4;    // weapon component list
inline constexpr int Tweens = 5;     // tweens and blinks
}  // namespace LevelClearOrder

// One step per order number: registering again replaces the earlier step.
// A step may run when its system is gone, so it should check the system's
// instance pointer.
void RegisterLevelClearStep(int order, void (*step)());
// Removes the step of `order` only if it is still `step`, so a system that is
// destroyed after its replacement was built leaves the new step alone.
void UnregisterLevelClearStep(int order, void (*step)());
// Runs every registered step in ascending order.
void RunLevelClearSteps();

}  // namespace TovaskEngine
