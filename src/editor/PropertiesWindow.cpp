// "Object Properties": the selected object's sprite, body, transform and
// emitters, the Delete button and key, and the copy shortcut (Ctrl with an
// arrow key).
#include <imgui.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/EditorOverlay.h"
#include "editor/EditorWindows.h"
#include "effects/Emitter.h"
#include "effects/EmitterComp.h"
#include "effects/ParticleSystem.h"
#include "engine/KeyboardState.h"
#include "engine/VirtualKeys.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"

namespace TovaskEngine {

namespace {

// Fixed windows are re-placed every frame by BeginPlacedWindow.
constexpr int kFixed = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse;
// Every float field shows three decimals.
constexpr const char* kDrag = "%.3f";

// The arrow keys in the order the copy shortcut examines them, with the
// direction each moves the copy (in units of twice the object's scale).
struct CopyDirection {
    // A key code the keyboard state is asked about.
    int key;
    // The x and y steps are multiplied by twice the object's scale, so at scale (0.5, 0.5) a step
    // of 1 moves the copy by 1.0.
    float x;
    float y;
};
// Order matters: when several arrow keys are released in one frame, the first here wins, e.g. Up
// and Right together copy upwards. Up is -1 on y.
constexpr CopyDirection kCopyDirections[] = {
    {VK_UP, 0.0f, -1.0f},
    {VK_DOWN, 0.0f, 1.0f},
    {VK_LEFT, -1.0f, 0.0f},
    {VK_RIGHT, 1.0f, 0.0f},
};

// The body's shape follows its transform again after the transform was set
// by hand (a line segment would otherwise stay where it started).
void RefitBody(GameObject* object) {
    // Objects without a body are left untouched.
    if (Body* body = object->Get<Body>(CT_BODY)) body->Initialize();
}

void SortSprites() {
    // Run after a depth change so the drawing order follows the new depth.
    if (Graphics* graphics = Graphics::Instance()) graphics->SortSprites();
}

void SpriteSection(EditorOverlay& editor, Sprite& sprite, float scale) {
    ImGui::Text("Name : %s", sprite.name.c_str());
    ImGui::InputText("Name", editor.spriteNameField, sizeof editor.spriteNameField);
    // The typed name is applied while Enter is held; until then the shared field only holds text.
    if (Keyboard().IsKeyDown(VK_RETURN)) sprite.name = editor.spriteNameField;
    ImGui::Text("Transparency/Alpha: %.2f", sprite.material.transparency);
    ImGui::DragFloat("Transparency", &sprite.material.transparency, 0.01f, 0.0f, 1.0f, kDrag);
    ImGui::Text("Depth: %.2f", sprite.depth);
    // Depth is kept between 1.01 and 2.0, and the sprites are re-sorted only when the drag changed
    // it.
    if (ImGui::DragFloat("Depth", &sprite.depth, 0.01f, 1.01f, 2.0f, kDrag)) SortSprites();
    ImGui::Text("Current texture name: %s", sprite.texture.c_str());
    TexturePicture(sprite.texture, scale);
    const int count = static_cast<int>(TextureAliases.size());
    // A choice outside the alias table resets to its first entry.
    if (editor.textureChoice < 0 || editor.textureChoice >= count) editor.textureChoice = 0;
    if (ImGui::BeginCombo("Texture", TextureAliases[static_cast<std::size_t>(editor.textureChoice)])) {
        for (int i = 0; i < count; ++i) {
            // Some aliases are listed twice.
            ImGui::PushID(i);
            if (ImGui::Selectable(TextureAliases[static_cast<std::size_t>(i)], i == editor.textureChoice))
                editor.textureChoice = i;
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    const char* chosen = TextureAliases[static_cast<std::size_t>(editor.textureChoice)];
    ImGui::Text("Selected Texture: %s", chosen);
    // The chosen texture is previewed beside the current one before Apply copies it into the
    // sprite.
    TexturePicture(chosen, scale);
    if (ImGui::Button("Apply new texture!")) sprite.texture = chosen;
}

void BodySection(GameObject& object, Body& body) {
    ImGui::Text("ID : %i", static_cast<int>(CT_BODY));
    ImGui::Text("Velocity : (%.2f, %.2f)", body.velocity.x, body.velocity.y);
    // Velocity and acceleration drags are clamped to -5..5 per axis.
    ImGui::DragFloat2("Velocity", &body.velocity.x, 0.01f, -5.0f, 5.0f, kDrag);
    ImGui::Text("Accerleration : (%.2f, %.2f)", body.acceleration.x, body.acceleration.y);
    ImGui::DragFloat2("Accerleration", &body.acceleration.x, 0.01f, -5.0f, 5.0f, kDrag);
    auto* segment = dynamic_cast<ShapeLineSegment*>(body.shape.get());
    auto* transform = object.Get<Transform>(CT_TRANSFORM);
    // Only line-segment bodies on objects with a transform get the segment editor.
    if (!segment || !transform) return;
    // The endpoints are edited as copies, and the segment and transform are rebuilt from them
    // every frame the section is open, not only when a slider moved.
    Vec2 start = segment->line.start;
    Vec2 end = segment->line.end;
    ImGui::Text("\nEdit Line Segment");
    ImGui::Text("Start Pt (%.2f, %.2f)", start.x, start.y);
    ImGui::SliderFloat("Start X", &start.x, 0.0f, 20.0f, kDrag);
    ImGui::SliderFloat("Start Y", &start.y, 0.0f, 20.0f, kDrag);
    ImGui::Text("End Pt (%.2f, %.2f)", end.x, end.y);
    ImGui::SliderFloat("End X", &end.x, 0.0f, 20.0f, kDrag);
    ImGui::SliderFloat("End Y", &end.y, 0.0f, 20.0f, kDrag);
    // E.g. start (2, 2) and end (6, 5): along (4, 3), half vector (2, 1.5), position (4, 3.5),
    // rotation atan2(3, 4) ≈ 0.64 rad.
    const Vec2 along = end - start;
    segment->halfVector = along * 0.5f;
    transform->position = start + segment->halfVector;
    segment->position = transform->position;
    segment->Fit(*transform);
    transform->rotation = std::atan2(along.y, along.x);
}

void TransformSection(GameObject& object, Transform& transform) {
    bool moved = false;
    ImGui::Text("ScaleX : %f", transform.scale.x);
    moved |= ImGui::SliderFloat("ScaleX", &transform.scale.x, 0.0f, 20.0f, kDrag);
    ImGui::Text("ScaleY : %f", transform.scale.y);
    moved |= ImGui::SliderFloat("ScaleY", &transform.scale.y, 0.0f, 20.0f, kDrag);
    ImGui::Text("Rotation : %.2f", transform.rotation);
    // Equal bounds leave the drag unclamped. Rotation does not count as a move, so it does not
    // refit the body.
    ImGui::DragFloat("Rotation", &transform.rotation, 0.01f, 0.0f, 0.0f, kDrag);
    ImGui::Text("Position : (%.2f, %.2f)", transform.position.x, transform.position.y);
    moved |= ImGui::DragFloat2("Position", &transform.position.x, 0.01f, 0.0f, 0.0f, kDrag);
    // Only a changed scale or position refits the body.
    if (moved) RefitBody(&object);
}

void EmitterFields(Emitter& emitter) {
    ImGui::DragFloat("Depth Offset", &emitter.depthOffset, 0.001f, -1.0f, 1.0f, kDrag);
    ImGui::DragFloat2("Scale", &emitter.scale.x, 0.01f, 0.0f, 50.0f, kDrag);
    // Edited as a copy so SetRotation runs only when the drag changed the value.
    float rotation = emitter.rotation;
    if (ImGui::DragFloat("EmitterRot", &rotation, 0.01f, 0.0f, 7.0f, kDrag)) emitter.SetRotation(rotation);
    ImGui::DragFloat2("Velocity", &emitter.velocity.x, 0.1f, 0.0f, 0.0f, kDrag);
    ImGui::DragFloat2("Force", &emitter.force.x, 0.1f, 0.0f, 0.0f, kDrag);
    ImGui::DragFloat2("StartSize_min", &emitter.startSizeMin.x, 0.01f, 0.0f, 0.0f, kDrag);
    ImGui::DragFloat2("StartSize_max", &emitter.startSizeMax.x, 0.01f, 0.0f, 0.0f, kDrag);
    ImGui::DragFloat2("EndSize_min", &emitter.endSizeMin.x, 0.01f, 0.0f, 0.0f, kDrag);
    ImGui::DragFloat2("EndSize_max", &emitter.endSizeMax.x, 0.01f, 0.0f, 0.0f, kDrag);
    ImGui::DragFloat("RotRad_Speed_min", &emitter.spinMin, 0.001f, -6.0f, 6.0f, kDrag);
    ImGui::DragFloat("RotRad_Speed_max", &emitter.spinMax, 0.001f, -6.0f, 6.0f, kDrag);
    ImGui::ColorEdit3("ColourStart_min", &emitter.colourStartMin.x);
    ImGui::ColorEdit3("ColourStart_max", &emitter.colourStartMax.x);
    ImGui::ColorEdit3("ColourEnd_min", &emitter.colourEndMin.x);
    ImGui::ColorEdit3("ColourEnd_max", &emitter.colourEndMax.x);
    ImGui::DragFloat("Alpha_Start", &emitter.alphaStart, 0.01f, 0.0f, 1.0f, kDrag);
    ImGui::DragFloat("Alpha_End", &emitter.alphaEnd, 0.01f, 0.0f, 1.0f, kDrag);
    ImGui::DragFloat("Speed_min", &emitter.speedMin, 0.1f, 0.0f, 50.0f, kDrag);
    ImGui::DragFloat("Speed_max", &emitter.speedMax, 0.1f, 0.0f, 50.0f, kDrag);
    ImGui::DragFloat("lifetime", &emitter.lifetime, 0.1f, 0.0f, 100.0f, kDrag);
    Graphics* graphics = Graphics::Instance();
    const int cells = graphics ? static_cast<int>(graphics->particles.Cells().size()) : 1;
    // The index runs up to the last atlas cell; with no cells, or no graphics instance, it can
    // only be 0.
    ImGui::DragInt("UVindex", &emitter.uvIndex, 0.1f, 0, cells > 0 ? cells - 1 : 0, "%.0f");
    // Between 1 and 500 particles.
    ImGui::DragInt("Max_Particles", &emitter.maxParticles, 1.0f, 1, 500, "%.0f");
    ImGui::DragFloat("Emission_Rate", &emitter.emitRate, 0.1f, 0.0f, 0.0f, kDrag);
}

void ParticleSection(EditorOverlay& editor, GameObject& object, EmitterComp& component) {
    Graphics* graphics = Graphics::Instance();
    if (!graphics) return;
    ParticleSystem& particles = graphics->particles;
    const std::vector<std::string> names = particles.TemplateNames();
    // One combo choice per emitter; emitters added since the last frame start at template 0, and
    // removed ones drop their choice.
    editor.emitterTemplateChoices.resize(component.emitters.size(), 0);
    for (std::size_t i = 0; i < component.emitters.size(); ++i) {
        Emitter& emitter = *component.emitters[i];
        // Per-emitter IDs keep the identical labels of different emitters apart.
        ImGui::PushID(static_cast<int>(i));
        const std::string header = "Emitter " + std::to_string(i);
        if (ImGui::CollapsingHeader(header.c_str())) {
            int& choice = editor.emitterTemplateChoices[i];
            if (!names.empty()) {
                if (choice < 0 || choice >= static_cast<int>(names.size())) choice = 0;
                if (ImGui::BeginCombo("##template", names[static_cast<std::size_t>(choice)].c_str())) {
                    for (int n = 0; n < static_cast<int>(names.size()); ++n)
                        if (ImGui::Selectable(names[static_cast<std::size_t>(n)].c_str(), n == choice)) choice = n;
                    ImGui::EndCombo();
                }
                // Copies the chosen template into this emitter.
                if (ImGui::Button("Copy Sample")) particles.CopyTemplate(emitter, names[static_cast<std::size_t>(choice)]);
            }
            char name[128];
            // Names longer than 127 characters are shown cut short, and an edit writes the
            // shortened text back.
            std::snprintf(name, sizeof name, "%s", emitter.name.c_str());
            if (ImGui::InputText("Emitter Name", name, sizeof name)) emitter.name = name;
            ImGui::Checkbox("Active", &emitter.active);
            // Only EMITTER objects show the full set of emitter parameters; other objects get the
            // name and Active only.
            if (object.type == EMITTER) EmitterFields(emitter);
        }
        ImGui::PopID();
    }
}

}  // namespace

// Ctrl with an arrow key released copies the selection next to itself, once
// per release: after a copy the shortcut waits for a frame with no arrow key
// released, so one release never copies twice.
void FollowCopyShortcut(EditorOverlay& editor) {
    // Runs from DrawObjectProperties only while the properties window is visible.
    const KeyboardState& keys = Keyboard();
    bool released = false;
    for (const CopyDirection& d : kCopyDirections) released |= keys.IsKeyReleased(d.key);
    // Re-arming needs a frame without any arrow key released; holding Ctrl does not matter for
    // this.
    if (!released) editor.duplicateArmed = false;
    if (!keys.IsKeyDown(VK_CONTROL)) return;
    // Runs on every frame Ctrl is held, before any copy, so a copy is taken from the object's own
    // depth rather than a raised one.
    editor.RestoreAllDepths();
    GameObjectFactory* factory = GameObjectFactory::Instance();
    const auto* original = editor.selectedObject ? editor.selectedObject->Get<Transform>(CT_TRANSFORM) : nullptr;
    if (editor.duplicateArmed || !factory || !original) return;
    for (const CopyDirection& d : kCopyDirections) {
        if (!keys.IsKeyReleased(d.key)) continue;
        GameObject* copy = factory->CloneObject(editor.selectedObject);
        if (auto* transform = copy ? copy->Get<Transform>(CT_TRANSFORM) : nullptr) {
            // A copy is moved by twice the original's scale along the key's direction: scale (0.5,
            // 0.8) with Down puts it 1.6 lower in y, Left 1.0 to the left in x.
            transform->position.x += d.x * 2.0f * original->scale.x;
            transform->position.y += d.y * 2.0f * original->scale.y;
            RefitBody(copy);
        }
        // The copy becomes the selection, so a further Ctrl+arrow copies the copy, stepping a row
        // of objects out.
        editor.Select(copy);
        editor.duplicateArmed = true;
        // One copy per frame, even when several arrow keys were released.
        return;
    }
}

void DrawObjectProperties(EditorOverlay& editor, const EditorLayout& layout) {
    GameObject* object = editor.selectedObject;
    // A marker is queued at the object's screen position, 60 pixels left and 50 up, even when the
    // window below is not visible.
    if (auto* transform = object->Get<Transform>(CT_TRANSFORM)) {
        Graphics* graphics = Graphics::Instance();
        float x = 0.0f;
        float y = 0.0f;
        if (graphics) {
            graphics->WorldToScreen(transform->position.x, transform->position.y, x, y);
            graphics->QueueText("<-Selected->", Vec2(x - 60.0f, y - 50.0f));
        }
    }
    // The shortcut and every section are handled only while Begin reports the window visible; the
    // close button clears `propertiesOpen`.
    if (BeginPlacedWindow("Object Properties", layout.Rect(EditorWindow::Properties), kFixed, &editor.propertiesOpen)) {
        FollowCopyShortcut(editor);
        object = editor.selectedObject;  // a copy just made is shown from now on
        auto* sprite = object ? object->Get<Sprite>(CT_SPRITE) : nullptr;
        ImGui::Text("Sprite Name: %s", sprite ? sprite->name.c_str() : "");
        const int type = object ? object->type : -1;
        // Types missing from the name table show an empty name.
        ImGui::Text("GOType: %s", GOTypeNames.contains(type) ? GOTypeNames.at(type).data() : "");
        if (object) {
            if (sprite && ImGui::CollapsingHeader("Sprite")) SpriteSection(editor, *sprite, layout.Scale());
            if (auto* body = object->Get<Body>(CT_BODY); body && ImGui::CollapsingHeader("Body"))
                BodySection(*object, *body);
            if (auto* transform = object->Get<Transform>(CT_TRANSFORM); transform && ImGui::CollapsingHeader("Transform"))
                TransformSection(*object, *transform);
            if (auto* emitters = object->Get<EmitterComp>(CT_EMITTER); emitters && ImGui::CollapsingHeader("Particle"))
                ParticleSection(editor, *object, *emitters);
            ImGui::Separator();
            // The Delete key is a text field's own while one is being typed in.
            const bool deleteKey = Keyboard().IsKeyDown(VK_DELETE) && !ImGui::GetIO().WantTextInput;
            if (ImGui::Button("Delete Object") || deleteKey) {
                if (GameObjectFactory* factory = GameObjectFactory::Instance()) factory->Destroy(object);
                // The overlay stops pointing at the destroyed object.
                editor.Select(nullptr);
            }
        }
    }
    ImGui::End();
}

}  // namespace TovaskEngine
