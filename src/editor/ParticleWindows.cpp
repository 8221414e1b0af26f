// "Particles menu" with its template commands, "Emitter Comp Editing" and
// "Samples", and the "Overwrite Confirmation" before the template file is
// rewritten.
#include <imgui.h>

#include <cstdio>
#include <string>
#include <vector>

#include "editor/EditorOverlay.h"
#include "editor/EditorWindows.h"
#include "editor/Prefabs.h"
#include "effects/EmitterComp.h"
#include "effects/ParticleSystem.h"
#include "graphics/Graphics.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"

namespace TovaskEngine {

namespace {

// Attaches to the item drawn just before, so each call must follow its button directly.
void Tooltip(const char* text) {
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", text);
}

// A combo over `names` choosing `choice`; false when there is nothing to choose.
bool NameCombo(const char* label, const std::vector<std::string>& names, int& choice) {
    if (names.empty()) return false;
    // A choice left over from a longer list falls back to the first name. The combo is only drawn;
    // the true result does not mean anything was picked.
    if (choice < 0 || choice >= static_cast<int>(names.size())) choice = 0;
    if (ImGui::BeginCombo(label, names[static_cast<std::size_t>(choice)].c_str())) {
        for (int i = 0; i < static_cast<int>(names.size()); ++i)
            if (ImGui::Selectable(names[static_cast<std::size_t>(i)].c_str(), i == choice)) choice = i;
        ImGui::EndCombo();
    }
    return true;
}

// Every live object of `type`, so a change made to one kind of object
// reaches all of them.
std::vector<GameObject*> LiveObjectsOfType(int type) {
    // Pointers are gathered before any change, so the callers add and remove components over this
    // list rather than while walking the factory's objects. Dead objects are skipped.
    std::vector<GameObject*> found;
    if (GameObjectFactory* factory = GameObjectFactory::Instance())
        for (const auto& [id, object] : factory->Objects())
            if (object->alive && object->type == type) found.push_back(object);
    return found;
}

// Objects of the type without an emitter component get a new one, built from the template name and
// 0.001f (the same rate AddDefaultEmitterObject passes), registered, then given its owner; objects
// that have one get the emitter appended. Initialize runs on the component in both cases.
void AddEmitterToType(int type, const std::string& name) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    for (GameObject* object : LiveObjectsOfType(type)) {
        auto* component = object->Get<EmitterComp>(CT_EMITTER);
        if (!component) {
            component = new EmitterComp(name, 0.001f);
            factory->AddComponentAndRegister(object, CT_EMITTER, component);
            component->owner = object;
        } else {
            component->AddEmitter(name);
        }
        component->Initialize();
    }
}

void RemoveEmitterFromType(int type, const std::string& name) {
    // Objects of the type that have no emitter component are left alone.
    for (GameObject* object : LiveObjectsOfType(type))
        if (auto* component = object->Get<EmitterComp>(CT_EMITTER)) component->RemoveEmitter(name);
}

// The whole component goes, through the factory, from each live object of the type, whatever
// emitters it holds.
void RemoveEmitterComponentFromType(int type) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    for (GameObject* object : LiveObjectsOfType(type)) factory->RemoveEmitter(object);
}

void DrawEmitterCompEditing(EditorOverlay& editor, ParticleSystem& particles) {
    // Template names are fetched each frame, so the combo follows templates saved from the menu
    // above.
    const std::vector<std::string> names = particles.TemplateNames();
    NameCombo("##template", names, editor.particleTemplateChoice);
    // Both a template and a selection are needed. The index into `names` is valid because
    // NameCombo has just clamped it.
    const bool ready = !names.empty() && editor.selectedObject;
    const std::string chosen = names.empty() ? std::string() : names[static_cast<std::size_t>(editor.particleTemplateChoice)];
    // -1 is never used, because every button below also requires a selection.
    const int type = editor.selectedObject ? editor.selectedObject->type : -1;
    // The button comes first in the condition, so it is drawn even when nothing is ready, and only
    // then does `ready` decide whether the click acts.
    if (ImGui::Button("Add Emitter") && ready) AddEmitterToType(type, chosen);
    Tooltip("Will add an Emitter/Emitter Comp to all Objects\nof the same type as the current");
    if (ImGui::Button("Remove Emitter") && ready) RemoveEmitterFromType(type, chosen);
    Tooltip("Will Remove an Emitter to all Objects\nof the same type as the current");
    ImGui::Text("ARGHHH!!!");
    if (ImGui::Button("Remove Comp From Type") && editor.selectedObject) RemoveEmitterComponentFromType(type);
    Tooltip("Will remove Emitter Component From all\nthe objects that has the same type as the current obj");
}

}  // namespace

void DrawParticlesMenu(EditorOverlay& editor, const EditorLayout& layout) {
    // Pinned every frame because the flags forbid moving it.
    if (BeginPlacedWindow("Particles menu", layout.Rect(EditorWindow::Particles), ImGuiWindowFlags_NoMove)) {
        Graphics* graphics = Graphics::Instance();
        // With no graphics instance the buttons are still drawn, but the template commands and the
        // two sections are skipped.
        ParticleSystem* particles = graphics ? &graphics->particles : nullptr;
        if (ImGui::Button("save as template") && particles) particles->SaveEmittersAsTemplates();
        Tooltip("This will save all\nthe emitters that is not saved\ninto the engine");
        if (ImGui::Button("Update template") && particles) particles->UpdateTemplatesFromEmitters();
        Tooltip("Update templates will\noverwrite if emitters exist");
        // Only opens the confirmation; DrawOverwriteConfirmation writes the file.
        if (ImGui::Button("Serialize templates")) editor.overwriteOpen = true;
        Tooltip("Saving all templates\nas names in Paricles.xml");
        ImGui::Text("A default particle to edit");
        if (ImGui::Button("Create Default")) AddDefaultEmitterObject();
        if (particles && ImGui::CollapsingHeader("Emitter Comp Editing")) DrawEmitterCompEditing(editor, *particles);
        // A plain list of the template names; selecting one has no effect.
        if (particles && ImGui::CollapsingHeader("Samples"))
            for (const std::string& name : particles->TemplateNames()) ImGui::Selectable(name.c_str());
    }
    ImGui::End();
}

void DrawOverwriteConfirmation(EditorOverlay& editor, const EditorLayout& layout) {
    const int flags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;
    WindowRect rect = layout.Rect(EditorWindow::OverwriteConfirmation);
    // The close button clears `overwriteOpen`, just as CANCEL does.
    if (BeginPlacedWindow("Overwrite Confirmation", rect, flags | ImGuiWindowFlags_AlwaysAutoResize,
                          &editor.overwriteOpen)) {
        ImGui::Text("Are you sure about\nOVERWRITE of xml file?");
        if (ImGui::Button("YES!")) {
            Graphics* graphics = Graphics::Instance();
            // The window closes after YES whether or not the write succeeded; a failure is only
            // reported on standard output.
            if (graphics && !graphics->particles.SaveTemplates(ParticleSystem::kTemplatePath))
                std::printf("The particle templates could not be written to %s; the old file is kept\n",
                            ParticleSystem::kTemplatePath);
            editor.overwriteOpen = false;
        }
        ImGui::SameLine();
        if (ImGui::Button("CANCEL")) editor.overwriteOpen = false;
    }
    ImGui::End();
}

}  // namespace TovaskEngine
