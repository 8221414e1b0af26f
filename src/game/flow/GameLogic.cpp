// Level table, level switching, the transition overlay, the round-end display
// and the per-frame behaviour pass.
#include "game/flow/GameLogic.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/GamePaused.h"
#include "engine/Message.h"
#include "game/flow/CharacterChoice.h"
#include "game/flow/IGameLevel.h"
#include "game/flow/LevelIds.h"
#include "game/flow/LevelSelection.h"
#include "game/flow/MainMenuLevel.h"
#include "game/flow/Menu.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/AI.h"
#include "game/gameplay/MouseAI.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/ComponentKinds.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/LevelClearSteps.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

GameLogic* gLogic = nullptr;

constexpr float kRoundEndSeconds = 5.0f;

// Depths of the black overlay and the round-end display, back to front. The
// overlay darkens the level behind the display, so the display's pictures
// must lie in front of it: at the overlay's own depth the depth test keeps
// the overlay off every texel a picture drew, the half-transparent rims of
// portraits and digits included, and the level shows through there as a
// bright halo. The band behind the banner lies in front of the overlay too:
// level with it, it kept a strip of the level (tutorial panel and all)
// showing across the middle of the display.
constexpr float kOverlayDepth = 1.8f;
constexpr float kBandDepth = 1.801f;
constexpr float kRoundStripDepth = 1.802f;
constexpr float kRoundEndPictureDepth = 1.805f;
constexpr float kBannerDepth = 1.81f;
// The overlay and the band reach past both edges of a 16:9 screen at their
// depth (about 42 units across there); narrower ones leave the level
// showing at the sides.
constexpr float kFullWidthScaleX = 24.0f;
// The overlay turns the level behind the round-end display black this fast.
constexpr float kDarkenSeconds = 0.5f;

// The portraits and the match's score digits slide in at these x; both stay
// whole on a 4:3 window as well (about 31 units across at their depth).
constexpr float kPortraitX = -12.0f;
constexpr float kMatchDigitX = 11.0f;

// The round counter, "Round <n> / 3" on a yellow strip, left to right with
// the strip last; its digits are square, the slash half as wide.
constexpr float kRoundRowY = -9.5f;
constexpr float kRoundDigitScale = 1.5f;

// The minigame's own scores beside each portrait: a picture of what was
// counted, then the digits.
constexpr float kScorePictureX = -6.5f;
constexpr float kScoreDigitsX = -4.5f;
constexpr float kScoreDigitStep = 1.6f;
constexpr float kScoreScale = 1.0f;
constexpr float kScoreDigitScale = 1.3f;
constexpr int kMostScoreShown = 99;
const char* const kScoreDigits[] = {"number0", "number1", "number2", "number3", "number4",
                                    "number5", "number6", "number7", "number8", "number9"};

void AttachAI(Component& component) {
    if (gLogic) gLogic->AddAI(static_cast<AI*>(&component));
}

void ClearAIStep() {
    if (gLogic) gLogic->ClearAIComponents();
}

// Bumped whenever the AI list is emptied, so a walk that caused a level
// switch notices that its list is gone.
unsigned aiListGeneration = 0;

}  // namespace

FrameInput::~FrameInput() { Clear(); }

void FrameInput::Clear() {
    delete key;
    delete mouseButton;
    delete mouseMove;
    key = nullptr;
    mouseButton = nullptr;
    mouseMove = nullptr;
}

GameLogic::GameLogic(std::span<const LevelRow> table) : table(table) {
    if (gLogic) std::printf("Logic already initialized\n");
    gLogic = this;
    RegisterComponentKind({CT_AI, "AI", std::make_unique<AI>(), &AttachAI, nullptr});
    RegisterLevelClearStep(LevelClearOrder::GameLogic, &ClearAIStep);

    for (const LevelRow& row : table)
        if (row.create) AddLevel(row.id, row.create());

    currentLevelId = LEVEL_LOGO;
    currentLevel = levels.count(LEVEL_LOGO) ? levels[LEVEL_LOGO].get() : nullptr;
    std::printf("GameLogic::GameLogic\n");
}

GameLogic::~GameLogic() {
    if (currentLevel) currentLevel->Free();
    levels.clear();
    std::printf("GameLogic::~GameLogic\n");
    aiComponents.clear();
    frameInput.Clear();
    if (gLogic == this) gLogic = nullptr;
}

GameLogic* GameLogic::Instance() { return gLogic; }

void GameLogic::AddLevel(int id, std::unique_ptr<IGameLevel> level) {
    std::unique_ptr<IGameLevel>& place = levels[id];
    if (place && currentLevel == place.get()) currentLevel = level.get();
    place = std::move(level);
}

IGameLevel* GameLogic::GetLevel(int id) const {
    const auto found = levels.find(id);
    if (found == levels.end()) {
        std::printf("GameLogic: there is no level with id %d\n", id);
        return nullptr;
    }
    return found->second.get();
}

void GameLogic::Initialize() {
    if (!currentLevel) return;
    currentLevel->Load();
    CreateCursor();
    if (Graphics* graphics = Graphics::Instance()) graphics->SortSprites();
    GamePaused() = false;
    RegisterBehaviourNames();
    if (currentLevelId == LEVEL_EDITOR) return;

    ResetRoundEndDisplay();

    transition.overlay = nullptr;
    transition.timer = 0.2f;
    transition.alphaGoal = 1.0f;
    transition.started = false;
    transition.fadedIn = false;
    transition.overlay = CreatePicture("lvltrans - black", "lvlTransition - black", "black", 0.0f, 0.0f, kFullWidthScaleX,
                                       20.0f, kOverlayDepth, 0.0f);
}

void GameLogic::CreateCursor() {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    if (!factory) return;
    const bool editor = currentLevelId == LEVEL_EDITOR;
    GameObject* mouse = factory->CreateObject(MOUSE, "mouse");
    factory->CreateTransform(mouse, 0.0f, 0.0f, 0.3f, 0.3f, 0.0f);
    if (editor) factory->AddComponentAndRegister(mouse, CT_BODY, new Body(std::make_unique<ShapeBC>()));
    CreateSprite(mouse, editor ? "MOUSE" : "", "mouse", 1.1f);
    factory->AddComponentAndRegister(mouse, CT_AI, new AI(new mouseAI()));
    mouse->Start();
    cursor = mouse;
}

void GameLogic::ChangeLevel(int id) { EnterLevel(id, RoundKind::Other); }

void GameLogic::EnterLevel(int id, RoundKind kind) {
    const auto found = levels.find(id);
    if (found == levels.end()) {
        std::printf("GameLogic: there is no level with id %d; staying in level %d\n", id, currentLevelId);
        return;
    }
    if (Sound* sound = Sound::Instance()) sound->StopAll();
    levelSwitched = true;
    IGameLevel* leaving = currentLevel;
    if (leaving) leaving->Free();
    if (Graphics* graphics = Graphics::Instance()) {
        // Every level starts from the rest position. A shake still running
        // would otherwise end by restoring the old level's camera (the maze,
        // for one, moves it).
        graphics->camera.position = {0.0f, 0.0f, 0.0f};
        graphics->camera.shaking = false;
    }
    // Every system list is emptied and every object deleted here.
    if (GameObjectFactory* factory = GameObjectFactory::Instance()) factory->ClearLevel();
    cursor = nullptr;
    transition.overlay = nullptr;
    if (leaving) {
        leaving->plusIcons.clear();
        leaving->tutorialObjects.clear();
        leaving->objects.clear();
        leaving->scoreP1 = nullptr;
        leaving->scoreP2 = nullptr;
    }
    currentLevel = found->second.get();
    currentLevelId = id;
    // Known before the new level loads: a Free Play round shows no match score.
    round = kind;
    currentLevel->Initialize();
}

void GameLogic::ClearAIComponents() {
    aiComponents.clear();
    ++aiListGeneration;
    roundEnd.p1Banner = roundEnd.p2Banner = roundEnd.band = nullptr;
    roundEnd.p1Row.clear();
    roundEnd.p2Row.clear();
    roundEnd.roundRow.clear();
    roundEnd.p1RowLayout.clear();
    roundEnd.p2RowLayout.clear();
    roundEnd.roundRowLayout.clear();
    roundEnd.scoreRow.clear();
}

void GameLogic::AddAI(AI* component) {
    if (component) aiComponents.push_back(component);
}

void GameLogic::HandleMessage(Message& message) {
    switch (message.id) {
        case MSG_CHARACTER_KEY:
            delete frameInput.key;
            frameInput.key = new MessageCharacterKey(static_cast<MessageCharacterKey&>(message));
            break;
        case MSG_MOUSE_BUTTON: {
            auto& click = static_cast<MouseButton&>(message);
            delete frameInput.mouseButton;
            frameInput.mouseButton = new MouseButton(click);
            if (click.button == 1 && click.pressed) std::printf("Right mouse clicked!\n");
            break;
        }
        case MSG_MOUSE_MOVE: {
            auto& move = static_cast<MouseMove&>(message);
            delete frameInput.mouseMove;
            frameInput.mouseMove = new MouseMove(move);
            if (currentLevel) currentLevel->mouseWorld = {move.x, move.y};
            break;
        }
        default:
            break;
    }
}

void GameLogic::Update(float dt) {
    const auto started = std::chrono::steady_clock::now();
    UpdateLevelAndBehaviours(dt);
    // The editor's frame rates show how long the levels and behaviours took.
    if (Graphics* graphics = Graphics::Instance())
        graphics->Stats().gameLogicMs =
            std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();
}

void GameLogic::UpdateLevelAndBehaviours(float dt) {
    if (roundEnd.active) {
        transition.state = LevelTransition::DARKEN;
        UpdateTransition(dt);
        UpdateRoundEndDisplay(dt);
    } else {
        if (currentLevel) currentLevel->Update(dt);
        UpdateTransition(dt);
        UpdateBehaviours(dt);
    }
    frameInput.Clear();
}

void GameLogic::UpdateBehaviours(float dt) {
    const unsigned generation = aiListGeneration;
    std::vector<std::list<AI*>::iterator> removals;
    if (!GamePaused()) {
        for (auto it = aiComponents.begin(); it != aiComponents.end(); ++it) {
            AI* ai = *it;
            if (!ai->owner || !ai->owner->alive) {
                removals.push_back(it);
                continue;
            }
            ai->Update(dt, &frameInput);
            // A behaviour that switched the level has emptied this list.
            if (aiListGeneration != generation) return;
        }
    }
    for (auto it : removals) aiComponents.erase(it);
}

void GameLogic::UpdateTransition(float dt) {
    if (currentLevelId == LEVEL_EDITOR) return;
    LevelTransition& t = transition;
    Sprite* overlay = SpriteOf(t.overlay);
    switch (t.state) {
        case LevelTransition::IDLE:
            // Nothing runs here, not even the timer, until a switch happened.
            if (!levelSwitched) return;
            if (!t.started) {
                t.fadedIn = false;
                if (overlay) overlay->material.transparency = 1.0f;
                t.started = true;
            }
            t.timer -= dt;
            if (t.timer < 0.0f) {
                t.state = LevelTransition::HOLD_BLACK;
                t.timer = 0.2f;
                t.started = false;
            }
            break;
        case LevelTransition::HOLD_BLACK:
            if (!t.started) {
                t.alphaGoal = 0.0f;
                levelSwitched = false;
                t.started = true;
            }
            t.timer -= dt;
            if (t.timer < 0.0f) {
                t.state = LevelTransition::FADE_IN;
                t.timer = 0.5f;
                t.started = false;
            }
            break;
        case LevelTransition::FADE_IN:
            if (!t.started) {
                if (overlay)
                    StartTween(EASE_APPROACH, "lvlTransition-black-bg-fade-IN", &overlay->material.transparency,
                               &t.alphaGoal, 0.5f);
                t.started = true;
            }
            t.timer -= dt;
            if (t.timer < 0.0f) {
                t.state = LevelTransition::IDLE;
                t.timer = 0.5f;
                t.fadedIn = true;
                t.started = false;
            }
            break;
        case LevelTransition::DARKEN:
            if (!t.started) {
                if (roundEnd.active) {
                    t.alphaGoal = 1.0f;
                    if (overlay)
                        StartTween(EASE_APPROACH, "lvlTransition-black-bg-fade-OUT", &overlay->material.transparency,
                                   &t.alphaGoal, kDarkenSeconds);
                }
                t.started = true;
            }
            t.timer -= dt;
            if (t.timer < 0.0f) {
                t.state = LevelTransition::IDLE;
                t.timer = 0.2f;
                t.started = false;
            }
            break;
        default:
            break;
    }
}

void GameLogic::ResetRoundEndDisplay() {
    RoundEndDisplay& r = roundEnd;
    r.winner = kNoWinner;
    r.active = false;
    r.elapsed = 0.0f;
    const CharacterChoice& choice = characterChoice();
    r.p1RowLayout = {{choice.p1Character, kPortraitX, -5.0f}, {"black", kMatchDigitX, -5.0f}};
    r.p2RowLayout = {{choice.p2Character, kPortraitX, 5.0f}, {"black", kMatchDigitX, 5.0f}};
    const float d = kRoundDigitScale;
    r.roundRowLayout = {{"round", -3.3f, kRoundRowY, 3.0f, 2.0f},
                        {"slash", 2.6f, kRoundRowY, d * 0.5f, d},
                        {"number1", 0.9f, kRoundRowY, d, d},
                        {"number3", 4.3f, kRoundRowY, d, d},
                        {"yellow", -0.4f, kRoundRowY, 6.8f, 2.2f}};
    if (r.digitTextures.empty())
        r.digitTextures = {"number0", "number1", "number2", "number3", "number4", "number5"};

    r.p1Banner = CreatePicture("p1win", "winDisplay-Player1Win", "Player1Win", 0.0f, 0.0f, 10.0f, 5.0f, kBannerDepth, 0.0f);
    r.p2Banner = CreatePicture("p2win", "winDisplay-Player2Win", "Player2Win", 0.0f, 0.0f, 10.0f, 5.0f, kBannerDepth, 0.0f);
    r.band = CreatePicture("black", "winDisplay-black", "black", 0.0f, 0.0f, kFullWidthScaleX, 4.5f, kBandDepth, 0.0f);
    const auto build = [](const std::vector<LayoutEntry>& layout, std::vector<GameObject*>& row) {
        row.clear();
        for (const LayoutEntry& e : layout) {
            // The yellow strip lies behind the round label and digits.
            const float depth = e.texture == "yellow" ? kRoundStripDepth : kRoundEndPictureDepth;
            row.push_back(CreatePicture(e.texture, e.texture, e.texture, e.x, e.y, e.scaleX, e.scaleY, depth, 0.0f));
        }
    };
    build(r.p1RowLayout, r.p1Row);
    build(r.p2RowLayout, r.p2Row);
    build(r.roundRowLayout, r.roundRow);

    std::vector<LayoutEntry> scores;
    for (float y : {r.p1RowGoalY, r.p2RowGoalY}) {
        scores.push_back({"invisible", kScorePictureX, y, kScoreScale, kScoreScale});
        for (int i = 0; i < 2; ++i)
            scores.push_back({"number0", kScoreDigitsX + kScoreDigitStep * static_cast<float>(i), y, kScoreDigitScale,
                              kScoreDigitScale});
    }
    build(scores, r.scoreRow);
}

namespace {

// Shows `picture` and `score` (one or two digits) on three objects of the
// round-end display's score row.
void ShowScore(GameObject* const* objects, const std::string& picture, int score) {
    score = std::clamp(score, 0, kMostScoreShown);
    SetTexture(objects[0], picture);
    SetTransparency(objects[0], 1.0f);
    const bool twoDigits = score >= 10;
    SetTexture(objects[1], kScoreDigits[twoDigits ? score / 10 : score % 10]);
    SetTexture(objects[2], kScoreDigits[score % 10]);
    SetTransparency(objects[1], 1.0f);
    SetTransparency(objects[2], twoDigits ? 1.0f : 0.0f);
}

}  // namespace

std::string RoundEndDisplay::Digit(int n) const {
    if (digitTextures.empty()) return "number0";
    const int last = static_cast<int>(digitTextures.size()) - 1;
    return digitTextures[std::clamp(n, 0, last)];
}

void GameLogic::ShowRoundWinner(int winner) {
    RoundEndDisplay& r = roundEnd;
    r.active = true;
    r.winner = winner;
    const bool p1Won = winner == PLAYER1;

    GameObject* banner = p1Won ? r.p1Banner : r.p2Banner;
    if (Transform* t = TransformOf(banner)) {
        t->position.x = -10.0f;
        if (Sprite* s = SpriteOf(banner)) StartTween(EASE_APPROACH, "winDisplay", &s->material.transparency, &r.bannerAlphaGoal, 3.0f);
        StartTween(EASE_BACK_IN, "winDisplay", &t->position.x, &r.bannerXGoal, 1.0f);
    }
    if (Transform* t = TransformOf(r.band)) {
        StartTween(EASE_APPROACH, "winDisplay", &t->scale.y, &r.bandScaleGoal, 5.0f);
        if (Sprite* s = SpriteOf(r.band)) StartTween(EASE_APPROACH, "winDisplay", &s->material.transparency, &r.bandAlphaGoal, 10.0f);
    }

    // Portraits (entry 0) and score digits (entry 1) slide in from the edges;
    // the digits already count the round just won. A Free Play round belongs
    // to no match: it shows the portraits without match digits or round counter.
    const size_t rowEntries = round == RoundKind::FreePlay ? 1 : 2;
    for (size_t i = 0; i < r.p1Row.size() && i < r.p2Row.size() && i < rowEntries; ++i) {
        GameObject* p1 = r.p1Row[i];
        GameObject* p2 = r.p2Row[i];
        SetTransparency(p1, 1.0f);
        SetTransparency(p2, 1.0f);
        const float x = i == 0 ? kPortraitX : kMatchDigitX;
        Transform* t1 = TransformOf(p1);
        Transform* t2 = TransformOf(p2);
        if (!t1 || !t2) continue;
        t1->position = {x, -15.0f};
        t2->position = {x, 15.0f};
        t1->scale = t2->scale = {3.5f, 3.5f};
        StartTween(EASE_APPROACH, "winDisplay", &t1->position.y, &r.p1RowGoalY, 2.0f);
        StartTween(EASE_APPROACH, "winDisplay", &t2->position.y, &r.p2RowGoalY, 2.0f);
        if (i == 1) {
            SetTexture(p1, r.Digit(score.p1Wins + (p1Won ? 1 : 0)));
            SetTexture(p2, r.Digit(score.p2Wins + (p1Won ? 0 : 1)));
        }
    }

    // The round counter reads: round <n> / 3 on a yellow strip.
    if (round != RoundKind::FreePlay)
        for (GameObject* o : r.roundRow) SetTransparency(o, 1.0f);
    if (r.roundRow.size() > 2) SetTexture(r.roundRow[2], r.Digit(score.roundsPlayed + 1));

    int p1Score = 0;
    int p2Score = 0;
    std::string picture;
    if (currentLevel && r.scoreRow.size() == 6 && currentLevel->FinalScores(p1Score, p2Score, picture)) {
        ShowScore(&r.scoreRow[0], picture, p1Score);
        ShowScore(&r.scoreRow[3], picture, p2Score);
    }
    if (Graphics* graphics = Graphics::Instance()) graphics->camera.Shake(0.1f, 1.0f);
}

void GameLogic::UpdateRoundEndDisplay(float dt) {
    if (!(roundEnd.elapsed > kRoundEndSeconds)) {
        roundEnd.elapsed += dt;
        return;
    }
    roundEnd.active = false;
    roundEnd.elapsed = 0.0f;
    RecordRoundWinner(roundEnd.winner);
}

void GameLogic::RecordRoundWinner(int winner) {
    if (round == RoundKind::FreePlay) {
        std::printf("Free Play round over: %s; back to the Free Play list\n",
                    winner == PLAYER1 ? "player 1 won" : winner == PLAYER2 ? "player 2 won" : "no winner");
        ReturnToFreePlay();
        return;
    }
    if (!score.Count(winner))
        std::printf("The match is already decided; this round is not counted and the score stays\n");
    std::printf("\np1 Score: %d\np2 Score%d\n", score.p1Wins, score.p2Wins);
    if (round != RoundKind::Match) {
        ReturnToMainMenu();
        return;
    }
    ChangeLevel(LEVEL_SELECTION);
}

void GameLogic::StartMatchRound(int id) { EnterLevel(id, RoundKind::Match); }

void GameLogic::StartFreePlayRound(int id) { EnterLevel(id, RoundKind::FreePlay); }

void GameLogic::ReturnToFreePlay() {
    const int played = currentLevelId;
    const auto menu = levels.find(LEVEL_MAIN_MENU);
    if (menu != levels.end())
        if (auto* main = dynamic_cast<MainMenuLevel*>(menu->second.get())) main->OpenFreePlayOnLoad(played);
    ChangeLevel(LEVEL_MAIN_MENU);
}

void GameLogic::ResetBoard() {
    const auto board = levels.find(LEVEL_SELECTION);
    if (board == levels.end()) return;
    if (auto* selection = dynamic_cast<LevelSelection*>(board->second.get())) selection->ResetShuffleState();
}

void GameLogic::ReturnToMainMenu() {
    ResetBoard();
    // The main menu's start resets the match score and the bear picks.
    ChangeLevel(LEVEL_MAIN_MENU);
}

void GameLogic::ResetMatch() {
    score = MatchScore();
    selectedLevels.clear();
}

}  // namespace TovaskEngine

namespace TovaskEngine {
bool EscapeEndsGame() {
    GameLogic* logic = GameLogic::Instance();
    if (!logic || logic->GetCurrentLevelId() != LEVEL_MAIN_MENU || !logic->currentLevel) return false;
    const Menu* menu = logic->currentLevel->menu;
    return menu && menu->GetCurrentScreen() == SCREEN_MAIN;
}
}  // namespace TovaskEngine
