// Which leading sprites the sprite pass takes from the still backdrop's
// picture: only those unchanged for a while, only while whatever is drawn
// after them is clearly nearer, and only when there are enough of them.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "graphics/BackdropCache.h"

using namespace TovaskEngine;

namespace {

BackdropItem ItemOf(unsigned textureName) {
    BackdropItem item;
    item.textureName = textureName;
    return item;
}

// A frame of sprite draws, farthest first; each draw its own texture.
struct Draws {
    std::vector<BackdropDraw> list;
    std::optional<std::int64_t> farthestParticle;
    std::size_t hidden = 0;
    int width = 1280;
    int height = 720;

    Draws(const std::vector<std::int64_t>& depths, const std::vector<float>& layers) {
        for (std::size_t i = 0; i < depths.size(); ++i)
            list.push_back(BackdropDraw{ItemOf(static_cast<unsigned>(i + 1)), depths[i], layers[i]});
    }
    BackdropItem& Item(std::size_t i) { return list[i].item; }
    BackdropFrame Frame() const { return BackdropFrame{list, hidden, farthestParticle, width, height}; }
};

// Feeds `frames` frames, moving draw `moving` (if any) every frame; returns the last plan.
BackdropCache::Plan Feed(BackdropCache& cache, Draws& draws, int frames, int moving = -1) {
    BackdropCache::Plan plan;
    for (int f = 0; f < frames; ++f) {
        if (moving >= 0) draws.Item(static_cast<std::size_t>(moving)).worldViewProjection[3][0] += 0.01f;
        plan = cache.Next(draws.Frame());
    }
    return plan;
}

constexpr int kSteady = BackdropCache::kSteadyFrames;

TEST(BackdropCache, TakesTheLongestRunThatStaysStillIsClearlyBehindTheRestAndIsWorthIt) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> depths;
        std::vector<float> layers;
        int moving;
        std::optional<std::int64_t> farthestParticle;
        std::size_t expected;
    };
    const Case cases[] = {
        {"everything still", {900, 800, 700}, {1.0f, 0.2f, 0.1f}, -1, std::nullopt, 3},
        {"up to the first sprite that moves", {900, 800, 700, 600}, {1.0f, 0.2f, 0.1f, 0.1f}, 2, std::nullopt, 2},
        {"the first sprite moves: nothing", {900, 800}, {1.0f, 1.0f}, 0, std::nullopt, 0},
        // The run may not end inside a group of equal depths: the moving
        // sprite at 800 would lose to the still one at 800 on the screen.
        {"not into a tie with what follows", {900, 800, 800, 600}, {1.0f, 0.2f, 0.1f, 0.1f}, 2, std::nullopt, 1},
        {"a tie within a few steps counts", {900, 802, 800}, {1.0f, 0.2f, 0.1f}, 2, std::nullopt, 1},
        {"particles in front of all", {900, 800, 700}, {1.0f, 0.2f, 0.1f}, -1, 100, 3},
        {"particles behind the nearest still sprite", {900, 800, 700}, {1.0f, 0.2f, 0.1f}, -1, 750, 2},
        {"particles behind everything", {900, 800}, {1.0f, 1.0f}, -1, 950, 0},
        {"too little to be worth it", {900, 800}, {0.5f, 0.2f}, -1, std::nullopt, 0},
        {"worth it only with the sprites before the tie", {900, 800, 800}, {0.5f, 0.1f, 0.9f}, 2, std::nullopt, 0},
        {"no sprites", {}, {}, -1, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        BackdropCache cache;
        Draws draws(c.depths, c.layers);
        draws.farthestParticle = c.farthestParticle;
        EXPECT_EQ(Feed(cache, draws, kSteady + 3, c.moving).count, c.expected) << c.what;
    }
}

TEST(BackdropCache, ThePictureIsDrawnOnceAndAgainOnlyWhenWhatItHoldsChanges) {
    BackdropCache cache;
    Draws draws({900, 800, 700}, {1.0f, 0.2f, 0.1f});
    // Not before the sprites have been still long enough.
    for (int f = 0; f < kSteady; ++f) EXPECT_EQ(cache.Next(draws.Frame()).count, 0u) << "frame " << f;
    BackdropCache::Plan plan = cache.Next(draws.Frame());
    EXPECT_EQ(plan.count, 3u);
    EXPECT_TRUE(plan.redraw);
    plan = cache.Next(draws.Frame());
    EXPECT_EQ(plan.count, 3u);
    EXPECT_FALSE(plan.redraw);

    // One of them fades: at once the picture holds only the sprites before it.
    draws.Item(1).material.transparency = 0.5f;
    plan = cache.Next(draws.Frame());
    EXPECT_EQ(plan.count, 1u);
    EXPECT_TRUE(plan.redraw);
    EXPECT_FALSE(cache.Next(draws.Frame()).redraw);
    // Still again for long enough (counting the two frames above), it rejoins.
    plan = Feed(cache, draws, kSteady - 2);
    EXPECT_EQ(plan.count, 1u);
    EXPECT_FALSE(plan.redraw);
    plan = cache.Next(draws.Frame());
    EXPECT_EQ(plan.count, 3u);
    EXPECT_TRUE(plan.redraw);

    // A new window size needs a new picture.
    draws.width = 1920;
    draws.height = 1080;
    EXPECT_TRUE(cache.Next(draws.Frame()).redraw);
    EXPECT_FALSE(cache.Next(draws.Frame()).redraw);

    // So does a picture the renderer lost.
    cache.Forget();
    EXPECT_TRUE(cache.Next(draws.Frame()).redraw);
}

// Warning signs that flash on and off among the scenery: the picture is cut
// before them once and then kept, instead of being redrawn each time they
// have stayed still for a while and again each time they change.
TEST(BackdropCache, SmallSpritesThatComeAndGoDoNotHaveThePictureRedrawn) {
    BackdropCache cache;
    Draws draws({900, 800, 700, 500}, {1.0f, 0.2f, 0.05f, 0.1f});
    BackdropCache::Plan plan = Feed(cache, draws, kSteady + 1);
    ASSERT_EQ(plan.count, 4u);
    int redraws = 0;
    for (int flash = 0; flash < 6; ++flash) {
        draws.Item(2).frame = (flash + 1) % 2;  // the sign at 700 lights up or goes dark
        for (int f = 0; f < 3 * kSteady; ++f) {
            plan = cache.Next(draws.Frame());
            redraws += plan.redraw ? 1 : 0;
            EXPECT_EQ(plan.count, 2u) << "flash " << flash << ", frame " << f;
        }
    }
    EXPECT_EQ(redraws, 1);

    // Enough new still sprites behind the rest are worth a redraw.
    draws.list[2].layers = BackdropCache::kWorthGrowing + 0.1f;
    plan = Feed(cache, draws, 1);
    EXPECT_EQ(plan.count, 4u);
    EXPECT_TRUE(plan.redraw);
}

// A tutorial page covers the whole screen; the scenery under it stays still
// and is pictured on the first frame after the page goes.
TEST(BackdropCache, SpritesHiddenUnderACoverArePicturedAsSoonAsTheCoverGoes) {
    BackdropCache cache;
    Draws draws({900, 800, 100, 90}, {1.0f, 0.2f, 1.0f, 0.3f});
    draws.hidden = 2;
    for (int f = 0; f < 2 * kSteady; ++f) {
        draws.Item(3).worldViewProjection[3][0] += 0.01f;  // the page's text moves
        const BackdropCache::Plan plan = cache.Next(draws.Frame());
        EXPECT_LE(plan.count, 1u) << "only the cover itself, never what it hides";
    }
    draws.list.resize(2);  // the page and its text go
    draws.hidden = 0;
    const BackdropCache::Plan plan = cache.Next(draws.Frame());
    EXPECT_EQ(plan.count, 2u);
    EXPECT_TRUE(plan.redraw);
}

TEST(BackdropCache, ADrawThatChangesAnythingTheShaderSeesIsNotTheSame) {
    const BackdropItem base = ItemOf(7);
    BackdropItem texture = base;
    texture.textureName = 8;
    BackdropItem frame = base;
    frame.frame = 1;
    BackdropItem sheet = base;
    sheet.sheet.cols = 2;
    BackdropItem filtering = base;
    filtering.minified = true;
    BackdropItem tint = base;
    tint.material.tint[0] = 0.5f;
    BackdropItem moved = base;
    moved.worldViewProjection[3][1] = 0.25f;
    for (const BackdropItem& changed : {texture, frame, sheet, filtering, tint, moved}) EXPECT_FALSE(changed == base);
    EXPECT_TRUE(BackdropItem(base) == base);
}

}  // namespace
