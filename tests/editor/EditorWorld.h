// The whole engine headless with the editor's UI frames open: a UI context
// of its own (no renderer), frames opened around every world step, and a
// mouse the test moves and clicks both for the UI windows and for the game.
#pragma once

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string>

#include "editor/EditorOverlay.h"
#include "engine/VirtualKeys.h"
#include "platform/Window.h"
#include "support/TestWorld.h"

namespace testing_support {

class EditorWorld {
public:
    static constexpr float kWidth = 1280.0f;
    static constexpr float kHeight = 720.0f;

    EditorWorld() {
        context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        io.DisplaySize = ImVec2(kWidth, kHeight);
        io.DeltaTime = TestWorld::kFrame;
        unsigned char* pixels = nullptr;
        int w = 0;
        int h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        editor = TovaskEngine::EditorOverlay::Find();
    }
    ~EditorWorld() { ImGui::DestroyContext(context); }

    // One world frame inside one UI frame.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            ImGuiIO& io = ImGui::GetIO();
            io.MousePos = uiMouse;
            io.MouseDown[0] = uiButton;
            io.MouseWheel = uiWheel;
            uiWheel = 0.0f;
            ImGui::NewFrame();
            world.Step();
            ImGui::Render();
        }
    }

    // Jumps to the editor level with its development key, as a designer does.
    void OpenEditorLevel() {
        world.keys.Press(TovaskEngine::VK_F7);
        Step();
        world.keys.Release(TovaskEngine::VK_F7);
        Step();
    }

    // --- The game's mouse (the window's events and the left button key) -----
    // Moves the cursor over the world point (x, y).
    void MoveMouseToWorld(float x, float y) {
        float px = 0.0f;
        float py = 0.0f;
        world.graphics->WorldToScreen(x, y, px, py);
        MoveMouseToPixel(px, py);
    }
    void MoveMouseToPixel(float px, float py) {
        platform::WindowEvent move;
        move.kind = platform::WindowEvent::Kind::MouseMove;
        move.x = static_cast<int>(px + 0.5f);
        move.y = static_cast<int>(py + 0.5f);
        world.windows->WindowProcedure(move);
        uiMouse = ImVec2(static_cast<float>(move.x), static_cast<float>(move.y));
    }
    void PressLeft() {
        world.keys.Press(TovaskEngine::VK_LBUTTON);
        Step();
    }
    void ReleaseLeft() {
        world.keys.Release(TovaskEngine::VK_LBUTTON);
        Step();
    }

    // --- The UI's mouse ----------------------------------------------------------
    // Clicks the item `label` of the window `window` (or of a list inside it):
    // the mouse is run down the window's left side until the item is under
    // it, scrolling the window's list further down between runs. False when
    // the item was never found.
    bool ClickItem(const std::string& window, const std::string& label) {
        if (!HoverItem(window, label)) return false;
        uiButton = true;
        Step();
        uiButton = false;
        Step();
        return true;
    }

    TestWorld world;
    TovaskEngine::EditorOverlay* editor = nullptr;

private:
    bool HoverItem(const std::string& window, const std::string& label) {
        Step();
        ImGuiWindow* root = ImGui::FindWindowByName(window.c_str());
        if (!root) return false;
        const ImRect area = root->Rect();
        const float x = area.Min.x + 14.0f;
        for (int run = 0; run < 8; ++run) {
            for (float y = area.Min.y + 2.0f; y < area.Max.y; y += 3.0f) {
                uiMouse = ImVec2(x, y);
                Step();
                const ImGuiID hovered = ImGui::GetCurrentContext()->HoveredId;
                if (hovered == 0) continue;
                for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
                    if (w->RootWindow == root && w->GetID(label.c_str()) == hovered) return true;
            }
            uiMouse = ImVec2(x, area.Min.y + area.GetHeight() * 0.3f);
            uiWheel = -1.0f;
            Step();
        }
        return false;
    }

    ImGuiContext* context = nullptr;
    ImVec2 uiMouse{-1.0f, -1.0f};
    bool uiButton = false;
    float uiWheel = 0.0f;
};

}  // namespace testing_support
