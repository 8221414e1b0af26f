// Menu objects: made from the level's type-0 template, but without its body,
// so a large menu costs physics nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/TestFiles.h"
#include "game/flow/Menu.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

TEST(MenuObjects, CarryNoBodyHoweverManyButtonsTheFileLists) {
    TestWorld world;
    // The template a level builds before its menu: a box body included.
    GameObject* prototype = world.factory->CreateObject(BACKGROUND, "button");
    world.factory->CreateTransform(prototype, 0, 0, 3, 2, 0);
    CreateSprite(prototype, "button", "button", 1.6f);
    CreateBody(prototype, std::make_unique<ShapeAABB>());
    prototype->InitializeComponents();

    constexpr int kButtons = 2000;
    std::string text;
    for (int screen = 0; screen < 7; ++screen) {
        for (int b = 0; b < kButtons / 7; ++b) text += "Button : B" + std::to_string(screen) + "_" + std::to_string(b) + "\n";
        text += "Screen : S" + std::to_string(screen) + " : " + std::to_string(screen) + "\n";
    }
    testing_files::ScratchFolder folder;
    const std::string path = folder.Write("MenuPath.txt", text);

    Menu menu(path);
    world.Step();
    ASSERT_EQ(menu.screens.size(), 7u);
    std::vector<GameObject*> objects;
    for (MenuScreen* screen : menu.screens) {
        objects.push_back(screen->object);
        for (MenuButton* button : screen->buttons) objects.push_back(button->object);
    }
    EXPECT_EQ(objects.size(), 7u + 7 * (kButtons / 7));
    for (GameObject* object : objects) {
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetComponent(CT_BODY), nullptr) << object->name;
        EXPECT_NE(object->GetComponent(CT_SPRITE), nullptr) << object->name;
    }
    // Only bodies of live objects stay listed, and no menu object has one.
    EXPECT_EQ(world.physics->BodyCount(), 0u);
}

}  // namespace
