// The graphics system: frame order, render lists, messages and start-up.
#include "graphics/Graphics.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include <glm/ext/matrix_transform.hpp>

#include "effects/EmitterComp.h"
#include "engine/GamePaused.h"
#include "engine/Message.h"
#include "graphics/GlRenderer.h"
#include "graphics/GlTexture.h"
#include "graphics/Occlusion.h"
#include "graphics/ScreenCoverage.h"
#include "graphics/Screenshot.h"
#include "graphics/Sprite.h"
#include "graphics/SystemAdapters.h"
#include "graphics/UiLayer.h"
#include "graphics/XmlFileList.h"
#include "objects/ComponentKinds.h"
#include "objects/GameObject.h"
#include "objects/LevelClearSteps.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/Shape.h"
#include "platform/GlContext.h"
#include "platform/Ticks.h"
#include "platform/Window.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

Graphics* gGraphics = nullptr;
bool gDebugDraw = false;

// Window size kinds carried by MSG_WINDOW_SIZE.
constexpr int kSizeRestored = 0;
constexpr int kSizeMinimised = 1;
constexpr int kSizeMaximised = 2;

void AttachSprite(Component& component) {
    Graphics* graphics = Graphics::Instance();
    if (!graphics) return;
    auto* sprite = static_cast<Sprite*>(&component);
    // Sprites the code builds are checked here; a level file's were checked
    // as they were read, naming the file.
    graphics->textures.CheckListed(sprite->texture);
    graphics->AddSprite(sprite);
}

void DetachSprite(Component& component) {
    if (Graphics* graphics = Graphics::Instance()) graphics->RemoveSprite(static_cast<Sprite*>(&component));
}

void ClearGraphicsLists() {
    if (Graphics* graphics = Graphics::Instance()) {
        graphics->ReportFrameIntervals();
        graphics->ClearRenderLists();
    }
}

double SystemSeconds() {
    platform::TickSource& clock = platform::SystemTicks();
    return static_cast<double>(clock.Counter()) / static_cast<double>(clock.Frequency());
}

// A component whose owner has died leaves the lists. One without an owner
// yet (added before its object initialised its components) stays, undrawn.
bool OwnerDied(const Component* component) { return component->owner && !component->owner->alive; }

// Pixels left out of a sprite only pay for the extra draws they cost when
// there are at least this many.
constexpr long long kWorthSkipping = 64 * 64;
// How far, in pixels, the mipmaps of a minified sprite can carry a texel's
// colour: the two levels read blend blocks of up to four texels per pixel.
constexpr int kMipmapReach = 8;

// Texels per pixel up to which a sprite is filtered bilinearly from its
// full-size image rather than trilinearly from its mipmaps, which costs the
// software rasteriser a fifth more. At its own size or larger the two give
// the same pixels. Up to a tenth smaller, trilinear would mix in at most a
// seventh of the half-size image: a difference of a few levels of 255 that
// no eye sees (a panel drawn a little under its size looks the same).
constexpr float kMagnifiedLimit = 1.1f;

// Time each frame may spend uploading textures loaded in the background: the
// logo keeps its pace while the rest comes in behind it.
constexpr double kUploadSecondsPerFrame = 0.006;

// Scale, then rotation about z, then translation to (x, y, z).
glm::mat4 PlaceQuad(float x, float y, float z, float scaleX, float scaleY, float rotation) {
    glm::mat4 world = glm::translate(glm::mat4(1.0f), glm::vec3(x, y, z));
    world = glm::rotate(world, rotation, glm::vec3(0.0f, 0.0f, 1.0f));
    return glm::scale(world, glm::vec3(scaleX, scaleY, 1.0f));
}

// The unit line (0,0)-(1,0) stretched from `from` along `extent`.
glm::mat4 PlaceLine(Vec2 from, Vec2 extent) {
    return PlaceQuad(from.x, from.y, 0.0f, extent.Length(), 1.0f, std::atan2(extent.y, extent.x));
}

}  // namespace

Graphics::Graphics() {
    if (gGraphics) {
        std::printf("GRAPHICS system is already up!\n");
        std::fflush(stdout);
    } else {
        gGraphics = this;
    }
    RegisterComponentKind(ComponentKind{CT_SPRITE, "SPRITE", std::make_unique<Sprite>(), &AttachSprite, &DetachSprite});
    RegisterLevelClearStep(LevelClearOrder::Graphics, &ClearGraphicsLists);
    particles.SetSheetSizeSource([this](const std::string& alias) {
        const Sheet sheet = textures.SheetByAlias(alias);
        return std::pair<int, int>(sheet.rows, sheet.cols);
    });
}

Graphics::~Graphics() {
    ReportFrameIntervals();
    // GPU objects go while the context is still current: particles first,
    // then textures, the UI and the pipeline.
    particles.Shutdown();
    particleShader.Shutdown();
    textures.ReleaseAll();
    cardInfo.reset();
    ui.reset();
    renderer.reset();
    if (gGraphics == this) {
        gGraphics = nullptr;
        UnregisterLevelClearStep(LevelClearOrder::Graphics, &ClearGraphicsLists);
    }
}

Graphics* Graphics::Instance() { return gGraphics; }

void Graphics::SetWindow(platform::Window* window_, int width, int height) {
    window = window_;
    clientWidth = width;
    clientHeight = height;
    viewport = Viewport{static_cast<float>(width), static_cast<float>(height)};
}

void Graphics::Initialize() {
    if (!window || !window->CreateGLContext()) {
        // Headless: particles still simulate, nothing touches the GPU.
        initialized = particles.Initialize(false);
        return;
    }
    // Vsync is always asked for; a virtual display may not honour it.
    platform::SetSwapInterval(1);

    const auto* glVendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    const auto* glRenderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    cardInfo = std::make_unique<GraphicsCardInfo>(
        clientWidth, clientHeight, EnumerateSystemAdapters(glVendor ? glVendor : "", glRenderer ? glRenderer : ""),
        platform::PrimaryDisplayName());
    cardInfo->SelectPrimaryAdapter(0);
    cardInfo->AutoSelect();

    window->GetClientSize(clientWidth, clientHeight);
    viewport = Viewport{static_cast<float>(clientWidth), static_cast<float>(clientHeight)};

    renderer = std::make_unique<GlRenderer>();
    renderer->Initialize(clientWidth, clientHeight);
    if (loadingJobs) textures.StartLoading(GlTextureLoadSteps(), *loadingJobs);
    else textures.LoadAll(&LoadGlTexture);

    ui = std::make_unique<UiLayer>();
    if (!ui->Initialize(window->NativeWindow(), window->NativeGLContext())) {
        fontMissing = ui->FontMissing();
        ui.reset();
    }

    if (!particleShader.Initialize()) std::printf("Error initializing particle shader\n");
    initialized = particles.Initialize(true);
    if (!initialized) std::printf("Error initializing particle system\n");
    std::fflush(stdout);
}

void Graphics::BeginUiFrame() {
    if (!ui) return;
    ui->SetSystemPointer(systemPointer);
    ui->BeginFrame();
}

void Graphics::Update(float dt) {
    // Normally the core has opened the UI frame already; this covers callers
    // that drive Update on their own.
    BeginUiFrame();
    if (renderer && textures.Loading()) textures.ContinueLoading(kUploadSecondsPerFrame);

    for (auto it = emitterComps.begin(); it != emitterComps.end(); ++it) {
        EmitterComp* emitter = *it;
        emitter->Update(dt);
        if (OwnerDied(emitter)) emitterRemovals.push_back(it);
    }

    camera.Advance(dt);

    if (!minimised) {
        const std::int64_t started = platform::SystemTicks().Counter();
        if (!GamePaused() || (hooks.isEditorLevel && hooks.isEditorLevel())) particles.Update(dt);
        if (renderer) renderer->MarkFrameStart();
        RenderStep();
        if (renderer) {
            if (!screenshotPath.empty()) {
                SavePng(screenshotPath, ReadBackBuffer(clientWidth, clientHeight));
                screenshotPath.clear();
            }
            if (steadyPresent) HoldUntilBeat(started);
            window->SwapBuffers();
            lastPresented = SystemSeconds();
            if (frameReport) {
                presentIntervals.Presented(lastPresented);
                // Named at its first frame: at exit the level may be gone.
                if (reportLabel.empty() && hooks.levelLabel) reportLabel = hooks.levelLabel();
            }
            renderer->MarkFrameEnd();
            const float ms = renderer->ReadFrameMs();
            stats.gpuMs = std::isfinite(ms) ? ms : 0.0f;
        }
        ++presentedFrames;
    } else {
        // Nothing is drawn, but dead objects must still leave the list: a
        // pooled object revived later registers its sprite again.
        DropDeadSprites();
        // Levels queue their text every frame; unshown frames must not pile it up.
        textQueue.clear();
        if (ui) ui->DiscardFrame();
    }

    // Only now, after presenting, so no list changes under a pass.
    ApplyRemovals();
}

void Graphics::HoldUntilBeat(std::int64_t started) {
    platform::TickSource& clock = platform::SystemTicks();
    const double frequency = static_cast<double>(clock.Frequency());
    if (frequency <= 0.0) return;
    renderer->Finish();
    const std::int64_t readyAt = clock.Counter();
    const double ready = static_cast<double>(readyAt - started) / frequency;
    const double startedSeconds = static_cast<double>(started) / frequency;
    const double presentAt = beat.PresentAt(startedSeconds, lastPresented);
    beat.Record(ready);
    presentWait.Until(clock, static_cast<std::int64_t>(std::ceil(presentAt * frequency)), readyAt);
}

void Graphics::ReportFrameIntervals() {
    if (frameReport && presentIntervals.Count() > 0) {
        std::printf("%s\n", presentIntervals.Line(reportLabel.empty() ? "game" : reportLabel).c_str());
        std::fflush(stdout);
    }
    presentIntervals.Restart();
    reportLabel.clear();
}

void Graphics::RenderStep() {
    SortAddedSprites();
    if (renderer) renderer->Clear();
    // Every frame, so a toggle of the flag takes effect on the next frame.
    if (renderer) window->SetFullscreen(fullscreen);
    SpritePass();
    ParticlePass();
    if (gDebugDraw) DebugPass();
    TextPass();
    if (overlay) overlay->Draw();
    if (ui && ui->FrameOpen()) ui->Render();
}

void Graphics::SpritePass() {
    const glm::mat4 viewProjection = ViewCamera::Projection(viewport) * camera.View();
    stats.spriteCount = static_cast<int>(sprites.size());
    stats.drawCalls = 0;
    stats.spriteLayers = 0.0f;
    stats.backdropLayers = 0.0f;
    spriteDraws.clear();
    // Ascending depth: farther sprites are drawn first.
    for (auto it = sprites.begin(); it != sprites.end(); ++it) {
        Sprite* sprite = *it;
        if (OwnerDied(sprite)) {
            spriteRemovals.push_back(it);
            continue;
        }
        if (!renderer || !sprite->owner) continue;
        // A hidden sprite, or one whose texture is missing, shows nothing,
        // yet the rasteriser would pay for every pixel it covers.
        if (IsHidden(sprite->material)) continue;
        const Texture* texture = textures.Find(sprite->texture);
        if (!texture || texture->glName == 0) continue;
        const auto* transform = sprite->owner->Get<Transform>(CT_TRANSFORM);
        if (!transform) continue;  // nowhere to draw it
        const glm::mat4 world =
            PlaceQuad(transform->position.x, transform->position.y, sprite->depth, transform->scale.x * sprite->drawScale,
                      transform->scale.y * sprite->drawScale, transform->rotation);
        SpriteDraw draw;
        draw.sprite = sprite;
        draw.texture = texture;
        draw.sheet = textures.SheetOf(texture);
        draw.worldViewProjection = viewProjection * world;
        const float cellWidth = static_cast<float>(texture->width) / static_cast<float>(std::max(draw.sheet.cols, 1));
        const float cellHeight = static_cast<float>(texture->height) / static_cast<float>(std::max(draw.sheet.rows, 1));
        draw.texelsPerPixel = QuadTexelsPerPixel(draw.worldViewProjection, viewport, cellWidth, cellHeight);
        draw.minified = draw.texelsPerPixel > kMagnifiedLimit;
        draw.rotated = transform->rotation != 0.0f;
        spriteDraws.push_back(draw);
    }
    if (!renderer) return;
    FindSkippablePixels(viewProjection);
    if (cacheBackdrop) ListBackdropDraws();
    const std::size_t hidden = DropDrawsUnderFullScreenOccluder();

    const std::size_t fromBackdrop = cacheBackdrop ? DrawBackdrop(viewProjection, hidden) : 0;
    renderer->BeginSpritePass();
    for (std::size_t i = fromBackdrop; i < spriteDraws.size(); ++i) DrawListed(i, spriteDraws.size());
}

void Graphics::ListBackdropDraws() {
    backdropDraws.resize(spriteDraws.size());
    for (std::size_t i = 0; i < spriteDraws.size(); ++i) {
        const SpriteDraw& draw = spriteDraws[i];
        backdropDraws[i] = BackdropDraw{BackdropItem{draw.texture->glName, draw.sheet, draw.sprite->frame, draw.minified,
                                                     draw.sprite->material, draw.worldViewProjection},
                                        draw.depth, QuadScreenCoverage(draw.worldViewProjection, ToNdc(draw.reach))};
    }
}

std::size_t Graphics::DrawBackdrop(const glm::mat4& viewProjection, std::size_t hidden) {
    BackdropFrame frame{backdropDraws, hidden, std::nullopt, static_cast<int>(viewport.width),
                        static_cast<int>(viewport.height)};
    // The farthest particle plane is what the backdrop must stay behind.
    float lowestZ = 0.0f;
    float highestZ = 0.0f;
    if (particles.WrittenZRange(lowestZ, highestZ)) {
        const int depthBits = renderer->DepthBits();
        frame.farthestParticle = std::max(QuantizedDepth(viewProjection, lowestZ, depthBits),
                                          QuantizedDepth(viewProjection, highestZ, depthBits));
    }

    const BackdropCache::Plan plan = backdrop.Next(frame);
    if (plan.count == 0) return 0;
    if (plan.redraw) {
        if (!renderer->BeginBackdrop()) {
            backdrop.Forget();
            return 0;
        }
        renderer->BeginSpritePass();
        // Only occluders inside the backdrop may cut its sprites: the others
        // are drawn afresh every frame and may move away.
        for (std::size_t i = 0; i < plan.count; ++i) DrawListed(i, plan.count);
        renderer->EndBackdrop();
    }
    renderer->DrawBackdrop();
    ++stats.drawCalls;
    for (std::size_t i = 0; i < plan.count; ++i) stats.backdropLayers += backdropDraws[hidden + i].layers;
    return plan.count;
}

void Graphics::DrawListed(std::size_t i, std::size_t end) {
    std::vector<PixelRect>& pieces = spritePieces;
    const SpriteDraw& draw = spriteDraws[i];
    // The nearer opaque sprite drawn later that hides most of this one.
    const PixelRect* hidden = nullptr;
    long long hiddenArea = 0;
    for (std::size_t j : occluders) {
        if (j <= i || j >= end) continue;
        const long long overlap = spriteDraws[j].hides.Intersection(draw.reach).Area();
        if (overlap > hiddenArea) {
            hiddenArea = overlap;
            hidden = &spriteDraws[j].hides;
        }
    }
    // Worth the extra draws only for enough pixels, or when it saves the
    // sprite altogether.
    if (hidden && hiddenArea < kWorthSkipping && !hidden->Contains(draw.reach)) hidden = nullptr;
    pieces.assign(1, draw.reach);
    for (const PixelRect* skip : {hidden, &draw.empty}) {
        if (!skip || skip->Empty()) continue;
        const std::size_t before = pieces.size();
        for (std::size_t p = 0; p < before; ++p) {
            PixelRect parts[4];
            const int count = Subtract(pieces[p], *skip, parts);
            for (int k = 0; k < count; ++k) pieces.push_back(parts[k]);
        }
        pieces.erase(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(before));
    }
    if (pieces.empty()) return;  // nothing of it can show
    const bool whole = pieces.size() == 1 && pieces.front() == draw.reach;
    const Sprite& sprite = *draw.sprite;
    stats.drawCalls += renderer->DrawSprite(draw.worldViewProjection, draw.sheet, sprite.frame, sprite.material,
                                            draw.texture, draw.minified,
                                            whole ? std::span<const PixelRect>{} : std::span<const PixelRect>(pieces));
    for (const PixelRect& piece : pieces) stats.spriteLayers += QuadScreenCoverage(draw.worldViewProjection, ToNdc(piece));
}

void Graphics::FindSkippablePixels(const glm::mat4& viewProjection) {
    const int depthBits = renderer ? renderer->DepthBits() : 24;
    // A sprite hides what lies under it only if it passes the depth test on
    // every pixel it covers: it must be nearer than everything drawn before
    // it, by a few steps of the depth buffer so that rounding cannot tie them.
    constexpr std::int64_t kDepthSteps = 4;
    std::int64_t nearestSoFar = std::numeric_limits<std::int64_t>::max();
    occluders.clear();
    for (SpriteDraw& draw : spriteDraws) {
        draw.reach = QuadOuterPixels(draw.worldViewProjection, viewport);
        const std::int64_t depth = QuantizedDepth(viewProjection, draw.sprite->depth, depthBits);
        draw.depth = depth;
        const bool nearest = depth + kDepthSteps < nearestSoFar;
        nearestSoFar = std::min(nearestSoFar, depth);
        // Part of a turned sprite is no rectangle on screen.
        if (draw.rotated) continue;

        // Filtering reaches past the texels a pixel shows: bilinear half a
        // texel, mipmaps a few pixels' worth. Pixels that close to the edge
        // of an opaque or a transparent part are not counted as inside it.
        const int margin = draw.minified ? kMipmapReach : static_cast<int>(std::ceil(0.5f / draw.texelsPerPixel));
        const SheetCell cell = CellOf(*draw.texture, draw.sheet, draw.sprite->frame);
        const TextureOpacity& opacity = draw.texture->opacity;

        // Its transparent part shows nothing: every texel there is discarded.
        const PixelRect empty =
            PartInnerPixels(draw.worldViewProjection, viewport, cell, opacity.LargestClearRect(cell.texels), margin);
        if (empty.Area() >= kWorthSkipping) draw.empty = empty;

        // Opaque texels under full opacity replace what was there exactly
        // (an opacity a hair below 1 already blends the colour behind in).
        const SpriteMaterial& material = draw.sprite->material;
        if (!nearest || !(material.tint[3] * material.transparency >= 1.0f)) continue;
        draw.hides = PartInnerPixels(draw.worldViewProjection, viewport, cell, opacity.LargestOpaqueRect(cell.texels), margin);
        if (draw.hides.Area() >= kWorthSkipping) occluders.push_back(static_cast<std::size_t>(&draw - spriteDraws.data()));
        else draw.hides = PixelRect{};
    }
}

std::size_t Graphics::DropDrawsUnderFullScreenOccluder() {
    const PixelRect screen{0, 0, static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
    std::size_t first = 0;
    for (std::size_t j : occluders)
        if (spriteDraws[j].hides.Contains(screen)) first = j;
    if (first == 0) return 0;
    // The occluder is nearer than all of them and writes its colour and its
    // depth on every pixel: the frame ends the same without them, and the
    // still backdrop need not copy a picture that is covered at once.
    spriteDraws.erase(spriteDraws.begin(), spriteDraws.begin() + static_cast<std::ptrdiff_t>(first));
    std::erase_if(occluders, [first](std::size_t j) { return j < first; });
    for (std::size_t& j : occluders) j -= first;
    return first;
}

NdcRect Graphics::ToNdc(const PixelRect& rect) const {
    return NdcRect{2.0f * static_cast<float>(rect.x0) / viewport.width - 1.0f,
                   1.0f - 2.0f * static_cast<float>(rect.y1) / viewport.height,
                   2.0f * static_cast<float>(rect.x1) / viewport.width - 1.0f,
                   1.0f - 2.0f * static_cast<float>(rect.y0) / viewport.height};
}

void Graphics::ParticlePass() {
    // No live particle, nothing to draw.
    if (!renderer || particles.IndexCount() == 0) return;
    renderer->BeginParticlePass();
    particles.BindBuffers();
    const Texture* texture = textures.Find(particles.TextureName());
    const bool ok = particleShader.Render(particles.IndexCount(), glm::mat4(1.0f), camera.View(),
                                          ViewCamera::Projection(viewport), texture ? texture->glName : 0);
    if (ok) ++stats.drawCalls;
    // Reported when it starts failing, not on every one of 60 frames a second.
    if (!ok && !particleErrorReported) {
        std::printf("particle system error!\n");
        std::fflush(stdout);
    }
    particleErrorReported = !ok;
    renderer->EndParticlePass();
}

void Graphics::DebugPass() {
    if (!renderer) return;
    // Owners with a body, grouped by shape kind; every one of them also joins
    // the line group, which shows its velocity (one second of travel) or, for
    // a segment, the segment itself.
    std::vector<const GameObject*> groups[kShapeKindCount];
    for (Sprite* sprite : sprites) {
        if (!sprite->owner || !sprite->owner->alive) continue;
        const auto* body = sprite->owner->Get<Body>(CT_BODY);
        if (!body || !body->shape) continue;
        const int kind = body->shape->kind;
        if (kind >= 0 && kind < kShapeKindCount && kind != SHAPE_LINE) groups[kind].push_back(sprite->owner);
        groups[SHAPE_LINE].push_back(sprite->owner);
    }
    const glm::mat4 viewProjection = ViewCamera::Projection(viewport) * camera.View();
    renderer->BeginDebugPass();
    for (const GameObject* owner : groups[SHAPE_AABB]) {
        const auto& box = static_cast<const ShapeAABB&>(owner->Get<Body>(CT_BODY)->GetShape());
        const Vec2 centre = (box.min + box.max) * 0.5f;
        const Vec2 half = (box.max - box.min) * 0.5f;
        renderer->DrawDebugShape(DebugShape::Box, PlaceQuad(centre.x, centre.y, 0.0f, half.x, half.y, 0.0f), viewProjection);
    }
    for (const GameObject* owner : groups[SHAPE_BC]) {
        const auto& circle = static_cast<const ShapeBC&>(owner->Get<Body>(CT_BODY)->GetShape());
        renderer->DrawDebugShape(DebugShape::Circle,
                                 PlaceQuad(circle.position.x, circle.position.y, 0.0f, circle.radius, circle.radius, 0.0f),
                                 viewProjection);
    }
    for (const GameObject* owner : groups[SHAPE_LINE]) {
        const Body* body = owner->Get<Body>(CT_BODY);
        if (body->shape->kind == SHAPE_LINE) {
            const auto& segment = static_cast<const ShapeLineSegment&>(*body->shape);
            renderer->DrawDebugShape(DebugShape::Segment, PlaceLine(segment.line.start, segment.line.end - segment.line.start),
                                     viewProjection);
        } else if (const auto* transform = owner->Get<Transform>(CT_TRANSFORM)) {
            renderer->DrawDebugShape(DebugShape::Segment, PlaceLine(transform->position, body->velocity), viewProjection);
        }
    }
    renderer->EndDebugPass();
}

void Graphics::TextPass() {
    for (const QueuedText& entry : textQueue)
        if (ui) ui->DrawText(entry.text, entry.position.x, entry.position.y);
    textsDrawnLastFrame = static_cast<int>(textQueue.size());
    textQueue.clear();
}

void Graphics::DropDeadSprites() {
    for (auto it = sprites.begin(); it != sprites.end(); ++it)
        if (OwnerDied(*it)) spriteRemovals.push_back(it);
}

void Graphics::ApplyRemovals() {
    for (auto it : spriteRemovals) sprites.erase(it);
    for (auto it : emitterRemovals) emitterComps.erase(it);
    spriteRemovals.clear();
    emitterRemovals.clear();
}

void Graphics::HandleMessage(Message& message) {
    if (overlay) overlay->HandleMessage(message);
    if (message.id == MSG_QUIT) {
        fullscreen = false;
        if (renderer) window->SetFullscreen(false);
        return;
    }
    if (message.id != MSG_WINDOW_SIZE) return;
    const auto* size = dynamic_cast<const MessageCharacterKey*>(&message);
    if (!size) return;
    switch (size->key) {
        case kSizeMinimised:
            GamePaused() = true;
            if (Sound* sound = Sound::Instance()) sound->PauseAll();
            std::printf("size-minimize\n");
            minimised = true;
            break;
        case kSizeRestored:
            minimised = false;
            std::printf("size-restore\n");
            break;
        case kSizeMaximised:
            minimised = false;
            std::printf("size-maximize\n");
            break;
        default:
            break;
    }
    std::fflush(stdout);
}

void Graphics::AddSprite(Sprite* sprite) {
    if (!sprite) return;
    sprites.push_back(sprite);
    // Sorted once before the list is next read, not once per sprite: a level
    // of thousands of objects would otherwise take quadratic time to load.
    spritesAdded = true;
}

void Graphics::SortSprites() { SortByDepth(); }

void Graphics::SortByDepth() const {
    // std::list::sort is stable and keeps every node (and queued removal) valid.
    sprites.sort([](const Sprite* a, const Sprite* b) { return a->depth < b->depth; });
    spritesAdded = false;
}

void Graphics::SortAddedSprites() const {
    if (spritesAdded) SortByDepth();
}

bool Graphics::RemoveSprite(Sprite* sprite) {
    for (auto it = sprites.begin(); it != sprites.end(); ++it) {
        if (*it != sprite) continue;
        std::erase(spriteRemovals, it);
        sprites.erase(it);
        return true;
    }
    return false;
}

void Graphics::AddEmitterComp(EmitterComp* emitter) {
    if (emitter) emitterComps.push_back(emitter);
}

bool Graphics::RemoveEmitterComp(EmitterComp* emitter) {
    for (auto it = emitterComps.begin(); it != emitterComps.end(); ++it) {
        if (*it != emitter) continue;
        std::erase(emitterRemovals, it);
        emitterComps.erase(it);
        return true;
    }
    return false;
}

void Graphics::ClearRenderLists() {
    if (overlay) overlay->ForgetObjects();
    textQueue.clear();
    spriteRemovals.clear();
    emitterRemovals.clear();
    sprites.clear();
    emitterComps.clear();
}

void Graphics::QueueText(const std::string& text, Vec2 position) { textQueue.push_back(QueuedText{text, position}); }

void Graphics::ScreenToWorld(float x, float y, float& worldX, float& worldY) const {
    camera.ScreenToWorld(viewport, x, y, worldX, worldY);
}

void Graphics::WorldToScreen(float x, float y, float& pixelX, float& pixelY) const {
    camera.WorldToScreen(viewport, x, y, pixelX, pixelY);
}

void Graphics::SetDebugDraw(bool on) { gDebugDraw = on; }
bool Graphics::IsDebugDraw() { return gDebugDraw; }

int Graphics::ListXmlFiles(const std::string& directory, std::vector<std::string>& names) {
    return TovaskEngine::ListXmlFiles(directory, names);
}

}  // namespace TovaskEngine
