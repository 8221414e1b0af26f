// Reach boxes on a uniform grid sized to the bodies, pairs found once per
// step and handed out in list order.
#include "physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "objects/GameObject.h"
#include "physics/Body.h"
#include "physics/Shape.h"

namespace TovaskEngine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr Reach kNowhere{kInfinity, kInfinity, -kInfinity, -kInfinity};
constexpr Reach kEverywhere{-kInfinity, -kInfinity, kInfinity, kInfinity};

// Below this size squares and sums of squares stay finite in the pair tests.
constexpr float kFar = 1e18f;
// The pair tests round at about one part in 2^24 of the largest coordinate
// involved; the margin is far above that.
constexpr float kRelativeMargin = 1.0f / 65536.0f;
// Squares of differences below about 1e-19 vanish in the circle tests, which
// may then report a touch that is a hair too far away.
constexpr float kAbsoluteMargin = 1e-15f;
// Distances the tests compare with a strict or rounded bound get this much more.
constexpr float kGrowth = 1.001f;
// The segment-box test reports a corner this close to the segment's line.
constexpr float kSegmentBoxDistance = 0.1f;

// A body covering more grid cells than this is tested against every body.
constexpr int kMostCellsPerBody = 64;

bool Usable(float value) { return std::fabs(value) <= kFar; }  // false for NaN too

Reach WithMargin(float minX, float minY, float maxX, float maxY) {
    if (!Usable(minX) || !Usable(minY) || !Usable(maxX) || !Usable(maxY)) return kEverywhere;
    const float largest = std::max(std::max(std::fabs(minX), std::fabs(minY)), std::max(std::fabs(maxX), std::fabs(maxY)));
    const float margin = largest * kRelativeMargin + kAbsoluteMargin;
    return {minX - margin, minY - margin, maxX + margin, maxY + margin};
}

bool IsEmpty(const Reach& reach) { return !(reach.minX <= reach.maxX); }
bool IsFinite(const Reach& reach) {
    return std::isfinite(reach.minX) && std::isfinite(reach.minY) && std::isfinite(reach.maxX) &&
           std::isfinite(reach.maxY);
}

constexpr std::uint8_t kSegmentFlag = 1;
constexpr std::uint8_t kLargeFlag = 2;

std::uint64_t PairKey(int a, int b) {
    const auto low = static_cast<std::uint64_t>(std::min(a, b));
    const auto high = static_cast<std::uint64_t>(std::max(a, b));
    return low << 32 | high;
}

}  // namespace

Reach ReachOf(const Shape& shape, float dt) {
    switch (shape.kind) {
        case SHAPE_AABB: {
            const auto& box = static_cast<const ShapeAABB&>(shape);
            // The sweep uses the velocity of the body the shape points back to.
            const Vec2 velocity = shape.body ? shape.body->velocity : Vec2{};
            const float reachX = std::fabs(velocity.x) * std::fabs(dt) * kGrowth;
            const float reachY = std::fabs(velocity.y) * std::fabs(dt) * kGrowth;
            // A box with a negative scale has min above max; the tests then
            // still only reach as far as the span of the two.
            return WithMargin(std::min(box.min.x, box.max.x) - reachX, std::min(box.min.y, box.max.y) - reachY,
                              std::max(box.min.x, box.max.x) + reachX, std::max(box.min.y, box.max.y) + reachY);
        }
        case SHAPE_BC: {
            const auto& circle = static_cast<const ShapeBC&>(shape);
            // Two negative radii still add up to a reach in the circle-circle test.
            const float radius = std::fabs(circle.radius) * kGrowth;
            return WithMargin(circle.position.x - radius, circle.position.y - radius, circle.position.x + radius,
                              circle.position.y + radius);
        }
        case SHAPE_LINE: {
            const LineRecord& line = static_cast<const ShapeLineSegment&>(shape).line;
            // A segment shorter than the float epsilon keeps a tiny normal, and
            // its tests then accept points arbitrarily far along that normal.
            if (!(line.normal.LengthSquared() > 0.5f)) return kEverywhere;
            const float distance = kSegmentBoxDistance * kGrowth;
            return WithMargin(std::min(line.start.x, line.end.x) - distance, std::min(line.start.y, line.end.y) - distance,
                              std::max(line.start.x, line.end.x) + distance, std::max(line.start.y, line.end.y) + distance);
        }
        default:
            return kEverywhere;
    }
}

void BroadPhase::Index(const std::vector<Body**>& slots, int position) {
    const Body* body = *slots[static_cast<std::size_t>(position)];
    if (!body) {
        reach[static_cast<std::size_t>(position)] = kNowhere;
        return;
    }
    reach[static_cast<std::size_t>(position)] = ReachOf(*body->shape, stepTime);
    std::uint8_t& flag = segment[static_cast<std::size_t>(position)];
    flag = static_cast<std::uint8_t>((flag & ~kSegmentFlag) | (body->shape->kind == SHAPE_LINE ? kSegmentFlag : 0));
}

bool BroadPhase::MayPair(int a, int b) const {
    const auto ia = static_cast<std::size_t>(a);
    const auto ib = static_cast<std::size_t>(b);
    if ((segment[ia] & segment[ib] & kSegmentFlag) != 0) return false;
    return reach[ia].Overlaps(reach[ib]);
}

void BroadPhase::Build(const std::vector<Body**>& slots, float dt) {
    stepTime = dt;
    rechecked = 0;
    const std::size_t count = slots.size();
    reach.assign(count, kNowhere);
    segment.assign(count, 0);
    boxes.clear();
    latePartners.resize(count);
    for (auto& late : latePartners) late.clear();
    for (std::size_t p = 0; p < count; ++p) {
        Index(slots, static_cast<int>(p));
        const Body* body = *slots[p];
        if (body && body->shape->kind == SHAPE_AABB) boxes.push_back(static_cast<int>(p));
    }

    found.clear();
    FindPairsInGrid();

    // Bucket the pairs by their earlier position, each bucket ascending.
    first.assign(count + 1, 0);
    for (std::uint64_t key : found) ++first[(key >> 32) + 1];
    for (std::size_t p = 0; p < count; ++p) first[p + 1] += first[p];
    partners.resize(found.size());
    cellStart.assign(first.begin(), first.end() - 1);  // reused as fill cursors
    for (std::uint64_t key : found)
        partners[static_cast<std::size_t>(cellStart[key >> 32]++)] = static_cast<int>(key & 0xffffffffu);
    for (std::size_t p = 0; p < count; ++p)
        if (first[p + 1] - first[p] > 1) std::sort(partners.begin() + first[p], partners.begin() + first[p + 1]);
}

void BroadPhase::FindPairsInGrid() {
    const int count = static_cast<int>(reach.size());
    gridded.clear();
    everywhere.clear();
    float lowX = kInfinity, lowY = kInfinity, highX = -kInfinity, highY = -kInfinity;
    double sizes = 0.0;
    for (int p = 0; p < count; ++p) {
        const Reach& r = reach[static_cast<std::size_t>(p)];
        if (IsEmpty(r)) continue;
        if (!IsFinite(r)) {
            everywhere.push_back(p);
            continue;
        }
        gridded.push_back(p);
        lowX = std::min(lowX, r.minX);
        lowY = std::min(lowY, r.minY);
        highX = std::max(highX, r.maxX);
        highY = std::max(highY, r.maxY);
        sizes += std::max(r.maxX - r.minX, r.maxY - r.minY);
    }

    if (!gridded.empty()) {
        // Cells about as wide as a body; never many more cells than bodies,
        // however far apart the bodies are.
        const double spanX = static_cast<double>(highX) - lowX;
        const double spanY = static_cast<double>(highY) - lowY;
        double cell = std::max(sizes / static_cast<double>(gridded.size()), 1e-6);
        const double mostCells = 4.0 * static_cast<double>(gridded.size()) + 16.0;
        while ((std::floor(spanX / cell) + 1.0) * (std::floor(spanY / cell) + 1.0) > mostCells) cell *= 2.0;
        cellSize = static_cast<float>(cell);
        originX = lowX;
        originY = lowY;
        columns = static_cast<int>(std::floor(spanX / cell)) + 1;
        rows = static_cast<int>(std::floor(spanY / cell)) + 1;
        const auto cellX = [&](float x) { return std::clamp(static_cast<int>((x - originX) / cellSize), 0, columns - 1); };
        const auto cellY = [&](float y) { return std::clamp(static_cast<int>((y - originY) / cellSize), 0, rows - 1); };

        // Counting sort of the bodies into the cells they cover.
        cellStart.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) + 1, 0);
        std::size_t kept = 0;
        for (int p : gridded) {
            const Reach& r = reach[static_cast<std::size_t>(p)];
            const int x0 = cellX(r.minX), x1 = cellX(r.maxX), y0 = cellY(r.minY), y1 = cellY(r.maxY);
            if (static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1) > kMostCellsPerBody) {
                everywhere.push_back(p);
                continue;
            }
            gridded[kept++] = p;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) ++cellStart[static_cast<std::size_t>(y * columns + x) + 1];
        }
        gridded.resize(kept);
        for (std::size_t c = 1; c < cellStart.size(); ++c) cellStart[c] += cellStart[c - 1];
        cellItems.resize(static_cast<std::size_t>(cellStart.back()));
        std::vector<int>& cursor = grown;  // scratch
        cursor.assign(cellStart.begin(), cellStart.end() - 1);
        for (int p : gridded) {
            const Reach& r = reach[static_cast<std::size_t>(p)];
            const int x0 = cellX(r.minX), x1 = cellX(r.maxX), y0 = cellY(r.minY), y1 = cellY(r.maxY);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) cellItems[static_cast<std::size_t>(cursor[static_cast<std::size_t>(y * columns + x)]++)] = p;
        }

        // A pair sharing several cells is reported only by the cell holding
        // the low corner of the overlap of their reaches.
        const int cells = columns * rows;
        for (int c = 0; c < cells; ++c) {
            const int begin = cellStart[static_cast<std::size_t>(c)];
            const int end = cellStart[static_cast<std::size_t>(c) + 1];
            for (int i = begin; i < end; ++i) {
                const int a = cellItems[static_cast<std::size_t>(i)];
                const Reach& ra = reach[static_cast<std::size_t>(a)];
                for (int j = i + 1; j < end; ++j) {
                    const int b = cellItems[static_cast<std::size_t>(j)];
                    if (!MayPair(a, b)) continue;
                    const Reach& rb = reach[static_cast<std::size_t>(b)];
                    if (cellY(std::max(ra.minY, rb.minY)) * columns + cellX(std::max(ra.minX, rb.minX)) != c) continue;
                    found.push_back(PairKey(a, b));
                }
            }
        }
    }

    // Bodies reaching far are tested against every body.
    for (int p : everywhere) segment[static_cast<std::size_t>(p)] |= kLargeFlag;
    for (int p : everywhere) {
        for (int q = 0; q < count; ++q) {
            if (q == p || IsEmpty(reach[static_cast<std::size_t>(q)])) continue;
            // A pair of two far-reaching bodies is reported by the earlier one.
            if ((segment[static_cast<std::size_t>(q)] & kLargeFlag) && q < p) continue;
            if (MayPair(p, q)) found.push_back(PairKey(p, q));
        }
    }
    for (int p : everywhere) segment[static_cast<std::size_t>(p)] &= static_cast<std::uint8_t>(~kLargeFlag);
}

int BroadPhase::NextPartner(int outer, int after) const {
    int next = kNone;
    const auto o = static_cast<std::size_t>(outer);
    if (o + 1 < first.size()) {
        const auto begin = partners.begin() + first[o];
        const auto end = partners.begin() + first[o + 1];
        const auto found = std::upper_bound(begin, end, after);
        if (found != end) next = *found;
    }
    if (o < latePartners.size()) {
        const std::vector<int>& late = latePartners[o];
        const auto found = std::upper_bound(late.begin(), late.end(), after);
        if (found != late.end()) next = std::min(next, *found);
    }
    return next;
}

void BroadPhase::AddLatePair(int a, int b, int outer, int after) {
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    // The walk has passed this pair already.
    if (low < outer || (low == outer && high <= after)) return;
    std::vector<int>& late = latePartners[static_cast<std::size_t>(low)];
    const auto at = std::lower_bound(late.begin(), late.end(), high);
    if (at == late.end() || *at != high) late.insert(at, high);
}

void BroadPhase::Refresh(const std::vector<Body**>& slots, int outer, int after) {
    const std::size_t indexed = reach.size();
    const std::size_t count = slots.size();
    if (count > indexed) {
        reach.resize(count, kNowhere);
        segment.resize(count, 0);
        latePartners.resize(count);
        for (std::size_t p = indexed; p < count; ++p) {
            const Body* body = *slots[p];
            if (body && body->shape->kind == SHAPE_AABB) boxes.push_back(static_cast<int>(p));
        }
    }
    grown.clear();
    rechecked += count - static_cast<std::size_t>(outer);
    for (std::size_t p = static_cast<std::size_t>(outer); p < count; ++p) {
        const Body* body = *slots[p];
        if (!body) continue;
        const Reach now = ReachOf(*body->shape, stepTime);
        segment[p] = body->shape->kind == SHAPE_LINE ? kSegmentFlag : 0;
        if (reach[p].Contains(now)) continue;
        reach[p] = now;
        grown.push_back(static_cast<int>(p));
    }
    for (int g : grown)
        for (int p = outer; p < static_cast<int>(count); ++p)
            if (p != g && MayPair(g, p)) AddLatePair(g, p, outer, after);
}

bool BroadPhase::LiveBoxBetween(const std::vector<Body**>& slots, int from, int to) const {
    for (auto at = std::upper_bound(boxes.begin(), boxes.end(), from); at != boxes.end() && *at < to; ++at) {
        const Body* body = *slots[static_cast<std::size_t>(*at)];
        if (body && body->owner && body->owner->alive && body->shape->kind == SHAPE_AABB) return true;
    }
    return false;
}

}  // namespace TovaskEngine
