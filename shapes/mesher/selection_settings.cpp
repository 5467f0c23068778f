/*
 * Evaluates a list of selection rules into a list of face positions without duplicates from
 * merging. A rule first filters the mesh's faces by polygon type and then narrows them by place or
 * by a stored id. ProcessSelection splits the rules into groups, a head followed by its child
 * rules, merges the rules inside a group and then merges the groups into the result. The debug
 * modes cut this short by limiting which rules or groups take part.
 */
#include "shapes/mesher/selection_settings.h"

#include <algorithm>
#include <cstddef>

#include "maths/math_helpers.h"

namespace QORMaths::QORShape {

using QORMesh::MesherHelper;
using QORMesh::SuperMeshData;

namespace {

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Names the four modes that ProcessSelection acts on; any other mode gives an empty text.
std::string SelectionSettings::getDebugModeName(DebugMode mode) {
    switch (mode) {
        case DebugMode::GroupSolo:
            return "GroupSolo";
        case DebugMode::Solo:
            return "Solo";
        case DebugMode::Muted:
            return "Muted";
        case DebugMode::Here:
            return "Here";
        default:
            return "";
    }
}

std::vector<int> SelectionSettings::filterAllByPolygonType(MesherHelper& builder,
                                                           const SelectionSetting& rule) {
    std::vector<int> faces;
    SuperMeshData& mesh = builder.superMesh;
    for (int position = 0; position < mesh.IndexCount(); builder.JumpToNextFaceIndice(position)) {
        if (mesh.IsMalformedByIndice(position)) continue;
        int pair = 0;
        bool quad = builder.IsQuad(position, pair);
        bool front = builder.IsFrontFace(position);
        bool keep;
        switch (rule.polygonMode) {
            case PolygonMode::Any:
                keep = true;
                break;
            case PolygonMode::Triangles:
                // A front face counts as a kind of its own, so its triangles are not picked here.
                keep = !quad && !front;
                break;
            case PolygonMode::FrontFace:
                keep = front;
                break;
            case PolygonMode::Mirrored:
                keep = mesh.TriangleByIndice(position).imMirrored;
                break;
            default:
                keep = quad;
                break;
        }
        if (keep) faces.push_back(position);
    }
    return faces;
}

void SelectionSettings::filterListUsingIndexedSearch(MesherHelper& builder, std::vector<int>& selection,
                                                     const SelectionSetting& rule) {
    SuperMeshData& mesh = builder.superMesh;
    if (rule.selectionType == SelectionType::FaceIndex) {
        int count = static_cast<int>(selection.size());
        int first = rule.startFromBack ? count - rule.rangeStart - rule.rangeCount : rule.rangeStart;
        // Taken before first is clamped, so entries outside the list still use up the range. From
        // the back with 10 faces, rangeStart 1 and rangeCount 3, first is 6 and last is 9: entries
        // 6 to 8, with the final one left out. With only 2 faces first is -2 and last is 1, so
        // just entry 0 remains.
        int last = first + rule.rangeCount;  // exclusive
        first = std::max(first, 0);
        last = std::min(last, count);
        if (first >= last) {
            selection.clear();
            return;
        }
        selection = std::vector<int>(selection.begin() + first, selection.begin() + last);
        return;
    }
    // Any other selection type keeps the polygon-filtered list whole.
    if (rule.selectionType != SelectionType::ExtrusionLoop &&
        rule.selectionType != SelectionType::ExtrusionSegment &&
        rule.selectionType != SelectionType::BevelSegment) {
        return;
    }
    auto idOf = [&](int face) {
        const QORMesh::SuperTriangle& t = mesh.TriangleByIndice(face);
        switch (rule.selectionType) {
            case SelectionType::ExtrusionLoop:
                return t.ExtrusionLoopID;
            case SelectionType::ExtrusionSegment:
                return t.ExtrusionSegmentID;
            default:
                return t.BevelSegmentID;
        }
    };
    int top = 0;
    if (rule.startFromBack) {
        for (int face : selection) top = std::max(top, idOf(face));
    }
    int lo = rule.startFromBack ? top - rule.rangeStart + 1 : rule.rangeStart;
    int hi = rule.startFromBack ? top - (rule.rangeStart + rule.rangeCount) + 1
                                : rule.rangeStart + rule.rangeCount;
    int low = std::min(lo, hi);
    int high = std::max(lo, hi);
    // Collects distinct keys in the order they are met, at most rangeCount of them. Faces with id
    // -1 are passed over.
    std::vector<int> keys;
    for (int face : selection) {
        if (static_cast<int>(keys.size()) >= rule.rangeCount) break;
        int id = idOf(face);
        if (id == -1) continue;
        int key = rule.startFromBack ? top - id : id;
        if (key < low || key >= high) continue;
        if (QORMaths::MathHelpers::IsNth(key - lo, rule.everyNth, rule.startMod)) continue;
        if (!contains(keys, key)) keys.push_back(key);
    }
    std::vector<int> picked;
    // The second pass takes all faces that share a collected key, so rangeCount limits ids and not
    // faces. The result is grouped by key: counted from the front, ids 2, 1, 2 with keys 2 and 1
    // come out as 2, 2, 1.
    for (int key : keys) {
        for (int face : selection) {
            int id = idOf(face);
            if ((rule.startFromBack ? top - id : id) == key && id != -1) picked.push_back(face);
        }
    }
    selection = std::move(picked);
}

// With target {0, 6} and faces {6, 12}, Sub leaves {0}, And leaves {6} and the default gives {0,
// 6, 12}. The order of the target is kept.
void SelectionSettings::combine(MergeMode mode, const std::vector<int>& faces, std::vector<int>& target) {
    switch (mode) {
        case MergeMode::Sub:
            target.erase(
                std::remove_if(target.begin(), target.end(), [&](int f) { return contains(faces, f); }),
                target.end());
            break;
        case MergeMode::And:
            target.erase(
                std::remove_if(target.begin(), target.end(), [&](int f) { return !contains(faces, f); }),
                target.end());
            break;
        default:
            for (int face : faces) {
                if (!contains(target, face)) target.push_back(face);
            }
            break;
    }
}

std::vector<int> SelectionSettings::getSelectionByRules(MesherHelper& builder,
                                                        const SelectionSetting& rule) const {
    // The type filter has to come first because FaceIndex counts within its output: for Triangles,
    // index 0 is the first triangle and not the first face of the mesh.
    std::vector<int> faces = filterAllByPolygonType(builder, rule);
    filterListUsingIndexedSearch(builder, faces, rule);
    return faces;
}

void SelectionSettings::ProcessSelection(MesherHelper& builder, std::vector<int>& result) const {
    result.clear();
    result.reserve(100);
    for (const SelectionSetting& rule : selectionSettings) {
        // The first Solo rule decides the whole result by itself, even when it is a child rule;
        // its merge mode plays no part.
        if (rule.imDebugMode == DebugMode::Solo) {
            result = getSelectionByRules(builder, rule);
            return;
        }
    }
    std::vector<std::size_t> heads;
    for (std::size_t i = 0; i < selectionSettings.size(); ++i) {
        const SelectionSetting& rule = selectionSettings[i];
        // A muted head is not listed, which drops its child rules as well. Child rules ahead of
        // the first head belong to no group and are ignored.
        if (rule.childMode || rule.imDebugMode == DebugMode::Muted) continue;
        if (rule.imDebugMode == DebugMode::GroupSolo) {
            // Discards the heads gathered so far, so this group alone is evaluated.
            heads = {i};
            break;
        }
        heads.push_back(i);
        // The group that starts here is still evaluated, but none after it.
        if (rule.imDebugMode == DebugMode::Here) break;
    }
    for (std::size_t k = 0; k < heads.size(); ++k) {
        std::size_t head = heads[k];
        // For head, child, head, child the heads are 0 and 2, and the groups cover rules 0 to 1
        // and 2 to 3.
        std::size_t end = head + 1;
        while (end < selectionSettings.size() && selectionSettings[end].childMode) ++end;
        std::vector<int> group;
        group.reserve(100);
        for (std::size_t r = head; r < end; ++r) {
            const SelectionSetting& rule = selectionSettings[r];
            if (rule.imDebugMode == DebugMode::Muted) continue;
            // The head is always added, since Sub or And on the still empty group would leave
            // nothing. Its own merge mode is used below, to join the finished group to the result.
            combine(r == head ? MergeMode::Add : rule.mergeMode, getSelectionByRules(builder, rule), group);
        }
        // The first group is added for the same reason: the result is still empty.
        combine(k == 0 ? MergeMode::Add : selectionSettings[head].mergeMode, group, result);
    }
}

}  // namespace QORMaths::QORShape
