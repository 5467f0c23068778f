/*
 * Combines the shapes below an object into one list of loops. CreateBooleans empties the old
 * results and queue, has createQueue collect the shapes, then folds the entries in order into
 * CurrentResult_Recycled, with lastResult_Recycled as the output of each merge. Placement, merging
 * of close points and fitting then edit the surviving loops in place. Loops are pooled and held by
 * plain pointer, so each one dropped has to be recycled exactly once.
 */
#include "shapes/shape_raw_group.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/mathf.h"
#include "engine/scene/log.h"
#include "shapes/looptools/edge_loop_tools_extensions.h"
#include "shapes/looptools/edge_tools.h"
#include "shapes/shape_raw.h"

namespace QORMaths::QORShape {

using engine::Vector2;
using QORLoopTools::EdgeLoopToolsExtensions;
using QORLoopTools::EdgePoints;
using QORLoopTools::EdgeStripInfo;
using QORLoopTools::EdgeTools;

ShapeRawGroup::ShapeRawGroup() {
    CurrentResult_Recycled.reserve(40);
    lastResult_Recycled.reserve(5);
}

// Destroying the vectors would free only the pointers, so the loops are handed back here.
ShapeRawGroup::~ShapeRawGroup() {
    recycleResults();
    cleanupQueue();
}

// The fallback lets fail log a group without a node. The view points into the node's own string
// and lasts no longer than that string does.
std::string_view ShapeRawGroup::Name() const {
    return node != nullptr ? std::string_view(node->name) : "(unplaced group)";
}

void ShapeRawGroup::ShapeRawInfo::PreCalc() {
    for (QORLoopTools::StripGroupTransform* group : groups) {
        group->UpdateNewMatrices(nullptr, nullptr);
        group->PrecalcNewEdgeTransforms();
    }
}

// Expects no loop to be in both lists, or it would be recycled twice; CreateBooleans empties
// lastResult_Recycled after each merge for this.
void ShapeRawGroup::recycleResults() {
    for (EdgeStripInfo* loop : lastResult_Recycled) loop->Recycle();
    lastResult_Recycled.clear();
    for (EdgeStripInfo* loop : CurrentResult_Recycled) loop->Recycle();
    CurrentResult_Recycled.clear();
}

void ShapeRawGroup::cleanupQueue() {
    for (ShapeRawInfo& entry : shapeRawQueue) {
        // Runs before strips_Recycled is cleared, because groups points at the objects
        // strips_Recycled owns.
        QORLoopTools::Extensions::RecycleGroup(&entry.groups);
        entry.strips_Recycled.clear();
        entry.shapes.clear();
    }
    shapeRawQueue.clear();
}

// Depth first, a shape ahead of the shapes below it; the order matters because each entry works on
// the result so far. A disabled shape, or one that is a source for others, is skipped, but its
// children are still visited.
void ShapeRawGroup::getQueue_R(ShapeNode& parent, std::vector<ShapeBase*>& listed) {
    for (ShapeNode* child : parent.children) {
        if (child == nullptr || !child->activeSelf) continue;
        if (child->shape != nullptr && child->shape->enabled && !child->shape->imSourceForOtherShapes) {
            listed.push_back(child->shape);
        }
        getQueue_R(*child, listed);
    }
}

void ShapeRawGroup::createQueue() {
    if (node == nullptr) return;
    std::vector<ShapeBase*> listed;
    getQueue_R(*node, listed);
    engine::Matrix4x4 toGroup = node->localToWorld.inverse();
    for (ShapeBase* shape : listed) {
        ShapeRawInfo& entry = shapeRawQueue.emplace_back();
        entry.blendingMode = shape->blending;
        if (auto* modifier = dynamic_cast<ShapeModifier*>(shape)) {
            entry.imModifier = modifier;
            // A modifier has no loops of its own, so its groups stay empty.
            continue;
        }
        for (const ShapeLoop& loop : shape->FullShapeRef()) {
            auto group = std::make_unique<QORLoopTools::StripGroupTransform>();
            group->InitFromPoints(loop, toGroup);
            // The plain pointer stays valid when the owner moves into the vector, since the group
            // itself does not move.
            entry.groups.push_back(group.get());
            entry.strips_Recycled.push_back(std::move(group));
            entry.shapes.push_back(shape);
        }
    }
}

// Returns false so that a failing step can log, empty the results and leave in one statement. The
// queue is kept until the next build or cleanupQueue.
bool ShapeRawGroup::fail(std::string_view why) {
    recycleResults();
    std::string line = "Shape group \"";
    line += Name();
    line += "\" built no loops: ";
    line += why;
    engine::Log::Error(engine::LogChannel::Shapes, line);
    return false;
}

bool ShapeRawGroup::CreateBooleans() {
    recycleResults();
    cleanupQueue();
    createQueue();
    if (node == nullptr) return fail("the group is not placed on an object");
    if (shapeRawQueue.empty()) return fail("no shapes below it");

    for (ShapeRawInfo& entry : shapeRawQueue) {
        // Room for 5 loops per group, rounded up to a higher multiple of 50: 12 groups want 60 and
        // reserve 100. The check is repeated for each entry because the swap below exchanges the
        // buffers.
        std::size_t wanted = 5 * std::max<std::size_t>(entry.groups.size(), 1);
        if (lastResult_Recycled.capacity() < wanted) lastResult_Recycled.reserve(50 * (wanted / 50 + 1));
        for (EdgeStripInfo* loop : lastResult_Recycled) loop->Recycle();
        lastResult_Recycled.clear();
        if (entry.imModifier != nullptr) {
            entry.imModifier->Evaluate(CurrentResult_Recycled);
            continue;
        }
        entry.PreCalc();
        QORLoopTools::OOBB_2D_Thin box;
        bool ok = EdgeTools::MergeDualListWithMode(entry.blendingMode, CurrentResult_Recycled, &entry.groups,
                                                   lastResult_Recycled, box, Name());
        // The merge may pass a loop through untouched, which puts it in both lists. Only loops
        // absent from the new result are recycled: if {A, B} becomes {B, C}, A goes back and B
        // stays in use.
        for (EdgeStripInfo* loop : CurrentResult_Recycled) {
            if (std::find(lastResult_Recycled.begin(), lastResult_Recycled.end(), loop) ==
                lastResult_Recycled.end())
                loop->Recycle();
        }
        CurrentResult_Recycled.swap(lastResult_Recycled);
        lastResult_Recycled.clear();
        // Tested after the swap, when each loop is in one list only, so fail recycles none of them
        // twice.
        if (!ok) return fail("a boolean step failed");
    }
    if (CurrentResult_Recycled.empty()) return fail("every loop was removed");

    for (EdgeStripInfo* loop : CurrentResult_Recycled)
        EdgeLoopToolsExtensions::FixEndingP1ValuesAndCalcOOBB(loop->edgeStrip_recycled);
    // Merging follows placement, so closeness is measured at the final scale, and fitting comes
    // last, so it works on the points that remain.
    finalPlacement();
    if (mergeFinalVertices) {
        for (EdgeStripInfo* loop : CurrentResult_Recycled) mergeCloseVertices(*loop);
    }
    if (fitType != RegionFitMode::None) {
        for (EdgeStripInfo* loop : CurrentResult_Recycled) loop->FitToCenteredArea(fitType, fitArea);
    }
    // The loops' own boxes follow their final points, so that readers of the boxes see them.
    for (EdgeStripInfo* loop : CurrentResult_Recycled) {
        EdgeLoopToolsExtensions::Renumber(loop->edgeStrip_recycled);
        loop->CalcOOBB();
        loop->DirtyCache();
    }
    return true;
}

void ShapeRawGroup::finalPlacement() {
    Vector2 pivot(node->localPosition.x, node->localPosition.y);
    // The minus sign makes positive angles turn clockwise with y up. With finalAngle 90 and
    // finalScale (2, 1), a point 1 to the right of the pivot is first scaled to (2, 0), then
    // turned to (0, -2).
    float a = -finalAngle * engine::Mathf::Deg2Rad;
    float c = std::cos(a);
    float s = std::sin(a);
    for (EdgeStripInfo* loop : CurrentResult_Recycled) {
        for (EdgePoints* edge : loop->edgeStrip_recycled) {
            Vector2 d = edge->targetAligned_P0 - pivot;
            d = Vector2(d.x * finalScale.x, d.y * finalScale.y);
            edge->targetAligned_P0 = pivot + Vector2(c * d.x - s * d.y, s * d.x + c * d.y);
        }
        // Only the P0 points were moved, so the P1 ends and the box have to be brought back in
        // line.
        EdgeLoopToolsExtensions::FixEndingP1ValuesAndCalcOOBB(loop->edgeStrip_recycled);
    }
}

void ShapeRawGroup::mergeCloseVertices(EdgeStripInfo& loop) const {
    // Walking from the end means that an erase shifts only edges already checked. For the last
    // edge i + 1 equals the size, so GetAt has to wrap round to the first.
    QORLoopTools::EdgeList& edges = loop.edgeStrip_recycled;
    // A loop keeps at least 3 points: fewer would be no outline at all.
    for (int i = static_cast<int>(edges.size()) - 1; i >= 0 && edges.size() > 3; --i) {
        if (i >= static_cast<int>(edges.size())) continue;
        Vector2 here = edges[static_cast<std::size_t>(i)]->targetAligned_P0;
        Vector2 next = EdgeLoopToolsExtensions::GetAt(edges, i + 1)->targetAligned_P0;
        // The limit is compared with a squared length: the default 1e-6 joins points less than
        // 0.001 apart.
        if ((next - here).sqrMagnitude() < mergeVerticesDistance) {
            edges[static_cast<std::size_t>(i)]->Recycle();
            edges.erase(edges.begin() + i);
            EdgeLoopToolsExtensions::FixRemovedPointInStrip(edges, i);
        }
    }
}

// Walks with its own stack and starts at the group's own object. Unlike the queue it does not test
// enabled, so disabled shapes are cleared too. A cleared shape is built again by its next init.
void ShapeRawGroup::forceFreeAll() {
    if (node == nullptr) return;
    std::vector<ShapeNode*> stack = {node};
    while (!stack.empty()) {
        ShapeNode* current = stack.back();
        stack.pop_back();
        if (!current->activeSelf) continue;
        if (auto* raw = dynamic_cast<ShapeRaw*>(current->shape)) raw->clear();
        for (ShapeNode* child : current->children) {
            if (child != nullptr) stack.push_back(child);
        }
    }
}

}  // namespace QORMaths::QORShape
