/*
 * Builds the outlines that cut holes into grouped UI graphics, as two parallel lists: loops, and
 * the transforms that place them. The first init clears leftovers, lays out the grid of named
 * children, turns each child whose name has a flare into a loop, then adds the side blockers and,
 * if asked, one merged loop. The lists hold raw pointers into ownedLoops_ and to child transforms,
 * so both lists, the owned loops and the children have to be dropped together. built_ makes later
 * init calls cheap until clearBuilt resets it.
 */
#include "uikit/booleans/ui_boolean_creator.h"

#include <string>

#include "effects/flares/flare_generator.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "maths/vectors/extensions_vectors.h"
#include "shapes/geometry/edge_mesh_tools.h"
#include "shapes/looptools/edge_tools.h"
#include "uikit/animations/ping_pong.h"
#include "uikit/animations/z_rotator.h"
#include "uikit/booleans/ui_boolean_manager.h"

namespace QORUI {

using engine::Vector2;
using engine::Vector3;
using QORMaths::QORLoopTools::StripGroupTransform;
namespace Vectors = QORHelpers::ExtensionsVectors;

namespace {

Vector2 Local(const engine::Transform* t) {
    if (t == nullptr) return Vector2();
    const Vector3 p = t->localPosition();
    return Vector2(p.x, p.y);
}

// A new child of parent named name, placed by its local values (set by the caller).
engine::Transform& NewChild(engine::Transform& parent, const std::string& name) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create(name);
    object->layer = parent.gameObject().layer;
    object->transform().SetParent(&parent, true);
    return object->transform();
}

void DestroyObject(engine::Transform& t) { engine::World::Instance().Destroy(&t.gameObject()); }

}  // namespace

UIBooleanCreator::~UIBooleanCreator() { clearBuilt(); }

void UIBooleanCreator::OnDestroy() { clearBuilt(); }

// An explicitly assigned manager wins over the scene's one. The result can be null, which is why
// the corner methods fall back to (0, 0).
UIBooleanManager* UIBooleanCreator::manager() const {
    return myManager != nullptr ? myManager : UIBooleanManager::Instance();
}

Vector2 UIBooleanCreator::LeftBot() const {
    if (leftBot != nullptr) return Local(leftBot);
    const UIBooleanManager* m = manager();
    return m != nullptr ? m->LeftBot() : Vector2();
}

Vector2 UIBooleanCreator::RightTop() const {
    if (leftBot != nullptr) return Local(rightTop);
    const UIBooleanManager* m = manager();
    return m != nullptr ? m->RightTop() : Vector2();
}

// The other two corners are mixed from the given ones: with LeftBot (-3, -2) and RightTop (3, 2),
// this returns (-3, 2) and RightBot returns (3, -2).
Vector2 UIBooleanCreator::LeftTop() const { return Vector2(LeftBot().x, RightTop().y); }
Vector2 UIBooleanCreator::RightBot() const { return Vector2(RightTop().x, LeftBot().y); }

// Unlike edgeLoops(), this builds on demand. The reference is to the live member, so its content
// changes when the creator is cleared.
const UIBooleanCreator::Loops& UIBooleanCreator::GetEdgeLoop() {
    init();
    return edgeLoops_;
}

const UIBooleanCreator::TForms& UIBooleanCreator::GetEdgeTforms() {
    init();
    return edgeTForms_;
}

// The pointer lists are emptied before the loops they point to are destroyed, and each loop hands
// back its group data before it goes. A second call finds everything empty, so OnDestroy followed
// by the destructor does no harm.
void UIBooleanCreator::clearBuilt() {
    edgeLoops_.clear();
    edgeTForms_.clear();
    for (auto& loop : ownedLoops_) loop->RecycleGroupData();
    ownedLoops_.clear();
    if (joinedLoop_) joinedLoop_->RecycleGroupData();
    joinedLoop_.reset();
    joinedTform_ = nullptr;
    built_ = false;
}

void UIBooleanCreator::debugClear() {
    clearBuilt();
    // Iterates over a copy of the child list, because destroying a child may change the list being
    // walked.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform().children()))
        DestroyObject(*child);
}

// Loops are held by unique_ptr, so the raw pointers in edgeLoops_ stay valid when ownedLoops_
// grows and reallocates.
StripGroupTransform& UIBooleanCreator::newLoop() {
    ownedLoops_.push_back(std::make_unique<StripGroupTransform>());
    return *ownedLoops_.back();
}

void UIBooleanCreator::init() {
    if (built_) return;
    debugClear();
    // Set before the size check, so a grid of 0 x 5 counts as built: it warns once, leaves both
    // lists empty, adds no blockers and is not tried again until the creator is cleared.
    built_ = true;
    if (columns < 1 || rows < 1) {
        engine::Log::Warning(engine::LogChannel::Ui, "UIBooleanCreator '" + gameObject().name() +
                                                         "': a grid of " + std::to_string(columns) + " x " +
                                                         std::to_string(rows) + " builds no cut-out loops");
        return;
    }
    createGrid();
    std::vector<engine::Transform*> doomed;
    // Runs before the blockers exist. They are children too, and would otherwise be looked up by
    // the name "blocker" and destroyed if no flare had that name.
    collectOutlines(transform(), doomed);
    for (engine::Transform* t : doomed) DestroyObject(*t);
    for (ClosingSide side : {ClosingSide::Left, ClosingSide::Right, ClosingSide::Top, ClosingSide::Bot})
        if (hasFlag(side)) addBlocker(side);
    // Last, because the merge takes in the blocker loops as well as the grid's.
    if (isStaticLoop) buildJoinedLoop();
}

void UIBooleanCreator::createGrid() {
    const Vector2 lb = LeftBot(), rt = RightTop();
    for (int c = 0; c < columns; ++c) {
        // Runs from 0 to 1 across the columns: with 5 columns, column 2 gets 2 / 4 = 0.5. A single
        // column gets 0, which avoids dividing by zero and picks the start of the ranges below. lr
        // does the same for rows.
        const float lc = columns < 2 ? 0.0f : static_cast<float>(c) / static_cast<float>(columns - 1);
        float x = columns == 1 ? (lb.x + rt.x) * 0.5f : engine::Mathf::LerpUnclamped(lb.x, rt.x, lc);
        for (int r = 0; r < rows; ++r) {
            const float lr = rows < 2 ? 0.0f : static_cast<float>(r) / static_cast<float>(rows - 1);
            const float y = rows == 1 ? (lb.y + rt.y) * 0.5f : engine::Mathf::LerpUnclamped(lb.y, rt.y, lr);
            // Cumulative within the column: keeps outlines of neighbouring objects from coinciding.
            x += static_cast<float>(c + r) * smallOffset;
            // With smallOffset 0.001, the first three rows of column 1 add 0.001, 0.002 and 0.003
            // in turn, so the third object sits 0.006 to the right of the column's base x.
            engine::Transform& t = NewChild(transform(), flareNameToUse);
            t.SetLocalPosition(Vector3(x, y, 0.0f));
            // With both ranges at 0.1..2, the first column and row give (2 · 0.1) · (2 · 0.1) =
            // 0.04, under minSize, so that object is parked; the last column and row give 4 · 4 =
            // 16.
            const float k = (2.0f * Vectors::LerpRange(horizontalLerpedValue, lc)) *
                            (2.0f * Vectors::LerpRange(verticalLerpedValue, lr));
            t.SetLocalScale(Vector3(k * scaleX, k * Vectors::LerpRange(horizontalScaleY, lc), k));
            // Only the position changes. The object stays active, so it still gets a loop and an
            // entry in both lists.
            if (k < minSize) t.SetLocalPosition(HIDDEN_LOCATION);
            t.SetLocalRotation(
                engine::Quaternion::Euler(0.0f, 0.0f, Vectors::RandomRange(initialRandomZRotation)));
            if (addRotator)
                t.gameObject().AddComponent<QORAnimation::ZRotator>().speed =
                    Vectors::RandomRange(RandomRotationSpeed);
            if (addScalePingPong) {
                auto& scaler = t.gameObject().AddComponent<QORAnimation::PiingPongScaler>();
                scaler.speed = scalePingSpeed;
                scaler.pingPongRange = scaleRange;
            }
        }
    }
}

// Walks the children depth first, adding a parent's loop before those of its descendants. Children
// without a flare are gathered in doomed rather than destroyed here, since that could alter the
// list being iterated; their own children are not visited.
void UIBooleanCreator::collectOutlines(engine::Transform& from, std::vector<engine::Transform*>& doomed) {
    for (engine::Transform* child : from.children()) {
        engine::GameObject& object = child->gameObject();
        // Children already marked for destruction, for example by an earlier debugClear, may still
        // be listed and must not become loops again.
        if (object.destroyPending() || !object.activeSelf()) continue;
        engine::Mesh* flare = Helixor::Flares::FlareGenerator::GetFlare(object.name());
        if (flare == nullptr) {
            doomed.push_back(child);
            continue;
        }
        std::unique_ptr<QORMesh::QORGeometry::EdgeMeshTools::EdgeMeshData> outline =
            QORMesh::QORGeometry::EdgeMeshTools::NewFromMesh(flare);
        newLoop().InitFromEdgeLoop_Steal(outline->allEdges_recycled);
        // The loop and its transform are appended in the same step; skipping either one would
        // shift all later pairs.
        edgeLoops_.push_back(ownedLoops_.back().get());
        edgeTForms_.push_back(child);
        collectOutlines(*child, doomed);
    }
}

// The loop spans x 0..1 and y -1..1, so it grows outwards from its position once turned. For Left
// at -3 with several columns, it starts at x = -3.02 and, scaled by 5, reaches -8.02. With one
// column, Left and Right start from the creator's origin instead, as do Top and Bot with one row.
void UIBooleanCreator::addBlocker(ClosingSide side) {
    engine::Transform& t = NewChild(transform(), "blocker");
    const bool oneColumn = columns == 1, oneRow = rows == 1;
    Vector3 position;
    float angle = 0.0f;
    switch (side) {
        case ClosingSide::Left:
            position = oneColumn ? Vector3() : Vector3(Left() - 0.02f, 0.0f, 0.0f);
            angle = 180.0f;
            break;
        case ClosingSide::Right:
            position = oneColumn ? Vector3() : Vector3(Right() + 0.02f, 0.0f, 0.0f);
            angle = 0.0f;
            break;
        case ClosingSide::Top:
            position = oneRow ? Vector3() : Vector3(0.0f, Top() + 0.02f, 0.0f);
            angle = 90.0f;
            break;
        case ClosingSide::Bot:
            position = oneRow ? Vector3() : Vector3(0.0f, Bot() - 0.02f, 0.0f);
            angle = -90.0f;
            break;
    }
    t.SetLocalPosition(position);
    t.SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    // 5 by 10 units beyond the side it closes.
    t.SetLocalScale(Vector3(5.0f, 5.0f, 1.0f));
    newLoop().InitFromPoints({Vector2(0, 1), Vector2(1, 1), Vector2(1, -1), Vector2(0, -1)});
    edgeLoops_.push_back(ownedLoops_.back().get());
    edgeTForms_.push_back(&t);
}

// The creator owns the new loop even though the caller's lists receive it, so those pointers last
// only until the creator is cleared. The scaled square measures 40 by 40 creator units.
void UIBooleanCreator::createBox(TForms& tforms, Loops& loops) {
    engine::Transform& t = NewChild(transform(), "blocker");
    t.SetLocalScale(Vector3(20.0f, 20.0f, 1.0f));
    newLoop().InitFromPoints({Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1), Vector2(-1, -1)});
    loops.push_back(ownedLoops_.back().get());
    tforms.push_back(&t);
}

// Every loop must first be placed in the creator's space, so that outlines from different children
// share one coordinate system when merged. If the merge fails, joinedLoop and joinedTform stay
// null and the separate loops remain usable.
void UIBooleanCreator::buildJoinedLoop() {
    for (std::size_t i = 0; i < edgeLoops_.size(); ++i) {
        edgeLoops_[i]->UpdateNewMatrices(edgeTForms_[i], &transform());
        edgeLoops_[i]->PrecalcNewEdgeTransforms();
    }
    QORMaths::QORLoopTools::LoopList merged;
    QORMaths::QORLoopTools::OOBB_2D_Thin box;
    if (!QORMaths::QORLoopTools::EdgeTools::MergeAll(edgeLoops_, merged, box, gameObject().name())) {
        engine::Log::Warning(engine::LogChannel::Ui, "UIBooleanCreator '" + gameObject().name() +
                                                         "': the joined loop could not be merged");
        return;
    }
    joinedLoop_ = std::make_unique<StripGroupTransform>();
    joinedLoop_->InitFromContainers_Steal(merged);
    joinedTform_ = &transform();
}

}  // namespace QORUI
