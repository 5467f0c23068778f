#pragma once
// The two 2D box types the loop records carry. They follow the maths library's boxes
// (`OOBB_2D_Thin`, `OOBB_2D_Edges`) member for member, so that code reading a loop's boxes
// does not change when these aliases point at the maths library's own types.
#include "engine/math/vector2.h"

namespace QORMaths::QORLoopTools {

namespace loopboxes {

// Box of a min and a max corner; grown point by point after an Init.
struct Thin {
    engine::Vector2 Min;
    engine::Vector2 Max;

    static Thin zero() { return {}; }
    void Init(engine::Vector2 value) { Min = Max = value; }
    void Init(engine::Vector2 p0, engine::Vector2 p1) {
        Init(p0);
        Update(p1);
    }
    // Per axis: a value below Min replaces it, otherwise a value above Max replaces it.
    void Update(engine::Vector2 value) {
        if (value.x < Min.x) {
            Min.x = value.x;
        } else if (value.x > Max.x) {
            Max.x = value.x;
        }
        if (value.y < Min.y) {
            Min.y = value.y;
        } else if (value.y > Max.y) {
            Max.y = value.y;
        }
    }
    void Update(const Thin& other) {
        Update(other.Min);
        Update(other.Max);
    }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    engine::Vector2 Center() const { return (Min + Max) * 0.5f; }
    engine::Vector2 Size() const { return Max - Min; }
    // Strictly separated; touching boxes are not outside.
    bool IsOutside(const Thin& tested) const {
        return Max.x < tested.Min.x || Max.y < tested.Min.y || Min.x > tested.Max.x || Min.y > tested.Max.y;
    }
    bool IsInside(engine::Vector2 test) const {
        return Min.x <= test.x && test.x <= Max.x && Min.y <= test.y && test.y <= Max.y;
    }
};

// A box that also keeps its two other corners, for walking its four sides.
class Edges {
public:
    static Edges zero() { return {}; }
    void Init(engine::Vector2 p0) {
        min_ = max_ = p0;
        fillCorners();
    }
    void Init(const Thin& raw, bool precalc) {
        min_ = raw.Min;
        max_ = raw.Max;
        if (precalc) fillCorners();
    }
    void Update(engine::Vector2 value) {
        Thin box{min_, max_};
        box.Update(value);
        min_ = box.Min;
        max_ = box.Max;
        fillCorners();
    }
    engine::Vector2 Min() const { return min_; }
    engine::Vector2 Max() const { return max_; }
    float Width() const { return max_.x - min_.x; }
    float Height() const { return max_.y - min_.y; }
    float Area() const { return Width() * Height(); }
    engine::Vector2 Center() const { return (min_ + max_) * 0.5f; }
    engine::Vector2 LeftTop() const { return {min_.x, max_.y}; }
    // Corners clockwise with y up: 0 left-top, 1 right-top, 2 right-bottom, 3 left-bottom.
    engine::Vector2 operator[](int index) const {
        switch (index) {
            case 1:
                return max_;
            case 2:
                return corner2_;
            case 3:
                return min_;
            default:
                return corner0_;
        }
    }
    void GetEdge(int edgeIndex, engine::Vector2& p0, engine::Vector2& p1) const {
        p0 = (*this)[edgeIndex];
        p1 = (*this)[((edgeIndex + 1) % 4 + 4) % 4];
    }
    bool IsOutside(const Edges& tested) const {
        return max_.x < tested.min_.x || max_.y < tested.min_.y || min_.x > tested.max_.x ||
               min_.y > tested.max_.y;
    }
    bool IsInside(engine::Vector2 test) const {
        return min_.x <= test.x && test.x <= max_.x && min_.y <= test.y && test.y <= max_.y;
    }

private:
    void fillCorners() {
        corner0_ = {min_.x, max_.y};
        corner2_ = {max_.x, min_.y};
    }
    engine::Vector2 min_;
    engine::Vector2 max_;
    engine::Vector2 corner0_;
    engine::Vector2 corner2_;
};

}  // namespace loopboxes

using OOBB_2D_Thin = loopboxes::Thin;
using OOBB_2D_Edges = loopboxes::Edges;

}  // namespace QORMaths::QORLoopTools
