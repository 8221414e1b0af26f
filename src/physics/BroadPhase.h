// Which pairs of bodies may touch during one step, so that the step tests
// only those. The physics step walks the pairs in list order exactly as the
// all-pairs loop does and asks here for the next partner of its outer body;
// every pair left out is one whose test could only have answered "no".
#pragma once

#include <climits>
#include <cstdint>
#include <vector>

namespace TovaskEngine {

class Body;
class Shape;

// A box around everything a shape can touch in one step. Edges count as
// inside, so boxes that only meet at an edge overlap.
struct Reach {
    float minX;
    float minY;
    float maxX;
    float maxY;

    bool Overlaps(const Reach& other) const {
        return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
    }
    bool Contains(const Reach& other) const {
        return minX <= other.minX && minY <= other.minY && maxX >= other.maxX && maxY >= other.maxY;
    }
};

// Where `shape` can touch another shape in a step of `dt` seconds: a box's
// bounds grown by the distance its velocity covers (the box-box test sweeps
// both boxes over the step), a circle's bounds, a segment's end points grown
// by the segment-box test's distance. A margin covers the pair tests'
// rounding. A shape with a value that is not finite or too large to square,
// or a segment too short to have a direction, reaches everywhere.
Reach ReachOf(const Shape& shape, float dt);

class BroadPhase {
public:
    static constexpr int kNone = INT_MAX;

    // Indexes the bodies of one step. `slots[p]` holds the body at list
    // position p, or null once it has been taken off the list.
    void Build(const std::vector<Body**>& slots, float dt);
    // The first position after `after` whose body may touch the body at
    // `outer` (outer < position), or kNone.
    int NextPartner(int outer, int after) const;
    // After contact handlers have run, while the walk is at (`outer`,
    // `after`): indexes bodies appended to `slots` since, and looks again at
    // every body from `outer` on. One whose reach has grown (a handler changed
    // its velocity or shape) gets the pairs it may now form; pairs the walk
    // has passed are left alone.
    void Refresh(const std::vector<Body**>& slots, int outer, int after);
    // Whether a body with a box lies strictly between positions `from` and
    // `to`, alive and still listed: the all-pairs loop would have tested it.
    bool LiveBoxBetween(const std::vector<Body**>& slots, int from, int to) const;
    // Bodies Refresh has looked at since Build.
    std::size_t Rechecked() const { return rechecked; }

private:
    void Index(const std::vector<Body**>& slots, int position);
    bool MayPair(int a, int b) const;
    void FindPairsInGrid();
    void AddLatePair(int a, int b, int outer, int after);

    float stepTime = 0.0f;
    std::size_t rechecked = 0;
    std::vector<Reach> reach;           // per position, as last indexed
    std::vector<std::uint8_t> segment;  // per position: segments never touch segments
    std::vector<int> boxes;             // positions holding a box, ascending
    // Pairs found by Build: the partners of outer p are
    // partners[first[p] .. first[p + 1]), ascending.
    std::vector<int> first;
    std::vector<int> partners;
    // Pairs found by Refresh, per outer position, ascending.
    std::vector<std::vector<int>> latePartners;

    // Scratch kept between steps to spare allocations.
    std::vector<int> everywhere;
    std::vector<int> gridded;
    std::vector<int> cellStart;
    std::vector<int> cellItems;
    std::vector<std::uint64_t> found;
    std::vector<int> grown;
    float originX = 0.0f;
    float originY = 0.0f;
    float cellSize = 1.0f;
    int columns = 0;
    int rows = 0;
};

}  // namespace TovaskEngine
