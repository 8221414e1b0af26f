// Screen area of projected quads, clipped to the viewport.
#include "graphics/ScreenCoverage.h"

#include <cmath>
#include <limits>

#include <glm/vec4.hpp>

namespace TovaskEngine {

namespace {

// Points nearer the eye plane than this count as behind it.
constexpr float kMinW = 1e-6f;

struct Point {
    float x;
    float y;
};

// Keeps the part of `in` (n points) on the side of one viewport edge where
// `inside` holds; `cross` gives the point where a segment crosses the edge.
template <class Inside, class Cross>
int ClipAgainst(const Point* in, int n, Point* out, Inside inside, Cross cross) {
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const Point& a = in[i];
        const Point& b = in[(i + 1) % n];
        const bool aIn = inside(a);
        const bool bIn = inside(b);
        if (aIn) out[count++] = a;
        if (aIn != bIn) out[count++] = cross(a, b);
    }
    return count;
}

// Area of the convex polygon `points` (in normalised device coordinates)
// inside `area`, as a fraction of the whole screen (the square -1..1).
float CoverageOfNdcPolygon(Point (&points)[4], const NdcRect& area) {
    // Four edges can add at most four points to a quadrilateral.
    Point a[8];
    Point b[8];
    int n = 4;
    for (int i = 0; i < 4; ++i) a[i] = points[i];
    const auto crossX = [](float edge) {
        return [edge](const Point& p, const Point& q) {
            const float t = (edge - p.x) / (q.x - p.x);
            return Point{edge, p.y + t * (q.y - p.y)};
        };
    };
    const auto crossY = [](float edge) {
        return [edge](const Point& p, const Point& q) {
            const float t = (edge - p.y) / (q.y - p.y);
            return Point{p.x + t * (q.x - p.x), edge};
        };
    };
    n = ClipAgainst(a, n, b, [&](const Point& p) { return p.x >= area.left; }, crossX(area.left));
    n = ClipAgainst(b, n, a, [&](const Point& p) { return p.x <= area.right; }, crossX(area.right));
    n = ClipAgainst(a, n, b, [&](const Point& p) { return p.y >= area.bottom; }, crossY(area.bottom));
    n = ClipAgainst(b, n, a, [&](const Point& p) { return p.y <= area.top; }, crossY(area.top));
    float twiceArea = 0.0f;
    for (int i = 0; i < n; ++i) {
        const Point& p = a[i];
        const Point& q = a[(i + 1) % n];
        twiceArea += p.x * q.y - q.x * p.y;
    }
    // The square -1..1 has area 4.
    return std::fabs(twiceArea) / 8.0f;
}

bool ToNdc(const glm::vec4& clip, Point& point) {
    if (!(clip.w > kMinW)) return false;
    point = {clip.x / clip.w, clip.y / clip.w};
    return true;
}

}  // namespace

float QuadScreenCoverage(const glm::mat4& worldViewProjection, const NdcRect& area) {
    constexpr float kCorners[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    Point points[4];
    for (int i = 0; i < 4; ++i)
        if (!ToNdc(worldViewProjection * glm::vec4(kCorners[i][0], kCorners[i][1], 0.0f, 1.0f), points[i])) return 0.0f;
    return CoverageOfNdcPolygon(points, area);
}

float CornersScreenCoverage(const glm::mat4& viewProjection, const glm::vec3 (&corners)[4]) {
    Point points[4];
    for (int i = 0; i < 4; ++i)
        if (!ToNdc(viewProjection * glm::vec4(corners[i], 1.0f), points[i])) return 0.0f;
    return CoverageOfNdcPolygon(points, NdcRect{});
}

float QuadTexelsPerPixel(const glm::mat4& worldViewProjection, const Viewport& viewport, float cellWidth,
                         float cellHeight) {
    constexpr float kInfinite = std::numeric_limits<float>::infinity();
    Point origin;
    Point alongU;
    Point alongV;
    if (!ToNdc(worldViewProjection * glm::vec4(-1.0f, 1.0f, 0.0f, 1.0f), origin) ||
        !ToNdc(worldViewProjection * glm::vec4(1.0f, 1.0f, 0.0f, 1.0f), alongU) ||
        !ToNdc(worldViewProjection * glm::vec4(-1.0f, -1.0f, 0.0f, 1.0f), alongV))
        return kInfinite;
    // One NDC unit is half the viewport in pixels.
    const auto pixels = [&](const Point& p, const Point& q) {
        return std::hypot((q.x - p.x) * viewport.width * 0.5f, (q.y - p.y) * viewport.height * 0.5f);
    };
    const float width = pixels(origin, alongU);
    const float height = pixels(origin, alongV);
    if (!(width > 0.0f) || !(height > 0.0f)) return kInfinite;
    return std::fmax(cellWidth / width, cellHeight / height);
}

}  // namespace TovaskEngine
