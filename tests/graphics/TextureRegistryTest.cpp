// The texture registry over a fixture list: load order and console lines,
// shared files, unloadable files, and lookups of unknown aliases.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "data/TestFiles.h"
#include "graphics/TextureRegistry.h"

using namespace TovaskEngine;
using TovaskEngine::testing_files::ScratchFolder;

namespace {

// Pretends to load every path except those containing "broken"; counts loads per path.
struct FakeLoader {
    std::map<std::string, int> loads;
    TextureLoader Loader() {
        return [this](const std::string& path, std::string& problem) -> std::shared_ptr<Texture> {
            ++loads[path];
            if (path.find("broken") != std::string::npos) {
                problem = "not an image";
                return nullptr;
            }
            return std::make_shared<Texture>(Texture{0, 8, 8, {}});
        };
    }
};

constexpr const char* kList = R"(<Textures>
  <TextureGroup1 PATH="tex/" EXTENSION=".png">
    <Texture NAME="ball" ROW="1" COL="6"/>
    <Texture NAME="Base" ROW="1" COL="1"/>
    <Texture NAME="broken" ROW="2" COL="2"/>
    <Texture NAME="redPlayer" ROW="8" COL="3"/>
  </TextureGroup1>
</Textures>
)";

TEST(TextureRegistry, LoadsEveryAliasInByteOrderPrintingItsGrid) {
    ScratchFolder folder;
    TextureRegistry registry(folder.Write("TexturePath.xml", kList));
    FakeLoader loader;
    testing::internal::CaptureStdout();
    registry.LoadAll(loader.Loader());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "row: 1 col: 1 Base\n"
              "row: 1 col: 6 ball\n"
              "row: 2 col: 2 broken\n"
              "Texture \"broken\" skipped: cannot load tex/broken.png (not an image); what uses it shows nothing\n"
              "row: 8 col: 3 redPlayer\n");

    const Texture* ball = registry.Find("ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(registry.SheetOf(ball), (Sheet{1, 6}));
    EXPECT_EQ(registry.SheetOf(registry.Find("redPlayer")), (Sheet{8, 3}));
    // The skipped file leaves its alias without a texture and a 0 x 0 sheet.
    EXPECT_EQ(registry.Find("broken"), nullptr);
    EXPECT_EQ(registry.SheetOf(nullptr), (Sheet{0, 0}));
}

TEST(TextureRegistry, AliasesOfOneFileShareItAndTheLastSetsTheGrid) {
    ScratchFolder folder;
    TextureRegistry registry(folder.Write("TexturePath.xml", kList));
    registry.entries["zebra"] = TextureEntry{L"tex/ball.png", 2, 5};
    FakeLoader loader;
    testing::internal::CaptureStdout();
    registry.LoadAll(loader.Loader());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(loader.loads["tex/ball.png"], 1);
    ASSERT_NE(registry.Find("ball"), nullptr);
    EXPECT_EQ(registry.Find("ball"), registry.Find("zebra"));
    EXPECT_EQ(registry.SheetOf(registry.Find("ball")), (Sheet{5, 2}));
}

TEST(TextureRegistry, UnknownAliasesFindNothingAndListedOnesKnowTheirGrid) {
    ScratchFolder folder;
    const std::string list = folder.Write("TexturePath.xml", kList);
    TextureRegistry registry(list);
    testing::internal::CaptureStdout();
    EXPECT_EQ(registry.Find("nothing"), nullptr);
    EXPECT_EQ(registry.Find("nothing"), nullptr);
    // An unknown alias is told once, however often it is drawn.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "texture \"nothing\" is not in " + list + "; what shows it is invisible\n");
    EXPECT_EQ(registry.SheetByAlias("nothing"), (Sheet{1, 1}));
    EXPECT_EQ(registry.SheetByAlias("redPlayer"), (Sheet{8, 3}));
    // Before loading, even listed aliases have no texture.
    EXPECT_EQ(registry.Find("ball"), nullptr);
    const Texture never{0, 1, 1, {}};
    EXPECT_EQ(registry.SheetOf(&never), (Sheet{0, 0}));
}

TEST(TextureRegistry, AMissingListLeavesTheRegistryEmpty) {
    ScratchFolder folder;
    testing::internal::CaptureStdout();
    TextureRegistry registry(folder.PathOf("absent.xml"));
    FakeLoader loader;
    registry.LoadAll(loader.Loader());
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(registry.entries.empty());
    EXPECT_TRUE(loader.loads.empty());
}

TEST(TextureRegistry, ReleaseAllForgetsEveryTexture) {
    ScratchFolder folder;
    TextureRegistry registry(folder.Write("TexturePath.xml", kList));
    std::weak_ptr<Texture> watched;
    testing::internal::CaptureStdout();
    registry.LoadAll([&](const std::string&, std::string&) {
        auto texture = std::make_shared<Texture>();
        watched = texture;
        return texture;
    });
    testing::internal::GetCapturedStdout();
    registry.ReleaseAll();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(registry.Find("ball"), nullptr);
}

// Each unknown alias gets one line, naming where it was first met when the
// asker knows (a level file and line); a very long one is cut.
TEST(TextureRegistry, EachUnknownAliasIsToldOnceWithWhereItWasMet) {
    ScratchFolder folder;
    const std::string list = folder.Write("TexturePath.xml", kList);
    TextureRegistry registry(list);
    const std::string longAlias(40000, 'x');
    testing::internal::CaptureStdout();
    EXPECT_TRUE(registry.CheckListed("ball", "level.xml line 3"));
    EXPECT_FALSE(registry.CheckListed("balll", "level.xml line 7"));
    EXPECT_FALSE(registry.CheckListed("balll", "level.xml line 9"));
    EXPECT_EQ(registry.Find("balll"), nullptr);
    EXPECT_FALSE(registry.CheckListed(longAlias));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "level.xml line 7: texture \"balll\" is not in " + list + "; what shows it is invisible\n" +
                  "texture \"" + std::string(200, 'x') + "...\" is not in " + list + "; what shows it is invisible\n");
}

}  // namespace
