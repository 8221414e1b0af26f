// "Debug Stats", "Frame Rates" and "Active Object List", and the helpers
// every editor window uses.
#include <imgui.h>

#include <cstdint>
#include <string>

#include "editor/EditorOverlay.h"
#include "editor/EditorWindows.h"
#include "engine/KeyboardState.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"

namespace TovaskEngine {

namespace {

constexpr int kFixed = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse;

}  // namespace

// Windows flagged NoMove are placed with ImGuiCond_Always, so the layout sets their position and
// size again every frame; any other window gets the rectangle only the first time it is ever
// shown, and after that the user's own moves and resizes stay.
bool BeginPlacedWindow(const char* title, const WindowRect& rect, int flags, bool* open) {
    // A window the designer may move or resize keeps what they made of it.
    const ImGuiCond when = (flags & ImGuiWindowFlags_NoMove) ? ImGuiCond_Always : ImGuiCond_FirstUseEver;
    ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), when);
    ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height), when);
    return ImGui::Begin(title, open, flags);
}

// Draws a square of 64 × scale pixels, so a scale of 0.5 gives 32 × 32. When there is no graphics
// system, no alias, no such texture or no GL name, a Dummy of the same size takes its place so the
// rows around it do not shift.
void TexturePicture(const std::string& alias, float scale) {
    const ImVec2 size(64.0f * scale, 64.0f * scale);
    Graphics* graphics = Graphics::Instance();
    const Texture* texture = graphics && !alias.empty() ? graphics->textures.Find(alias) : nullptr;
    if (!texture || texture->glName == 0) {
        ImGui::Dummy(size);
        return;
    }
    // The GL texture name goes through uintptr_t so that an integer of any width turns into the
    // pointer-sized ImTextureID.
    ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture->glName)), size);
}

void DrawDebugStats(EditorOverlay& editor, const EditorLayout& layout) {
    // ImGui needs End after every Begin, even when Begin returns false for a collapsed or hidden
    // window, so End comes after the if and not inside it.
    if (BeginPlacedWindow("Debug Stats", layout.Rect(EditorWindow::DebugStats), kFixed)) {
        GameObjectFactory* factory = GameObjectFactory::Instance();
        float screenX = 0.0f;
        float screenY = 0.0f;
        GetMousePosition(screenX, screenY);
        ImGui::Text("Number of objects alive:%d", editor.spriteCount);
        // With no factory the count shows 0 rather than failing.
        ImGui::Text("Number of objects in FACTORY:%d", factory ? static_cast<int>(factory->Objects().size()) : 0);
        ImGui::Text("Screen Mouse Position: (%.1f,%.1f)", screenX, screenY);
        ImGui::Text("World Mouse Position: (%.1f,%.1f)", editor.mouseWorld.x, editor.mouseWorld.y);
    }
    ImGui::End();
}

void DrawFrameRates(EditorOverlay& editor, const EditorLayout& layout) {
    if (BeginPlacedWindow("Frame Rates", layout.Rect(EditorWindow::FrameRates), kFixed)) {
        const float fps = ImGui::GetIO().Framerate;
        // ImGui gives frames per second, and the time per frame is 1000 / fps: 60 FPS shows as
        // 16.667 ms. A rate of zero, as on the first frames, shows 0 ms instead of dividing by
        // zero.
        ImGui::Text("Application average %.3f ms/frame (%.1f FPS)", fps > 0.0f ? 1000.0f / fps : 0.0f, fps);
        ImGui::Text("Graphics average %.6f ms/frame ", editor.gpuMs);
        ImGui::Text("Physics average %.6f ms/frame ", editor.physicsMs);
        ImGui::Text("Game Logic average %.6f ms/frame ", editor.gameLogicMs);
    }
    ImGui::End();
}

void DrawActiveObjects(EditorOverlay& editor, const EditorLayout& layout) {
    if (BeginPlacedWindow("Active Object List", layout.Rect(EditorWindow::ActiveObjects), kFixed)) {
        Graphics* graphics = Graphics::Instance();
        if (graphics) {
            int row = 0;
            for (Sprite* sprite : graphics->Sprites()) {
                GameObject* object = sprite->owner;
                // Sprites still in the draw list whose owner is gone or dead get no row.
                if (!object || !object->alive) continue;
                // Rows of one name are told apart by their place in the list.
                ImGui::PushID(row++);
                // The row is highlighted when its object is the editor's current selection; a
                // click makes it the selection.
                if (ImGui::Selectable(sprite->name.c_str(), object == editor.selectedObject)) editor.Select(object);
                ImGui::PopID();
            }
        }
    }
    ImGui::End();
}

}  // namespace TovaskEngine
