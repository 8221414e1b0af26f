// Connects the engine systems' hooks to each other and to game logic: the
// window asks graphics about full screen and coordinates, sound about pausing
// and game logic about Escape; physics and tweens reach sprites through
// graphics. The game and the headless test world wire the same way.
#pragma once

namespace TovaskEngine {

class CoreEngine;
class Graphics;
class Physics;
class TweenEffects;
class WindowsSystem;

void ConnectSystemHooks(CoreEngine& core, WindowsSystem& windows, Graphics& graphics, Physics& physics,
                        TweenEffects& tweens);

}  // namespace TovaskEngine
