#pragma once
// Turns the triangles of a text or icon mesh into glow geometry, one extrusion at a time:
// StartExtrusion, CalcExtrusion for every triangle, EndExtrusion. Each triangle is pushed outward from
// its own centre (x by sizeVertical, y by sizeHorizontal, the second and first components of the
// size given to the start), its texture coordinates extended to keep the same mapping past the
// glyph's edge; each vertex carries how far its coordinate moved (normal) and its triangle's texture
// rectangle (tangent). One glow region, the box of the moved vertices, is collected per run of
// triangles between flat (zero-height) ones into the glow creator's list.
//
// Flat triangles (each space of a label makes two) have an edge of length 0: such an edge moves no
// texture coordinate, so no vertex carries NaN. Main thread only (static state).
#include <array>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_vertex.h"

namespace QORUI {

class UIGlowCreator;

class UIEffectsHelper {
public:
    static void StartExtrusion(const engine::Transform* tform, engine::Vector2 ss, UIGlowCreator* glowMesh);
    static void CalcExtrusion(std::vector<engine::UIVertex>& list, std::size_t i, float zOffset);
    static void EndExtrusion();

private:
    static void StoreRegion();

    static inline std::array<engine::UIVertex, 3> tempTri;
    static inline bool limitsStarted = false;
    static inline engine::Vector2 lastMin;
    static inline engine::Vector2 lastMax;
    static inline const engine::Transform* tform = nullptr;
    static inline float sizeHorizontal = 5.0f;
    static inline float sizeVertical = 5.0f;
    static inline UIGlowCreator* glowMesh = nullptr;
};

}  // namespace QORUI
