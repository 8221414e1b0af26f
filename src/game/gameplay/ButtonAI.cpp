/*
 * Drives the key icons and the snow animation of the character-selection and tutorial screens.
 * Each frame Update reads both players' ready flags. It matches the object's name against the two
 * icon tables to find the bound key and player to follow, then sets that icon's frame and tint.
 * The shared animation step then runs, and only the snow object changes frame in it. Icons look
 * their key up through BoundKeys every frame, so they follow rebinding.
 */
#include "game/gameplay/ButtonAI.h"

#include <cstdio>
#include <string_view>

#include "engine/KeyboardState.h"
#include "engine/VirtualKeys.h"
#include "game/gameplay/Bears.h"
#include "game/gameplay/KeyCaps.h"
#include "game/gameplay/PlayerControls.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"

namespace TovaskEngine {

namespace {

// Icons named here follow one bound key of one player.
struct ChoiceIcon {
    std::string_view name;
    // Pointer to the PlayerKeys member holding this icon's key, read from the player's current
    // bindings.
    int PlayerKeys::*key;
    Player player;
};
constexpr ChoiceIcon kChoiceIcons[] = {
    {"buttonA", &PlayerKeys::left, Player::One},
    {"buttonD", &PlayerKeys::right, Player::One},
    {"buttonLeft", &PlayerKeys::left, Player::Two},
    {"buttonRight", &PlayerKeys::right, Player::Two},
};
constexpr ChoiceIcon kReadyIcons[] = {
    {"buttonSpace", &PlayerKeys::ready, Player::One},
    {"buttonRCtrl", &PlayerKeys::ready, Player::Two},
};

// Example: "buttonLeft" reads BoundKeys(Player::Two).left.
int KeyOfIcon(const ChoiceIcon& icon) { return BoundKeys(icon.player).*icon.key; }
constexpr std::string_view kSnowAnimation = "snow_ani";
constexpr int kSnowAnimationFrames = 6;

// Seconds per animation step: before any state is known, for the snow while not both are ready,
// and while both are.
constexpr float kIdleInterval = 0.5f;
constexpr float kSnowInterval = 0.3f;
constexpr float kBothReadyInterval = 0.07f;

// Kept in keyState; KEY_UNDECIDED is only the value before a choice icon's first Update.
enum KeyState { KEY_UNDECIDED = 0, KEY_SHOWS_READY = 1, KEY_FOLLOWED = 2 };

void Tint(Sprite& sprite, float r, float g, float b) {
    sprite.material.tint[0] = r;
    sprite.material.tint[1] = g;
    sprite.material.tint[2] = b;
    // Alpha comes from the material's transparency, so tinting never changes how see-through the
    // sprite is.
    sprite.material.tint[3] = sprite.material.transparency;
}
void TintWhite(Sprite& sprite) { Tint(sprite, 1.0f, 1.0f, 1.0f); }
void TintYellow(Sprite& sprite) { Tint(sprite, 1.0f, 1.0f, 0.0f); }
void TintRed(Sprite& sprite) { Tint(sprite, 1.0f, 0.0f, 0.0f); }

// Key icons show the key bound now from the icon sheet, two cells a key:
// up, then pressed.
void ShowKey(Sprite& sprite, int key) {
    sprite.texture = kKeyIconSheet;
    // Keeps the low bit, so a pressed icon stays pressed when the bound key changes; example: cell
    // 5 with frame 7 gives 2 * 5 + 1 = 11.
    sprite.frame = 2 * KeyCapCell(key) + (sprite.frame & 1);
}

// Flips between the up and pressed cells of the same key.
void ToggleFrame(Sprite& sprite) { sprite.frame ^= 1; }

Sprite* SpriteOfBehaviour(const subAI& behaviour) {
    GameObject* object = behaviour.Object();
    return object ? object->Get<Sprite>(CT_SPRITE) : nullptr;
}

}  // namespace

void ButtonAI::Init() {
    animTimer = 0.0f;
    frameInterval = kIdleInterval;
}

subAI* ButtonAI::Clone(AI* newOwner) const {
    auto* copy = new ButtonAI();
    copy->owner = newOwner;
    return copy;
}

void ButtonAI::Update(float dt, FrameInput*) {
    GameObject* object = Object();
    if (!object) return;
    bool p1Ready = false;
    bool p2Ready = false;
    // Both flags read false on levels without character selection, so icons there never turn red.
    ReadCurrentReadyFlags(p1Ready, p2Ready);

    for (const ChoiceIcon& icon : kChoiceIcons)
        if (object->name == icon.name) FollowChoiceKey(KeyOfIcon(icon), icon.player == Player::One ? p1Ready : p2Ready);
    for (const ChoiceIcon& icon : kReadyIcons)
        if (object->name == icon.name) FollowReadyKey(KeyOfIcon(icon), icon.player == Player::One ? p1Ready : p2Ready);
    // Animate runs before the timer grows, so its check sees the time up to the previous frame.
    Animate(p1Ready, p2Ready);
    animTimer += dt;
}

void ButtonAI::FollowChoiceKey(int key, bool ready) {
    Sprite* sprite = SpriteOfBehaviour(*this);
    if (!sprite) return;
    ShowKey(*sprite, key);
    // A ready player's choice keys do nothing, and the icon says so in red.
    if (ready) {
        TintRed(*sprite);
        keyState = KEY_SHOWS_READY;
        return;
    }
    // Only an icon that was red is whitened here, so a held yellow press is not cleared every
    // frame.
    if (keyState == KEY_SHOWS_READY) TintWhite(*sprite);
    keyState = KEY_FOLLOWED;
    // Triggered and released are this frame's edges of the key; holding it changes nothing.
    const bool pressed = Keyboard().IsKeyTriggered(key);
    const bool released = Keyboard().IsKeyReleased(key);
    if (!pressed && !released) return;
    // Logs each edge to the console with the object's name.
    std::printf("%s: pressed %d, released %d\n", Object()->name.c_str(), pressed ? 1 : 0, released ? 1 : 0);
    // Each edge flips the frame: down on the press, back up on the release.
    ToggleFrame(*sprite);
    if (pressed)
        TintYellow(*sprite);
    else
        TintWhite(*sprite);
}

void ButtonAI::FollowReadyKey(int key, bool ready) {
    Sprite* sprite = SpriteOfBehaviour(*this);
    if (!sprite) return;
    ShowKey(*sprite, key);
    // Only the press edge matters; the release leaves the icon as it is.
    if (!Keyboard().IsKeyTriggered(key)) return;
    // The level has already flipped the player's flag for this press.
    ToggleFrame(*sprite);
    // Red shows the player now ready, and white shows the flag cleared by this press.
    if (ready)
        TintRed(*sprite);
    else
        TintWhite(*sprite);
}

void ButtonAI::Animate(bool p1Ready, bool p2Ready) {
    // Strict comparison: at 0.3 s the step comes on the first frame after more than 0.3 s have
    // passed.
    if (animTimer <= frameInterval) return;
    animTimer = 0.0f;
    // The timer resets for every object, but only the snow changes frame here; icon frames belong
    // to the key handlers.
    if (Object()->name != kSnowAnimation) return;
    Sprite* sprite = SpriteOfBehaviour(*this);
    if (!sprite) return;
    sprite->frame = (sprite->frame + 1) % kSnowAnimationFrames;
    // The snow swirls faster once both players have confirmed.
    if (p1Ready && p2Ready) {
        TintYellow(*sprite);
        // Example: six frames at 0.07 s loop about every 0.42 s, against 1.8 s at 0.3 s.
        frameInterval = kBothReadyInterval;
    } else {
        TintWhite(*sprite);
        frameInterval = kSnowInterval;
    }
}

}  // namespace TovaskEngine
