// The sprite component: defaults, copies and its SPRITE element.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <memory>
#include <string>

#include "graphics/Sprite.h"

using namespace TovaskEngine;

namespace {

// Shared by the construction and reading tests, so a change to the SpriteMaterial defaults is
// reflected here once. Every channel of colourA, colourB, tint and colourD starts at 1, and flagA
// and flagB start at different values.
void ExpectDefaultMaterial(const SpriteMaterial& m) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.colourA[i], 1.0f);
        EXPECT_EQ(m.colourB[i], 1.0f);
        EXPECT_EQ(m.tint[i], 1.0f);
        EXPECT_EQ(m.colourD[i], 1.0f);
    }
    EXPECT_EQ(m.intensity, 1.0f);
    EXPECT_EQ(m.flagA, 1);
    EXPECT_EQ(m.flagB, 0);
    EXPECT_EQ(m.transparency, 1.0f);
}

// The third constructor argument becomes the depth. The frame and material are not passed in and
// so start at their defaults.
TEST(SpriteComponent, StartsOnFrameZeroWithTheDefaultMaterial) {
    Sprite sprite("bear", "bear_grizzly", 1.4f);
    EXPECT_EQ(sprite.frame, 0);
    EXPECT_EQ(sprite.depth, 1.4f);
    ExpectDefaultMaterial(sprite.material);
}

// Clone returns a base pointer that the unique_ptr takes over. Green and blue tint are zeroed and
// transparency set to 0.25 so that the copy is checked against values no default could match.
TEST(SpriteComponent, CloneKeepsFrameTintAndTransparency) {
    Sprite sprite("bear", "redPlayer", 1.3f);
    sprite.frame = 17;
    sprite.material.tint[1] = 0.0f;
    sprite.material.tint[2] = 0.0f;
    sprite.material.transparency = 0.25f;
    std::unique_ptr<Sprite> copy(static_cast<Sprite*>(sprite.Clone()));
    EXPECT_EQ(copy->name, "bear");
    EXPECT_EQ(copy->texture, "redPlayer");
    EXPECT_EQ(copy->depth, 1.3f);
    EXPECT_EQ(copy->frame, 17);
    EXPECT_EQ(copy->material.tint[1], 0.0f);
    EXPECT_EQ(copy->material.tint[2], 0.0f);
    EXPECT_EQ(copy->material.transparency, 0.25f);
}

// Serialize writes only NAME, TEXTURE and DEPTH. Frame 3 therefore comes back as 0, and the
// material reads back as the default.
TEST(SpriteComponent, ElementRoundTripsNameTextureAndDepthOnly) {
    Sprite sprite("Tree 1", "Tree", 1.75f);
    sprite.frame = 3;
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* object = document.NewElement("TREE");
    document.InsertEndChild(object);
    auto* element = static_cast<tinyxml2::XMLElement*>(sprite.Serialize(object));
    ASSERT_NE(element, nullptr);
    EXPECT_STREQ(element->Name(), "SPRITE");

    std::string problem;
    // A default-built Sprite serves only to call Deserialize. The result is a new component, or
    // null with the reason left in problem.
    std::unique_ptr<Component> read(Sprite().Deserialize(*element, problem));
    ASSERT_NE(read, nullptr) << problem;
    const auto& loaded = static_cast<const Sprite&>(*read);
    EXPECT_EQ(loaded.name, "Tree 1");
    EXPECT_EQ(loaded.texture, "Tree");
    EXPECT_EQ(loaded.depth, 1.75f);
    EXPECT_EQ(loaded.frame, 0);
    ExpectDefaultMaterial(loaded.material);
}

// DEPTH is optional and reads as 0 when it is absent. NAME and TEXTURE are required, and the
// refusal must name the missing attribute.
TEST(SpriteComponent, ElementsWithoutNameOrTextureAreRefused) {
    const struct {
        const char* xml;
        bool accepted;
        const char* problemMentions;
        float depth;
    } cases[] = {
        {R"(<SPRITE TEXTURE="Tree" NAME="t" DEPTH="1.5"/>)", true, "", 1.5f},
        {R"(<SPRITE TEXTURE="Tree" NAME="t"/>)", true, "", 0.0f},
        {R"(<SPRITE TEXTURE="Tree" DEPTH="1.5"/>)", false, "NAME", 0.0f},
        {R"(<SPRITE NAME="t" DEPTH="1.5"/>)", false, "TEXTURE", 0.0f},
    };
    for (const auto& c : cases) {
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.Parse(c.xml), tinyxml2::XML_SUCCESS);
        std::string problem;
        std::unique_ptr<Component> read(Sprite().Deserialize(*document.RootElement(), problem));
        EXPECT_EQ(read != nullptr, c.accepted) << c.xml;
        // problemMentions is only checked on refusal, since accepted cases carry an empty string.
        if (read) {
            EXPECT_EQ(static_cast<Sprite&>(*read).depth, c.depth) << c.xml;
        } else {
            EXPECT_NE(problem.find(c.problemMentions), std::string::npos) << problem;
        }
    }
}

}  // namespace
