// Contact tests between two shapes during one physics step, chosen from a
// table by the two shapes' kinds. Each test only answers "touching or not";
// the box-box test also records the sides that met.
#pragma once

#include "physics/Shape.h"

namespace TovaskEngine {

// `dt` is the step time in seconds; only the box-box sweep uses it.
using PairTest = bool (*)(Shape& first, Shape& second, float dt);

// Boxes that already overlap touch with no sides. Otherwise the relative
// motion is swept over the step; touching sets `contactSides` on both (the
// first box's side and the second box's opposite side). Both sides are reset
// to 0 first. A relative motion parallel to an axis never reports a contact
// here: such boxes are caught one step later by the overlap test, because a
// moving box is tracked one step ahead of its transform.
bool TestBoxBox(ShapeAABB& a, ShapeAABB& b, float dt);
// A centre inside the box always touches. Near an edge the circle must also
// be moving into the box at least as fast (per second) as its distance to
// that edge, so a circle resting against a wall is not reported.
bool TestBoxCircle(const ShapeAABB& box, const ShapeBC& circle);
// Touching includes exactly touching.
bool TestCircleCircle(const ShapeBC& a, const ShapeBC& b);
// True when a box corner projects strictly between the end points and lies
// within 0.1 of the line, but not exactly on it.
bool TestSegmentBox(const ShapeLineSegment& segment, const ShapeAABB& box);
// True when the centre projects strictly between the end points and lies
// closer than the radius to the line, but not exactly on it.
bool TestSegmentCircle(const ShapeLineSegment& segment, const ShapeBC& circle);

// Runs the test for the two shapes' kinds (segments never touch segments).
bool TestPair(Shape& first, Shape& second, float dt);

}  // namespace TovaskEngine
