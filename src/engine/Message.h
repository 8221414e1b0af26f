// Message records: small polymorphic notifications with a fixed numeric id.
// Window input, quitting and size changes are broadcast to every system by the
// core; collisions and alive changes go straight to one object's components.
#pragma once

namespace TovaskEngine {

class GameObject;

// The numbers are part of the contract: receivers compare ids directly, and a
// character-key record is re-labelled as a quit (1) or a size change (9).
enum MessageId {
    MSG_QUIT = 1,
    MSG_COLLIDE = 2,
    MSG_ALIVE = 3,
    MSG_CHARACTER_KEY = 5,
    MSG_MOUSE_BUTTON = 6,
    MSG_MOUSE_MOVE = 7,
    MSG_WINDOW_SIZE = 9,
};

class Message {
public:
    explicit Message(int id_) : id(id_) {}
    Message(const Message&) = default;
    virtual ~Message() = default;
    int id;
};

class MessageQuit : public Message {
public:
    MessageQuit() : Message(MSG_QUIT) {}
};

class CollideMessage : public Message {
public:
    explicit CollideMessage(GameObject* other_) : Message(MSG_COLLIDE), other(other_) {}
    GameObject* other;  // the object collided with
};

class AliveMessage : public Message {
public:
    explicit AliveMessage(bool alive_) : Message(MSG_ALIVE), alive(alive_) {}
    bool alive;
};

// Key-down (virtual-key code) and character (character code) input. The window
// procedure re-labels it as id 1 for Escape in the main menu and as id 9 for a
// window size change, where key then holds the size kind.
class MessageCharacterKey : public Message {
public:
    explicit MessageCharacterKey(int key_, int id_ = MSG_CHARACTER_KEY) : Message(id_), key(key_) {}
    int key;
};

// Button 0 is the left and 1 the right button; x and y are client pixels.
class MouseButton : public Message {
public:
    MouseButton(int button_, bool pressed_, float x_, float y_)
        : Message(MSG_MOUSE_BUTTON), button(button_), pressed(pressed_), x(x_), y(y_) {}
    int button;
    bool pressed;
    float x;
    float y;
};

// Mouse position in world coordinates.
class MouseMove : public Message {
public:
    MouseMove(float x_, float y_) : Message(MSG_MOUSE_MOVE), x(x_), y(y_) {}
    float x;
    float y;
};

}  // namespace TovaskEngine
