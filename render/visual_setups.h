#pragma once
// VisualSetups: the random rim generator that works without slot grids: a full circular tube, centre
// strips on the sides, roof and floor, or corner pieces of a square tunnel, with random sizes, each
// appended as a VisualSetup to the caller's list; and the colour presets the final warm-up builds
// (Warmup). Only Warmup runs in the game; the generators are there for a logic that uses them.
//
// Rims are composed in the unit cross-section (x right, y up, the wall at +-1) and scaled to the tunnel.
// Picks from a list (colour sets, curve types) are one RangeInt1024 draw on Random_1 of the current stream
// set each; sizes are engine random and do not repeat. A pick from an empty list logs "Cannot select a
// random item from an empty list" and the generator appends nothing. The centre and corner pieces are made
// once until creationInfo is cleared. All scratch state is static: main thread only.
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/vector2.h"
#include "game/decoration/curve_stores.h"
#include "game/decoration/rim_setup.h"
#include "game/decoration/visual_setup.h"
#include "helpers/engine/color_set.h"
#include "mesh/rim_vertex.h"

namespace Helixor {

class Logic_Base;

class VisualSetups {
public:
    using ColorSet = QORHelpers::ColorSet;
    using RimCurve = QORRendering::CurveRimStripesStore::CurveType;

    enum class ColorGroups : int { RedPink = 0 };
    enum class GenRimType : int { Sides = 0, Top = 1, Bottom = 2 };
    enum class PrepareMode : int { Sides = 0, Roof = 1, Floor = 2 };
    enum class CornerCreationMode : int { AllSides = 0, Top_SideBottom = 1, SideTop_Bottom = 2 };

    class CreationInfo {
    public:
        int topCount = 0;
        int botCount = 0;
        int sideCount = 0;
        bool topCenter = false;
        bool botCenter = false;
        bool sideCenter = false;
        bool cornersCreated = false;
        void Clear() { *this = CreationInfo{}; }
    };

    // Which centre and corner pieces have been made (until cleared).
    static CreationInfo& creationInfo();
    static inline int tempCounter = 0;
    static const std::vector<RimCurve>& possibleCircularTypes();
    static const std::vector<RimCurve>& possibleCornerTypes();

    // --- presets ---
    static void Warmup() { initPresets(); }
    // Once: the red-pink group of Brown with its two triad colours (needs the texture generator's colour
    // information; without it nothing is made and a later call tries again).
    static void initPresets();
    static const std::optional<std::unordered_map<int, std::vector<ColorSet>>>& presetGroups() {
        return _presetGroups;
    }

    // --- generators: each appends its visual setups to finalVisualList ---
    // Sixteen edges on the circle of radius 2, the first centred at the top; brightness 0.2.
    static void generateCircularTube(Logic_Base* owner, std::vector<VisualSetup*>& finalVisualList,
                                     const std::vector<ColorSet>& colors);
    // The centre pieces not made yet, on a symmetric single-line curve; a tunnel rim.
    static void generateCenterRims(Logic_Base* owner, std::vector<VisualSetup*>& finalVisualList,
                                   const std::vector<ColorSet>& colors);
    // The corner pieces: all eight on a symmetric curve, else two visual setups of four pieces each.
    static void generateCornerRims(Logic_Base* owner, std::vector<VisualSetup*>& finalVisualList,
                                   const std::vector<ColorSet>& colors);

    // --- pieces ---
    static RimSetup* getRimSetup_Recyclable(std::vector<QORMesh::RimVertex>& rims);
    static void genThisPassCenters(std::vector<QORMesh::RimVertex>& rimsOut, float minWidth);
    static void genThisPassCorners(std::vector<QORMesh::RimVertex>& rimsOut, float minWidth,
                                   CornerCreationMode cmode);
    static bool createCenterRim(std::vector<QORMesh::RimVertex>& list, PrepareMode pmode);
    static bool createCornerRim(std::vector<QORMesh::RimVertex>& list, float minWidth,
                                CornerCreationMode cmode);
    // Every edge shortened or lengthened about its middle by one factor 0.8 .. 1.2 and the whole pushed
    // out by 1.02 .. 1.14 (x 1.1 on pass 2, x 1.2 on pass 3), into rimsOut (emptied first).
    static void gen2ndPass(const std::vector<QORMesh::RimVertex>& origRims,
                           std::vector<QORMesh::RimVertex>& rimsOut, int pass);

    // --- the point picker ---
    // Pairs (top, bottom) made at least minWidth apart about their middle and moved into 0 .. 1. An odd
    // last value has no partner: it is left as it is (logged once).
    static void checkMinSizesAndFit(std::vector<float>& ys, float minWidth);
    // count engine-random points in 0.1 .. 0.9, at least 0.1 apart, sorted (the static list, overwritten
    // by the next call).
    static const std::vector<float>& createNiceRandomPoints(int count);
    static engine::Vector2 getRandomRegion(const std::vector<engine::Vector2>& regions);
    static void updateRegionsAndRemoveAllocatedRegion(float c, std::vector<engine::Vector2>& regs);

    // Forgets the presets and the pieces made (tests).
    static void ResetForTests();

private:
    static void add(ColorGroups group, std::vector<ColorSet> colors);
    // One pick from the current stream set; false (logged) for an empty list.
    static bool pickColor(const std::vector<ColorSet>& colors, ColorSet& out);

    static inline std::optional<std::unordered_map<int, std::vector<ColorSet>>> _presetGroups;
    static inline std::vector<QORMesh::RimVertex> rimsPassBuffer = [] {
        std::vector<QORMesh::RimVertex> list;
        list.reserve(60);
        return list;
    }();
    static inline std::vector<QORMesh::RimVertex> rimsLocalTemp = [] {
        std::vector<QORMesh::RimVertex> list;
        list.reserve(20);
        return list;
    }();
    static inline std::vector<float> centers = [] {
        std::vector<float> list;
        list.reserve(6);
        return list;
    }();
    static inline std::vector<engine::Vector2> freeRegions = [] {
        std::vector<engine::Vector2> list;
        list.reserve(4);
        return list;
    }();
    static inline std::vector<engine::Vector2> newRegs = [] {
        std::vector<engine::Vector2> list;
        list.reserve(6);
        return list;
    }();
};

}  // namespace Helixor
