// The shuffle board and the podium: the match draw, the slot-machine shuffle
// with its landing, and the overall winner's podium.
#include "game/flow/LevelSelection.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "effects/EmitterComp.h"
#include "effects/TweenEffects.h"
#include "engine/GamePaused.h"
#include "engine/Random.h"
#include "game/flow/CharacterChoice.h"
#include "game/flow/GameLogic.h"
#include "game/flow/LevelIds.h"
#include "game/flow/Menu.h"
#include "game/flow/ObjectHelpers.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

// Stem of the board file that Load hands to LoadFile; FindObjects uses it only to name the board
// in its warnings.
constexpr const char* kLevelFile = "lvlseltest";
constexpr int kRoundsPerMatch = 3;
constexpr int kCardCount = 6;

// Every card and icon place on the board; all of them the shuffle window.
constexpr Vec2 kHomePosition{-9.0f, 0.0f};
// The back of every shuffle card.
constexpr const char* kCardBack = "level_0";

// The shuffle slows down until one step takes this long (seconds).
constexpr float kSlowestStep = 0.4f;
// Seconds after the shuffle reaches its slowest step before the round starts; ShuffleFrame counts
// it down only on frames that enter its slow branch.
constexpr float kStartSeconds = 5.0f;
// Seconds the podium stays before PodiumFrame returns to the main menu.
constexpr float kPodiumSeconds = 10.0f;
// Seconds between the shuffle reaching the round's minigame and the card being set to its icon.
constexpr float kLandingDelay = 0.5f;
// Seconds after the landing delay until the grey panel and the name show the target and the camera
// shakes.
constexpr float kShakeDelay = 0.35f;
// Set after the reveal so the shake never comes twice in one visit.
constexpr float kShakeDone = 128.0f;

// The plain colours of a texture. A tint of zero would blank a sprite out
// entirely, so cards and markers shown by the board use this one.
constexpr float kPlainTint[4] = {1.0f, 1.0f, 1.0f, 1.0f};

// Like the other two setters below, does nothing when the object has no sprite or transform, so
// board objects that were not found can be passed in.
void SetFrame(GameObject* object, int frame) {
    if (Sprite* s = SpriteOf(object)) s->frame = frame;
}

void SetPosition(GameObject* object, Vec2 position) {
    if (Transform* t = TransformOf(object)) t->position = position;
}

void SetPlainTint(GameObject* object) {
    if (Sprite* s = SpriteOf(object)) std::copy(std::begin(kPlainTint), std::end(kPlainTint), s->material.tint);
}

// A podium piece: a live type-0 object with a sprite at depth 1.5, and
// optionally a particle emitter added before it starts.
GameObject* CreatePodiumPiece(const std::string& name, const std::string& texture, float x, float y, float sx,
                              float sy, const char* emitterTemplate = nullptr) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    if (!factory) return nullptr;
    GameObject* object = factory->CreateObject(BACKGROUND, name);
    factory->CreateTransform(object, x, y, sx, sy, 0.0f);
    // The sparkle piece takes its own name as sprite name, since its texture is empty; every other
    // piece is named after its texture.
    CreateSprite(object, name == "sparkle" ? name : texture, texture, 1.5f);
    // The emitter is attached before Start, so the object starts with it.
    if (emitterTemplate) CreateEmitter(object, emitterTemplate, 0.001f);
    object->Start();
    return object;
}

}  // namespace

// Without game logic, or for an id whose row is missing or not in the pool, the result is the
// empty string.
const char* PoolIcon(int levelId) {
    GameLogic* logic = GameLogic::Instance();
    const LevelRow* row = logic ? logic->Row(levelId) : nullptr;
    return row && row->inPool ? row->boardIcon : "";
}

// Six identical home places; the work copy is the one ShuffleFrame shrinks as rounds are started.
LevelSelection::LevelSelection() : homePositions(kCardCount, kHomePosition), workPositions(homePositions) {}

int LevelSelection::GetId() const { return LEVEL_SELECTION; }

void LevelSelection::ResetShuffleState() {
    remaining.clear();
    workPositions = homePositions;
}

void LevelSelection::Load() {
    // Everything the shuffle animation uses is reset on each visit, but `remaining` and
    // `workPositions` are kept; only ResetShuffleState clears them.
    stepThreshold = sinceStep = 0.0f;
    cardIndex = 0;
    markers.clear();
    cards.clear();
    slotIndex = 0;
    // A pause left open when the board was last left must not swallow the
    // first Escape of this visit.
    menuOpen = false;

    if (Sound* sound = Sound::Instance()) sound->PlayBG("BGLevelSelectSound");
    LoadFile(kLevelFile);
    CreateMenu(true);

    GameLogic* logic = GameLogic::Instance();
    // Zero rounds played marks the first visit of a match; only that visit draws.
    const int roundsPlayed = logic ? logic->score.roundsPlayed : 0;
    allLevels.clear();
    boardSlots.clear();
    const char* firstIcon = "";
    if (logic)
        for (const LevelRow& row : logic->Table()) {
            // allLevels and boardSlots are filled in step, so index i of one matches index i of
            // the other.
            if (!row.inPool) continue;
            // The first pool row's icon is what the moving card shows before the first shuffle
            // step.
            if (allLevels.empty()) firstIcon = row.boardIcon;
            allLevels.push_back(row.id);
            boardSlots.push_back(row.boardSlot);
        }
    // Later visits keep `pool` and `remaining` as the last ShuffleFrame left them, so the shuffle
    // only cycles minigames not yet played.
    if (roundsPlayed == 0) {
        pool = allLevels;
        remaining = pool;
        DrawMinigames();
    }
    startCountdown = kStartSeconds;
    podiumTime = kPodiumSeconds;

    FindObjects();

    landingDelay = kLandingDelay;
    landed = false;
    shakeDelay = kShakeDelay;
    podiumBuilt = false;

    // slotIndex was just set to 0, so this is the first home place.
    const Vec2 home = homePositions[slotIndex];
    SetPosition(moving, home);
    SetTexture(moving, firstIcon);
    if (Transform* t = TransformOf(moving)) t->scale = {6.0f, 6.0f};
    SetPosition(highlight, home);

    // Shows the number of the round about to be played; after the third round nothing is set.
    if (logic && roundsPlayed != kRoundsPerMatch) SetTexture(roundNum, logic->roundEnd.Digit(roundsPlayed + 1));

    // Played minigames are marked where the board art shows them.
    if (!logic) return;
    // Marker i goes to the board slot of the i-th drawn minigame. For example, if
    // selectedLevels[0] sits at index 2 of allLevels, marker 0 moves to boardSlots[2].
    for (int i = 0; i < roundsPlayed && i < static_cast<int>(markers.size()); ++i) {
        if (i >= static_cast<int>(logic->selectedLevels.size())) break;
        const auto place = std::find(allLevels.begin(), allLevels.end(), logic->selectedLevels[i]);
        if (place == allLevels.end()) continue;
        GameObject* marker = markers[i];
        if (Transform* t = TransformOf(marker)) {
            t->scale = {1.4f, 1.4f};
            t->rotation = 0.0f;
            t->position = boardSlots[place - allLevels.begin()];
        }
        SetPlainTint(marker);
    }
}

void LevelSelection::DrawMinigames() {
    GameLogic* logic = GameLogic::Instance();
    if (!logic) return;
    // Seeds the C generator so that the rand calls below depend on DrawSeed.
    std::srand(DrawSeed());
    std::vector<int> drawn;
    // Each drawn id leaves the pool, so no minigame comes twice in a match.
    for (int round = 0; round < kRoundsPerMatch && !pool.empty(); ++round) {
        const int r = std::rand();
        // rand is never negative, so the remainder is a valid index: with four ids left and r =
        // 10, the pick is index 2.
        const auto pick = pool.begin() + r % static_cast<int>(pool.size());
        drawn.push_back(*pick);
        pool.erase(pick);
    }
    // Appends rather than replaces; ShuffleFrame reads entry `roundsPlayed`, so it relies on these
    // ids starting at index 0 for the match.
    logic->selectedLevels.insert(logic->selectedLevels.end(), drawn.begin(), drawn.end());
    std::printf("MR_DEBUG is ON!\n");
    std::printf("randomly selected levels are : ");
    for (int id : drawn) std::printf("%d,", id);
    std::printf("\n");
}

void LevelSelection::FindObjects() {
    // Clearing first leaves any object the file lacks as null.
    roundNum = roundLabel = moving = highlight = grey2 = grey = colon = levelName = nullptr;
    for (GameObject* object : objects) {
        if (!object || object->name != "shuffle") continue;
        const int i = static_cast<int>(cards.size());
        // Each "shuffle" object is paired with its order in the object list; PodiumFrame later
        // reuses the first as the banner.
        cards.push_back({object, i});
        if (i < static_cast<int>(homePositions.size())) SetPosition(object, homePositions[i]);
        SetTexture(object, kCardBack);
    }
    if (cards.size() != homePositions.size())
        std::printf("%s: %zu \"shuffle\" objects; the board needs exactly %zu\n", kLevelFile, cards.size(),
                    homePositions.size());

    struct Named { const char* name; GameObject** field; };
    // Maps object names to the fields they fill; if a name appears twice, the later object wins.
    const Named named[] = {{"moving", &moving}, {"highlight", &highlight}, {"roundNum", &roundNum},
                           {"round", &roundLabel}, {"grey2", &grey2}, {"level_name", &levelName},
                           {"colon", &colon}, {"grey", &grey}};
    GameObjectFactory* factory = GameObjectFactory::Instance();
    for (GameObject* object : objects) {
        if (!object) continue;
        for (const Named& n : named)
            if (object->name == n.name) *n.field = object;
        // One marker per board place, copied from the first "selected" only.
        if (object->name == "selected" && markers.empty() && factory)
            for (size_t i = 0; i < homePositions.size(); ++i) markers.push_back(factory->CloneObject(object));
        // The foreground stays hidden until the podium shows it.
        if (object->name == "foreground") SetTransparency(object, 0.0f);
    }

    std::string missing;
    for (const Named& n : named) {
        const std::string name = n.name;
        // Only these four trigger the warning, and it is only printed: the board still runs with
        // them null.
        const bool required = name == "moving" || name == "highlight" || name == "grey2" || name == "level_name";
        if (required && !*n.field) missing += " \"" + name + "\"";
    }
    if (markers.empty()) missing += " \"selected\"";
    if (!missing.empty()) std::printf("%s: the board has no%s; the shuffle shows without them\n", kLevelFile, missing.c_str());
}

void LevelSelection::Update(float dt) {
    GameLogic* logic = GameLogic::Instance();
    TogglePause();
    // The menu only takes keys while this board is the current level.
    if (logic && logic->currentLevel == this && menu) {
        menu->Update(dt);
        // A menu action may have changed the level; nothing more of this one is touched then.
        if (logic->currentLevel != this) return;
    }

    FollowMouse();
    // The round badge stands at the top edge of the pause panel's place: it
    // steps aside while the pause menu is open (the podium hides it for good).
    if (logic && !logic->IsMatchOver())
        for (GameObject* object : {roundLabel, colon, roundNum}) SetTransparency(object, menuOpen ? 0.0f : 1.0f);
    // While the pause menu is open the board stands still.
    if (!GamePaused() && logic) {
        const int roundsPlayed = logic->score.roundsPlayed;
        // Shuffles while minigames remain and fewer than three rounds are played; the podium runs
        // once the wins total reaches three.
        if (!remaining.empty() && roundsPlayed < kRoundsPerMatch) {
            ShuffleFrame(dt);
        } else if (logic->IsMatchOver()) {
            PodiumFrame(dt);
        }
        // A round start or the podium's return may have switched the level before DebugKeys.
        if (logic->currentLevel != this) return;
    }
    DebugKeys();
}

void LevelSelection::ShuffleFrame(float dt) {
    GameLogic* logic = GameLogic::Instance();
    const int round = logic->score.roundsPlayed;
    // Guards the index into selectedLevels below.
    if (round >= static_cast<int>(logic->selectedLevels.size())) {
        // Only reachable through development jumps that skip the draw.
        return;
    }
    const int target = logic->selectedLevels[round];
    const int count = static_cast<int>(remaining.size());
    // `remaining` shrinks between visits, so the index is wrapped; count is non-zero because
    // Update checks that `remaining` is not empty.
    cardIndex %= count;
    // slotIndex is wrapped for the same reason, since workPositions loses an entry per round.
    const Vec2 place = workPositions.empty() ? kHomePosition : workPositions[slotIndex % workPositions.size()];

    // A step needs more time since the last step than the current threshold, and each step adds dt
    // to the threshold. With a steady dt of 0.02 s, the threshold reaches 0.4 after about 20
    // steps, each gap longer than the one before.
    if (stepThreshold < kSlowestStep && sinceStep > stepThreshold) {
        // Step: the card shows the next unplayed minigame, a frame slower each time.
        const int shown = remaining[cardIndex];
        SetTexture(moving, PoolIcon(shown));
        SetPosition(moving, place);
        SetPosition(highlight, place);
        SetFrame(grey2, shown);
        SetFrame(levelName, shown);
        if (!workPositions.empty()) slotIndex = (slotIndex + 1) % static_cast<int>(workPositions.size());
        stepThreshold += dt;
        sinceStep = 0.0f;
        cardIndex = (cardIndex + 1) % count;
    } else if (stepThreshold >= kSlowestStep) {
        // Checks the next index, not the icon just shown; once it points at the target, the card
        // is set to the target directly.
        if (remaining[cardIndex] != target) {
            // Not there yet: one more slow step follows.
            stepThreshold -= dt;
        } else {
            landingDelay -= dt;
            if (landingDelay < 0.0f) {
                shakeDelay -= dt;
                if (shakeDelay < 0.0f) {
                    SetFrame(grey2, target);
                    SetFrame(levelName, target);
                    if (Graphics* graphics = Graphics::Instance()) graphics->camera.Shake(0.8f, 0.5f);
                    if (Sound* sound = Sound::Instance()) sound->PlayFX("FXEndShake");
                    // Puts the shake out of reach for the rest of the visit; Load restores the
                    // short delay.
                    shakeDelay = kShakeDone;
                }
                // The landing is applied only once per visit, so the blink tween is added once.
                if (!landed) {
                    SetPosition(moving, place);
                    SetTexture(moving, PoolIcon(target));
                    SetTransparency(moving, 1.0f);
                    SetPosition(highlight, place);
                    if (TweenEffects* tweens = TweenEffects::Instance())
                        if (highlight) tweens->AddBlink(highlight, 2.5f, 0.3f, 0.7f);
                    landed = true;
                }
            }
        }
        // Falls once per slow step, then on every frame once the target is next. The start
        // therefore comes about five seconds after the landing begins.
        startCountdown -= dt;
    } else {
        sinceStep += dt;
    }

    if (startCountdown < 0.0f) {
        // The minigame leaves the board: the next shuffle cycles one icon fewer.
        const auto played = std::find(remaining.begin(), remaining.end(), target);
        // The played id and its work position share an index, so both are removed together; a
        // target missing from logic->levels leaves both in place.
        if (played != remaining.end() && logic->levels.count(target)) {
            const auto index = played - remaining.begin();
            remaining.erase(played);
            if (index < static_cast<long>(workPositions.size())) workPositions.erase(workPositions.begin() + index);
        }
        // Resets the timers so the next visit's shuffle starts from its fastest step.
        startCountdown = kStartSeconds;
        stepThreshold = sinceStep = 0.0f;
        cardIndex = 0;
        logic->StartMatchRound(target);
    }
}

void LevelSelection::PodiumFrame(float dt) {
    GameLogic* logic = GameLogic::Instance();
    const MatchScore& score = logic->score;
    // Player 2 is taken as winner whenever player 1 does not have more wins.
    const bool p1Won = score.p1Wins > score.p2Wins;

    GameObject* realbg = nullptr;
    GameObject* foreground = nullptr;
    // The two backgrounds are looked up again on every podium frame.
    for (GameObject* object : objects) {
        if (!object || object->type != BACKGROUND) continue;
        if (object->name == "realbg") realbg = object;
        if (object->name == "foreground") foreground = object;
    }

    // All cards are hidden, then the first is brought back as the winner banner.
    for (auto& card : cards) SetTransparency(card.first, 0.0f);
    if (!cards.empty()) {
        GameObject* banner = cards.front().first;
        SetTransparency(banner, 1.0f);
        SetPlainTint(banner);
        SetPosition(banner, {0.0f, -6.0f});
        SetTexture(banner, p1Won ? "Player1Win" : "Player2Win");
    }
    for (size_t i = 0; i < markers.size(); ++i) {
        Transform* t = TransformOf(markers[i]);
        if (!t) continue;
        t->rotation = 0.314f;
        const Transform* card = i < cards.size() ? TransformOf(cards[i].first) : nullptr;
        // Each marker sits (0, -3.5) from the card of the same index, but is kept hidden.
        if (card) t->position = card->position + Vec2(0.0f, -3.5f);
        SetTransparency(markers[i], 0.0f);
    }
    for (GameObject* object : {highlight, roundNum, roundLabel, grey2, levelName, colon, grey})
        SetTransparency(object, 0.0f);

    podiumTime -= dt;
    SetTexture(moving, "stand");
    SetPosition(moving, {0.0f, 2.0f});
    if (Transform* t = TransformOf(moving)) t->scale = {12.0f, 10.0f};
    SetTransparency(realbg, 0.0f);
    SetTransparency(foreground, 1.0f);

    // The podium pieces are created once per visit; Load clears the flag.
    if (!podiumBuilt) {
        BuildPodium();
        podiumBuilt = true;
    }
    // Clears the played list and work positions, so the next match's first visit starts from the
    // full board.
    if (podiumTime < 0.0f) {
        podiumTime = kPodiumSeconds;
        ResetShuffleState();
        // The main menu's start resets the match.
        logic->ChangeLevel(LEVEL_MAIN_MENU);
    }
}

void LevelSelection::BuildPodium() {
    GameLogic* logic = GameLogic::Instance();
    const bool p1Won = logic->score.p1Wins > logic->score.p2Wins;
    const CharacterChoice& choice = characterChoice();
    const std::string& winner = p1Won ? choice.p1Character : choice.p2Character;
    const std::string& loser = p1Won ? choice.p2Character : choice.p1Character;
    // The winner stands on the first place and the loser on the second; the third place and the
    // sparkle shower use fixed textures.
    CreatePodiumPiece("first", winner, 0.7f, -1.7f, 1.7f, 1.7f);
    CreatePodiumPiece("second", loser, -3.5f, 0.2f, 1.5f, 1.5f);
    CreatePodiumPiece("third", "absentLog", 4.9f, 0.7f, 1.8f, 1.3f);
    CreatePodiumPiece("sparkle", "", 0.0f, -13.0f, 1.8f, 1.3f, "sparkle_shower");
}

}  // namespace TovaskEngine
