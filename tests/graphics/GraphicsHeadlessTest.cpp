// The graphics system without a GL context: draw order, removals, camera
// conversions and shake, frames while minimised, the text queue, messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "effects/EmitterComp.h"
#include "engine/GamePaused.h"
#include "engine/Message.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "graphics/GraphicsTestObjects.h"
#include "objects/ComponentKinds.h"
#include "objects/GameObject.h"
#include "objects/LevelClearSteps.h"

using namespace TovaskEngine;

namespace {

// The window size given to SetWindow; the camera tests below convert through it.
constexpr float kWidth = 1280.0f;
constexpr float kHeight = 720.0f;
// One frame at 60 frames per second, used as the step for every Update.
constexpr float kDt = 1.0f / 60.0f;

// Builds the graphics system with no window, which makes it headless. GamePaused() is global, so
// it is reset on both setup and teardown so that no test leaves the next one paused.
class HeadlessGraphics : public ::testing::Test {
protected:
    HeadlessGraphics() {
        graphics.SetWindow(nullptr, static_cast<int>(kWidth), static_cast<int>(kHeight));
        GamePaused() = false;
    }
    ~HeadlessGraphics() override { GamePaused() = false; }

    // Sprite names in the order the graphics list holds them, which is the draw order.
    std::vector<std::string> DrawOrder() const {
        std::vector<std::string> names;
        for (const Sprite* sprite : graphics.Sprites()) names.push_back(sprite->name);
        return names;
    }

    Graphics graphics;
    graphics_testing::SpriteScene scene;
};

TEST_F(HeadlessGraphics, RunsWithoutAContext) {
    EXPECT_TRUE(graphics.IsHeadless());
    EXPECT_EQ(Graphics::Instance(), &graphics);
    EXPECT_TRUE(graphics.fullscreen);
    EXPECT_FALSE(graphics.minimised);
    graphics.Update(kDt);
    // One Update presents one frame even with no context.
    EXPECT_EQ(graphics.PresentedFrames(), 1);
}

TEST_F(HeadlessGraphics, SpritesAreKeptFarthestFirstAndEqualDepthsInInsertionOrder) {
    scene.Add(graphics, "near", 1.5f);
    scene.Add(graphics, "a", 1.2f);
    scene.Add(graphics, "far", 1.0f);
    scene.Add(graphics, "b", 1.2f);
    scene.Add(graphics, "c", 1.2f);
    // Lower depths come first, and the three sprites at 1.2 keep the order they were added in.
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"far", "a", "b", "c", "near"}));
}

TEST_F(HeadlessGraphics, AChangedDepthKeepsItsPlaceUntilTheNextSort) {
    Sprite* moving = scene.Add(graphics, "moving", 1.0f);
    scene.Add(graphics, "middle", 1.5f);
    graphics.Update(kDt);
    moving->depth = 2.0f;
    // Update alone does not sort, so "moving" stays first despite its new depth of 2.0.
    graphics.Update(kDt);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"moving", "middle"}));

    graphics.SortSprites();
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"middle", "moving"}));

    // Adding a sprite re-sorts the whole list as well, with the depths as
    // they are when the list is next read.
    moving->depth = 0.5f;
    // Adding sorts with the depths at that moment, so "moving" at 0.5 goes back to the front.
    scene.Add(graphics, "last", 3.0f);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"moving", "middle", "last"}));
}

TEST_F(HeadlessGraphics, DeadOwnersLeaveTheListAtTheEndOfTheFrame) {
    scene.Add(graphics, "stays", 1.0f);
    Sprite* dies = scene.Add(graphics, "dies", 1.1f);
    // It has no owner, so the end-of-frame sweep keeps it. The test created it with new, so it
    // must remove and delete it itself.
    Sprite* waiting = new Sprite("unowned", "unowned", 1.2f);  // not initialised by an object yet
    graphics.AddSprite(waiting);

    dies->owner->alive = false;
    // The sweep at the end of this frame drops the sprite whose owner died.
    graphics.Update(kDt);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"stays", "unowned"}));
    graphics.RemoveSprite(waiting);
    delete waiting;

    // A revived object registers its sprite again and is drawn once.
    dies->owner->alive = true;
    // Adding back after the sweep gives one entry, not two.
    graphics.AddSprite(dies);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"stays", "dies"}));
}

TEST_F(HeadlessGraphics, DeadOwnersLeaveEvenWhileMinimised) {
    Sprite* dies = scene.Add(graphics, "dies", 1.0f);
    // Argument 1 is the minimise case, as in the window-size tests below.
    MessageCharacterKey minimise(1, MSG_WINDOW_SIZE);
    graphics.HandleMessage(minimise);
    dies->owner->alive = false;
    // The dead-owner sweep runs even though minimised frames are not presented.
    graphics.Update(kDt);
    EXPECT_TRUE(graphics.Sprites().empty());
}

TEST_F(HeadlessGraphics, RemovingTwiceFindsNothingTheSecondTime) {
    Sprite* sprite = scene.Add(graphics, "one", 1.0f);
    EXPECT_TRUE(graphics.RemoveSprite(sprite));
    // RemoveSprite reports whether it found the sprite, so the second call returns false.
    EXPECT_FALSE(graphics.RemoveSprite(sprite));
}

TEST_F(HeadlessGraphics, EmitterComponentsAreUpdatedAndDroppedWithTheirOwner) {
    GameObject object;
    // The emitter's owner gets a transform before InitializeComponents.
    object.AddComponent(CT_TRANSFORM, new Transform(3.0f, 4.0f, 1.0f, 1.0f, 0.0f));
    auto* emitter = new EmitterComp();
    object.AddComponent(CT_EMITTER, emitter);
    object.InitializeComponents();
    object.alive = true;
    graphics.AddEmitterComp(emitter);
    graphics.Update(kDt);
    ASSERT_EQ(graphics.EmitterComps().size(), 1u);

    object.alive = false;
    graphics.Update(kDt);
    EXPECT_TRUE(graphics.EmitterComps().empty());
    // The sweep already dropped it with its dead owner, so removing finds nothing.
    EXPECT_FALSE(graphics.RemoveEmitterComp(emitter));

    graphics.AddEmitterComp(emitter);
    EXPECT_TRUE(graphics.RemoveEmitterComp(emitter));
    EXPECT_TRUE(graphics.EmitterComps().empty());
}

TEST_F(HeadlessGraphics, ClearingTheRenderListsEmptiesSpritesEmittersAndText) {
    scene.Add(graphics, "one", 1.0f);
    EmitterComp emitter;
    graphics.AddEmitterComp(&emitter);
    graphics.QueueText("hello", Vec2(10, 10));
    // The factory's level change runs the registered clear steps.
    RunLevelClearSteps();
    EXPECT_TRUE(graphics.Sprites().empty());
    EXPECT_TRUE(graphics.EmitterComps().empty());
    EXPECT_TRUE(graphics.TextQueue().empty());
}

TEST_F(HeadlessGraphics, SpriteElementsAttachToTheDrawList) {
    // The "SPRITE" element kind maps to the CT_SPRITE component type.
    const ComponentKind* kind = FindComponentKindByElement("SPRITE");
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->type, CT_SPRITE);
    GameObject object;
    // CreateSprite puts the component on the object and also adds it to the graphics draw list.
    Sprite* sprite = CreateSprite(&object, "name", "tex", 1.25f);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(object.GetComponent(CT_SPRITE), sprite);
    ASSERT_EQ(graphics.Sprites().size(), 1u);
    EXPECT_EQ(graphics.Sprites().front(), sprite);
    // Detaching takes the sprite back out of the draw list.
    DetachFromSystem(*sprite);
    EXPECT_TRUE(graphics.Sprites().empty());
}

TEST_F(HeadlessGraphics, ViewportCentreIsTheWorldOriginBothWays) {
    float x = -1, y = -1;
    // Tolerances are tighter in world units than in pixels, where one world unit spans many
    // pixels.
    graphics.ScreenToWorld(kWidth / 2, kHeight / 2, x, y);
    EXPECT_NEAR(x, 0.0f, 1e-4f);
    EXPECT_NEAR(y, 0.0f, 1e-4f);
    graphics.WorldToScreen(0.0f, 0.0f, x, y);
    EXPECT_NEAR(x, kWidth / 2, 1e-3f);
    EXPECT_NEAR(y, kHeight / 2, 1e-3f);
}

TEST_F(HeadlessGraphics, ScreenEdgesShowThePlaneOneUnitInFront) {
    // The plane z = 1 lies 29 units from the eye; a 45 degree vertical field
    // shows 29 * tan(22.5 degrees) above and below the centre. World y grows
    // down the screen, world x to the right.
    const float half = 29.0f * std::tan(3.14159265f / 8.0f);
    float x = 0, y = 0;
    graphics.ScreenToWorld(kWidth / 2, 0.0f, x, y);
    EXPECT_NEAR(x, 0.0f, 1e-3f);
    EXPECT_NEAR(y, -half, 1e-3f);
    graphics.ScreenToWorld(kWidth, kHeight / 2, x, y);
    EXPECT_NEAR(x, half * kWidth / kHeight, 1e-3f);
    EXPECT_NEAR(y, 0.0f, 1e-3f);
}

TEST_F(HeadlessGraphics, PixelsRoundTripThroughTheWorld) {
    const struct {
        float px, py;
        Vec3 camera;
    } cases[] = {
        {0, 0, {}},           {1279, 719, {}},         {100.5f, 650.25f, {}},
        {640, 360, {5, -3, 0}}, {17, 400, {-12, 8, 0}}, {900, 100, {2, 2, 4}},
    };
    // Each pixel goes to the world and back within a hundredth of a pixel, including with a camera
    // moved off z = 0.
    for (const auto& c : cases) {
        graphics.camera.position = c.camera;
        float wx = 0, wy = 0, px = 0, py = 0;
        graphics.ScreenToWorld(c.px, c.py, wx, wy);
        graphics.WorldToScreen(wx, wy, px, py);
        EXPECT_NEAR(px, c.px, 0.01f) << c.px << "," << c.py;
        EXPECT_NEAR(py, c.py, 0.01f) << c.px << "," << c.py;
    }
}

TEST_F(HeadlessGraphics, AMovedCameraCentresItsPosition) {
    // The camera's x and y land at the viewport centre.
    graphics.camera.position = Vec3(5.0f, 3.0f, 0.0f);
    float x = 0, y = 0;
    graphics.ScreenToWorld(kWidth / 2, kHeight / 2, x, y);
    EXPECT_NEAR(x, 5.0f, 1e-4f);
    EXPECT_NEAR(y, 3.0f, 1e-4f);
}

TEST_F(HeadlessGraphics, ShakeOffsetsStayInRangeAndRestoreTheFirstRestPosition) {
    // A fixed seed makes the offsets from rand() the same on every run.
    std::srand(7);
    const Vec3 rest(2.0f, -1.0f, 0.5f);
    graphics.camera.position = rest;
    graphics.camera.Shake(0.1f, 0.5f);
    graphics.Update(kDt);
    // `base` still holds `rest`, not a shaken position from the first shake.
    graphics.camera.Shake(0.2f, 0.75f);  // during the first: keeps the rest position
    EXPECT_EQ(graphics.camera.base, rest);
    int frames = 0;
    // The cap of 100 frames ends the loop if the shake never stops.
    while (graphics.camera.shaking && frames < 100) {
        graphics.Update(kDt);
        ++frames;
        // The frame that ends the shake restores the position, so its zero offset is skipped here
        // and checked after the loop.
        if (!graphics.camera.shaking) break;
        const Vec3 offset = graphics.camera.position - rest;
        // Every shaken frame keeps x and y between -0.65 and 0.1 from rest and never moves z.
        EXPECT_GE(offset.x, 0.1f - 0.75f - 1e-5f);
        EXPECT_LE(offset.x, 0.1f + 1e-5f);
        EXPECT_GE(offset.y, 0.1f - 0.75f - 1e-5f);
        EXPECT_LE(offset.y, 0.1f + 1e-5f);
        EXPECT_EQ(offset.z, 0.0f);
    }
    EXPECT_NEAR(frames, 12, 1);  // 0.2 s at 1/60 s per frame
    EXPECT_EQ(graphics.camera.position, rest);
}

TEST_F(HeadlessGraphics, MinimisedFramesAreNotPresentedAndRestoreResumes) {
    MessageCharacterKey minimise(1, MSG_WINDOW_SIZE);
    // The test uses 1 to minimise, 0 to restore and 2 to maximise.
    MessageCharacterKey restore(0, MSG_WINDOW_SIZE);
    MessageCharacterKey maximise(2, MSG_WINDOW_SIZE);

    graphics.Update(kDt);
    ASSERT_EQ(graphics.PresentedFrames(), 1);

    testing::internal::CaptureStdout();
    graphics.HandleMessage(minimise);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "size-minimize\n");
    EXPECT_TRUE(graphics.minimised);
    // Minimising also pauses the game through the global flag.
    EXPECT_TRUE(GamePaused());
    graphics.Update(kDt);
    graphics.Update(kDt);
    // The two minimised Updates present nothing, so the count stays at 1.
    EXPECT_EQ(graphics.PresentedFrames(), 1);

    testing::internal::CaptureStdout();
    graphics.HandleMessage(restore);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "size-restore\n");
    graphics.Update(kDt);
    // After restore, the next Update presents again.
    EXPECT_EQ(graphics.PresentedFrames(), 2);

    graphics.HandleMessage(minimise);
    testing::internal::CaptureStdout();
    // Maximising from a minimised window clears `minimised` and keeps fullscreen on.
    graphics.HandleMessage(maximise);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "size-maximize\n");
    EXPECT_FALSE(graphics.minimised);
    EXPECT_TRUE(graphics.fullscreen);
}

TEST_F(HeadlessGraphics, QuitLeavesFullScreen) {
    MessageQuit quit;
    // Quit turns fullscreen off.
    graphics.HandleMessage(quit);
    EXPECT_FALSE(graphics.fullscreen);
}

TEST_F(HeadlessGraphics, EveryMessageReachesTheOverlayFirst) {
    std::vector<int> seen;
    struct Watcher : UiOverlay {
        Watcher(std::vector<int>& seen_, Graphics& graphics_) : seen(seen_), graphics(graphics_) {}
        void HandleMessage(Message& message) override {
            seen.push_back(message.id);
            // The overlay runs before graphics handles the message, so `minimised` is still false
            // while the minimise message passes through it.
            EXPECT_FALSE(graphics.minimised);  // not yet handled by graphics
        }
        void Draw() override {}
        std::vector<int>& seen;
        Graphics& graphics;
    };
    graphics.SetOverlay(std::make_unique<Watcher>(seen, graphics));
    MouseMove move(1.0f, 2.0f);
    MessageCharacterKey minimise(1, MSG_WINDOW_SIZE);
    graphics.HandleMessage(move);
    // Swallows the "size-minimize" line so it does not reach the test output.
    testing::internal::CaptureStdout();
    graphics.HandleMessage(minimise);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(seen, (std::vector<int>{MSG_MOUSE_MOVE, MSG_WINDOW_SIZE}));
}

TEST_F(HeadlessGraphics, EachQueuedTextIsDrawnOnce) {
    graphics.Update(kDt);
    EXPECT_EQ(graphics.TextsDrawnLastFrame(), 0);

    graphics.QueueText("Score", Vec2(100, 20));
    graphics.QueueText("Time", Vec2(600, 20));
    EXPECT_EQ(graphics.TextQueue().size(), 2u);
    graphics.Update(kDt);
    EXPECT_EQ(graphics.TextsDrawnLastFrame(), 2);
    // Update draws each queued text once and empties the queue, so the next frame draws none.
    EXPECT_TRUE(graphics.TextQueue().empty());
    graphics.Update(kDt);
    EXPECT_EQ(graphics.TextsDrawnLastFrame(), 0);
}

TEST_F(HeadlessGraphics, TextQueuedWhileMinimisedDoesNotPileUp) {
    MessageCharacterKey minimise(1, MSG_WINDOW_SIZE);
    testing::internal::CaptureStdout();
    graphics.HandleMessage(minimise);
    testing::internal::GetCapturedStdout();
    for (int i = 0; i < 10; ++i) {
        graphics.QueueText("Score", Vec2(100, 20));
        graphics.Update(kDt);
    }
    // Each minimised Update still empties the queue, even though the frame is not presented.
    EXPECT_TRUE(graphics.TextQueue().empty());
}

TEST_F(HeadlessGraphics, ParticlesMoveWhilePausedOnlyInTheEditor) {
    // Particles need Initialize, unlike the rest of this headless fixture.
    graphics.Initialize();
    Emitter* emitter = graphics.particles.CreateCircle("");
    emitter->emitRate = 100.0f;
    emitter->lifetime = 10.0f;
    GamePaused() = true;
    graphics.Update(0.05f);
    // While paused, the emitter produces nothing outside the editor.
    EXPECT_EQ(graphics.particles.LiveCount(), 0);

    bool editor = true;
    // The hook reads `editor` by reference, so it reports the editor level from this frame on.
    graphics.Hooks().isEditorLevel = [&] { return editor; };
    graphics.Update(0.05f);
    EXPECT_GT(graphics.particles.LiveCount(), 0);
}

TEST_F(HeadlessGraphics, ASecondInstanceLeavesTheFirstRegistered) {
    testing::internal::CaptureStdout();
    {
        // A second system prints a warning and does not replace the registered one, either while
        // it lives or after it is destroyed.
        Graphics second;
        EXPECT_EQ(Graphics::Instance(), &graphics);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GRAPHICS system is already up!\n");
    EXPECT_EQ(Graphics::Instance(), &graphics);
}

}  // namespace
