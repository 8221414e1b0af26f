// The texture registry over a fixture list: load order and console lines,
// shared files, unloadable files, and lookups of unknown aliases.
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "data/TestFiles.h"
#include "engine/BackgroundJobs.h"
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

namespace {

// Decodes on any thread (counting per path, failing "broken" files) and
// uploads, noting the thread of each upload.
struct FakeSteps {
    std::mutex mutex;
    std::map<std::string, int> decodes;
    std::vector<std::string> uploads;
    std::thread::id uploadThread = std::this_thread::get_id();
    bool uploadedElsewhere = false;

    TextureLoadSteps Steps() {
        TextureLoadSteps steps;
        steps.decode = [this](const std::string& path) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                ++decodes[path];
            }
            DecodedTexture decoded;
            if (path.find("broken") != std::string::npos) {
                decoded.problem = "not an image";
                return decoded;
            }
            decoded.image.width = decoded.image.height = 8;
            decoded.image.rgba = {new unsigned char[8 * 8 * 4](), [](void* p) { delete[] static_cast<unsigned char*>(p); }};
            return decoded;
        };
        steps.upload = [this](DecodedTexture& decoded, std::string& problem) -> std::shared_ptr<Texture> {
            if (std::this_thread::get_id() != uploadThread) uploadedElsewhere = true;
            if (!decoded.image.rgba) {
                problem = decoded.problem;
                return nullptr;
            }
            uploads.push_back(std::to_string(decoded.image.width));
            return std::make_shared<Texture>(Texture{1, decoded.image.width, decoded.image.height, {}});
        };
        return steps;
    }
};

std::vector<std::string> SortedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace

// Loading in the background ends where loading at once ends: the same
// textures, grids and console lines, each file decoded once and uploaded on
// the calling thread, whether the files are asked for early or not.
TEST(TextureRegistry, BackgroundLoadingEndsLikeLoadingAtOnce) {
    ScratchFolder folder;
    const std::string listPath = folder.Write("TexturePath.xml", kList);
    TextureRegistry atOnce(listPath);
    atOnce.entries["zebra"] = TextureEntry{L"tex/ball.png", 2, 5};
    FakeLoader loader;
    testing::internal::CaptureStdout();
    atOnce.LoadAll(loader.Loader());
    const std::string atOnceLines = testing::internal::GetCapturedStdout();

    for (const bool askEarly : {false, true}) {
        SCOPED_TRACE(askEarly ? "aliases asked for before their turn" : "uploads in turn");
        TextureRegistry registry(listPath);
        registry.entries["zebra"] = TextureEntry{L"tex/ball.png", 2, 5};
        FakeSteps steps;
        BackgroundJobs jobs(2);
        testing::internal::CaptureStdout();
        registry.StartLoading(steps.Steps(), jobs);
        EXPECT_TRUE(registry.Loading());
        if (askEarly) {
            // Found at once, never null while its file is still on its way.
            EXPECT_NE(registry.Find("zebra"), nullptr);
            EXPECT_EQ(registry.Find("broken"), nullptr);
        }
        while (!registry.ContinueLoading(0.0)) std::this_thread::yield();
        const std::string lines = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(registry.Loading());
        EXPECT_EQ(SortedLines(lines), SortedLines(atOnceLines));
        EXPECT_FALSE(steps.uploadedElsewhere);
        EXPECT_EQ(steps.uploads.size(), 3u);
        for (const auto& [path, count] : steps.decodes) EXPECT_EQ(count, 1) << path;
        for (const auto& [alias, entry] : registry.entries) {
            const Texture* texture = registry.Find(alias);
            EXPECT_EQ(texture == nullptr, atOnce.Find(alias) == nullptr) << alias;
            EXPECT_EQ(registry.SheetOf(texture), atOnce.SheetOf(atOnce.Find(alias))) << alias;
        }
    }
}

// An alias asked for while every worker is busy is decoded on the spot:
// the frame that needs it does not wait behind the whole queue.
TEST(TextureRegistry, AnAliasNeededBeforeAnyWorkerReachesItIsDecodedOnTheSpot) {
    ScratchFolder folder;
    TextureRegistry registry(folder.Write("TexturePath.xml", kList));
    FakeSteps steps;
    BackgroundJobs jobs(1);
    std::promise<void> gate;
    std::promise<void> started;
    std::future<void> blocker = jobs.Run([&] {
        started.set_value();
        gate.get_future().wait();
    });
    started.get_future().wait();
    testing::internal::CaptureStdout();
    registry.StartLoading(steps.Steps(), jobs);
    const Texture* red = registry.Find("redPlayer");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(registry.SheetOf(red), (Sheet{8, 3}));
    // Nothing else is ready while the worker is held.
    EXPECT_FALSE(registry.ContinueLoading(1.0));
    gate.set_value();
    while (!registry.ContinueLoading(1.0)) std::this_thread::yield();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(registry.Find("redPlayer"), red);
    for (const auto& [path, count] : steps.decodes) EXPECT_EQ(count, 1) << path;
    EXPECT_EQ(steps.decodes.size(), 4u);
}
