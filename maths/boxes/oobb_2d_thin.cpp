/*
 * Builds a 2D box by seeding both corners with one point and feeding further points, or the two
 * corners of another box, through the single-point Update. The tests and the placement range then
 * read Min and Max directly and rely on Min not exceeding Max on either axis.
 */
#include "maths/boxes/oobb_2d_thin.h"

#include "engine/scene/log.h"
#include "maths/vectors/extensions_vectors.h"
#include "maths/vectors/qor_vectors.h"

namespace QORMaths {

using engine::Vector2;
using engine::Vector4;

const OOBB_2D_Thin OOBB_2D_Thin::zero{};

void OOBB_2D_Thin::Init(Vector2 value) {
    Min = value;
    Max = value;
}

void OOBB_2D_Thin::Init(const OOBB_2D_Thin& oobb) {
    Min = oobb.Min;
    Max = oobb.Max;
}

void OOBB_2D_Thin::Init(Vector2 p0, Vector2 p1) {
    Init(p0);
    Update(p1);
}

void OOBB_2D_Thin::Init(Vector2 p0, Vector2 p1, Vector2 p2) {
    Init(p0);
    Update(p1);
    Update(p2);
}

// With no points the previous Min and Max stay untouched. Otherwise the first point seeds the box
// and is visited again by Update, which changes nothing.
void OOBB_2D_Thin::Init(std::span<const Vector2> pnts) {
    if (pnts.empty()) {
        engine::Log::Error(engine::LogChannel::Maths, "OOBB_2D_Thin::Init: no points");
        return;
    }
    Init(pnts[0]);
    Update(pnts);
}

void OOBB_2D_Thin::Update(Vector2 value) { QORVectors::UpdateMinMax(value, Min, Max); }

void OOBB_2D_Thin::Update(const OOBB_2D_Thin& oobb) { Update(oobb.Min, oobb.Max); }

void OOBB_2D_Thin::Update(Vector2 min, Vector2 max) {
    Update(min);
    Update(max);
}

void OOBB_2D_Thin::Update(Vector2 p0, Vector2 p1, Vector2 p2) {
    Update(p0);
    Update(p1);
    Update(p2);
}

void OOBB_2D_Thin::Update(std::span<const Vector2> pnts) {
    for (const Vector2& p : pnts) Update(p);
}

bool OOBB_2D_Thin::IsOutside(const OOBB_2D_Thin& tested) const {
    return Max.x < tested.Min.x || Max.y < tested.Min.y || Min.x > tested.Max.x || Min.y > tested.Max.y;
}

bool OOBB_2D_Thin::IsInside(const OOBB_2D_Thin& tested) const {
    return tested.Min.x <= Min.x && tested.Min.y <= Min.y && Max.x <= tested.Max.x && Max.y <= tested.Max.y;
}

bool OOBB_2D_Thin::IsInside(Vector2 test) const {
    return Min.x <= test.x && test.x <= Max.x && Min.y <= test.y && test.y <= Max.y;
}

// A turn can swap the order of the bounds: with no offset and scale 1, a quarter turn about z
// takes (0, 0)..(2, 1) to Min (0, 0), Max (-1, 2).
void OOBB_2D_Thin::RealignOOBB(Vector2 offset, engine::Quaternion rot, float scale) {
    Min = QORHelpers::ExtensionsVectors::RealignPoint(Min, offset, rot, scale);
    Max = QORHelpers::ExtensionsVectors::RealignPoint(Max, offset, rot, scale);
}

// For r (0, 0, 10, 8), d 1 and a box (-1, -1)..(2, 1) the result is (2, 2, 7, 6): at x = 7 the
// right side reaches 9, one unit short of the rectangle.
Vector4 OOBB_2D_Thin::CalcPositionMaxArea(Vector4 r, float d) const {
    return {r.x + d - Min.x, r.y + d - Min.y, r.z - d - Max.x, r.w - d - Max.y};
}

}  // namespace QORMaths
