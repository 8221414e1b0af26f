// The minigame level files, loaded through the factory the way the levels
// load them: they load without a console complaint and hold, in the places
// and states the minigame code expects, the objects it looks up.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "effects/Emitter.h"
#include "effects/EmitterComp.h"
#include "game/gameplay/AI.h"
#include "game/minigames/MiniLevel4.h"
#include "game/minigames/MiniLevel6.h"
#include "graphics/Sprite.h"
#include "objects/Component.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "physics/Shape.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

const std::string kAssets = std::string(PELLMIRE_SOURCE_DIR) + "/Assets/";

// Bears move while their centre is strictly inside this box and are 1 x 1.
constexpr float kFieldX = 19.0f;
constexpr float kFieldY = 11.5f;
constexpr float kBearHalf = 0.5f;
// The view at sprite depth 1 on a 16:9 screen.
constexpr float kViewX = 21.4f;
constexpr float kViewY = 12.0f;

// Behaviour names a level file may give; until the behaviour is built the
// loader reports the name once per object and skips the component.
constexpr std::string_view kGameBehaviours[] = {"playerAI",      "bulletAI", "enemyAI", "enemyRangedAI",
                                                "ballAI",        "wallAI",   "ButtonAI", "GoalAI"};

struct Rect {
    float x0, y0, x1, y1;
    bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Contains(float x, float y) const { return x0 <= x && x <= x1 && y0 <= y && y <= y1; }
};
Rect Around(float x, float y, float hx, float hy) { return {x - hx, y - hy, x + hx, y + hy}; }

// One object of the file as the game built it, with the AI TYPE the file
// gave it (the component itself is missing while its behaviour is unbuilt).
struct Entry {
    GameObject* object;
    std::string aiType;

    Transform* transform() const { return object->Get<Transform>(CT_TRANSFORM); }
    Sprite* sprite() const { return object->Get<Sprite>(CT_SPRITE); }
    Body* body() const { return object->Get<Body>(CT_BODY); }
    std::string texture() const { return sprite() ? sprite()->texture : ""; }
    Vec2 position() const { return transform() ? transform()->position : Vec2{}; }
    // The box the bears are pushed out of, for a solid object.
    Rect box() const {
        const Transform* t = transform();
        return Around(t->position.x, t->position.y, t->scale.x, t->scale.y);
    }
};

struct LevelFile {
    std::vector<Entry> entries;
    std::string console;

    std::vector<const Entry*> OfType(int type) const {
        std::vector<const Entry*> out;
        for (const Entry& e : entries)
            if (e.object->type == type) out.push_back(&e);
        return out;
    }
    std::vector<Rect> Trees() const {
        std::vector<Rect> out;
        for (const Entry* e : OfType(TREE))
            if (e->object->alive && e->body() && e->transform()) out.push_back(e->box());
        return out;
    }
};

LevelFile Load(TestWorld& world, const std::string& name) {
    LevelFile file;
    testing::internal::CaptureStdout();
    const std::vector<GameObject*> objects = world.factory->LoadLevel(name, kAssets);
    file.console = testing::internal::GetCapturedStdout();

    tinyxml2::XMLDocument doc;
    doc.LoadFile((kAssets + name + ".xml").c_str());
    std::vector<std::string> aiTypes;
    if (const tinyxml2::XMLElement* root = doc.FirstChildElement())
        if (const tinyxml2::XMLElement* list = root->FirstChildElement("GAMEOBJECTS"))
            for (const tinyxml2::XMLElement* e = list->FirstChildElement(); e; e = e->NextSiblingElement()) {
                const tinyxml2::XMLElement* ai = e->FirstChildElement("AI");
                aiTypes.push_back(ai && ai->Attribute("TYPE") ? ai->Attribute("TYPE") : "");
            }
    EXPECT_EQ(aiTypes.size(), objects.size()) << "every element of the file becomes one object";
    for (std::size_t i = 0; i < objects.size(); ++i)
        file.entries.push_back({objects[i], i < aiTypes.size() ? aiTypes[i] : ""});
    return file;
}

// The only console lines a finished level file may cause: an AI TYPE of the
// game's own behaviours that is not built yet.
std::vector<std::string> Complaints(const std::string& console) {
    std::vector<std::string> out;
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        bool tolerated = false;
        for (std::string_view name : kGameBehaviours) {
            const std::string pending = "AI TYPE \"" + std::string(name) + "\" is not a known behaviour";
            if (line.find(pending) != std::string::npos && !BehaviourRegistry::Instance().Has(std::string(name)))
                tolerated = true;
        }
        if (!tolerated) out.push_back(line);
    }
    return out;
}

bool OnlyTransformAndSprite(const GameObject* object) {
    std::set<int> kinds;
    for (const Component* c : object->components) kinds.insert(c->type);
    return kinds == std::set<int>{CT_TRANSFORM, CT_SPRITE};
}

bool FreeForBear(const std::vector<Rect>& trees, float x, float y) {
    const Rect bear = Around(x, y, kBearHalf, kBearHalf);
    return std::none_of(trees.begin(), trees.end(), [&](const Rect& t) { return t.Overlaps(bear); });
}

// ---------------------------------------------------------------------------
// Rules every minigame file follows.

void CheckShared(const LevelFile& file, const std::string& panelTexture) {
    for (const std::string& line : Complaints(file.console)) ADD_FAILURE() << "console: " << line;
    ASSERT_FALSE(file.entries.empty()) << "nothing loaded";

    // Menu screens and buttons are copies of the first BACKGROUND object.
    const std::vector<const Entry*> backgrounds = file.OfType(BACKGROUND);
    ASSERT_FALSE(backgrounds.empty());
    EXPECT_TRUE(backgrounds.front()->object->alive);
    EXPECT_TRUE(OnlyTransformAndSprite(backgrounds.front()->object))
        << "the first BACKGROUND \"" << backgrounds.front()->object->name << "\" is the menu template";
    // It is also the floor: under the bears (1.021) and everything on them.
    if (const Sprite* floor = backgrounds.front()->sprite()) {
        EXPECT_GE(floor->depth, 1.0f);
        EXPECT_LE(floor->depth, 1.02f);
    }

    // The first "Tutorial" is copied for the score pop-ups and round digits;
    // the last is the panel that slides to (0, 0).
    std::vector<const Entry*> tutorials;
    for (const Entry& e : file.entries)
        if (e.object->name == "Tutorial") tutorials.push_back(&e);
    ASSERT_FALSE(tutorials.empty()) << "no \"Tutorial\" object";
    EXPECT_TRUE(OnlyTransformAndSprite(tutorials.front()->object));
    const Entry& panel = *tutorials.back();
    EXPECT_TRUE(panel.object->alive);
    EXPECT_EQ(panel.texture(), panelTexture);
    EXPECT_EQ(panel.position().x, 0.0f);
    EXPECT_EQ(panel.position().y, 0.0f);

    // In the minigames a bear touching an OTHERS object is hit by it.
    for (const Entry* e : file.OfType(OTHERS))
        EXPECT_FALSE(e->body()) << "OTHERS \"" << e->object->name << "\" would hit the bears";
}

// ---------------------------------------------------------------------------
// Per minigame.

void CheckCrownArena(TestWorld& world, const LevelFile& file) {
    std::vector<const Entry*> crowns;
    for (const Entry* e : file.OfType(JEWEL))
        if (e->object->alive) crowns.push_back(e);
    ASSERT_EQ(crowns.size(), 1u) << "one crown";
    const Entry& crown = *crowns.front();
    ASSERT_TRUE(crown.body()) << "the bears find the crown by touching it";
    ASSERT_TRUE(crown.sprite());
    const Sheet sheet = world.graphics->textures.SheetByAlias(crown.texture());
    EXPECT_GE(sheet.rows * sheet.cols, 2) << "cell 1 shows the carried crown";
    const Vec2 at = crown.position();
    EXPECT_TRUE(std::fabs(at.x) < kFieldX && std::fabs(at.y) < kFieldY);
    for (const Rect& tree : file.Trees()) EXPECT_FALSE(tree.Overlaps(crown.box())) << "crown inside a tree";
    for (float x : {-17.0f, 17.0f}) EXPECT_TRUE(FreeForBear(file.Trees(), x, -7.0f)) << "spawn " << x;

    // The last "crown_frame" object sparkles when the crown changes hands.
    const Entry* frame = nullptr;
    for (const Entry& e : file.entries)
        if (e.texture() == "crown_frame") frame = &e;
    ASSERT_TRUE(frame);
    const auto* emitters = frame->object->Get<EmitterComp>(CT_EMITTER);
    ASSERT_TRUE(emitters);
    EXPECT_TRUE(emitters->FindEmitter("crown_spark_explode"));

    // The black crown texts at the top centre sit on the message box.
    int messageBoxes = 0;
    for (const Entry& e : file.entries) {
        if (e.texture() != "MessageBox") continue;
        ++messageBoxes;
        // Text corners at 1280 x 720 in the game's 28 px DejaVu Sans: (557, 72)
        // to (862, 122) pixels, measured on screen, and a few pixels to spare.
        const Rect text{-21.4f + 557 * 42.8f / 1280, -12.0f + 72 * 24.0f / 720, -21.4f + 870 * 42.8f / 1280,
                        -12.0f + 125 * 24.0f / 720};
        const Rect drawn = e.box();
        EXPECT_TRUE(drawn.x0 < text.x0 && text.x1 < drawn.x1 && drawn.y0 < text.y0 && text.y1 < drawn.y1);
    }
    EXPECT_GE(messageBoxes, 1);
}

// Whether segment ab crosses segment cd (touching counts).
bool Crosses(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto side = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const float d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return d1 * d2 <= 0.0f && d3 * d4 <= 0.0f;
}

void CheckBallField(TestWorld&, const LevelFile& file) {
    std::vector<const Entry*> balls = file.OfType(BALL);
    ASSERT_FALSE(balls.empty());
    const Entry& ball = *balls.back();  // the level plays with the last one
    EXPECT_TRUE(ball.object->alive);
    ASSERT_TRUE(ball.body());
    EXPECT_EQ(ball.body()->GetShape().kind, SHAPE_BC) << "a box ball touches walls only with a corner";
    const Vec2 v = ball.body()->GetVelocity();
    EXPECT_GT(v.x * v.x + v.y * v.y, 1.0f) << "the ball only ever turns: at rest it never moves";
    EXPECT_EQ(ball.aiType, "ballAI");

    struct Segment {
        Vec2 a, b;
    };
    std::vector<Segment> walls;
    for (const Entry* e : file.OfType(WALL)) {
        ASSERT_TRUE(e->body()) << e->object->name;
        ASSERT_EQ(e->body()->GetShape().kind, SHAPE_LINE) << e->object->name;
        EXPECT_EQ(e->aiType, "wallAI") << e->object->name << " would not bounce the ball";
        const auto& line = static_cast<const ShapeLineSegment&>(e->body()->GetShape());
        const Vec2 c = e->position();
        walls.push_back({{c.x - line.halfVector.x, c.y - line.halfVector.y},
                         {c.x + line.halfVector.x, c.y + line.halfVector.y}});
    }
    ASSERT_GE(walls.size(), 4u);
    // Walls overlap at the corners: each meets at least two others.
    for (std::size_t i = 0; i < walls.size(); ++i) {
        int meets = 0;
        for (std::size_t j = 0; j < walls.size(); ++j)
            if (i != j && Crosses(walls[i].a, walls[i].b, walls[j].a, walls[j].b)) ++meets;
        EXPECT_GE(meets, 2) << "wall " << i << " leaves a gap at a corner";
    }
    // The goals (made in code) lie inside the walls, in straight reach of the
    // kick-off spot, and clear of trees; the kick-off spot and the bears'
    // spawns are clear too.
    const std::vector<Rect> trees = file.Trees();
    const Vec2 kickOff{0.0f, 0.0f};
    for (float gx : {-15.0f, 15.0f})
        for (float gy : {0.0f, -7.5f, 7.5f}) {
            SCOPED_TRACE("goal at " + std::to_string(gx) + ", " + std::to_string(gy));
            const Vec2 g{gx, gy};
            for (Vec2 far : {Vec2{gx + 100, gy}, Vec2{gx - 100, gy}, Vec2{gx, gy + 100}, Vec2{gx, gy - 100}})
                EXPECT_TRUE(std::any_of(walls.begin(), walls.end(),
                                        [&](const Segment& w) { return Crosses(g, far, w.a, w.b); }))
                    << "the field is open on one side of the goal";
            for (const Segment& w : walls) EXPECT_FALSE(Crosses(kickOff, g, w.a, w.b));
            for (const Rect& t : trees) EXPECT_FALSE(t.Overlaps(Around(gx, gy, 1.0f, 1.0f)));
        }
    for (const Rect& t : trees) EXPECT_FALSE(t.Overlaps(Around(0.0f, 0.0f, 1.0f, 1.0f))) << "ball reset spot";
    for (float x : {-7.0f, 7.0f}) EXPECT_TRUE(FreeForBear(trees, x, 0.0f)) << "spawn " << x;
}

void CheckCoinRain(TestWorld&, const LevelFile& file) {
    std::vector<const Entry*> scrollers;
    for (const Entry& e : file.entries)
        if (e.texture() == "minion_rush_3") scrollers.push_back(&e);
    ASSERT_FALSE(scrollers.empty());
    for (const Entry* s : scrollers) {
        SCOPED_TRACE(s->object->name);
        EXPECT_NE(s->object->type, OTHERS);
        EXPECT_NE(s->object->type, COIN);
        EXPECT_NE(s, file.OfType(BACKGROUND).front()) << "the menu template must not scroll";
        ASSERT_TRUE(s->body());
        EXPECT_GT(s->body()->GetVelocity().y, 0.0f) << "scrolls down";
    }
    // Run the level's wrap over a whole cycle: the run must cover the view
    // at every frame, with no gap between the tiles.
    struct Tile {
        float y, halfH, halfW, x, vy;
    };
    std::vector<Tile> tiles;
    for (const Entry* s : scrollers)
        tiles.push_back({s->position().y, s->transform()->scale.y, s->transform()->scale.x, s->position().x,
                         s->body()->GetVelocity().y});
    const float cycle = 5.5f * tiles.front().halfH / tiles.front().vy;
    for (int frame = 0; frame < static_cast<int>(cycle * 60.0f) + 60; ++frame) {
        std::vector<std::pair<float, float>> spans;
        for (Tile& t : tiles) {
            if (t.y > 2.0f * t.halfH) t.y = 0.1f - 3.5f * t.halfH;
            spans.push_back({t.y - t.halfH, t.y + t.halfH});
            ASSERT_LE(t.x - t.halfW, -kViewX);
            ASSERT_GE(t.x + t.halfW, kViewX);
            t.y += t.vy / 60.0f;
        }
        std::sort(spans.begin(), spans.end());
        float covered = -kViewY;
        for (const auto& [top, bottom] : spans)
            if (top <= covered) covered = std::max(covered, bottom);
        ASSERT_GE(covered, kViewY) << "a gap in the run at frame " << frame;
    }
    // Nothing solid in the lanes or under the bears.
    EXPECT_TRUE(file.Trees().empty());
}

// Places a bear's centre can reach on a lattice of 1/8 unit anchored at its
// spawn, given the trees; true when some place in `to` is reachable from
// some place in `from` (both given as the set of lattice points inside).
struct Lattice {
    static constexpr float kStep = 0.125f;
    Vec2 anchor;
    std::vector<Rect> trees;

    bool Free(int i, int j) const {
        const float x = anchor.x + i * kStep, y = anchor.y + j * kStep;
        return std::fabs(x) <= kFieldX && std::fabs(y) <= kFieldY && FreeForBear(trees, x, y);
    }
    bool In(int i, int j, const Rect& area) const { return area.Contains(anchor.x + i * kStep, anchor.y + j * kStep); }

    // Lattice points inside `to` reachable from the points in `from`.
    std::vector<std::pair<int, int>> Reach(const std::vector<std::pair<int, int>>& from, const Rect& to) const {
        std::set<std::pair<int, int>> seen(from.begin(), from.end());
        std::deque<std::pair<int, int>> queue(from.begin(), from.end());
        std::vector<std::pair<int, int>> found;
        while (!queue.empty()) {
            const auto [i, j] = queue.front();
            queue.pop_front();
            if (In(i, j, to)) found.push_back({i, j});
            for (const auto& n : {std::pair{i + 1, j}, std::pair{i - 1, j}, std::pair{i, j + 1}, std::pair{i, j - 1}})
                if (!seen.count(n) && Free(n.first, n.second)) {
                    seen.insert(n);
                    queue.push_back(n);
                }
        }
        return found;
    }
};

void CheckMaze(TestWorld&, const LevelFile& file) {
    const std::vector<Rect> trees = file.Trees();
    ASSERT_GT(trees.size(), 10u) << "the maze is made of TREE boxes";
    struct Bear {
        const char* name;
        Vec2 spawn;
        Rect key, exit;
    };
    const Bear bears[] = {
        {"player 1", {-17.538f, 10.191f}, {17.9599f, -5.9144f, 18.9592f, -4.9151f}, {16.0f, 11.0f, 18.0f, 13.5f}},
        {"player 2", {17.252f, 10.191f}, {-15.6236f, -7.1019f, -14.6651f, -6.1026f}, {-18.5f, 11.0f, 16.5f, 13.5f}},
    };
    for (const Bear& bear : bears) {
        SCOPED_TRACE(bear.name);
        const Lattice lattice{bear.spawn, trees};
        ASSERT_TRUE(lattice.Free(0, 0)) << "spawn inside a hedge";
        const auto keys = lattice.Reach({{0, 0}}, bear.key);
        ASSERT_FALSE(keys.empty()) << "no way from the spawn to the key";
        EXPECT_FALSE(lattice.Reach(keys, bear.exit).empty()) << "no way from the key to the exit";
    }
    // The key icons appear at the bottom, over nothing solid.
    for (float x : {-5.0f, 5.0f})
        for (const Rect& t : trees) EXPECT_FALSE(t.Overlaps(Around(x, 10.6f, 1.0f, 1.0f))) << "key icon " << x;
}

// The arenas copy their projectiles, coins and snowmen from prototypes in
// the file (not alive, so nothing of them shows or moves until sent), and
// their snowmen walk to the two igloos.
void CheckArena(TestWorld&, const LevelFile& file) {
    struct Prototype {
        int type;
        const char* ai;
    };
    std::vector<Prototype> needed = {
        {P1BULLET, "bulletAI"}, {P2BULLET, "bulletAI"}, {COIN, ""}, {ENEMY1, "enemyAI"}, {ENEMY2, "enemyAI"}};
    if (!file.OfType(ENEMY3).empty()) {
        needed.push_back({ENEMY3, "enemyRangedAI"});
        needed.push_back({EBULLET, "bulletAI"});
    }
    for (const Prototype& p : needed) {
        SCOPED_TRACE(p.type);
        const std::vector<const Entry*> found = file.OfType(p.type);
        ASSERT_EQ(found.size(), 1u) << "one prototype";
        EXPECT_FALSE(found.front()->object->alive);
        EXPECT_TRUE(found.front()->body()) << "it touches what it meets";
        EXPECT_EQ(found.front()->aiType, p.ai);
    }
    if (const std::vector<const Entry*> throwers = file.OfType(ENEMY3); !throwers.empty()) {
        EXPECT_NE(throwers.front()->object->GetComponent(CT_WEAPON), nullptr) << "a thrower throws";
    }

    const std::vector<const Entry*> igloos = file.OfType(BASE);
    ASSERT_EQ(igloos.size(), 2u);
    for (const Entry* igloo : igloos) {
        SCOPED_TRACE(igloo->object->name);
        EXPECT_TRUE(igloo->object->alive);
        EXPECT_TRUE(igloo->body());
        EXPECT_EQ(igloo->object->name, igloo->position().x < 0.0f ? "BaseP1" : "BaseP2") << "player 1's on the left";
        for (const Rect& tree : file.Trees()) EXPECT_FALSE(tree.Overlaps(igloo->box()));
    }
    for (float x : {-14.0f, 14.0f}) EXPECT_TRUE(FreeForBear(file.Trees(), x, 0.0f)) << "spawn " << x;
}

// The duel's hedge: no gap a bear could pass, and no snowball of a volley
// ever reaches the thrower's own half, round the hedge's ends or through it.
void CheckDuelField(TestWorld&, const LevelFile& file) {
    std::vector<Rect> hedge;
    for (const Rect& t : file.Trees())
        if (t.x0 <= 0.0f && t.x1 >= 0.0f) hedge.push_back(t);
    std::sort(hedge.begin(), hedge.end(), [](const Rect& a, const Rect& b) { return a.y0 < b.y0; });
    float covered = -kFieldY - kBearHalf;
    for (const Rect& t : hedge)
        if (t.y0 <= covered) covered = std::max(covered, t.y1);
    EXPECT_GE(covered, kFieldY + kBearHalf) << "a bear can pass the hedge";
    ASSERT_FALSE(hedge.empty());
    const float hedgeHalf = hedge.front().x1;
    const float hedgeEnd = covered;

    const std::vector<Rect> trees = file.Trees();
    for (const Vec2 place : {Vec2{-18.0f, 0.0f}, Vec2{18.0f, 0.0f}, Vec2{-17.0f, 1.0f}, Vec2{17.0f, 1.0f}})
        EXPECT_TRUE(FreeForBear(trees, place.x, place.y)) << "spawn or restart at " << place.x;

    for (Player bear : kBothPlayers) {
        const float own = bear == Player::One ? -1.0f : 1.0f;  // the thrower's half
        for (int kind = 0; kind < MiniLevel4::kThrows; ++kind) {
            for (float shift : {0.0f, 0.3f, 0.7f, 0.999f})
            for (const SnowballLaunch& launch : MiniLevel4::Volley(bear, kind, shift)) {
                SCOPED_TRACE("bear " + std::to_string(Number(bear)) + " throw " + std::to_string(kind) + " shift " +
                             std::to_string(shift));
                EXPECT_LE(MiniLevel4::Volley(bear, kind, shift).size(), static_cast<std::size_t>(MiniLevel4::kMostLanes));
                Vec2 at = launch.position;
                for (int frame = 0; frame < 60 * 12; ++frame) {
                    if (std::fabs(at.x) - 0.5f <= hedgeHalf) {
                        EXPECT_LE(std::fabs(at.y), hedgeEnd) << "round the end of the hedge";
                        break;  // the hedge stops it
                    }
                    EXPECT_LT(at.x * own, 0.0f) << "in the thrower's half";
                    if (std::fabs(at.x) > kViewX + 2.0f || std::fabs(at.y) > kViewY + 2.0f) break;
                    at = at + launch.velocity * (1.0f / 60.0f);
                }
            }
            int signs = 0;
            for (const Entry& e : file.entries)
                if (e.object->name == std::string("Sign") + (bear == Player::One ? "P1" : "P2") +
                                           (kind == 0 ? "Across" : kind == 1 ? "Down" : "Slanting")) {
                    ++signs;
                    EXPECT_EQ(e.texture(), "SpawnIndicator");
                    EXPECT_LT(e.position().x * own, 0.0f) << "the sign stands where the volley comes in";
                }
            EXPECT_EQ(signs, 1);
        }
    }
}

// The grid's squares are drawn where the bears stand on them.
void CheckGridField(TestWorld&, const LevelFile& file) {
    const MiniLevel6 level;
    std::vector<Vec2> drawn;
    for (const Entry& e : file.entries)
        if (e.texture() == "GridLocation") drawn.push_back(e.position());
    ASSERT_EQ(drawn.size(), 9u);
    for (const GridCell& cell : level.cells)
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), cell.position), drawn.end())
            << "no square at " << cell.position.x << ", " << cell.position.y;
    EXPECT_TRUE(file.Trees().empty()) << "nothing solid between the squares";
}

// The coin hunt makes its coins and snowmen from the file's prototypes.
void CheckCoinHuntField(TestWorld&, const LevelFile& file) {
    struct Prototype {
        int type;
        const char* ai;
        bool weapon;
    };
    const Prototype prototypes[] = {
        {COIN, "", false},
        {ENEMY1, "enemyAI", false},
        {ENEMY2, "enemyAI", false},
        {ENEMY3, "enemyRangedAI", true},
        {EBULLET, "bulletAI", false},
    };
    for (const Prototype& p : prototypes) {
        SCOPED_TRACE(p.type);
        const std::vector<const Entry*> found = file.OfType(p.type);
        ASSERT_EQ(found.size(), 1u);
        const Entry& e = *found.front();
        EXPECT_FALSE(e.object->alive) << "a prototype, not on the field";
        EXPECT_TRUE(e.body()) << "bears find it by touching it";
        EXPECT_EQ(e.aiType, p.ai);
        EXPECT_EQ(e.object->Get<Component>(CT_WEAPON) != nullptr, p.weapon);
    }
    EXPECT_TRUE(file.Trees().empty()) << "coins must never lie inside something solid";
}

struct MinigameFile {
    const char* name;
    const char* panelTexture;
    void (*check)(TestWorld&, const LevelFile&);
};

const MinigameFile kMinigameFiles[] = {
    {"MiniLevel2", "CrownTutorial", CheckCrownArena},
    {"test", "BallTutorial", CheckBallField},
    {"minion2", "MinionRunTutorial", CheckCoinRain},
    {"maze9", "MazeRunTutorial", CheckMaze},
    {"Lvl1", "IglooGuardTutorial", CheckArena},
    {"Lvl2", "FrozenLakeTutorial", CheckArena},
    {"Lvl3", "AncientRuinsTutorial", CheckArena},
    {"MiniLevel4", "Tutorial_MiniLevel4", CheckDuelField},
    {"MiniLevel5", "Tutorial_MiniLevel5", CheckCoinHuntField},
    {"MiniLevel6V2", "Tutorial_MiniLevel6", CheckGridField},
};

TEST(MinigameLevelFiles, LoadCleanlyAndHoldWhatTheirMinigameUses) {
    for (const MinigameFile& row : kMinigameFiles) {
        SCOPED_TRACE(row.name);
        TestWorld world;
        const LevelFile file = Load(world, row.name);
        CheckShared(file, row.panelTexture);
        row.check(world, file);
    }
}

// The field with its real walls and trees: a ball left alone (no goals, no
// bears) for a minute, kicked off as the file says and in a few slanted
// directions, never leaves the walls and never stops. Only physics runs: the
// walls and trees bounce the ball from its contacts, and the level flow
// would move on from the logo and clear these objects.
TEST(MinigameLevelFiles, BallStaysInTheFieldForAMinute) {
    const Vec2 kicks[] = {{0.0f, 0.0f}, {7.0f, 5.0f}, {-6.0f, -9.0f}, {11.0f, 3.0f}, {-2.0f, 12.0f}};
    for (const Vec2& kick : kicks) {
        SCOPED_TRACE("kick " + std::to_string(kick.x) + ", " + std::to_string(kick.y));
        TestWorld world;
        const LevelFile file = Load(world, "test");
        if (!BehaviourRegistry::Instance().Has("wallAI") || !BehaviourRegistry::Instance().Has("ballAI"))
            GTEST_SKIP() << "the ball game's behaviours are not built yet";
        const std::vector<const Entry*> balls = file.OfType(BALL);
        ASSERT_FALSE(balls.empty());
        Body* body = balls.back()->body();
        if (kick.x != 0.0f || kick.y != 0.0f) body->velocity = kick;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            world.physics->Update(TestWorld::kFrame);
            const Vec2 at = balls.back()->position();
            ASSERT_LT(std::fabs(at.x), 17.0f) << "frame " << frame;
            ASSERT_LT(std::fabs(at.y), 10.0f) << "frame " << frame;
        }
        const Vec2 v = body->GetVelocity();
        EXPECT_GT(v.x * v.x + v.y * v.y, 1.0f);
    }
}

}  // namespace
