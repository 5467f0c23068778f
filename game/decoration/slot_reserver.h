#pragma once
// SlotReserver: the decoration slots of the tunnel's cross-section, 20 arcs around it by 20 depths
// outward (depth 3 is the wall, depth 6 twice as far), one bit each that marks a slot taken, and the 2D
// geometry of a slot in the unit cross-section: its centre, unit tangent and half width. Three slot
// shapes: rim slots along the sides of a square, straight plane slots in a row, radial slots on a circle.
// Angles turn clockwise from up. Arc addresses wrap around the circle and depths are clamped into the
// grid, so every indexer addresses a slot. Main thread only.
#include <array>

#include "core/int_vectors.h"
#include "engine/math/vector2.h"

namespace Helixor {

enum class ReserveType : int { Rim = 0, Horizon = 1, Tube = 2 };

class SlotReserver {
public:
    static constexpr int TunnelSideDim = 5;
    static constexpr int TunnelArrayDim = 20;
    static constexpr int TunnelHalfDim = 10;
    static constexpr float TangentScaler = 2.5f;
    static constexpr int UnitDepth = 3;
    static constexpr int InfinityPlaneDepth = 5;

    enum class OffsetAngle : int { Zero = 0, Plus_90 = 1, U_180 = 2, Minus_90 = 3 };
    enum class SlotType : int { Rim = 0, Plane = 1, Radial = 2 };
    enum class SideSelection : int { Top = 0, Right = 1, Bot = 2, Left = 3 };
    enum class CustomMode : int {
        None = 0,
        Plane_Top = 1,
        Plane_Right = 2,
        Plane_Bot = 3,
        Plane_Left = 4,
        Look_Camera = 5
    };
    enum class HelperRangeMode : int {
        Corner_LB = 0,
        Corner_LT = 1,
        Corner_RT = 2,
        Corner_RB = 3,
        Center_Top = 4,
        Center_Right = 5,
        Center_Bot = 6,
        Center_Left = 7
    };

    struct ArcCoord {
        QORCore::Int2 arcDepth;
        int Arc() const { return arcDepth.x; }
        void Arc(int v) { arcDepth.x = v; }
        int Depth() const { return arcDepth.y; }
        void Depth(int v) { arcDepth.y = v; }
    };

    struct Indexer {
        ArcCoord arcDepth;
        ReserveType resType = ReserveType::Rim;
        SlotType genType = SlotType::Rim;
        CustomMode customMode = CustomMode::None;
        int Xoffset = 0;
        float angleOffset = 0.0f;

        // (stored arc + Xoffset) wrapped into -10 .. 9.
        int Arc() const;
        void Arc(int raw) { arcDepth.Arc(raw); }
        // The stored depth clamped into 0 .. 19.
        int Depth() const;
        void Depth(int raw) { arcDepth.Depth(raw); }
        QORCore::Int2 GetArcDepth() const { return {Arc(), Depth()}; }
    };

    explicit SlotReserver(ReserveType type) : myType(type) { Clear(); }

    ReserveType myType;

    bool Get(int x, int y) const {
        return _slots[static_cast<std::size_t>(x + TunnelHalfDim)][static_cast<std::size_t>(y)];
    }
    void Set(int x, int y) {
        _slots[static_cast<std::size_t>(x + TunnelHalfDim)][static_cast<std::size_t>(y)] = true;
    }
    void Clr(int x, int y) {
        _slots[static_cast<std::size_t>(x + TunnelHalfDim)][static_cast<std::size_t>(y)] = false;
    }
    void Clear();
    bool IsFreeSlot(const Indexer& si) const { return !Get(si.Arc(), si.Depth()); }
    bool TryReserveSlot(const Indexer& si);

    static constexpr QORCore::Int2 FullCircleRange{-10, 9};
    static constexpr QORCore::Int2 FullHorizonRange{-10, 9};
    static constexpr QORCore::Int2 HalfCircleRange{-5, 5};
    static constexpr QORCore::Int2 SideRange{-2, 2};
    static constexpr QORCore::Int2 LeftFullSectorRange{-9, -1};

    static float calcDistanceFromTunnelCenter(QORCore::Int2 alignedXY) {
        return static_cast<float>(alignedXY.y) / static_cast<float>(UnitDepth);
    }
    static int CalcOffset(OffsetAngle mode);
    static bool IsLeftSide(int i) { return i + 5 >= SideRange.x && i + 5 <= SideRange.y; }
    static float angleForSide(SideSelection side) { return static_cast<float>(side) * 90.0f; }
    static SideSelection CalcSideFromX(int modX, int& subIndex);
    static QORCore::Int2 RangeHelper(HelperRangeMode mode);
    // The slot's centre; its unit tangent and half width through the out parameters.
    static engine::Vector2 GetSlotCenterAndTangent(const Indexer& si, engine::Vector2& tangent,
                                                   float& tangentWidth);
    static engine::Vector2 calcRadialCenter(QORCore::Int2 alignedXY, engine::Vector2& tangent,
                                            float& tangentWidth);
    // Turns position and tangent clockwise by angle degrees.
    static void orient(float angle, engine::Vector2& pos, engine::Vector2& tangent);

private:
    std::array<std::array<bool, TunnelArrayDim>, TunnelArrayDim> _slots{};
};

}  // namespace Helixor
