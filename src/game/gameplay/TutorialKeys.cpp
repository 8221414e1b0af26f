/*
 * Places sprites of the currently bound keys' caps over a tutorial page, and keeps them moving,
 * scaling and fading with it. ShowTutorialKeys looks up the static cap table for rows whose page
 * name matches the page sprite's texture. For each row it creates a background object showing the
 * bound key's cell of the key-cap sheet, and records the row, the object and the key's width in
 * TutorialKeys. FollowTutorialKeys runs once at the end of ShowTutorialKeys and can be called
 * again later. It turns each row's page fractions into world units, lets SpreadRows push apart
 * caps of one row that would overlap, then writes position, scale and transparency. Shown entries
 * point into the static table, so they stay valid as long as the program runs.
 */
#include "game/gameplay/TutorialKeys.h"

#include <algorithm>
#include <cstddef>

#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/KeyCaps.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"

namespace TovaskEngine {

namespace {

// Just in front of the page, as its bears are.
constexpr float kAbovePage = 0.001f;

// A cell's size over the cap's height: the sprite covers the whole cell.
constexpr float kCellOverCap = kKeyCapCellHeight / kKeyCapHeight;
// Width over height of one sheet cell. Together with kCellOverCap it turns a cap height into the
// sprite's quad size, so the quad always has the cell's shape whatever key it shows.
constexpr float kCellAspect = kKeyCapCellWidth / kKeyCapCellHeight;

// The least gap between two caps side by side, in cap heights: a little
// under the 0.12 of the pages' clusters, so that spots rounded in the table
// never count as touching.
constexpr float kCapGap = 0.1f;

// A cap's world-space centre and size, rebuilt from the table on every FollowTutorialKeys call;
// entry i always belongs to keys.caps[i]. `width` is already in world units: the key's width in
// cap heights times `height`.
struct Placed {
    float x;
    float y;
    float height;  // of the cap, in world units
    float width;
};

// Exact float equality is enough here because the caps of one row are written with the same
// literal in the table, e.g. 0.8197f for left, down and right; a cap whose y differs by any amount
// starts a row of its own.
bool SameRow(const TutorialKeyCap& a, const TutorialKeyCap& b) {
    return a.player == b.player && a.y == b.y;
}

// Moves apart the caps of each row (one player's caps at one height) that
// would touch; then shifts the row back by half of what it grew, so it keeps
// its middle. Caps that do not touch keep their spots.
void SpreadRows(const TutorialKeys& keys, std::vector<Placed>& placed) {
    // Sorts indices instead of the Placed entries themselves, so placed[i] still matches
    // keys.caps[i] when the caller writes the transforms.
    std::vector<std::size_t> order(placed.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Orders by player, then table y, then table x, so each row becomes one run listed left to
    // right. It compares the table fractions, not world positions, so the order does not depend on
    // the page's size.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const TutorialKeyCap& p = *keys.caps[a].spot;
        const TutorialKeyCap& q = *keys.caps[b].spot;
        if (p.player != q.player) return p.player < q.player;
        return p.y != q.y ? p.y < q.y : p.x < q.x;
    });
    // Handles one row per pass: indices [first, end) of `order`. A row with a single cap moves
    // nothing and gets a shift of zero.
    for (std::size_t first = 0; first < order.size();) {
        std::size_t end = first + 1;
        while (end < order.size() && SameRow(*keys.caps[order[first]].spot, *keys.caps[order[end]].spot)) ++end;
        // `tail` is the row's rightmost cap. Its right edge is saved before spreading so the row's
        // growth can be measured; being a reference, `tail` sees its own later move.
        Placed& tail = placed[order[end - 1]];
        const float oldRight = tail.x + 0.5f * tail.width;
        // Each cap is only ever pushed right, to at least the previous cap's right edge plus
        // kCapGap of its own height. Example: left at x 1.0, widths 0.4, height 0.4, cap at x 1.3:
        // it needs 1.0 + 0.4 + 0.04 = 1.44, so it moves there, while a cap already at 1.5 stays.
        // Because the previous cap has already been moved, one push carries along the rest of the
        // row.
        for (std::size_t k = first + 1; k < end; ++k) {
            const Placed& left = placed[order[k - 1]];
            Placed& cap = placed[order[k]];
            cap.x = std::max(cap.x, left.x + 0.5f * (left.width + cap.width) + kCapGap * cap.height);
        }
        // The first cap never moves in the loop above, so the row's left edge is fixed and only
        // its right edge grows. Moving every cap left by half that growth restores the row's
        // middle. Example: the right edge goes from 2.0 to 2.2, the shift is 0.1, and both edges
        // end 0.1 further out.
        const float shift = 0.5f * (tail.x + 0.5f * tail.width - oldRight);
        for (std::size_t k = first; k < end; ++k) placed[order[k]].x -= shift;
        // The next row begins where this run ended.
        first = end;
    }
}

// Printed by `tools/scenes.py --key-caps`; a new page adds its rows.
constexpr TutorialKeyCap kTutorialKeyCaps[] = {
    {"ForestMazeTutorial", Player::One, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"ForestMazeTutorial", Player::One, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"ForestMazeTutorial", Player::One, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"ForestMazeTutorial", Player::One, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"ForestMazeTutorial", Player::Two, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"ForestMazeTutorial", Player::Two, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"ForestMazeTutorial", Player::Two, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"ForestMazeTutorial", Player::Two, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"CrownTutorial", Player::One, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"CrownTutorial", Player::One, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"CrownTutorial", Player::One, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"CrownTutorial", Player::One, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"CrownTutorial", Player::Two, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"CrownTutorial", Player::Two, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"CrownTutorial", Player::Two, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"CrownTutorial", Player::Two, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"FroggerTutorial", Player::One, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"FroggerTutorial", Player::One, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"FroggerTutorial", Player::One, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"FroggerTutorial", Player::One, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"FroggerTutorial", Player::Two, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"FroggerTutorial", Player::Two, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"FroggerTutorial", Player::Two, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"FroggerTutorial", Player::Two, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"MazeRunTutorial", Player::One, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"MazeRunTutorial", Player::One, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"MazeRunTutorial", Player::One, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"MazeRunTutorial", Player::One, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"MazeRunTutorial", Player::Two, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"MazeRunTutorial", Player::Two, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"MazeRunTutorial", Player::Two, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"MazeRunTutorial", Player::Two, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"BallTutorial", Player::One, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"BallTutorial", Player::One, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"BallTutorial", Player::One, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"BallTutorial", Player::One, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"BallTutorial", Player::Two, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"BallTutorial", Player::Two, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"BallTutorial", Player::Two, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"BallTutorial", Player::Two, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"MinionRunTutorial", Player::One, &PlayerKeys::left, 0.7026f, 0.7875f, 0.0520f},
    {"MinionRunTutorial", Player::One, &PlayerKeys::right, 0.7377f, 0.7875f, 0.0520f},
    {"MinionRunTutorial", Player::Two, &PlayerKeys::left, 0.2326f, 0.7875f, 0.0520f},
    {"MinionRunTutorial", Player::Two, &PlayerKeys::right, 0.2677f, 0.7875f, 0.0520f},
    {"ArenaTutorial", Player::One, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"ArenaTutorial", Player::One, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"ArenaTutorial", Player::One, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"ArenaTutorial", Player::One, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"ArenaTutorial", Player::One, &PlayerKeys::horizontalAction, 0.3734f, 0.7875f, 0.0520f},
    {"ArenaTutorial", Player::One, &PlayerKeys::verticalAction, 0.4085f, 0.7875f, 0.0520f},
    {"ArenaTutorial", Player::One, &PlayerKeys::diagonalAction, 0.4436f, 0.7875f, 0.0520f},
    {"ArenaTutorial", Player::Two, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"ArenaTutorial", Player::Two, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"ArenaTutorial", Player::Two, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"ArenaTutorial", Player::Two, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"ArenaTutorial", Player::Two, &PlayerKeys::horizontalAction, 0.8434f, 0.7875f, 0.0520f},
    {"ArenaTutorial", Player::Two, &PlayerKeys::verticalAction, 0.8785f, 0.7875f, 0.0520f},
    {"ArenaTutorial", Player::Two, &PlayerKeys::diagonalAction, 0.9136f, 0.7875f, 0.0520f},
    {"MemoryHuntTutorial", Player::One, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"MemoryHuntTutorial", Player::One, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"MemoryHuntTutorial", Player::One, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"MemoryHuntTutorial", Player::One, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"MemoryHuntTutorial", Player::Two, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"MemoryHuntTutorial", Player::Two, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"MemoryHuntTutorial", Player::Two, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"MemoryHuntTutorial", Player::Two, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"CoinHuntTutorial", Player::One, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"CoinHuntTutorial", Player::One, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"CoinHuntTutorial", Player::One, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"CoinHuntTutorial", Player::One, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"CoinHuntTutorial", Player::Two, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"CoinHuntTutorial", Player::Two, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"CoinHuntTutorial", Player::Two, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"CoinHuntTutorial", Player::Two, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"Tutorial_MiniLevel4", Player::One, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"Tutorial_MiniLevel4", Player::One, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"Tutorial_MiniLevel4", Player::One, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"Tutorial_MiniLevel4", Player::One, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"Tutorial_MiniLevel4", Player::One, &PlayerKeys::horizontalAction, 0.3734f, 0.7875f, 0.0520f},
    {"Tutorial_MiniLevel4", Player::One, &PlayerKeys::verticalAction, 0.4085f, 0.7875f, 0.0520f},
    {"Tutorial_MiniLevel4", Player::One, &PlayerKeys::diagonalAction, 0.4436f, 0.7875f, 0.0520f},
    {"Tutorial_MiniLevel4", Player::Two, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"Tutorial_MiniLevel4", Player::Two, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"Tutorial_MiniLevel4", Player::Two, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"Tutorial_MiniLevel4", Player::Two, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"Tutorial_MiniLevel4", Player::Two, &PlayerKeys::horizontalAction, 0.8434f, 0.7875f, 0.0520f},
    {"Tutorial_MiniLevel4", Player::Two, &PlayerKeys::verticalAction, 0.8785f, 0.7875f, 0.0520f},
    {"Tutorial_MiniLevel4", Player::Two, &PlayerKeys::diagonalAction, 0.9136f, 0.7875f, 0.0520f},
    {"Tutorial_MiniLevel5", Player::One, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"Tutorial_MiniLevel5", Player::One, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"Tutorial_MiniLevel5", Player::One, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"Tutorial_MiniLevel5", Player::One, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"Tutorial_MiniLevel5", Player::Two, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"Tutorial_MiniLevel5", Player::Two, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"Tutorial_MiniLevel5", Player::Two, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"Tutorial_MiniLevel5", Player::Two, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"Tutorial_MiniLevel6", Player::One, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"Tutorial_MiniLevel6", Player::One, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"Tutorial_MiniLevel6", Player::One, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"Tutorial_MiniLevel6", Player::One, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"Tutorial_MiniLevel6", Player::Two, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"Tutorial_MiniLevel6", Player::Two, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"Tutorial_MiniLevel6", Player::Two, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"Tutorial_MiniLevel6", Player::Two, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"IglooGuardTutorial", Player::One, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"IglooGuardTutorial", Player::One, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"IglooGuardTutorial", Player::One, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"IglooGuardTutorial", Player::One, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"IglooGuardTutorial", Player::One, &PlayerKeys::ready, 0.3734f, 0.7875f, 0.0520f},
    {"IglooGuardTutorial", Player::Two, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"IglooGuardTutorial", Player::Two, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"IglooGuardTutorial", Player::Two, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"IglooGuardTutorial", Player::Two, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"IglooGuardTutorial", Player::Two, &PlayerKeys::ready, 0.8434f, 0.7875f, 0.0520f},
    {"FrozenLakeTutorial", Player::One, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"FrozenLakeTutorial", Player::One, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"FrozenLakeTutorial", Player::One, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"FrozenLakeTutorial", Player::One, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"FrozenLakeTutorial", Player::One, &PlayerKeys::ready, 0.3734f, 0.7875f, 0.0520f},
    {"FrozenLakeTutorial", Player::Two, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"FrozenLakeTutorial", Player::Two, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"FrozenLakeTutorial", Player::Two, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"FrozenLakeTutorial", Player::Two, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"FrozenLakeTutorial", Player::Two, &PlayerKeys::ready, 0.8434f, 0.7875f, 0.0520f},
    {"AncientRuinsTutorial", Player::One, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"AncientRuinsTutorial", Player::One, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"AncientRuinsTutorial", Player::One, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"AncientRuinsTutorial", Player::One, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"AncientRuinsTutorial", Player::One, &PlayerKeys::ready, 0.3734f, 0.7875f, 0.0520f},
    {"AncientRuinsTutorial", Player::Two, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"AncientRuinsTutorial", Player::Two, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"AncientRuinsTutorial", Player::Two, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"AncientRuinsTutorial", Player::Two, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"AncientRuinsTutorial", Player::Two, &PlayerKeys::ready, 0.8434f, 0.7875f, 0.0520f},
    {"PushIceTutorial", Player::One, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"PushIceTutorial", Player::One, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"PushIceTutorial", Player::One, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"PushIceTutorial", Player::One, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"PushIceTutorial", Player::Two, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"PushIceTutorial", Player::Two, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"PushIceTutorial", Player::Two, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"PushIceTutorial", Player::Two, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
};

}  // namespace

// A span over the static table. Pointers taken from it, such as Shown::spot, stay valid for the
// program's life.
std::span<const TutorialKeyCap> TutorialKeyCaps() { return kTutorialKeyCaps; }

// Without a factory, a page sprite or a page transform, returns an empty TutorialKeys with no
// caps, which FollowTutorialKeys ignores.
TutorialKeys ShowTutorialKeys(GameObject* page) {
    TutorialKeys keys;
    GameObjectFactory* factory = GameObjectFactory::Instance();
    const Sprite* pageSprite = SpriteOf(page);
    if (!factory || !pageSprite || !TransformOf(page)) return keys;
    keys.page = page;
    for (const TutorialKeyCap& spot : TutorialKeyCaps()) {
        // Only rows whose page name equals the page sprite's texture are used; a texture with no
        // rows yields an empty caps list.
        if (spot.page != pageSprite->texture) continue;
        // A picture only: no body, so it never touches the bears in play.
        GameObject* cap = factory->CreateObject(BACKGROUND, "TutorialKey");
        factory->CreateTransform(cap, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        // Every cap draws from the one key-cap sheet, at a depth just past the page's so it is
        // drawn over the page.
        Sprite* sprite = CreateSprite(cap, "TutorialKey", kKeyCapSheet, pageSprite->depth + kAbovePage);
        // The member pointer selects one action's key from the player's current bindings, e.g.
        // &PlayerKeys::up for the up key. The key is read only here, so a binding changed later
        // shows after ShowTutorialKeys runs again.
        const int key = BoundKeys(spot.player).*spot.action;
        // If no sprite was made, the cap is still recorded below. FollowTutorialKeys then skips
        // it, but its width still takes part in spreading its row.
        if (sprite) sprite->frame = KeyCapCell(key);
        cap->Start();
        // The width is stored in cap heights and turned into world units against the page's
        // current height on each follow.
        keys.caps.push_back({&spot, cap, KeyCapWidth(key)});
    }
    // The transform was created with zero position and scale, so without this call the caps would
    // sit at the origin with no size until the next follow.
    FollowTutorialKeys(keys);
    return keys;
}

// Rebuilds every Placed from the table on each call, so repeated calls never stack up the
// spreading.
void FollowTutorialKeys(const TutorialKeys& keys) {
    const Transform* page = TransformOf(keys.page);
    const Sprite* pageSprite = SpriteOf(keys.page);
    if (!page || !pageSprite || keys.caps.empty()) return;
    // The page's quad spans twice its scale; spots count from its top-left.
    const Vec2 size = page->scale * 2.0f;
    // Example: a page at (0, 0) with scale (4, 3) gives size (8, 6) and top-left (-4, -3). A row
    // at (0.2729, 0.7573) with height 0.0520 then lands at about (-1.817, 1.544), 0.312 tall.
    const Vec2 topLeft = page->position - page->scale;
    std::vector<Placed> placed;
    placed.reserve(keys.caps.size());
    for (const TutorialKeys::Shown& shown : keys.caps) {
        const TutorialKeyCap& spot = *shown.spot;
        // A cap's height follows only the page height, and its width is the key width times that
        // height. Caps therefore keep their shape on a page stretched sideways.
        const float height = spot.height * size.y;
        placed.push_back({topLeft.x + spot.x * size.x, topLeft.y + spot.y * size.y, height, shown.width * height});
    }
    // SpreadRows only changes x values in place, so placed[i] still pairs with keys.caps[i] below.
    SpreadRows(keys, placed);
    for (std::size_t i = 0; i < keys.caps.size(); ++i) {
        Transform* transform = TransformOf(keys.caps[i].cap);
        Sprite* sprite = SpriteOf(keys.caps[i].cap);
        if (!transform || !sprite) continue;
        transform->position = {placed[i].x, placed[i].y};
        // The quad must be the whole cell, which is kCellOverCap times the cap's height, so the
        // cap inside it comes out `height` tall. Its width comes from the cell aspect rather than
        // the key width, because the cell, not the cap, sets the quad.
        const float halfHeight = 0.5f * placed[i].height * kCellOverCap;
        transform->scale = {halfHeight * kCellAspect, halfHeight};
        // Copied on every call so the caps fade in and out together with the page.
        sprite->material.transparency = pageSprite->material.transparency;
    }
}

}  // namespace TovaskEngine
