/*
 * Sorts a collector's groups into batches by key and turns each batch into meshes, boxes, outline
 * points and scene objects in one result record. For each batch the first group runs its booleans,
 * a fresh ShapeMesher builds the mesh from the loops, and the results are appended before the
 * group's result is recycled. The hit-test shape travels through a static of ShapeMesher instead
 * of a return value, so two rebuilds must not overlap. The batches are kept between rebuilds and
 * are made here only when none exist.
 */
#include "shapes/mesher/shape_collector.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "engine/math/bounds.h"
#include "engine/scene/log.h"
#include "shapes/mesher/shape_collector_kinds.h"
#include "shapes/mesher/shape_creation_info.h"
#include "shapes/mesher/shape_mesher.h"
#include "shapes/mesher/shape_rebuild_settings.h"
#include "shapes/mesher/shape_render_neighbours.h"
#include "shapes/shape_raw_group.h"

namespace QORMaths::QORShape {

using engine::Vector2;
using engine::Vector3;

namespace {

void logLine(const ShapeCollector& collector, std::string_view what) {
    std::string line = "Shape collector \"";
    line += collector.Name();
    line += "\": ";
    line += what;
    engine::Log::Error(engine::LogChannel::Shapes, line);
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

std::string_view ShapeCollector::Name() const {
    // The view points into the node's own name, so it must not be kept beyond the node or a
    // rename.
    return node != nullptr ? std::string_view(node->name) : "(unplaced collector)";
}

void ShapeCollector::insert(int key, ShapeRawGroup* group) {
    // A linear search keeps the batches in order of first insertion, and the result lists follow
    // that order: keys 7, 3, 7 give batch 7 with two groups, then batch 3 with one.
    for (auto& [existing, groups] : batched) {
        if (existing == key) {
            groups.push_back(group);
            return;
        }
    }
    batched.emplace_back(key, std::vector<ShapeRawGroup*>{});
    batched.back().second.reserve(4);
    batched.back().second.push_back(group);
}

void ShapeCollector::doBatchGrouping4AllShapes() {
    batched.clear();
    int unique = -1;
    for (ShapeRawGroup* group : shapeRawGroups) {
        if (group == nullptr) continue;
        if (group->imUniqueMaterial) {
            // The post-decrement gives the first unique group -1 and the next -2, so two unique
            // groups do not share a batch even when their identifiers match.
            insert(unique--, group);
        } else {
            insert(group->GetIdentifier(), group);
        }
    }
}

engine::Handle<engine::GameObject> ShapeCollector::CreateRuntime(
    ShapeCreationInfo& outInfo, const ShapeRebuildSettings& creationSettings) {
    Start_ReBuildMeshes(outInfo, creationSettings);
    // With objects switched off or no rootForMeshes the list stays empty and the caller gets an
    // empty handle, although the record may still hold boxes and fast meshes.
    if (outInfo.resultMeshes.empty() || !outInfo.resultMeshes.front()) return {};
    engine::Handle<engine::GameObject> first = outInfo.resultMeshes.front();
    if (creationSettings.addMeshRenderLinker) {
        ShapeRenderNeighbours& neighbours = ShapeRenderNeighbours::Get();
        // Only the first result object and the first explosion object get a linker. A false here
        // is taken as a missing hook, so the explosion object is not tried, but the result object
        // is still returned.
        if (neighbours.AddRendererLinker(*first)) {
            if (!outInfo.explosionMeshes.empty() && outInfo.explosionMeshes.front()) {
                neighbours.AddRendererLinker(*outInfo.explosionMeshes.front());
            }
        } else {
            logLine(*this, "no renderer linker hook: result objects keep no linker");
        }
    }
    return first;
}

void ShapeCollector::Start_ReBuildMeshes(ShapeCreationInfo& outInfo,
                                         const ShapeRebuildSettings& creationSettings) {
    // Existing batches are reused, so after a change to shapeRawGroups or to a group's material,
    // doBatchGrouping4AllShapes has to run again before the next rebuild.
    if (batched.empty()) doBatchGrouping4AllShapes();
    // A reused record holds one build: every list is cleared, not only the object lists.
    outInfo.resultMeshes.clear();
    outInfo.explosionMeshes.clear();
    outInfo.fastMeshes.clear();
    outInfo.stripListOfStripsOfPoints.clear();
    outInfo.resultRefnames.clear();
    outInfo.meshOOBBs.clear();
    outInfo.stripOOBBs.clear();
    outInfo.rayCaster.reset();
    outInfo.creationAxis = ShapeCreationInfo::CreationAxis::CenterAxisZ;
    QORMaths::OOBB_3D_Thin full3D = QORMaths::OOBB_3D_Thin::zero;
    QORMaths::OOBB_2D_Thin full2D = QORMaths::OOBB_2D_Thin::zero;
    bool anyMeshed = false;
    if (batched.empty()) logLine(*this, "no shape groups to build");

    bool makeObjects = creationSettings.enableSceneObjectEngineMesh;
    if (makeObjects && rootForMeshes == nullptr) {
        logLine(*this, "no rootForMeshes: no result objects are made");
        makeObjects = false;
    }
    auto* single = dynamic_cast<ShapeCollector_SingleMesh*>(this);
    ShapeRenderNeighbours& neighbours = ShapeRenderNeighbours::Get();

    for (auto& [key, groups] : batched) {
        // The first group decides for the whole batch. A skipped batch adds no entry to any list,
        // so positions in the lists do not count positions in batched.
        if (groups.empty() || groups.front() == nullptr || groups.front()->node == nullptr ||
            !groups.front()->node->activeSelf)
            continue;
        ShapeRawGroup& first = *groups.front();
        outInfo.resultRefnames.push_back(lowerCase(first.Name()));
        bool built = first.CreateBooleans();

        engine::Handle<engine::GameObject> object;
        if (makeObjects && built) {
            object = engine::GameObject::Create(std::string(first.Name()));
            object->transform().SetParent(rootForMeshes, false);
        }
        // A batch that was built while no mesh is wanted adds no boxes at all, so meshOOBBs can be
        // shorter than resultRefnames.
        if (creationSettings.MeshesAtAll() && built) {
            ShapeMesher mesher;
            mesher.Setup(*this, first.ExtrudeGlowSize(globalScale), first.extrudeMergeThreshold);
            mesher.myShapes2Batch = groups;
            mesher.mySceneObject = object.Get();
            QORMaths::OOBB_3D_Thin meshBox;
            QORMaths::OOBB_2D_Thin outlineBox;
            mesher.CreateSingleMeshFromShapes(meshBox, outlineBox);
            if (single != nullptr && (single->hasFlag(ShapeMesher::ZBottomToUpwards) ||
                                      single->hasFlag(ShapeMesher::YBottomToOrigo))) {
                outInfo.creationAxis = ShapeCreationInfo::CreationAxis::CenterAxisY;
            }
            outInfo.meshOOBBs.push_back(meshBox);
            outInfo.stripOOBBs.push_back(outlineBox);
            // The first box replaces the zero box instead of being merged with it; otherwise the
            // origin would stretch the total of a shape that lies away from it.
            if (!anyMeshed) {
                full3D = meshBox;
                full2D = outlineBox;
                anyMeshed = true;
            } else {
                full3D.Update(meshBox);
                full2D.Update(outlineBox);
            }
            // The copy has to be taken before ClearFinalMesh below empties the mesher's mesh.
            if (creationSettings.enableFastMeshData) {
                outInfo.fastMeshes.emplace_back(QORMesh::FastMeshData::GetCloned(mesher.HackGetFinalMesh()));
            }
            if (object) {
                if (!neighbours.UploadMesh(*object, mesher.HackGetFinalMesh(),
                                           engine::Bounds(Vector3(), Vector3(100, 100, 100)))) {
                    logLine(*this, "no mesh upload hook: the result object has no mesh");
                }
                mesher.ClearFinalMesh();
            }
            if (object) {
                outInfo.resultMeshes.push_back(object);
                if (creationSettings.enableExplosionData) {
                    // The explosion bounds grow with the mesh: a box diameter of 4 gives 12 along
                    // each axis.
                    float size = 3.0f * meshBox.Diameter();
                    std::optional<engine::Handle<engine::GameObject>> explosion = neighbours.CreateExplosion(
                        mesher.HackGetExplosionMesh(), engine::Bounds(Vector3(), Vector3(size, size, size)));
                    // An empty optional means there is no hook and is logged; an empty handle
                    // inside it means no object came back and is passed over silently.
                    // explosionMeshes can therefore be shorter than resultMeshes.
                    if (!explosion) {
                        logLine(*this, "no explosion hook: no explosion template is made");
                    } else if (*explosion) {
                        outInfo.explosionMeshes.push_back(*explosion);
                    }
                }
            }
        } else if (!built) {
            // A failed batch is an empty batch: no mesh, zero boxes (the group logged why).
            outInfo.meshOOBBs.push_back(QORMaths::OOBB_3D_Thin::zero);
            outInfo.stripOOBBs.push_back(QORMaths::OOBB_2D_Thin::zero);
        }
        // The points are read after meshing because realignment moves the loop's edges in place.
        // Only the first group's loops are stored.
        if (creationSettings.enableShapeData) {
            auto& loops = outInfo.stripListOfStripsOfPoints.emplace_back();
            for (QORLoopTools::EdgeStripInfo* loop : first.GetCurrentStrip_LastResult()) {
                auto& points = loops.emplace_back();
                for (const QORLoopTools::EdgePoints* edge : loop->edgeStrip_recycled)
                    points.push_back(edge->targetAligned_P0);
            }
        }
        // Ownership moves to the record, replacing what the previous batch left there, and the
        // static is empty for the next batch.
        outInfo.rayCaster = std::move(ShapeMesher::hackRaycastResult);
        ShapeMesher::hackRaycastResult.reset();
        // The loops belong to the group's last result, so this has to stay after the last read of
        // their edges.
        first.RecycleResult();
    }
    outInfo.origFullOOOBB = full3D;
    outInfo.origStripOOOBB = full2D;
    // This is the midpoint of the total box, not a weighted mass centre: Min (0,0,0) and Max
    // (2,4,6) give (1,2,3).
    outInfo.centerOfMass = (full3D.Min + full3D.Max) * 0.5f;
}

}  // namespace QORMaths::QORShape
