// The engine and its eight systems put together in their one order, for the
// game in its window, the headless match runner and replays alike.
#pragma once

#include <memory>
#include <span>

#include "game/flow/LevelRegistry.h"
#include "platform/AudioBackend.h"
#include "platform/Window.h"

namespace platform { class TickSource; }

namespace TovaskEngine {

class BackgroundJobs;
class CoreEngine;
class GameLogic;
class GameObjectFactory;
class Graphics;
class MessagingSystem;
class Physics;
class Sound;
class TweenEffects;
class WeaponSystem;
class WindowsSystem;

struct AssemblyParts {
    // The window whose events the window system pumps; null pumps nothing.
    std::unique_ptr<platform::Window> window;
    // Whether graphics draws into that window; without, it runs headless
    // (no GL context: everything but the drawing itself).
    bool drawIntoWindow = true;
    int width = 1280;   // client size in pixels
    int height = 720;
    std::unique_ptr<platform::AudioBackend> audio;  // the silent back end when null
    // The levels game logic builds (the game's own table unless a test brings one).
    std::span<const LevelRow> levels = LevelTable();
    // Worker threads that load textures and sounds behind the logo while its
    // first frames show. 0 loads everything in Initialize, before the first
    // frame: runs that must repeat exactly (tests, replays, recordings) keep
    // that, since how long loading takes decides when the logo ends.
    int loadingWorkers = 0;
};

class GameAssembly {
public:
    GameAssembly(platform::TickSource& ticks, AssemblyParts parts);
    // Deletes the systems in reverse order, then the event registry, then the core.
    ~GameAssembly();
    GameAssembly(const GameAssembly&) = delete;
    GameAssembly& operator=(const GameAssembly&) = delete;

    // Initialises every system in update order.
    void Initialize();

    CoreEngine* core = nullptr;
    WindowsSystem* windows = nullptr;
    Graphics* graphics = nullptr;
    Physics* physics = nullptr;
    GameObjectFactory* factory = nullptr;
    GameLogic* logic = nullptr;
    WeaponSystem* weapons = nullptr;
    Sound* sound = nullptr;
    TweenEffects* tweens = nullptr;
    std::unique_ptr<MessagingSystem> messaging;
    // Outlives the systems that hand it work (null without loading workers).
    std::unique_ptr<BackgroundJobs> loadingJobs;
};

}  // namespace TovaskEngine
