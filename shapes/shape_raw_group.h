#pragma once
// Turns the shapes placed below its object into one set of closed loops: the shapes are
// queued in hierarchy order (an inactive object hides its whole subtree, a disabled shape
// only itself); each entry unites, subtracts or intersects its loops with the running result
// through the clipper, or, for a modifier, edits the running result. The final loops are
// scaled, turned, cleaned and fitted. The group owns them until its next build.
//
// A build whose boolean step fails, or that ends without loops, leaves the group empty, logs
// a line naming the group and reports false: the collector then makes an empty batch.
#include <memory>
#include <string_view>
#include <vector>

#include "shapes/looptools/edge_strip_info.h"
#include "shapes/looptools/strip_group_transform.h"
#include "shapes/shape_base.h"
#include "shapes/shape_modifier.h"
#include "shapes/shape_node.h"

namespace QORMaths::QORShape {

class ShapeRawGroup {
public:
    enum class ExtrudeDetailMode { Weld_Collapsed_Vertices_Only = 0, New_Loop_On_Each_Weld_3D = 1 };

    // One queue entry: a modifier, or one strip group per loop of a shape (owned).
    struct ShapeRawInfo {
        bool isCW = true;
        ShapeModifier* imModifier = nullptr;
        QORLoopTools::BooleanMode blendingMode = QORLoopTools::BooleanMode::Merge;
        std::vector<std::unique_ptr<QORLoopTools::StripGroupTransform>> strips_Recycled;
        std::vector<ShapeBase*> shapes;
        // The same groups as plain pointers, for the clipper.
        std::vector<QORLoopTools::StripGroupTransform*> groups;

        void PreCalc();
    };

    // The object the group sits on (its children hold the shapes); not owned.
    ShapeNode* node = nullptr;
    // Material values of the batching key (numeric values of the rendering enumerations).
    int falloff = 0;
    int color = 2;  // Green
    bool imUniqueMaterial = true;
    float brightness = 1.0f;
    float power = 1.0f;
    ExtrudeDetailMode extrudeMode = ExtrudeDetailMode::Weld_Collapsed_Vertices_Only;
    float extrudeGlowSize = 0.0107f;
    float extrudeMergeThreshold = 0.004f;
    RegionFitMode fitType = RegionFitMode::None;
    engine::Vector2 fitArea{1.0f, 1.0f};
    engine::Vector2 finalScale{1.0f, 1.0f};
    float finalAngle = 0.0f;
    bool mergeFinalVertices = true;
    float mergeVerticesDistance = 1e-6f;

    std::vector<ShapeRawInfo> shapeRawQueue;
    std::vector<QORLoopTools::EdgeStripInfo*> CurrentResult_Recycled;
    std::vector<QORLoopTools::EdgeStripInfo*> lastResult_Recycled;

    ShapeRawGroup();
    ~ShapeRawGroup();
    ShapeRawGroup(const ShapeRawGroup&) = delete;
    ShapeRawGroup& operator=(const ShapeRawGroup&) = delete;

    // Builds the final loops; false (group empty, one log line) when the build failed.
    bool CreateBooleans();
    std::vector<QORLoopTools::EdgeStripInfo*>& GetCurrentStrip_LastResult() { return CurrentResult_Recycled; }
    int GetIdentifier() const { return falloff * 512 + static_cast<int>(extrudeMode) * 256 + color + 1; }
    float ExtrudeGlowSize(float collectorGlobalScale) const { return extrudeGlowSize * collectorGlobalScale; }
    // Returns the final loops to their pools (the collector does this after meshing).
    void RecycleResult() { recycleResults(); }
    // Clears the loops of every ShapeRaw on the group's object and below (active objects only).
    void forceFreeAll();
    void cleanupQueue();

    std::string_view Name() const;

private:
    void createQueue();
    void getQueue_R(ShapeNode& parent, std::vector<ShapeBase*>& listed);
    void recycleResults();
    bool fail(std::string_view why);
    void finalPlacement();
    void mergeCloseVertices(QORLoopTools::EdgeStripInfo& loop) const;
};

}  // namespace QORMaths::QORShape
