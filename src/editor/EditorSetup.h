// Puts the editor into an assembled engine: graphics gets the overlay, the
// window's double-clicks and the physics step's picked object reach it.
#pragma once

namespace TovaskEngine {

class Graphics;
class Physics;
class WindowsSystem;

void InstallEditor(Graphics& graphics, WindowsSystem& windows, Physics& physics);

}  // namespace TovaskEngine
