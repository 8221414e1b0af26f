// Player manager: bear creation, per-frame movement, answers to PlayerHit
// events, markers, shadows and score text.
#include "game/gameplay/PlayerManager.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "effects/EmitterComp.h"
#include "effects/TweenEffects.h"
#include "engine/GamePaused.h"
#include "engine/KeyboardState.h"
#include "engine/Message.h"
#include "game/flow/CharacterChoice.h"
#include "game/flow/GameLogic.h"
#include "game/flow/LevelRegistry.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/AI.h"
#include "game/gameplay/PlayerAI.h"
#include "game/gameplay/PlayerControls.h"
#include "game/gameplay/PlayerLevelState.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "physics/Shape.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

PlayerManager* gPlayerManager = nullptr;

constexpr float kDefaultSpeed = 5.0f;
constexpr float kSlowSpeed = 2.5f;
constexpr float kSlowSeconds = 2.0f;
constexpr float kStunSeconds = 1.0f;
constexpr float kSlideSpeed = 4.0f;
constexpr float kSlideAcceleration = 2.5f;  // times the slide frame's move vector
constexpr float kSparkSeconds = 0.4f;
constexpr float kRespawnCooldown = 3.0f;
constexpr float kShoveSeconds = 10.0f;
constexpr int kShovesToPush = 2;

// Bears move only while strictly inside the field.
constexpr float kFieldHalfWidth = 19.0f;
constexpr float kFieldHalfHeight = 11.5f;

constexpr float kBlinkSeconds = 1.0f;
constexpr float kBlinkHiddenUntil = 0.01f;
constexpr float kBlinkPeriod = 0.1f;

// Bears stand above everything on the ground (zones, flags, goals, props,
// footprints) and below what flies (snowballs, coins, the ball at 1.3) and
// the HUD (1.5 and up). Their colour ring lies just under them; their
// markers just above.
constexpr float kBearDepth = 1.2f;
constexpr float kTrailDepth = -0.001f;
constexpr float kMarkerDepth = 1.25f;
constexpr float kShadowDepth = 1.19f;
// The bear art fills about 0.9 of its sheet cell; drawn at this multiple of
// its 1-unit body it stands about 31 px tall at 1280x720, and overhangs the
// body by less than 0.1 unit at head and feet.
constexpr float kBearDrawScale = 1.28f;

// The marker is a name tag with a pointer (sheet cell 0 points down at a bear
// below it, cell 1 up at a bear above it). Its centre sits this far above
// (or below) the bear's centre, so that the pointer just meets the drawn head
// (or feet).
constexpr Vec2 kMarkerScale = {0.9f, 0.62f};
constexpr float kMarkerRise = 1.17f;
constexpr float kMarkerDrop = 1.22f;
// The top of the screen holds the HUD (round score, the score badges and
// texts): a marker never goes into this share of the screen height, nor
// past the screen's sides.
constexpr float kHudBandShare = 0.11f;
// The colour ring lies round the feet of the drawn bear. Its body keeps the
// size the plain shadow had, so the bears touch it (and the coin run's shove
// counts those contacts) as before; only the picture is larger.
constexpr Vec2 kShadowScale = {0.45f, 0.35f};
constexpr float kShadowDrawScale = 1.38f;
constexpr float kShadowDrop = 0.4f;

struct BearLook {
    int type;
    const char* objectName;
    const char* texture;  // replaced by the picked skin
    const char* markerName;
    const char* markerTexture;
    float markerStartX;  // the marker's x offset until a minigame moves it
    const char* shadowName;
    const char* shadowTexture;  // the ring in the player's colour
    const char* shoveSpark;
};

constexpr BearLook kBearLooks[2] = {
    {PLAYER1, "RedPlayer", "redPlayer", "P1Indicator", "Player1Indicate", 0.07f, "P1Shadow", "PlayerRing1", "spark_explode_right"},
    {PLAYER2, "GreenPlayer", "greenPlayer", "P2Indicator", "Player2Indicate", -0.07f, "P2Shadow", "PlayerRing2", "spark_explode_left"},
};

// The grid minigame's restart cells: the player's own corner, or the other
// top/bottom corner when the other bear stands there.
struct GridRestart {
    int cell;
    int fallback;
};
constexpr GridRestart kGridRestart[2] = {{0, 2}, {8, 6}};

// A grid step, in the order the keys are examined: its key, the change of
// cell index, and the edge cells it cannot be taken from.
struct GridStep {
    int PlayerKeys::*key;
    int delta;
    int blocked[3];
};
constexpr GridStep kGridSteps[4] = {
    {&PlayerKeys::up, -3, {0, 1, 2}},
    {&PlayerKeys::left, -1, {0, 3, 6}},
    {&PlayerKeys::down, 3, {6, 7, 8}},
    {&PlayerKeys::right, 1, {2, 5, 8}},
};

// The current level's rules; a level without a row gets the plain ones.
const LevelRow& CurrentRules() {
    static constexpr LevelRow kPlainRules{};
    GameLogic* logic = GameLogic::Instance();
    const LevelRow* row = logic ? logic->CurrentRow() : nullptr;
    return row ? *row : kPlainRules;
}

void PlayEffect(const char* alias) {
    if (Sound* sound = Sound::Instance()) sound->PlayFX(alias);
}

void BlinkBear(GameObject* bear) {
    if (TweenEffects* tweens = TweenEffects::Instance())
        tweens->AddBlink(bear, kBlinkSeconds, kBlinkHiddenUntil, kBlinkPeriod);
}

void SetEmitterOn(GameObject* bear, const char* name, bool on) {
    if (!bear) return;
    if (auto* emitters = bear->Get<EmitterComp>(CT_EMITTER)) emitters->SetEmitterActive(name, on);
}

// A live BACKGROUND picture with a default box body.
GameObject* CreateBadge(const char* objectName, const char* spriteName, const char* texture, Vec2 position,
                        Vec2 scale, float depth) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    if (!factory) return nullptr;
    GameObject* badge = factory->CreateObject(BACKGROUND, objectName);
    factory->CreateTransform(badge, position.x, position.y, scale.x, scale.y, 0.0f);
    CreateBody(badge, std::make_unique<ShapeAABB>());
    CreateSprite(badge, spriteName, texture, depth);
    badge->Start();
    return badge;
}

GameObject* CreateBear(Player player, const Transform& spawn, const std::string& trail) {
    const int index = Index(player);
    GameObjectFactory* factory = GameObjectFactory::Instance();
    if (!factory) return nullptr;
    const BearLook& look = kBearLooks[index];
    GameObject* bear = factory->CreateObject(look.type, look.objectName);
    factory->CreateTransform(bear, spawn.position.x, spawn.position.y, spawn.scale.x, spawn.scale.y, spawn.rotation);
    Sprite* sprite = CreateSprite(bear, look.objectName, look.texture, kBearDepth);
    const CharacterChoice& choice = characterChoice();
    if (sprite) {
        sprite->texture = player == Player::One ? choice.p1Character : choice.p2Character;
        sprite->drawScale = kBearDrawScale;
    }
    CreateBody(bear, std::make_unique<ShapeAABB>());
    factory->AddComponentAndRegister(bear, CT_AI, new AI(new playerAI()));
    EmitterComp* emitters = CreateEmitter(bear, trail, kTrailDepth);
    bear->Start();
    if (emitters) {
        for (const char* extra : {look.shoveSpark, "crown_spark_explode"}) {
            emitters->AddEmitter(extra);
            emitters->SetEmitterActive(extra, false);
        }
    }
    return bear;
}

// Puts a marker over the bear at `bear`, or under it where above would
// reach into the HUD or off the screen; never past the screen's sides.
void PlaceMarker(GameObject* marker, Vec2 bear) {
    Transform* transform = TransformOf(marker);
    if (!transform) return;
    Vec2 at = {bear.x, bear.y - kMarkerRise};
    std::int32_t frame = 0;
    Graphics* graphics = Graphics::Instance();
    const Viewport viewport = graphics ? graphics->GetViewport() : Viewport{};
    // Without a screen (headless runs) there are no edges to keep off.
    if (viewport.width > 0.0f && viewport.height > 0.0f) {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
        const ViewCamera& camera = graphics->camera;
        camera.ScreenToWorld(viewport, 0.0f, viewport.height * kHudBandShare, left, top);
        camera.ScreenToWorld(viewport, viewport.width, viewport.height, right, bottom);
        // Those are on the plane z = 1; the marker's nearer plane shows a
        // little less of the world round the camera's axis.
        const float eye = camera.position.z + ViewCamera::kEyeDistance;
        const float shrink = (eye - kMarkerDepth) / (eye - 1.0f);
        const auto toMarkerPlane = [&](float& value, float centre) { value = centre + (value - centre) * shrink; };
        toMarkerPlane(left, camera.position.x);
        toMarkerPlane(right, camera.position.x);
        toMarkerPlane(top, camera.position.y);
        toMarkerPlane(bottom, camera.position.y);
        const Vec2 half = transform->scale;
        // Under the HUD or off the top: hang the tag below the bear instead.
        if (at.y - half.y < top) {
            at.y = bear.y + kMarkerDrop;
            frame = 1;
        }
        // A bear right under the HUD pushes its tag further down.
        at.x = std::clamp(at.x, left + half.x, std::max(left + half.x, right - half.x));
        at.y = std::clamp(at.y, top + half.y, std::max(top + half.y, bottom - half.y));
    }
    transform->position = at;
    if (Sprite* sprite = SpriteOf(marker)) sprite->frame = frame;
}

}  // namespace

PlayerManager* PlayerManager::Instance() { return gPlayerManager; }

PlayerManager::PlayerManager(GameObject* player1, GameObject* player2) {
    bears[0].bear = player1;
    bears[1].bear = player2;
    for (BearState& state : bears)
        if (Transform* t = TransformOf(state.bear)) state.respawnPoint = t->position;

    if (gPlayerManager) {
        std::printf("PLAYERMANAGER already initialized\n");
        std::fflush(stdout);
    } else {
        if (MessagingSystem* messaging = MessagingSystem::Instance()) {
            messaging->Subscribe<&PlayerManager::OnPlayerHit>(EVENT_PLAYER_HIT, this);
            messaging->Subscribe<&PlayerManager::OnPlayerHealth>(EVENT_PLAYER_HEALTH, this);
        }
        gPlayerManager = this;
    }
    SetUp(player1, player2);
}

PlayerManager::~PlayerManager() {
    // Only the manager in charge gives up the instance; a refused second one
    // must not orphan the first.
    if (gPlayerManager == this) gPlayerManager = nullptr;
}

void PlayerManager::SetUp(GameObject* player1, GameObject* player2) {
    GameObject* players[2] = {player1, player2};
    for (int i = 0; i < 2; ++i) {
        BearState& state = bears[i];
        const BearLook& look = kBearLooks[i];
        state.transform = TransformOf(players[i]);
        state.body = players[i] ? players[i]->Get<Body>(CT_BODY) : nullptr;
        state.sprite = SpriteOf(players[i]);
        if (state.transform) {
            const Vec2 at = state.transform->position;
            state.marker = CreateBadge(look.markerName, look.markerTexture, look.markerTexture,
                                       {at.x + look.markerStartX, at.y - kMarkerRise}, kMarkerScale, kMarkerDepth);
            PlaceMarker(state.marker, {at.x + look.markerStartX, at.y});
            state.shadow = CreateBadge(look.shadowName, look.shadowName, look.shadowTexture,
                                       {at.x, at.y + kShadowDrop}, kShadowScale, kShadowDepth);
            if (Sprite* ring = SpriteOf(state.shadow)) ring->drawScale = kShadowDrawScale;
        }
        state.speed = kDefaultSpeed;
        state.normalSpeed = kDefaultSpeed;
    }
    lastDt = 0.0f;
}

BearState* PlayerManager::StateOf(const GameObject* bear) {
    if (!bear) return nullptr;
    for (BearState& state : bears)
        if (state.bear == bear) return &state;
    return nullptr;
}

playerAI* PlayerManager::BehaviourOfPlayer(Player player) const {
    return BehaviourOf<playerAI>(Bear(player));
}

void PlayerManager::ShowOnTutorial(int levelId, GameObject* page) {
    tutorial = ShowTutorialBears(levelId, page);
    tutorialKeys = ShowTutorialKeys(page);
}

void PlayerManager::Update(float dt) {
    lastDt = dt;
    // Also while paused: the page moves in and fades out during the pause.
    FollowTutorialPage(tutorial);
    FollowTutorialKeys(tutorialKeys);
    const LevelRow& rules = CurrentRules();
    if (rules.bearSpeed > 0.0f)
        for (BearState& state : bears) state.speed = rules.bearSpeed;

    if (!GamePaused() && bears[0].bear && bears[1].bear) {
        UpdateSparks(dt);
        for (BearState& state : bears) {
            if (!state.normalMode) continue;
            state.moveVector = {};
            if (state.body) state.body->acceleration = {};
        }
        UpdateTimers(dt);
        switch (rules.movement) {
            case MovementMode::Grid:
                MoveOnGrid();
                break;
            case MovementMode::SidewaysRun:
                MoveSideways(Player::One);
                MoveSideways(Player::Two);
                break;
            case MovementMode::Free:
                MoveFreely(Player::One);
                MoveFreely(Player::Two);
                break;
        }
        for (BearState& state : bears) state.normalMode = true;
        FollowBears(rules.markers);
    }

    for (BearState& state : bears)
        if (state.respawnCooldown > 0.0f) state.respawnCooldown -= dt;

    if (rules.throwKeys) ReadActionKeys();
    if (rules.scoreTextRow > 0.0f) DrawScores(rules.scoreTextRow);
}

void PlayerManager::UpdateSparks(float dt) {
    for (BearState& state : bears) {
        if (state.sparkOn) state.sparkTimer -= dt;
        if (state.sparkTimer <= 0.0f) {
            SetEmitterOn(state.bear, "crown_spark_explode", false);
            state.sparkOn = false;
        }
    }
}

void PlayerManager::UpdateTimers(float dt) {
    for (BearState& state : bears) {
        const bool wasHeldBack = state.slowTimer > 0.0f || state.stunTimer > 0.0f;
        // While nothing holds the bear back its speed is whatever the level
        // set up; that is the speed a slowdown or stun gives back.
        if (!wasHeldBack) state.normalSpeed = state.speed;
        const bool wasSlowed = state.slowTimer > 0.0f;
        const bool wasStunned = state.stunTimer > 0.0f;
        if (wasSlowed) state.slowTimer -= dt;
        if (wasStunned) state.stunTimer -= dt;
        const bool slowEnded = wasSlowed && state.slowTimer <= 0.0f;
        const bool stunEnded = wasStunned && state.stunTimer <= 0.0f;
        if (!slowEnded && !stunEnded) continue;
        if (state.stunTimer > 0.0f) continue;  // still stunned: stays at its stun speed
        state.speed = state.slowTimer > 0.0f ? kSlowSpeed : state.normalSpeed;
    }
}

void PlayerManager::MoveFreely(Player player) {
    BearState& state = bears[Index(player)];
    if (!state.transform || !state.body) return;
    const PlayerKeys& keys = BoundKeys(player);
    const Vec2 at = state.transform->position;
    const struct {
        int key;
        bool inside;
        Vec2 direction;
    } steps[4] = {
        {keys.up, at.y > -kFieldHalfHeight, {0.0f, -1.0f}},
        {keys.down, at.y < kFieldHalfHeight, {0.0f, 1.0f}},
        {keys.left, at.x > -kFieldHalfWidth, {-1.0f, 0.0f}},
        {keys.right, at.x < kFieldHalfWidth, {1.0f, 0.0f}},
    };
    const KeyboardState& keyboard = Keyboard();

    if (state.normalMode) {
        for (const auto& step : steps)
            if (keyboard.IsKeyDown(step.key) && step.inside) state.moveVector += step.direction * state.speed;
        if (state.stunTimer > 0.0f) {
            if (state.sprite) state.sprite->material.transparency = 1.0f;
            state.moveVector = {};
        }
        state.body->velocity = state.moveVector;
        return;
    }

    // Slide frame: the keys only steer, through the acceleration; the bear
    // keeps the velocity it slid in with.
    for (const auto& step : steps)
        if (keyboard.IsKeyDown(step.key) && step.inside) state.moveVector = step.direction * state.speed;
    state.body->acceleration = state.moveVector * kSlideAcceleration;
}

void PlayerManager::MoveSideways(Player player) {
    BearState& state = bears[Index(player)];
    if (!state.transform || !state.body) return;
    const PlayerKeys& keys = BoundKeys(player);
    const float x = state.transform->position.x;
    const KeyboardState& keyboard = Keyboard();
    // A shove blocks the direction towards the other bear: right for player 1,
    // left for player 2.
    const bool leftBlocked = player == Player::Two && state.blocked;
    const bool rightBlocked = player == Player::One && state.blocked;
    if (keyboard.IsKeyDown(keys.left) && x > -kFieldHalfWidth && !leftBlocked) state.moveVector += {-state.speed, 0.0f};
    if (keyboard.IsKeyDown(keys.right) && x < kFieldHalfWidth && !rightBlocked) state.moveVector += {state.speed, 0.0f};
    state.blocked = false;
    state.body->velocity = state.moveVector;
}

void PlayerManager::MoveOnGrid() {
    GridBoard* board = CurrentGridBoard();
    if (!board) return;
    auto& cells = board->cells;
    const KeyboardState& keyboard = Keyboard();

    for (Player who : kBothPlayers) {
        BearState& state = bears[Index(who)];
        const PlayerKeys& keys = BoundKeys(who);
        // The cells keep the occupying player's number (0: free).
        const int player = Number(who);
        int current = 0;
        for (int i = 0; i < 9; ++i)
            if (cells[static_cast<std::size_t>(i)].occupant == player) current = i;

        for (const GridStep& step : kGridSteps) {
            if (!keyboard.IsKeyTriggered(keys.*step.key)) continue;
            // A refused move ends the grid for this frame: no later key of
            // either player counts.
            for (int edge : step.blocked)
                if (current == edge) return;
            const int target = current + step.delta;
            GridCell& cell = cells[static_cast<std::size_t>(target)];
            if (cell.occupant != 0 && cell.occupant != player) return;

            GridCell& old = cells[static_cast<std::size_t>(current)];
            if (old.occupant == player) old.occupant = 0;
            cell.occupant = player;
            if (state.transform) state.transform->position = cell.position;
            PlayEffect(who == Player::One ? "FXP1Move" : "FXP2Move");
        }
    }
}

void PlayerManager::FollowBears(const MarkerShift& markers) {
    for (Player player : kBothPlayers) {
        BearState& state = bears[Index(player)];
        if (!state.transform) continue;
        const Vec2 at = state.transform->position;
        if (markers.follow)
            PlaceMarker(state.marker, {at.x + (player == Player::One ? markers.p1 : markers.p2), at.y});
        if (Transform* shadow = TransformOf(state.shadow)) shadow->position = {at.x, at.y + kShadowDrop};
    }
}

void PlayerManager::ReadActionKeys() {
    const KeyboardState& keyboard = Keyboard();
    for (Player player : kBothPlayers) {
        BearState& state = bears[Index(player)];
        const PlayerKeys& keys = BoundKeys(player);
        if (keyboard.IsKeyReleased(keys.horizontalAction)) {
            PlayEffect("FXHoriAct");
            state.horizontalChosen = true;
        } else if (keyboard.IsKeyReleased(keys.verticalAction)) {
            PlayEffect("FXVertAct");
            state.verticalChosen = true;
        } else if (keyboard.IsKeyReleased(keys.diagonalAction)) {
            PlayEffect("FXDiagAct");
            state.diagonalChosen = true;
        }
    }
}

void PlayerManager::DrawScores(float row) {
    Graphics* graphics = Graphics::Instance();
    if (!graphics) return;
    const float w = static_cast<float>(graphics->clientWidth);
    const float h = static_cast<float>(graphics->clientHeight) * row;
    const float xs[2] = {0.04f * w, 0.94f * w};
    for (Player player : kBothPlayers)
        if (const playerAI* behaviour = BehaviourOfPlayer(player))
            graphics->QueueText(std::to_string(behaviour->score), {xs[Index(player)], h});
}

void PlayerManager::OnPlayerHit(PlayerHit& hit) {
    GameObject* other = hit.collision ? hit.collision->other : nullptr;
    if (!other) return;
    const Player player = hit.isPlayerOne ? Player::One : Player::Two;
    const int index = Index(player);
    BearState& state = bears[index];
    const LevelRow& rules = CurrentRules();

    if (other->type == OTHERS) {
        switch (rules.snowballHit) {
            case SnowballHit::BackToRespawnPoint:
            case SnowballHit::BackToRestartPlace:
                PlayEffect("FXSnowballHit");
                if (state.transform)
                    state.transform->position = rules.snowballHit == SnowballHit::BackToRespawnPoint
                                                    ? state.respawnPoint
                                                    : rules.restart[index];
                if (rules.blinkOnHit) BlinkBear(state.bear);
                return;
            case SnowballHit::RestartPlaceAfterCooldown:
            case SnowballHit::GridCornerAfterCooldown:
                if (state.respawnCooldown <= 0.0f) Respawn(player, rules);
                return;
            case SnowballHit::Nothing:
                break;
        }
    }

    if (rules.coinRunContacts) {
        HitInCoinRun(player, other);
        return;
    }

    switch (other->type) {
        case SNOWOBSTACLE:
            if (state.body) state.moveVector = state.body->velocity.Normalized() * kSlideSpeed;
            state.normalMode = false;
            break;
        case ENEMY1:
        case ENEMY2:
        case ENEMY3:
            state.slowTimer = kSlowSeconds;
            state.speed = kSlowSpeed;
            break;
        case CHECKPOINT:
            if (const Transform* checkpoint = TransformOf(other)) state.respawnPoint = checkpoint->position;
            SetEmitterOn(state.bear, "crown_spark_explode", true);
            state.sparkTimer = kSparkSeconds;
            state.sparkOn = true;
            break;
        default:
            break;
    }
}

void PlayerManager::Respawn(Player player, const LevelRow& rules) {
    const int index = Index(player);
    BearState& state = bears[index];
    if (rules.snowballHit == SnowballHit::RestartPlaceAfterCooldown) {
        PlayEffect("FXSnowballHit");
        if (state.transform) state.transform->position = rules.restart[index];
    } else if (GridBoard* board = CurrentGridBoard()) {
        // The cells keep the occupying player's number (0: free).
        const int number = Number(player);
        const int otherNumber = Number(Other(player));
        for (GridCell& cell : board->cells)
            if (cell.occupant == number) cell.occupant = 0;
        const GridRestart& restart = kGridRestart[index];
        const int target =
            board->cells[static_cast<std::size_t>(restart.cell)].occupant == otherNumber ? restart.fallback : restart.cell;
        GridCell& cell = board->cells[static_cast<std::size_t>(target)];
        cell.occupant = number;
        if (state.transform) state.transform->position = cell.position;
    }
    state.respawned = true;
    state.respawnCooldown = kRespawnCooldown;
}

void PlayerManager::HitInCoinRun(Player player, GameObject* other) {
    const int index = Index(player);
    BearState& self = bears[index];
    BearState& rival = bears[Index(Other(player))];
    const PlayerKeys& keys = BoundKeys(player);
    // Player 1 shoves rightwards into player 2, player 2 leftwards into player 1.
    const int towardsRival = player == Player::One ? keys.right : keys.left;
    const float pushDirection = player == Player::One ? 1.0f : -1.0f;
    const char* spark = kBearLooks[index].shoveSpark;

    if (other->type == OTHERS) {
        self.stunTimer = kStunSeconds;
        if (playerAI* behaviour = BehaviourOfPlayer(player)) behaviour->DecreaseScore(1);
        if (GameObjectFactory* factory = GameObjectFactory::Instance()) factory->Destroy(other);
        BlinkBear(self.bear);
        PlayEffect("FXSnowballHit");
    } else if (other->type == kBearLooks[Index(Other(player))].type) {
        const KeyboardState& keyboard = Keyboard();
        if (keyboard.IsKeyDown(towardsRival)) {
            if (self.body) self.body->velocity.x = 0.0f;
            self.blocked = true;
        }
        if (keyboard.IsKeyTriggered(towardsRival)) {
            ++self.pushCount;
            self.pushActive = true;
        }
    }

    // Every contact of the shoving bear (its own shadow included, which it
    // touches every frame) carries the shove on and times it out.
    if (self.pushCount >= kShovesToPush) {
        if (self.body) self.body->velocity = {};
        if (rival.body) rival.body->velocity = {pushDirection * self.speed, 0.0f};
        rival.blocked = true;
        SetEmitterOn(self.bear, spark, true);
    }
    if (self.pushActive) self.pushTimer += lastDt;
    if (self.pushTimer >= kShoveSeconds) {
        self.pushActive = false;
        rival.blocked = false;
        self.pushTimer = 0.0f;
        self.pushCount = 0;
        if (rival.body) rival.body->velocity = {};
        SetEmitterOn(self.bear, spark, false);
    }
}

std::unique_ptr<PlayerManager> CreatePlayers(const Transform& p1Spawn, const Transform& p2Spawn,
                                             const std::string& p1Trail, const std::string& p2Trail) {
    if (PlayerManager::Instance()) return nullptr;
    GameObject* player1 = CreateBear(Player::One, p1Spawn, p1Trail);
    GameObject* player2 = CreateBear(Player::Two, p2Spawn, p2Trail);
    return std::make_unique<PlayerManager>(player1, player2);
}

}  // namespace TovaskEngine
