// The keyboard-driven menus: screens of buttons read from the menu
// description, each a game object whose transparency eases towards a goal.
// Arrow keys move the highlight, Enter acts on the highlighted button by name.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace TovaskEngine {

class GameObject;
class Menu;

class MenuButton {
public:
    MenuButton(Menu* menu_, const std::string& name_) : menu(menu_), name(name_) {}
    // Updates the image and, for a pressed button, acts on Enter. Returns true
    // when the action switched the level (the caller must stop at once).
    bool HandleKey(int key);

    Menu* menu;
    float alphaGoal = 0.0f;
    std::string name;
    bool pressed = false;
    bool highlighted = false;
    int baseFrame = 0;  // the highlighted image is baseFrame + 6
    GameObject* object = nullptr;
};

class MenuScreen {
public:
    MenuScreen(Menu* menu_, const std::string& name_) : menu(menu_), name(name_) {}
    ~MenuScreen();
    MenuScreen(const MenuScreen&) = delete;
    MenuScreen& operator=(const MenuScreen&) = delete;

    // Moves the highlight or presses the selected button. Returns true when
    // a button switched the level.
    bool HandleKey(int key);
    MenuButton* Button(const std::string& buttonName) const;

    Menu* menu;
    float alphaGoal = 0.0f;
    int selected = 0;
    std::string name;
    std::vector<MenuButton*> buttons;  // owned
    GameObject* object = nullptr;
};

// Where a level puts one button: its screen and name, its frames in the
// "MenuButtons" sheet (the highlighted image is base + 6), depth and position.
struct ButtonLayout {
    int screen;
    const char* button;
    int baseFrame;
    int currentFrame;
    float depth;
    float x;
    float y;
};

class Menu {
public:
    // Reads "../Assets/MenuPath.txt" and builds every screen and button from
    // the factory's type-0 template.
    Menu();
    explicit Menu(const std::string& menuFile);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    void Initialize() {}
    // Hands at most one newly pressed key to the current screen: Escape,
    // then the arrows, then Enter; a hidden screen takes Escape only.
    void Update(float dt);
    std::string GetName() const { return name; }

    bool ShowScreen(int index);
    void SetScreenVisible(bool visible, int index);
    int GetCurrentScreen() const { return currentScreen; }
    void SetCurrentScreen(int index) { currentScreen = index; }
    MenuScreen* CurrentScreen() const;
    MenuScreen* Screen(int index) const;
    // Hides the current screen, makes `index` current and shows it.
    void SwitchTo(int index);
    // Places the named buttons at the normal size; names a screen lacks are skipped.
    void LayOutButtons(std::span<const ButtonLayout> layout);

    std::string name = "MENU";
    int currentScreen = 0;
    std::vector<MenuScreen*> screens;  // owned

private:
    void Build(const std::string& menuFile);
};

// The button sizes every menu grows to and shrinks back from.
struct ButtonSizes {
    static constexpr float kNormalX = 3.0f;
    static constexpr float kNormalY = 2.0f;
    static constexpr float kGrownX = 4.5f;
    static constexpr float kGrownY = 3.0f;
};

// Starts the two elastic tweens that grow a button to the highlighted size.
void GrowButton(GameObject* button);

}  // namespace TovaskEngine
