/*
 * Runs the editor overlay each frame. Draw drops dead objects, reads the frame numbers, edits with
 * the mouse when no UI window wants it, follows the editor keys, and draws the windows and the
 * pause button when an ImGui frame is open. pickedObject and doubleClicked are set from outside
 * between draws and cleared at the end of each Draw. Double-clicking the selection raises its
 * sprite to depth 1.5 and queues its old depth. While more than one entry waits, Draw takes back
 * the oldest entry once a frame, so the newest raised object stays in front.
 */
#include "editor/EditorOverlay.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "editor/EditorLayout.h"
#include "editor/EditorWindows.h"
#include "engine/GamePaused.h"
#include "engine/KeyboardState.h"
#include "engine/Message.h"
#include "engine/VirtualKeys.h"
#include "game/flow/GameLogic.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"

namespace TovaskEngine {

namespace {

// "<-Selected->" is drawn this far left of and above the dragged object.
constexpr Vec2 kSelectedTextOffset{60.0f, 50.0f};
// The cursor's coordinates are written this far (world units) down and right of it.
constexpr float kCoordinatesOffset = 0.3f;

// ImGui windows may only be drawn between NewFrame and Render, so this also needs a current
// context.
bool UiFrameOpen() {
    const ImGuiContext* context = ImGui::GetCurrentContext();
    return context && context->WithinFrameScope;
}

// A non-finite time, such as NaN, is shown as 0 in the windows.
float Finite(float ms) { return std::isfinite(ms) ? ms : 0.0f; }

Transform* TransformOf(GameObject* object) { return object ? object->Get<Transform>(CT_TRANSFORM) : nullptr; }

// Converts the world point to screen pixels before adding pixelOffset, so the offset stays the
// same on screen at any zoom. Without graphics nothing is queued.
void QueueTextAt(const std::string& text, Vec2 world, Vec2 pixelOffset) {
    Graphics* graphics = Graphics::Instance();
    if (!graphics) return;
    float x = 0.0f;
    float y = 0.0f;
    graphics->WorldToScreen(world.x, world.y, x, y);
    graphics->QueueText(text, Vec2(x, y) + pixelOffset);
}

}  // namespace

// Null when there is no graphics system or when its overlay is a different UiOverlay type.
EditorOverlay* EditorOverlay::Find() {
    Graphics* graphics = Graphics::Instance();
    return graphics ? dynamic_cast<EditorOverlay*>(graphics->Overlay()) : nullptr;
}

// Any other message, or a MSG_MOUSE_MOVE message that is not a MouseMove, leaves mouseWorld
// unchanged.
void EditorOverlay::HandleMessage(Message& message) {
    if (message.id != MSG_MOUSE_MOVE) return;
    if (const auto* move = dynamic_cast<const MouseMove*>(&message)) mouseWorld = {move->x, move->y};
}

// The queue is dropped without putting depths back, so raised sprites stay raised. Call
// RestoreAllDepths first to restore them.
void EditorOverlay::ResetState() {
    restoreQueue.clear();
    selectedObject = nullptr;
    propertiesOpen = false;
    dragObject = nullptr;
    pickedObject = nullptr;
    prefabType = -1;
    prefabName.clear();
    duplicateArmed = false;
    emitterTemplateChoices.clear();
}

void EditorOverlay::ForgetObjects() {
    // The objects are about to be deleted: their depths need no restoring.
    ResetState();
}

// Each flag flips on its own, so one changed elsewhere stays out of step. For example, after F11
// pauses, F12 shows the windows and unpauses the game.
void EditorOverlay::ToggleEditorMode() {
    shown = !shown;
    GamePaused() = !GamePaused();
    pauseButtonShown = !pauseButtonShown;
    cursorCoordinatesShown = !cursorCoordinatesShown;
}

// Emitter template choices belong to the previous selection and are cleared only when the
// selection changes. The sprite name field is refilled every time, cut to 63 characters. Null or
// an object without a sprite gives an empty field.
void EditorOverlay::Select(GameObject* object) {
    if (object != selectedObject) emitterTemplateChoices.clear();
    selectedObject = object;
    propertiesOpen = object != nullptr;
    const Sprite* sprite = object ? object->Get<Sprite>(CT_SPRITE) : nullptr;
    const std::string name = sprite ? sprite->name : std::string();
    std::snprintf(spriteNameField, sizeof spriteNameField, "%s", name.c_str());
}

// Sprites are sorted once, after every depth is set, so the draw order follows the new depths. An
// empty queue skips the sort.
void EditorOverlay::RestoreAllDepths() {
    if (restoreQueue.empty()) return;
    while (!restoreQueue.empty()) {
        auto [object, depth] = restoreQueue.front();
        restoreQueue.pop_front();
        if (Sprite* sprite = object->Get<Sprite>(CT_SPRITE)) sprite->depth = depth;
    }
    if (Graphics* graphics = Graphics::Instance()) graphics->SortSprites();
}

// Needs a non-empty queue, which Draw checks first. An entry for the object that is still selected
// is dropped unrestored, so that object keeps its raised depth.
void EditorOverlay::RestoreOldestDepth() {
    auto [object, depth] = restoreQueue.front();
    restoreQueue.pop_front();
    if (object == selectedObject) return;
    if (Sprite* sprite = object->Get<Sprite>(CT_SPRITE)) sprite->depth = depth;
    if (Graphics* graphics = Graphics::Instance()) graphics->SortSprites();
}

void EditorOverlay::Draw() {
    // Runs first so that nothing later in the frame acts on a pooled object that was revived as
    // something else.
    ForgetDeadObjects();
    ReadFrameNumbers();
    if (cursorCoordinatesShown) DrawCursorCoordinates();
    const bool ui = UiFrameOpen();
    // A click on one of the windows is the window's, not a pick.
    if (!(ui && ImGui::GetIO().WantCaptureMouse)) EditWithMouse();
    // Turns all six windows on at the first draw, even if a show flag was cleared before it.
    if (firstFrame) {
        showDebugStats = showFrameRates = showActiveObjects = true;
        showPrefabs = showCreation = showParticles = true;
        firstFrame = false;
    }
    FollowKeys();
    if (Graphics* graphics = Graphics::Instance()) graphics->systemPointer = shown || pauseButtonShown;
    if (ui) DrawWindows();
    // These are inputs for one frame only. Clearing them here keeps a single pick or double-click
    // from acting again in the next frame.
    pickedObject = nullptr;
    doubleClicked = false;
    // One raised object a frame goes back to its depth, keeping the newest.
    if (shown && restoreQueue.size() > 1) RestoreOldestDepth();
}

void EditorOverlay::ForgetDeadObjects() {
    // A destroyed object waits in its pool to be revived as something else.
    if (selectedObject && !selectedObject->alive) Select(nullptr);
    if (dragObject && !dragObject->alive) dragObject = nullptr;
}

void EditorOverlay::ReadFrameNumbers() {
    Graphics* graphics = Graphics::Instance();
    if (!graphics) return;
    const FrameStats& stats = graphics->Stats();
    spriteCount = stats.spriteCount;
    gpuMs = Finite(stats.gpuMs);
    physicsMs = Finite(stats.physicsMs);
    gameLogicMs = Finite(stats.gameLogicMs);
}

void EditorOverlay::DrawCursorCoordinates() {
    GameLogic* logic = GameLogic::Instance();
    const Transform* cursor = TransformOf(logic ? logic->cursor : nullptr);
    if (!cursor) return;
    std::ostringstream text;
    text << "( " << cursor->position.x << ", " << cursor->position.y << " )";
    const Vec2 at = cursor->position + Vec2(kCoordinatesOffset, kCoordinatesOffset);
    QueueTextAt(text.str(), at, Vec2());
}

void EditorOverlay::EditWithMouse() {
    const KeyboardState& keys = Keyboard();
    // A drag starts only while the game is paused and not on a double-click. A pick without a
    // transform cancels any drag. Backgrounds can be dragged but never become the selection.
    if (keys.IsKeyTriggered(VK_LBUTTON) && GamePaused() && !doubleClicked) {
        const Transform* transform = TransformOf(pickedObject);
        dragObject = transform ? pickedObject : nullptr;
        mouseAtPress = mouseWorld;
        if (transform) objectAtPress = transform->position;
        if (dragObject && dragObject->type != BACKGROUND) Select(dragObject);
    }
    // On release the body is fitted again to where the object was dropped.
    if (keys.IsKeyReleased(VK_LBUTTON) && dragObject) {
        // A line segment stays where its body started unless it is fitted again.
        if (Body* body = dragObject->Get<Body>(CT_BODY)) body->Initialize();
        dragObject = nullptr;
    }
    if (Transform* transform = TransformOf(dragObject)) {
        QueueTextAt("<-Selected->", transform->position, -kSelectedTextOffset);
        // By the cursor's displacement since the press, so the object does
        // not jump to put its centre under the cursor.
        transform->position = objectAtPress + (mouseWorld - mouseAtPress);
    }
}

// Runs after EditWithMouse and before DrawWindows, so a key pressed this frame already affects the
// windows drawn in the same frame.
void EditorOverlay::FollowKeys() {
    const KeyboardState& keys = Keyboard();
    if (keys.IsKeyDown(VK_CONTROL) && keys.IsKeyTriggered(KeyOf('H'))) shown = !shown;
    if (keys.IsKeyTriggered(VK_F12)) ToggleEditorMode();
    if (keys.IsKeyTriggered(VK_F11)) GamePaused() = !GamePaused();
}

// The list is read again each time a dialog opens, so files saved in the meantime appear. A choice
// out of range falls back to 0, including any choice on an empty list.
void EditorOverlay::OpenFileDialog(bool& flag) {
    flag = true;
    levelFiles = files.ListLevelFiles();
    if (fileChoice < 0 || fileChoice >= static_cast<int>(levelFiles.size())) fileChoice = 0;
}

void EditorOverlay::DrawWindows() {
    ImGuiIO& io = ImGui::GetIO();
    // Scales the default font, or the first one loaded, to 13 pixels times the window scale. For
    // example, at 1920 x 1080 the scale is min(1.5, 1.5) = 1.5, which gives 19.5-pixel text.
    const float fontPixels = EditorLayout::FontPixels(io.DisplaySize.x, io.DisplaySize.y);
    const ImFont* font = io.FontDefault ? io.FontDefault : (io.Fonts->Fonts.empty() ? nullptr : io.Fonts->Fonts[0]);
    if (font && font->FontSize > 0.0f) io.FontGlobalScale = fontPixels / font->FontSize;

    // Used as the top of the windows when no menu bar is drawn.
    float menuBarHeight = ImGui::GetFrameHeight();
    if (shown && ImGui::BeginMainMenuBar()) {
        menuBarHeight = ImGui::GetWindowHeight();
        if (ImGui::BeginMenu("File")) {
            ImGui::MenuItem("New");
            if (ImGui::MenuItem("Open")) files.LoadTextDump();
            if (ImGui::MenuItem("Save")) files.SaveTextDump();
            // The save-over and load dialogs both open with a fresh file list. Save Level As..
            // needs no list, so it only sets its flag.
            if (ImGui::MenuItem("Save GamePlay As..")) OpenFileDialog(saveExistingOpen);
            if (ImGui::MenuItem("Save Level As..")) saveAsOpen = true;
            if (ImGui::MenuItem("Load Level As..")) OpenFileDialog(loadOpen);
            ImGui::Separator();
            ImGui::MenuItem("Quit", "Alt+F4");
            ImGui::EndMenu();
        }
        if (ImGui::BeginMenu("Window")) {
            ImGui::MenuItem("Debug Stats", nullptr, &showDebugStats);
            ImGui::MenuItem("FrameRates", nullptr, &showFrameRates);
            ImGui::MenuItem("Active Objects", nullptr, &showActiveObjects);
            ImGui::MenuItem("Prefab List", nullptr, &showPrefabs);
            ImGui::MenuItem("Creation List", nullptr, &showCreation);
            ImGui::MenuItem("Particle menu", nullptr, &showParticles);
            ImGui::EndMenu();
        }
        ImGui::EndMainMenuBar();
    }
    // Built after the menu bar so the windows start below the bar's real height.
    const EditorLayout layout(io.DisplaySize.x, io.DisplaySize.y, menuBarHeight);

    if (shown) {
        if (showDebugStats) DrawDebugStats(*this, layout);
        if (showFrameRates) DrawFrameRates(*this, layout);
        if (showActiveObjects) DrawActiveObjects(*this, layout);
        if (selectedObject && doubleClicked) {
            // Brought to the front while it is worked on; the queue puts it back.
            if (Sprite* sprite = selectedObject->Get<Sprite>(CT_SPRITE)) {
                restoreQueue.emplace_back(selectedObject, sprite->depth);
                // Background entries are queued but not raised, so restoring them changes nothing.
                if (selectedObject->type != BACKGROUND) sprite->depth = 1.5f;
                if (Graphics* graphics = Graphics::Instance()) graphics->SortSprites();
            }
            pickedObject = selectedObject;
        }
        if (selectedObject && propertiesOpen) DrawObjectProperties(*this, layout);
        if (showPrefabs) DrawPrefabs(*this, layout);
        if (showCreation) DrawCreation(*this, layout);
        if (showParticles) DrawParticlesMenu(*this, layout);
        if (overwriteOpen) DrawOverwriteConfirmation(*this, layout);
        // Once the windows have been shown, the pause button stays up even after Ctrl+H hides
        // them.
        pauseButtonShown = true;
    }
    if (shown || pauseButtonShown) {
        const WindowRect rect = layout.Rect(EditorWindow::PauseButton);
        ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y));
        // The design size is only a minimum, so the auto-resizing window can grow to fit larger
        // text.
        ImGui::SetNextWindowSizeConstraints(ImVec2(rect.width, rect.height), ImVec2(FLT_MAX, FLT_MAX));
        if (ImGui::Begin("PauseButton", nullptr,
                         ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_AlwaysAutoResize)) {
            if (ImGui::Button(GamePaused() ? "PlayGame" : "PauseGame", ImVec2(-FLT_MIN, 0.0f))) {
                GamePaused() = !GamePaused();
                // Pausing or playing ends any drag, so the object stops following the cursor.
                dragObject = nullptr;
            }
        }
        ImGui::End();
    }
    // Called in every UI frame, whether or not the windows are shown.
    DrawFileDialogs(*this, layout);
}

}  // namespace TovaskEngine
