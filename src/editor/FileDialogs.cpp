// The three file dialogs: "Save Level XML", "Load Level XML" and "Saving
// existing XML". They act only on their buttons; the file work itself is the
// overlay's file calls'.
#include <imgui.h>

#include <string>
#include <vector>

#include "editor/EditorOverlay.h"
#include "editor/EditorWindows.h"

namespace TovaskEngine {

namespace {

// The file dialogs size themselves to their content and cannot be resized or collapsed;
// BeginDialog adds the width and position.
constexpr int kDialog = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize;

// The listed level files in a combo over `fileChoice`; the chosen name, or
// empty when there is none.
std::string FileCombo(EditorOverlay& editor) {
    // A reference into the overlay's list, so the combo shows whatever file list the overlay holds
    // this frame.
    const std::vector<std::string>& names = editor.levelFiles;
    if (names.empty()) {
        ImGui::TextDisabled("(no level files)");
        return {};
    }
    // The list can shrink between frames; a stale choice resets to the first file, e.g. a choice
    // of 4 with three files left becomes 0.
    if (editor.fileChoice < 0 || editor.fileChoice >= static_cast<int>(names.size())) editor.fileChoice = 0;
    if (ImGui::BeginCombo("Choose with care", names[static_cast<std::size_t>(editor.fileChoice)].c_str())) {
        for (int i = 0; i < static_cast<int>(names.size()); ++i)
            if (ImGui::Selectable(names[static_cast<std::size_t>(i)].c_str(), i == editor.fileChoice))
                editor.fileChoice = i;
        ImGui::EndCombo();
    }
    // The shown name is returned even while the combo is closed, so the dialog's buttons act on
    // the file the user can see.
    return names[static_cast<std::size_t>(editor.fileChoice)];
}

// The dialog is placed only when it appears, so the user may move it afterwards; the constraints
// fix its width at the rect's and let its height grow from the rect's height with no upper bound.
// Passing `open` lets the title-bar close button clear the caller's flag.
bool BeginDialog(const char* title, const EditorLayout& layout, bool& open) {
    WindowRect rect = layout.Rect(EditorWindow::FileDialog);
    ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), ImGuiCond_Appearing);
    ImGui::SetNextWindowSizeConstraints(ImVec2(rect.width, rect.height), ImVec2(rect.width, FLT_MAX));
    return ImGui::Begin(title, &open, kDialog);
}

}  // namespace

// Each dialog has its own flag, so several can be open in the same frame. A flag is cleared by
// Cancel, by the close button, or only when the file call succeeds, so a failed save or load
// leaves the dialog open to try again.
void DrawFileDialogs(EditorOverlay& editor, const EditorLayout& layout) {
    if (editor.saveAsOpen) {
        if (BeginDialog("Save Level XML", layout, editor.saveAsOpen)) {
            ImGui::Text("Type in WITHOUT extension. Will be .xml\nExample: Tovask");
            ImGui::InputText("FilePath/Name", editor.saveName, sizeof editor.saveName);
            if (ImGui::Button("SAVE")) {
                // Objects raised to the front are saved at their own depths.
                editor.RestoreAllDepths();
                if (editor.files.SaveLevelAs(editor.saveName)) editor.saveAsOpen = false;
            }
            ImGui::SameLine();
            if (ImGui::Button("Cancel")) editor.saveAsOpen = false;
        }
        // End runs whether or not BeginDialog returned true, as ImGui requires after every Begin.
        ImGui::End();
    }
    if (editor.loadOpen) {
        if (BeginDialog("Load Level XML", layout, editor.loadOpen)) {
            ImGui::Text("Choose the file from Drop down to LOAD");
            const std::string chosen = FileCombo(editor);
            // The button is drawn first in the condition, so it always shows; LoadLevel is reached
            // only on a click with a file name present.
            if (ImGui::Button("LOAD!") && !chosen.empty() && editor.files.LoadLevel(chosen)) editor.loadOpen = false;
            ImGui::SameLine();
            if (ImGui::Button("Cancel")) editor.loadOpen = false;
        }
        ImGui::End();
    }
    if (editor.saveExistingOpen) {
        if (BeginDialog("Saving existing XML", layout, editor.saveExistingOpen)) {
            ImGui::Text("Choose the file from Drop down to save to");
            const std::string chosen = FileCombo(editor);
            if (ImGui::Button("SAVE") && !chosen.empty()) {
                // Raised objects get their own depths back before writing, as in "SAVE" above.
                editor.RestoreAllDepths();
                if (editor.files.SaveExisting(chosen)) editor.saveExistingOpen = false;
            }
            ImGui::SameLine();
            if (ImGui::Button("Cancel")) editor.saveExistingOpen = false;
        }
        ImGui::End();
    }
}

}  // namespace TovaskEngine
