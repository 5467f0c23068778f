#pragma once
// A closed path through a polygon's points with rounded corners: corner arcs built from the points
// with random corner sizes, laid out as alternating straights and arcs with running lengths, and a
// position along it found by length. A corner's length is a quarter of its arc (r * pi / 2 scaled
// by the turn over 360 degrees): the layout's own measure, kept as it is.
#include <memory>
#include <span>
#include <vector>

#include "engine/math/vector2.h"

namespace QORMaths::QORPaths {

class Paths {
public:
    class Segment {
    public:
        virtual ~Segment() = default;
        engine::Vector2 incomingPoint;
        engine::Vector2 outgoingPoint;
        float length = 0.0f;
        float lengthStart = 0.0f;
        float lengthEnd = 0.0f;
        // The base answers incomingPoint with right (1, 0).
        virtual engine::Vector2 GetLerpPos(float lerp, engine::Vector2& rightVector) const;
        virtual std::unique_ptr<Segment> Copy() const { return std::make_unique<Segment>(*this); }
    };

    class Corner : public Segment {
    public:
        engine::Vector2 incomingNormal;
        engine::Vector2 outgoingNormal;
        float curveRadius = 0.0f;
        engine::Vector2 cornerPoint;
        float curveAngle = 0.0f;  // signed degrees, anticlockwise positive
        engine::Vector2 circleCenterPoint;
        float circleLength = 0.0f;
        // A point on the arc and the unit vector to the right of travel. A straight corner (no
        // circle) is walked straight from incomingPoint to outgoingPoint.
        engine::Vector2 GetLerpPos(float lerp, engine::Vector2& rightVector) const override;
        std::unique_ptr<Segment> Copy() const override { return std::make_unique<Corner>(*this); }
    };

    class Straight : public Segment {
    public:
        engine::Vector2 vec;
        engine::Vector2 right;
        engine::Vector2 GetLerpPos(float lerp, engine::Vector2& rightVector) const override;
        std::unique_ptr<Segment> Copy() const override { return std::make_unique<Straight>(*this); }
    };

    class Path {
    public:
        float pathTotalLength = 0.0f;
        // Empty and hasLayout false until BuildPathLayout finds three corners.
        std::vector<std::unique_ptr<Segment>> fullPath;
        bool hasLayout = false;
        std::vector<Corner> tempCorners2;

        void BuildPathLayout();
        // The piece holding the length (segLerp its clamped fraction); the last piece with segLerp 1
        // past either end; none (segLerp 1) on a path without pieces.
        const Segment* FindStartSegment(float lerpInTotalLength, float& segLerp) const;
    };

    // One corner per point of the closed polygon; corner sizes drawn from the engine's generator.
    static std::vector<Corner> CreatePathCorneringParameters(std::span<const engine::Vector2> pnts,
                                                             float cornerMinRandom, float cornerMaxRandom);
    // The two arc formulas the corners use: r * 3.1415927 * 0.5, and that / (360 / |angle|) (0 for 0).
    static float CircleLength4Radius(float radius);
    static float ArcLength4RadiusAngle(float radius, float angleDegrees);
};

}  // namespace QORMaths::QORPaths
