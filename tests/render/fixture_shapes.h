#pragma once
// Shapes built in code for the rendering tests: a shape hierarchy of one group under a single-mesh
// collector, and the three mesh set-up families registered with such shapes (an item family with a coin,
// a wall family with walls of the warm-up's names and an empty enemy family). These stand in for the
// authored shape files.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "render/shape_setups.h"

namespace render_test {

namespace QORShape = QORMaths::QORShape;

class FixtureShape final : public Helixor::ShapeSetupHierarchy {
public:
    explicit FixtureShape(std::string name);

    // The one group (its node is the "wallGroup" part) and its shapes, each on a child node.
    QORShape::ShapeRaw& AddShape(const std::string& name, engine::Vector3 position,
                                 QORMaths::QORLoopTools::BooleanMode blending);
    // Names an object as a set-up part.
    void SetPart(const std::string& field, QORShape::ShapeNode& node) { parts_[field] = &node; }
    QORShape::ShapeNode& groupNode() { return *nodes_[1]; }
    QORShape::ShapeRawGroup& group() { return *group_; }
    QORShape::ShapeCollector_SingleMesh& single() { return *collector_; }

    std::string_view Name() const override { return nodes_.front()->name; }
    QORShape::ShapeCollector* collector() override { return collector_.get(); }
    QORShape::ShapeNode* Part(std::string_view field) override;
    float Value(std::string_view, float fallback) override { return fallback; }
    void SetLocalPosition(QORShape::ShapeNode& node, engine::Vector3 p) override;
    void SetLocalRotationZ(QORShape::ShapeNode& node, float zDegrees) override;
    void UpdateMatrices() override;
    void SetActive(QORShape::ShapeNode& node, bool active) override { node.activeSelf = active; }
    void AllShapes(std::vector<QORShape::ShapeBase*>& out) override;
    void AllGroups(std::vector<QORShape::ShapeRawGroup*>& out) override { out.push_back(group_.get()); }
    bool IsActiveInHierarchy(const QORShape::ShapeNode& node) override;

private:
    std::vector<std::unique_ptr<QORShape::ShapeNode>> nodes_;  // root, group, shapes
    std::vector<float> rotations_;
    std::vector<std::unique_ptr<QORShape::ShapeRaw>> shapes_;
    std::unique_ptr<QORShape::ShapeRawGroup> group_;
    std::unique_ptr<QORShape::ShapeCollector_SingleMesh> collector_;
    std::unordered_map<std::string, QORShape::ShapeNode*> parts_;
};

// A round coin of radius 1.
std::shared_ptr<FixtureShape> MakeCoin(const std::string& name = "Coin");
// A disc of radius 10.4 cut by a horizontal slot across its whole width, with a notch at the top.
std::shared_ptr<FixtureShape> MakeWall(const std::string& name);
// Registers the three families under their template paths with the fixture shapes.
void RegisterFixtureFamilies();

}  // namespace render_test
