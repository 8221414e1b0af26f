// Cost of rendering one frame of each scene of the game at 1280x720 on a real
// OpenGL context (SDL's offscreen driver when there is no display, so Mesa's
// software rasteriser on a machine without a GPU). The whole engine runs as in
// the game; each scene is reached the way a player reaches it, left to
// settle, and then only the graphics system's frame is timed: emitters and
// particles advance, every pass draws, the frame is presented and finished.
//
// Reported per scene: wall-clock time per frame, draw calls, the screen area
// rasterised in full-screen layers (sprites plus particles), and the layers
// copied from the still backdrop's picture instead of being blended again.
//
// To add a scene, add one row to kScenes below: a name, the level id to switch
// to (or a level file of ../Assets/ shown on its own), and the keys a player
// presses once the level is up. A level of the level table that no row shows
// is measured anyway, from its row (see TableScenes). Set PELLMIRE_BENCH_SHOTS to a folder to get a
// PNG of every scene's frame there, PELLMIRE_BENCH_SKINS to pick the bears'
// skins (see DressBears), and PELLMIRE_BENCH_SIZE (e.g. "1024x768") to see the
// scenes in another window size than 1280x720.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "effects/ParticleSystem.h"
#include "effects/TweenEffects.h"
#include "editor/EditorOverlay.h"
#include "editor/EditorSetup.h"
#include "engine/Core.h"
#include "engine/GamePaused.h"
#include "engine/KeyboardState.h"
#include "engine/Messaging.h"
#include "engine/VirtualKeys.h"
#include "engine/WindowsSystem.h"
#include "game/flow/CharacterChoice.h"
#include "game/flow/GameLogic.h"
#include "game/flow/IGameLevel.h"
#include "game/flow/LevelIds.h"
#include "game/flow/LevelRegistry.h"
#include "game/flow/SystemHooks.h"
#include "game/gameplay/PlayerAI.h"
#include "game/gameplay/PlayerManager.h"
#include "game/minigames/ArenaLevel.h"
#include "game/minigames/MinigameLevel.h"
#include "graphics/BackdropCache.h"
#include "graphics/Graphics.h"
#include "graphics/ScreenCoverage.h"
#include "graphics/Screenshot.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "objects/GameObjectFactory.h"
#include "physics/Physics.h"
#include "platform/AudioSilent.h"
#include "platform/Input.h"
#include "platform/Ticks.h"
#include "platform/Window.h"
#include "sound/Sound.h"

namespace {

using namespace TovaskEngine;

// The window size: 1280x720 unless PELLMIRE_BENCH_SIZE says otherwise.
struct WindowSize {
    int width = 1280;
    int height = 720;
};

WindowSize BenchWindowSize() {
    WindowSize size;
    if (const char* text = std::getenv("PELLMIRE_BENCH_SIZE")) {
        int w = 0, h = 0;
        if (std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) size = {w, h};
    }
    return size;
}
constexpr float kFrame = 1.0f / 60.0f;

struct RenderScene {
    const char* name;       // the benchmark is BM_RenderFrame/<name>
    int levelId;            // the level switched to after start-up
    const char* levelFile;  // instead of a level id: "../Assets/<file>.xml" shown on its own
    std::array<int, 8> keys;  // virtual keys pressed one after another once the level is up (0 ends)
    float settleSeconds;    // game time between the last key and the measured frames
    // Run once the keys are pressed, before the settling time: for scenes a
    // player reaches only by playing for a while.
    void (*prepare)(GameLogic& logic) = nullptr;
};

// Player 1 steps onto Snow Dodge's goal at the field's right edge: the
// winner zoom looks at the edge of the level.
void PutPlayerOneOnTheRightGoal(GameLogic& logic) {
    auto* level = dynamic_cast<MinigameLevel*>(logic.currentLevel);
    if (!level || !level->Bear(Player::One)) return;
    if (auto* t = level->Bear(Player::One)->Get<Transform>(CT_TRANSFORM)) t->position = {18.5f, 0.0f};
}

// The editor over Snow Race's objects, paused, one of them shown in
// "Object Properties" beside every other window.
void OpenEditorOverSnowRace(GameLogic& logic) {
    EditorOverlay* editor = EditorOverlay::Find();
    if (!editor || !logic.currentLevel) return;
    logic.currentLevel->LoadFile("MiniLevel1");
    GamePaused() = true;
    for (GameObject* object : logic.currentLevel->objects)
        if (object->alive && object->type != BACKGROUND) {
            editor->Select(object);
            break;
        }
}

// An arena's clock runs out with player 1 ahead: the winner is announced.
void EndArenaRoundWithPlayerOneAhead(GameLogic& logic) {
    auto* level = dynamic_cast<ArenaLevel*>(logic.currentLevel);
    if (!level || !level->players) return;
    if (playerAI* p1 = level->players->BehaviourOfPlayer(Player::One)) p1->score = 4;
    level->roundClock = 0.1f;
}

// One row per scene. Minigames join here as they are built.
constexpr RenderScene kScenes[] = {
    {"MainMenu", LEVEL_MAIN_MENU, nullptr, {}, 3.0f},
    // The shuffle board a match starts on, its card still spinning.
    {"Board", LEVEL_SELECTION, nullptr, {}, 3.0f},
    // The board's pause menu over the round badge and the cards.
    {"BoardPaused", LEVEL_SELECTION, nullptr, {VK_ESCAPE}, 3.0f},
    // A minigame's pause menu, its "Main menu" question open.
    {"LeaveMatchQuestion", LEVEL_BALL, nullptr, {KeyOf('R'), VK_ESCAPE, VK_DOWN, VK_RETURN}, 3.0f},
    {"HowToPlay", LEVEL_MAIN_MENU, nullptr, {VK_DOWN, VK_DOWN, VK_RETURN}, 2.0f},
    // The Free Play list with its names and the first level's card.
    {"FreePlay", LEVEL_MAIN_MENU, nullptr, {VK_DOWN, VK_RETURN}, 3.0f},
    // Push Ice: its tutorial over the rink, then play (it has no start words).
    {"PushIceTutorial", LEVEL_PUSH_ICE, nullptr, {}, 3.0f},
    {"PushIcePlay", LEVEL_PUSH_ICE, nullptr, {}, 9.0f},
    // Snow Race and Snow Dodge: the tutorial panel over the field, then play
    // after R skipped the tutorial, with volleys in flight.
    {"SnowRaceTutorial", LEVEL_MINI1, nullptr, {}, 3.0f},
    {"SnowRacePlay", LEVEL_MINI1, nullptr, {KeyOf('R')}, 4.0f},
    {"SnowDodgeTutorial", LEVEL_MINI3, nullptr, {}, 3.0f},
    {"SnowDodgePlay", LEVEL_MINI3, nullptr, {KeyOf('R')}, 3.6f},
    {"CrownTutorial", LEVEL_MINI2, nullptr, {}, 2.0f},
    {"CrownPlay", LEVEL_MINI2, nullptr, {KeyOf('R')}, 3.0f},
    {"BallTutorial", LEVEL_BALL, nullptr, {}, 2.0f},
    {"BallPlay", LEVEL_BALL, nullptr, {KeyOf('R')}, 3.0f},
    {"MazeTutorial", LEVEL_MAZE, nullptr, {}, 2.0f},
    {"MazePlay", LEVEL_MAZE, nullptr, {KeyOf('R')}, 3.0f},
    {"CoinRainTutorial", LEVEL_MINI8, nullptr, {}, 2.0f},
    // The last ten seconds: three lanes of columns falling and the end message pulsing.
    {"CoinRainPlay", LEVEL_MINI8, nullptr, {KeyOf('R')}, 50.5f},
    // Home hands the round to player 2: the round-end display, fully in.
    {"RoundEnd", LEVEL_BALL, nullptr, {KeyOf('R'), VK_HOME}, 3.0f},
    // Snow Dodge won at the right edge, the camera zoomed in on the winner.
    {"WinnerZoom", LEVEL_MINI3, nullptr, {KeyOf('R')}, 0.9f, PutPlayerOneOnTheRightGoal},
    {"Editor", LEVEL_EDITOR, nullptr, {}, 1.0f, OpenEditorOverSnowRace},
    // The same with editor mode switched off: the difference is the windows' cost.
    {"EditorNoUi", LEVEL_EDITOR, nullptr, {VK_F12}, 1.0f, OpenEditorOverSnowRace},
    // The arenas: each tutorial, then play with the first waves marching
    // (and, in the later arenas, the throwing snowmen out); the announcement
    // at the end of a round.
    {"IglooGuardTutorial", LEVEL_GAME1, nullptr, {}, 2.0f},
    {"IglooGuardPlay", LEVEL_GAME1, nullptr, {KeyOf('R')}, 12.0f},
    {"FrozenLakeTutorial", LEVEL_GAME2, nullptr, {}, 2.0f},
    {"FrozenLakePlay", LEVEL_GAME2, nullptr, {KeyOf('R')}, 24.0f},
    {"AncientRuinsTutorial", LEVEL_GAME3, nullptr, {}, 2.0f},
    {"AncientRuinsPlay", LEVEL_GAME3, nullptr, {KeyOf('R')}, 20.0f},
    {"ArenaWinner", LEVEL_GAME1, nullptr, {KeyOf('R')}, 1.0f, EndArenaRoundWithPlayerOneAhead},
};

// A level that only shows one level file: for scenes that have a file but no
// level of their own yet.
class FileOnlyLevel final : public IGameLevel {
public:
    FileOnlyLevel(int id_, std::string file_) : id(id_), file(std::move(file_)) {}
    void Load() override { LoadFile(file); }
    void Update(float) override {}
    void Initialize() override { InitializeWith(true, false); }
    int GetId() const override { return id; }

private:
    int id;
    std::string file;
};

constexpr int kFileLevelId = 90;

class BenchKeys final : public platform::KeySource {
public:
    bool IsKeyDown(int virtualKey) override { return virtualKey == held; }
    int held = 0;
};

// Sends the engine's own console lines (and its errors) to a log file while it runs outside the
// timed loop, so they do not mix with the benchmark's table.
class QuietStdout {
public:
    QuietStdout() {
        std::fflush(stdout);
        std::fflush(stderr);
        const std::string log = "/tmp/pellmire-render-bench-" + std::to_string(getpid()) + ".log";
        std::FILE* sink = std::fopen(log.c_str(), "a");
        for (int i = 0; i < 2; ++i) {
            saved[i] = dup(kStreams[i]);
            if (sink) dup2(fileno(sink), kStreams[i]);
        }
        if (sink) std::fclose(sink);
    }
    ~QuietStdout() {
        std::fflush(stdout);
        std::fflush(stderr);
        for (int i = 0; i < 2; ++i) {
            if (saved[i] < 0) continue;
            dup2(saved[i], kStreams[i]);
            close(saved[i]);
        }
    }

private:
    static constexpr int kStreams[2] = {STDOUT_FILENO, STDERR_FILENO};
    int saved[2] = {-1, -1};
};

// The game's systems on one offscreen 1280x720 window, wired as in the game.
class RenderWorld {
public:
    static RenderWorld* Get() {
        static std::unique_ptr<RenderWorld> world = Create();
        return world && world->graphics && !world->graphics->IsHeadless() ? world.get() : nullptr;
    }

    ~RenderWorld() {
        QuietStdout quiet;
        if (core) core->DestroySystems();
        messaging.reset();
        core.reset();
        Keyboard().SetSource(nullptr);
        window.reset();
        platform::ShutdownPlatform();
    }

    void Show(const RenderScene& scene) {
        QuietStdout quiet;
        std::srand(1);
        int id = scene.levelId;
        if (scene.levelFile) {
            logic->levels.erase(kFileLevelId);
            logic->AddLevel(kFileLevelId, std::make_unique<FileOnlyLevel>(kFileLevelId, scene.levelFile));
            id = kFileLevelId;
        }
        DressBears();
        logic->ChangeLevel(id);
        StepSeconds(1.0f);
        for (int key : scene.keys) {
            if (key == 0) break;
            keys.held = key;
            Step(3);
            keys.held = 0;
            Step(3);
        }
        if (scene.prepare) scene.prepare(*logic);
        StepSeconds(scene.settleSeconds);
    }

    // PELLMIRE_BENCH_SKINS=<p1 skin>,<p2 skin> (e.g. pinkBear,purpleBear)
    // dresses the bears as character selection would, to judge a pair.
    static void DressBears() {
        const char* skins = std::getenv("PELLMIRE_BENCH_SKINS");
        if (!skins) return;
        const std::string both(skins);
        const std::size_t comma = both.find(',');
        if (comma == std::string::npos) return;
        characterChoice().p1Character = both.substr(0, comma);
        characterChoice().p2Character = both.substr(comma + 1);
    }

    // One engine frame of every system but graphics, which RenderFrame runs.
    void AdvanceLogic() {
        core->RunFrameStart();
        Keyboard().Update();
        for (ISystem* s : core->Systems())
            if (s != graphics) s->Update(kFrame);
    }

    // One frame of the graphics system, finished by the rasteriser.
    void RenderFrame() {
        graphics->Update(kFrame);
        glFinish();
    }

    // Full-screen layers of the particles the last frame drew.
    double ParticleLayers() const {
        const glm::mat4 viewProjection = ViewCamera::Projection(graphics->GetViewport()) * graphics->camera.View();
        const auto& vertices = graphics->particles.Vertices();
        double layers = 0.0;
        for (std::size_t quad = 0; (quad + 1) * ParticleSystem::kVerticesPerParticle <= vertices.size(); ++quad) {
            const ParticleVertex* v = &vertices[quad * ParticleSystem::kVerticesPerParticle];
            // Vertices 0, 1, 5, 2 go round the quad; unused quads are all zero.
            const glm::vec3 corners[4] = {{v[0].position[0], v[0].position[1], v[0].position[2]},
                                          {v[1].position[0], v[1].position[1], v[1].position[2]},
                                          {v[5].position[0], v[5].position[1], v[5].position[2]},
                                          {v[2].position[0], v[2].position[1], v[2].position[2]}};
            if (corners[0] == corners[1] && corners[1] == corners[2]) continue;
            layers += CornersScreenCoverage(viewProjection, corners);
        }
        return layers;
    }

    void SaveShot(const std::string& path) {
        graphics->RequestScreenshot(path);
        graphics->Update(kFrame);
    }

    Graphics* graphics = nullptr;

private:
    static std::unique_ptr<RenderWorld> Create() {
        QuietStdout quiet;
        auto world = std::make_unique<RenderWorld>();
        if (!world->Build()) return nullptr;
        return world;
    }

    bool Build() {
        if (!platform::InitPlatform()) return false;
        const WindowSize size = BenchWindowSize();
        window = platform::CreateGameWindow("Pellmire", size.width, size.height);
        if (!window) return false;
        Keyboard().SetSource(&keys);
        GamePaused() = false;
        core = std::make_unique<CoreEngine>(platform::SystemTicks());
        auto* windows = new WindowsSystem(nullptr, "Pellmire", size.width, size.height);
        graphics = new Graphics();
        graphics->SetWindow(window.get(), size.width, size.height);
        graphics->fullscreen = false;
        // The benchmark times drawing: nothing may wait for a frame's moment.
        graphics->steadyPresent = false;
        auto* physics = new Physics();
        auto* factory = new GameObjectFactory();
        logic = new GameLogic();
        auto* sound = new Sound(std::make_unique<platform::SilentAudio>());
        messaging = std::make_unique<MessagingSystem>();
        auto* tweens = new TweenEffects();
        for (ISystem* s : std::initializer_list<ISystem*>{windows, graphics, factory, physics, sound, logic, tweens})
            core->AddSystem(s);
        ConnectSystemHooks(*core, *windows, *graphics, *physics, *tweens);
        InstallEditor(*graphics, *windows, *physics);
        core->InitializeSystems();
        window->Show();
        return true;
    }

    // Whole engine frames, as the loop runs them, but not drawn: the scene
    // only has to get where the player would see it. Particles advance as
    // they do in drawn frames.
    void Step(int frames) {
        graphics->minimised = true;
        for (int i = 0; i < frames; ++i) {
            graphics->particles.Update(kFrame);
            core->RunFrameStart();
            Keyboard().Update();
            for (ISystem* s : core->Systems()) s->Update(kFrame);
        }
        graphics->minimised = false;
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }


    std::unique_ptr<platform::Window> window;
    std::unique_ptr<CoreEngine> core;
    std::unique_ptr<MessagingSystem> messaging;
    GameLogic* logic = nullptr;
    BenchKeys keys;
};

// CPU time of the whole process, every thread, in seconds.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

void BM_RenderFrame(benchmark::State& state, const RenderScene& scene) {
    RenderWorld* world = RenderWorld::Get();
    if (!world) {
        state.SkipWithError("no OpenGL context: the render benchmark needs a display or SDL's offscreen driver");
        return;
    }
    world->Show(scene);
    // PELLMIRE_BENCH_NO_BACKDROP=1 blends every sprite every frame, to compare.
    world->graphics->cacheBackdrop = std::getenv("PELLMIRE_BENCH_NO_BACKDROP") == nullptr;
    // A player sees a scene for many frames: time it once its still backdrop
    // has settled, as it has after a sixth of a second of play.
    for (int frame = 0; frame <= BackdropCache::kSteadyFrames; ++frame) {
        world->AdvanceLogic();
        world->RenderFrame();
    }
    // The first frame after that is the same on every run: that is the one
    // saved, so pictures from two builds can be compared.
    if (const char* folder = std::getenv("PELLMIRE_BENCH_SHOTS")) {
        QuietStdout quiet;
        world->SaveShot(std::string(folder) + "/" + scene.name + ".png");
    }
    world->RenderFrame();
    // Every timed frame follows one frame of the rest of the engine, untimed,
    // as in the game: what moves keeps moving, so only what really stands
    // still is copied from the backdrop's picture.
    double cpuSeconds = 0.0;
    {
        QuietStdout quiet;  // some behaviours print every frame
        for (auto _ : state) {
            state.PauseTiming();
            world->AdvanceLogic();
            state.ResumeTiming();
            const double cpuBefore = ProcessCpuSeconds();
            world->RenderFrame();
            cpuSeconds += ProcessCpuSeconds() - cpuBefore;
        }
    }

    const FrameStats& stats = world->graphics->Stats();
    const double particleLayers = world->ParticleLayers();
    // The rasteriser's threads included: on a busy machine this moves less
    // than the wall-clock time does.
    state.counters["cpu_ms_all_threads"] = 1000.0 * cpuSeconds / static_cast<double>(state.iterations());
    state.counters["draws"] = stats.drawCalls;
    state.counters["layers"] = stats.spriteLayers + particleLayers;
    state.counters["particle_layers"] = particleLayers;
    state.counters["backdrop_layers"] = stats.backdropLayers;
}

// The levels of the level table that no row of kScenes shows yet (a new
// minigame, say) get two scenes of their own from their row, so that no level
// goes unmeasured: its tutorial panel over the field, and play after R.
std::vector<RenderScene> TableScenes() {
    static std::deque<std::string> names;  // RenderScene keeps a pointer to its name
    std::vector<RenderScene> scenes;
    for (const LevelRow& row : LevelTable()) {
        if (!row.create || IsFlowLevel(row.id)) continue;
        const bool shown = std::any_of(std::begin(kScenes), std::end(kScenes),
                                       [&](const RenderScene& scene) { return scene.levelId == row.id; });
        if (shown) continue;
        std::string base;
        for (const char* c = row.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) base += *c;
        names.push_back(base + "Tutorial");
        scenes.push_back({names.back().c_str(), row.id, nullptr, {}, 2.0f});
        names.push_back(base + "Play");
        // Past a tutorial that cannot be skipped (7 s) too.
        scenes.push_back({names.back().c_str(), row.id, nullptr, {KeyOf('R')}, 9.0f});
    }
    return scenes;
}

// Registered from the tables when the program starts.
const bool kRegistered = [] {
    static const std::vector<RenderScene> fromTable = TableScenes();
    auto add = [](const RenderScene& scene) {
        benchmark::RegisterBenchmark((std::string("BM_RenderFrame/") + scene.name).c_str(), BM_RenderFrame, scene)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    };
    for (const RenderScene& scene : kScenes) add(scene);
    for (const RenderScene& scene : fromTable) add(scene);
    return true;
}();

}  // namespace
