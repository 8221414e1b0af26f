// The graphics system: owns the renderer and draws every frame. It keeps the
// depth-ordered sprite list, the emitter components to advance, the view
// camera with its shake, the text queue, the texture registry and the
// particles, and converts between mouse pixels and world coordinates.
//
// Without a window (tests, tools) it runs headless: every list, the camera,
// the conversions, the text queue and the end-of-frame removals behave the
// same, and no GL call is ever made.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "effects/ParticleShader.h"
#include "effects/ParticleSystem.h"
#include "engine/System.h"
#include "engine/Vector.h"
#include "graphics/BackdropCache.h"
#include "graphics/FrameStats.h"
#include "graphics/GraphicsCardInfo.h"
#include "engine/DeadlineWait.h"
#include "graphics/PresentBeat.h"
#include "graphics/PresentIntervals.h"
#include "graphics/Occlusion.h"
#include "graphics/ScreenCoverage.h"
#include "graphics/TextureRegistry.h"
#include "graphics/UiOverlay.h"
#include "graphics/ViewCamera.h"

namespace platform { class Window; }

namespace TovaskEngine {

class BackgroundJobs;
class EmitterComp;
class GlRenderer;
class Message;
class Sprite;
class UiLayer;

// What the graphics system needs from the layers above it (the editor and
// game logic). main.cpp fills these in; an empty hook does nothing.
struct GraphicsHooks {
    // True while the level editor is the current level: particles keep moving
    // there even though the game is paused.
    std::function<bool()> isEditorLevel;
    // Names the current level in the frame report (e.g. "level 3").
    std::function<std::string()> levelLabel;
};

// One line of queued text; position in pixels from the window's top-left.
struct QueuedText {
    std::string text;
    Vec2 position;
};

class Graphics : public ISystem {
public:
    // Registers the SPRITE component kind and the render-list level-clear
    // step. A second instance prints "GRAPHICS system is already up!" and
    // leaves the first one registered.
    Graphics();
    ~Graphics() override;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    static Graphics* Instance();

    // Stores the window and its client size in pixels. A null window means
    // headless operation.
    void SetWindow(platform::Window* window, int width, int height);
    // Textures then load behind the first frames: `jobs` decodes them and
    // Update uploads them a few at a time (see TextureRegistry). Without
    // (the default) Initialize loads every texture before it returns. Set
    // before Initialize; `jobs` must outlive the loading.
    void SetLoadingJobs(BackgroundJobs* jobs) { loadingJobs = jobs; }
    // Every texture is in (at once, for headless graphics).
    bool LoadingDone() const { return !textures.Loading(); }
    // With a window: creates the GL context, lists the adapters, builds the
    // pipeline, loads every texture, starts the UI and the particle shader.
    // Headless: only the particle simulation. Failures print a line and the
    // rest goes on; Initialized() holds the particle system's result.
    void Initialize() override;
    bool Initialized() const { return initialized; }
    // Start-up found no font at all (the line is printed): the game cannot
    // show its text and must end.
    bool FontMissing() const { return fontMissing; }
    // Advances emitter components, the camera shake and the particles; draws
    // and presents unless minimised; then drops dead sprites and emitters.
    void Update(float dt) override;
    // Quit leaves full screen; window size kinds 1/0/2 minimise, restore, maximise.
    void HandleMessage(Message& message) override;
    std::string GetName() override { return "Graphics"; }

    // Starts the UI frame; the core calls this at the start of every updated
    // frame (nothing happens headless or before Initialize).
    void BeginUiFrame();

    // --- Render lists ---------------------------------------------------------
    // Appends; the whole list is stable-sorted by ascending depth (farther
    // first) before it is next read or drawn, so equal depths keep the order
    // they were added in.
    void AddSprite(Sprite* sprite);
    // Re-sorts by depth; a depth changed at run time takes effect only here
    // or at the sort that follows the next AddSprite.
    void SortSprites();
    // Unlinks the first entry holding `sprite`; false when there is none.
    bool RemoveSprite(Sprite* sprite);
    void AddEmitterComp(EmitterComp* emitter);
    // Unlinks the first entry holding `emitter`; false when there is none.
    bool RemoveEmitterComp(EmitterComp* emitter);
    // Empties the text queue, the sprite list and the emitter list.
    void ClearRenderLists();
    const std::list<Sprite*>& Sprites() const {
        SortAddedSprites();
        return sprites;
    }
    const std::list<EmitterComp*>& EmitterComps() const { return emitterComps; }

    // --- Text -----------------------------------------------------------------
    // Drawn once, black, at the end of the next rendered frame; pixel position
    // of the text's top-left corner.
    void QueueText(const std::string& text, Vec2 position);
    const std::vector<QueuedText>& TextQueue() const { return textQueue; }
    // Takes back every text queued since the last frame was drawn.
    void ClearTextQueue() { textQueue.clear(); }
    // How many queued texts the last rendered frame drew.
    int TextsDrawnLastFrame() const { return textsDrawnLastFrame; }

    // --- Coordinates ------------------------------------------------------------
    // Client pixel -> the world point under it on the plane z = 1.
    void ScreenToWorld(float x, float y, float& worldX, float& worldY) const;
    // World point on the plane z = 1 -> client pixel.
    void WorldToScreen(float x, float y, float& pixelX, float& pixelY) const;
    const Viewport& GetViewport() const { return viewport; }

    // --- Debug shapes -----------------------------------------------------------
    // Outlines of every drawn object's collision shape; off at start.
    static void SetDebugDraw(bool on);
    static bool IsDebugDraw();

    // Names of the ".xml" files in `directory` (see XmlFileList.h).
    static int ListXmlFiles(const std::string& directory, std::vector<std::string>& names);

    // --- Frames -----------------------------------------------------------------
    // Frames rendered and presented (or, headless, that would have been).
    long PresentedFrames() const { return presentedFrames; }
    // Saves the next rendered frame as a PNG, read back just before presenting.
    void RequestScreenshot(const std::string& pngPath) { screenshotPath = pngPath; }
    bool IsHeadless() const { return renderer == nullptr; }
    const GraphicsCardInfo* CardInfo() const { return cardInfo.get(); }
    FrameStats& Stats() { return stats; }
    GraphicsHooks& Hooks() { return hooks; }
    // The overlay drawn over every frame (the editor's windows); replaces any
    // earlier one. Null leaves none.
    void SetOverlay(std::unique_ptr<UiOverlay> overlay_) { overlay = std::move(overlay_); }
    UiOverlay* Overlay() const { return overlay.get(); }

    ViewCamera camera;
    TextureRegistry textures;
    ParticleSystem particles;
    ParticleShader particleShader;
    // Client size in pixels (from SetWindow, then from the window itself).
    int clientWidth = 0;
    int clientHeight = 0;
    // Applied to the window every rendered frame; Alt+Enter and the menu toggle it.
    bool fullscreen = true;
    // Set while the window is minimised: nothing is drawn or presented.
    bool minimised = false;
    // Copy the still backdrop from an earlier frame's picture instead of
    // blending it again (see BackdropCache.h). The pixels are the same either
    // way; off draws every sprite every frame.
    bool cacheBackdrop = true;
    // Present each frame at the same moment of its frame (see PresentBeat.h)
    // rather than as soon as it is drawn. Off, Update returns as soon as the
    // frame is presented, which the render benchmark needs to time drawing.
    bool steadyPresent = true;
    // Gather the intervals between presented frames and print them when a
    // level ends and at exit; set from PELLMIRE_FRAME_STATS=1.
    bool frameReport = false;
    // Prints the frame report of the level that is ending (when frameReport
    // is on and frames were presented) and starts a new one.
    void ReportFrameIntervals();
    // The system mouse pointer over the window. The game draws its own
    // cursor and keeps the system one hidden; the editor switches it on.
    bool systemPointer = false;

private:
    // One sprite the sprite pass draws this frame.
    struct SpriteDraw {
        Sprite* sprite = nullptr;
        const Texture* texture = nullptr;
        Sheet sheet;
        glm::mat4 worldViewProjection{1.0f};
        float texelsPerPixel = 1.0f;  // of its sheet cell, along the more minified axis
        bool minified = false;
        bool rotated = false;
        std::int64_t depth = 0;  // in depth-buffer steps; smaller is nearer
        PixelRect reach;   // every pixel it can touch
        PixelRect hides;   // pixels it certainly hides from sprites drawn before it (often none)
        PixelRect empty;   // pixels where it certainly shows nothing (often none)
    };

    void RenderStep();
    // Waits until the rendering begun at tick `started` is finished and the
    // beat's moment has come.
    void HoldUntilBeat(std::int64_t started);
    void SpritePass();
    // Fills in each draw's reach, the pixels where it shows nothing, and,
    // for opaque sprites nearer than all drawn before them, the pixels they
    // hide.
    void FindSkippablePixels(const glm::mat4& viewProjection);
    // Leaves out every draw before the last opaque sprite that hides the
    // whole screen (a black overlay at full opacity): none of it can show.
    // Returns how many it left out.
    std::size_t DropDrawsUnderFullScreenOccluder();
    // The sprite draws as the still backdrop sees them, hidden ones included.
    void ListBackdropDraws();
    // How many leading draws the still backdrop's picture gives this frame,
    // redrawing the picture first when it must; `hidden` draws were left out
    // before the ones drawn.
    std::size_t DrawBackdrop(const glm::mat4& viewProjection, std::size_t hidden);
    // Draws spriteDraws[index], leaving out what the occluders among the draws
    // before `end` hide of it.
    void DrawListed(std::size_t index, std::size_t end);
    NdcRect ToNdc(const PixelRect& rect) const;
    void ParticlePass();
    void DebugPass();
    void TextPass();
    void DropDeadSprites();
    void ApplyRemovals();

    platform::Window* window = nullptr;
    BackgroundJobs* loadingJobs = nullptr;
    Viewport viewport;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<UiLayer> ui;
    std::unique_ptr<GraphicsCardInfo> cardInfo;
    bool initialized = false;
    bool fontMissing = false;
    bool particleErrorReported = false;

    void SortByDepth() const;
    void SortAddedSprites() const;

    // Kept in depth order; sorting does not change which sprites it holds,
    // so the lazy sort after AddSprite may happen behind a const accessor.
    mutable std::list<Sprite*> sprites;
    mutable bool spritesAdded = false;
    std::vector<SpriteDraw> spriteDraws;  // reused every frame
    std::vector<std::size_t> occluders;   // indices of the draws that hide something
    std::vector<PixelRect> spritePieces;  // where the sprite being drawn may show
    BackdropCache backdrop;
    PresentBeat beat;
    DeadlineWait presentWait;
    double lastPresented = -1.0;  // seconds on the system clock; negative: none yet
    PresentIntervals presentIntervals;
    std::string reportLabel;  // the level the gathered frames belong to
    std::vector<BackdropDraw> backdropDraws;  // reused every frame, one per sprite draw
    std::list<EmitterComp*> emitterComps;
    std::vector<std::list<Sprite*>::iterator> spriteRemovals;
    std::vector<std::list<EmitterComp*>::iterator> emitterRemovals;
    std::vector<QueuedText> textQueue;
    int textsDrawnLastFrame = 0;
    long presentedFrames = 0;
    std::string screenshotPath;
    FrameStats stats;
    GraphicsHooks hooks;
    std::unique_ptr<UiOverlay> overlay;
};

}  // namespace TovaskEngine
