// The editor's windows, each drawn by one function from the overlay's state.
// They are called only inside an open UI frame.
#pragma once

#include <string>

#include "editor/EditorLayout.h"

namespace TovaskEngine {

class EditorOverlay;

// Places the next window at `rect` (every frame when `flags` forbid moving
// it, else only the first time) and begins it; like ImGui::Begin, End must follow whatever this returns.
bool BeginPlacedWindow(const char* title, const WindowRect& rect, int flags, bool* open = nullptr);
// A 64 x 64 picture of a texture alias (scaled with the layout), or an empty
// square when it has no picture on the GPU.
void TexturePicture(const std::string& alias, float scale);

void DrawDebugStats(EditorOverlay& editor, const EditorLayout& layout);
void DrawFrameRates(EditorOverlay& editor, const EditorLayout& layout);
// Also raises a double-clicked selection to the front.
void DrawActiveObjects(EditorOverlay& editor, const EditorLayout& layout);
void DrawPrefabs(EditorOverlay& editor, const EditorLayout& layout);
void DrawCreation(EditorOverlay& editor, const EditorLayout& layout);
void DrawParticlesMenu(EditorOverlay& editor, const EditorLayout& layout);
void DrawOverwriteConfirmation(EditorOverlay& editor, const EditorLayout& layout);
void DrawObjectProperties(EditorOverlay& editor, const EditorLayout& layout);
void DrawFileDialogs(EditorOverlay& editor, const EditorLayout& layout);

}  // namespace TovaskEngine
