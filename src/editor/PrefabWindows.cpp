// "Prefabs List" and "Creation of objects": new objects by type and the two
// shape test objects.
#include <imgui.h>

#include "editor/EditorOverlay.h"
#include "editor/EditorWindows.h"
#include "editor/Prefabs.h"
#include "objects/Vocabulary.h"

namespace TovaskEngine {

namespace {

// Fixed in place and size, so BeginPlacedWindow re-places the window every frame.
constexpr int kFixed = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse;

}  // namespace

void DrawPrefabs(EditorOverlay& editor, const EditorLayout& layout) {
    if (BeginPlacedWindow("Prefabs List", layout.Rect(EditorWindow::Prefabs), kFixed)) {
        // The alias table is indexed by type; with no type chosen (negative prefabType) an empty
        // alias is shown, and TexturePicture draws an empty square for it.
        const char* texture =
            editor.prefabType >= 0 ? TextureAliases[static_cast<std::size_t>(editor.prefabType)] : "";
        // The type rows scroll; the choice and its button always stay in view below them.
        const ImGuiStyle& style = ImGui::GetStyle();
        // The height below the list: three text lines, the 64-pixel picture scaled with the
        // layout, the button row and two item spacings. At scale 1.5 the picture takes 96 pixels.
        // The negative height makes the list box fill the window except that footer.
        const float footer = ImGui::GetTextLineHeightWithSpacing() * 3.0f + 64.0f * layout.Scale() +
                             ImGui::GetFrameHeightWithSpacing() + style.ItemSpacing.y * 2.0f;
        if (ImGui::BeginListBox("##types", ImVec2(-FLT_MIN, -footer))) {
            for (const auto& [type, name] : GOTypeNames) {
                if (ImGui::Selectable(name.data(), editor.prefabType == type)) {
                    editor.prefabType = type;
                    // The name is copied so the label survives independently of the name table.
                    editor.prefabName = std::string(name);
                }
            }
            ImGui::EndListBox();
        }
        ImGui::Text("Selected ID : %d", editor.prefabType);
        ImGui::Text("Selected object: %s", editor.prefabName.c_str());
        ImGui::Text("Selected texture: %s", texture);
        TexturePicture(texture, layout.Scale());
        // Does nothing until a type has been picked.
        if (ImGui::Button("ADD OBJECT") && editor.prefabType >= 0) AddPrefabObject(editor.prefabType);
    }
    ImGui::End();
}

void DrawCreation(EditorOverlay& editor, const EditorLayout& layout) {
    // Flags 0 let the user move and resize it, so it is placed only the first time.
    if (BeginPlacedWindow("Creation of objects", layout.Rect(EditorWindow::Creation), 0)) {
        if (ImGui::Button("AABB prefab")) AddShapePrefab(false);
        if (ImGui::Button("BC prefab")) AddShapePrefab(true);
    }
    ImGui::End();
}

}  // namespace TovaskEngine
