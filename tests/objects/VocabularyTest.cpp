// The object type tables (their spellings are part of the level format), the
// texture aliases and the bear skins.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "objects/Vocabulary.h"

namespace TovaskEngine {
namespace {

TEST(Vocabulary, TypeTablesAreInverseAndComplete) {
    EXPECT_EQ(GOTypeValues.at("PLAYER1"), 2);
    EXPECT_EQ(GOTypeValues.at("GOAL"), 22);
    EXPECT_EQ(GOTypeNames.at(19), "EMITTER");
    EXPECT_EQ(GOTypeNames.at(MOUSE), "MOUSE");
    ASSERT_EQ(GOTypeNames.size(), 23u);
    ASSERT_EQ(GOTypeValues.size(), 23u);
    int expected = 0;
    for (const auto& [value, name] : GOTypeNames) {
        EXPECT_EQ(value, expected++);  // iterated in ascending value
        EXPECT_EQ(GOTypeValues.at(name), value) << name;
    }
    std::string previous;
    for (const auto& [name, value] : GOTypeValues) {
        EXPECT_LT(previous, std::string(name));  // iterated in ascending name
        previous = std::string(name);
    }
    EXPECT_STREQ(ENEMY3_NAME, "ENEMY3");
    EXPECT_STREQ(BACKGROUND_NAME, GOTypeNames.at(BACKGROUND).data());
}

TEST(Vocabulary, LookupsOfUnknownKeysThrowAndNeverInsert) {
    EXPECT_THROW(GOTypeValues.at("player1"), std::out_of_range);  // exact spelling only
    EXPECT_THROW(GOTypeValues.at(""), std::out_of_range);
    EXPECT_THROW(GOTypeNames.at(23), std::out_of_range);
    EXPECT_THROW(GOTypeNames.at(-1), std::out_of_range);
    EXPECT_FALSE(GOTypeValues.contains("Player1"));
    EXPECT_EQ(GOTypeValues.size(), 23u);
}

TEST(Vocabulary, TextureAliasesKeepDeclarationOrderAndDuplicates) {
    ASSERT_EQ(TextureAliases.size(), 100u);
    // The alias at an object's type number names that type's picture.
    EXPECT_STREQ(TextureAliases[BACKGROUND], "background");
    EXPECT_STREQ(TextureAliases[PLAYER1], "redPlayer");
    EXPECT_STREQ(TextureAliases[ENEMY3], "RangedEnemy");
    EXPECT_STREQ(TextureAliases[99], "maze_bg2");
    EXPECT_STREQ(TEX_BOXING_RING_BIG, "boxing_ring(big)");
    EXPECT_STREQ(TEX_STARTP1, TEX_STARTP1_2);
    std::set<std::string> distinct(TextureAliases.begin(), TextureAliases.end());
    EXPECT_EQ(distinct.size(), 93u);  // seven aliases are declared twice
    EXPECT_STREQ(BearSkins[0], "pinkBear");
    EXPECT_STREQ(YELLOW_BEAR, "yellowBear");
}

}  // namespace
}  // namespace TovaskEngine
