/*
 * Builds shape hierarchies in memory and registers them as the templates of the mesh set-up
 * families. A fixture owns its nodes, shapes, group and collector through unique pointers, so the
 * raw pointers that link them stay valid while the vectors grow. Node 0 is the root, node 1 the
 * group, and each later node carries one shape; rotations_ runs parallel to that list. MakeCoin
 * and MakeWall fill such a fixture, and registerFamily hangs the results under a template's root
 * whenever it is instantiated.
 */
#include "tests/render/fixture_shapes.h"

#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "render/mesh_setup_families.h"

namespace render_test {

using QORMaths::QORLoopTools::BooleanMode;

FixtureShape::FixtureShape(std::string name) {
    nodes_.push_back(std::make_unique<QORShape::ShapeNode>());
    nodes_.back()->name = std::move(name);
    nodes_.push_back(std::make_unique<QORShape::ShapeNode>());
    nodes_.back()->name = "Group";
    // One angle each for root and group. The list must stay as long as nodes_, since
    // UpdateMatrices reads both with the same index.
    rotations_ = {0.0f, 0.0f};
    group_ = std::make_unique<QORShape::ShapeRawGroup>();
    group_->node = nodes_[1].get();
    group_->falloff = 3;  // the lightning store's Laser4
    group_->color = 11;   // Gray
    collector_ = std::make_unique<QORShape::ShapeCollector_SingleMesh>();
    collector_->node = nodes_[0].get();
    // The collector gets a plain pointer here; group_ remains the owner.
    collector_->shapeRawGroups = {group_.get()};
    collector_->extrusionDistance = 0.1f;
    collector_->createRaycast2D = true;
    collector_->normalSmoothing = QORShape::ShapeCollector_SingleMesh::NormalMode::HardEdges;
    // A straight extrusion: no flare at the back.
    static const engine::AnimationCurve straight{engine::Keyframe(1.0f, 0.0f, 0.0f, 0.0f)};
    // Just the address is stored, so the curve is static and shared by all fixtures. With a single
    // key it yields 0 at every time.
    collector_->extrusionCurve = &straight;
    parts_["wallGroup"] = nodes_[1].get();
}

// The returned reference stays valid for the fixture's lifetime, so callers set radii, scale and
// subdivision on it afterwards. Reusing a name adds a second shape and points the part entry at
// the newer one.
QORShape::ShapeRaw& FixtureShape::AddShape(const std::string& name, engine::Vector3 position,
                                           BooleanMode blending) {
    nodes_.push_back(std::make_unique<QORShape::ShapeNode>());
    QORShape::ShapeNode& node = *nodes_.back();
    node.name = name;
    node.localPosition = position;
    rotations_.push_back(0.0f);
    shapes_.push_back(std::make_unique<QORShape::ShapeRaw>());
    QORShape::ShapeRaw& shape = *shapes_.back();
    shape.node = &node;
    shape.blending = blending;
    node.shape = &shape;
    nodes_[1]->children.push_back(&node);
    parts_[name] = &node;
    // Without this the new node's localToWorld would not yet reflect its position.
    UpdateMatrices();
    return shape;
}

// Uses find rather than the index operator, so asking for an unknown part returns null and adds no
// entry.
QORShape::ShapeNode* FixtureShape::Part(std::string_view field) {
    auto found = parts_.find(std::string(field));
    return found == parts_.end() ? nullptr : found->second;
}

// Changes just the local value; localToWorld keeps the old placement until UpdateMatrices runs.
void FixtureShape::SetLocalPosition(QORShape::ShapeNode& node, engine::Vector3 p) { node.localPosition = p; }

// The angle is kept in rotations_ rather than in the node, so the node is found by address. A node
// of another fixture matches nothing and changes nothing.
void FixtureShape::SetLocalRotationZ(QORShape::ShapeNode& node, float zDegrees) {
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].get() == &node) rotations_[i] = zDegrees;
}

void FixtureShape::UpdateMatrices() {
    // Root and group stay at the origin; each shape is placed in the group.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        QORShape::ShapeNode& n = *nodes_[i];
        // The local transform serves directly as the world matrix, with no parent multiplied in.
        // That holds as long as root and group stay unmoved and unrotated.
        n.localToWorld = engine::Matrix4x4::TRS(
            n.localPosition, engine::Quaternion::Euler(0, 0, rotations_[i]), engine::Vector3(1, 1, 1));
    }
}

// Appends to the list without clearing it, so a caller can gather shapes from several hierarchies.
void FixtureShape::AllShapes(std::vector<QORShape::ShapeBase*>& out) {
    for (const auto& s : shapes_) out.push_back(s.get());
}

// The tree has two fixed levels above a shape, so checking root, group and the node itself covers
// the whole chain.
bool FixtureShape::IsActiveInHierarchy(const QORShape::ShapeNode& node) {
    if (!nodes_[0]->activeSelf || !nodes_[1]->activeSelf) return false;
    return node.activeSelf;
}

std::shared_ptr<FixtureShape> MakeCoin(const std::string& name) {
    auto coin = std::make_shared<FixtureShape>(name);
    QORShape::ShapeRaw& disc = coin->AddShape("Disc", {}, BooleanMode::Merge);
    disc.subdivision = 24;
    disc.radiusInnerOuter = {0.0f, 1.0f};
    // Makes "squareWall" a second name for the group node, which the constructor already
    // registered as "wallGroup".
    coin->SetPart("squareWall", coin->groupNode());
    return coin;
}

std::shared_ptr<FixtureShape> MakeWall(const std::string& name) {
    auto wall = std::make_shared<FixtureShape>(name);
    QORShape::ShapeRaw& hull = wall->AddShape("Hull", {}, BooleanMode::Merge);
    hull.subdivision = 32;
    hull.radiusInnerOuter = {0.0f, 10.4f};
    // The centre lies 1.0 below the hull's edge at 10.4, so the drill opens the rim instead of
    // leaving a closed hole.
    QORShape::ShapeRaw& top = wall->AddShape("Top", {0.0f, 9.4f, 0.0f}, BooleanMode::Drill);
    top.preScale = {4.0f, 3.0f};
    QORShape::ShapeRaw& slot = wall->AddShape("Slot", {0.0f, -2.0f, 0.0f}, BooleanMode::Drill);
    slot.preScale = {16.0f, 1.2f};
    return wall;
}

namespace {

template <class Family>
void registerFamily(std::vector<std::shared_ptr<FixtureShape>> shapes) {
    // The captured shared pointers keep the shapes alive as long as the template is registered.
    // Repeated instantiations create new child objects but share the same FixtureShape, so a
    // change made through one is seen by the others.
    engine::Resources::RegisterTemplate(Family::kTemplatePath, [shapes](engine::GameObject& root) {
        for (const auto& s : shapes) {
            auto child = engine::GameObject::Create(std::string(s->Name()));
            child->transform().SetParent(&root.transform(), false);
            Helixor::AddShapeSetup(*child, "ShapeSetup_Helixor").shape = s;
        }
        // Added last, when the child set-ups are already parented under the root.
        root.AddComponent<Family>();
    });
}

}  // namespace

void RegisterFixtureFamilies() {
    registerFamily<Helixor::MeshSetups_Items>({MakeCoin("Coin"), MakeCoin("Star")});
    std::vector<std::shared_ptr<FixtureShape>> walls;
    for (const char* name :
         {"Wall_Helixor_Holes4", "Wall_Helixor_Sectors2", "Wall_Helixor_Spikes4", "Wall_Helixor_Sectors3",
          "Wall_Helixor_Sectors1", "Wall_Helixor_Spikes5", "Wall_Helixor_Petals6", "Wall_Helixor_Sides",
          "Wall_Helixor_Flower6", "Wall_Helixor_Holes3", "Wall_Helixor_Teeth", "Wall_Helixor_Bars"})
        walls.push_back(MakeWall(name));
    registerFamily<Helixor::MeshSetups_Walls>(walls);
    // An empty list still registers a template: its root carries the family component but no
    // children.
    registerFamily<Helixor::MeshSetups_Enemy>({});
}

}  // namespace render_test
