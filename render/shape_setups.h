#pragma once
// Shape set-ups: a component on top of an authored shape hierarchy (a single-mesh collector with its
// groups and primitive shapes) that turns one MeshSettings into the parameters of those shapes and runs
// the modeller. The hierarchy itself is behind ShapeSetupHierarchy: the authored shape files give one
// (read by the shape data reader), tests build their own in code. A set-up shares its hierarchy with
// the copies of its template; the family that holds it builds one master at a time.
//
// A part a class needs that the hierarchy lacks, or a collector that is not a single-mesh collector,
// makes SetupMeshCreation fail (false); the family then treats the build as not made. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/plain_behavior.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "objects/mesh_settings.h"
#include "shapes/mesher/shape_collector_kinds.h"
#include "shapes/mesher/shape_creation_info.h"
#include "shapes/mesher/shape_rebuild_settings.h"
#include "shapes/shape_base.h"
#include "shapes/shape_modifier.h"
#include "shapes/shape_node.h"
#include "shapes/shape_raw.h"
#include "shapes/shape_raw_group.h"

namespace Helixor {

namespace QORShape = QORMaths::QORShape;

// One authored shape hierarchy as a set-up drives it.
class ShapeSetupHierarchy {
public:
    virtual ~ShapeSetupHierarchy() = default;
    // The shape's name (its root object's): the family keys the set-up by it, lower-cased.
    virtual std::string_view Name() const = 0;
    virtual QORShape::ShapeCollector* collector() = 0;
    // The object a set-up field names (its "wallGroup", "squareWall" ...); null when missing.
    virtual QORShape::ShapeNode* Part(std::string_view field) = 0;
    // A number the set-up's data gives for a field; fallback when it gives none.
    virtual float Value(std::string_view field, float fallback) = 0;
    // Local placement of an object (its turn is about z); UpdateMatrices brings every world matrix up to
    // date afterwards.
    virtual void SetLocalPosition(QORShape::ShapeNode& node, engine::Vector3 localPosition) = 0;
    virtual void SetLocalRotationZ(QORShape::ShapeNode& node, float zDegrees) = 0;
    virtual void UpdateMatrices() = 0;
    virtual void SetActive(QORShape::ShapeNode& node, bool active) = 0;
    // Every shape of the hierarchy in hierarchy order; every group.
    virtual void AllShapes(std::vector<QORShape::ShapeBase*>& out) = 0;
    virtual void AllGroups(std::vector<QORShape::ShapeRawGroup*>& out) = 0;
    // True when the node and all its ancestors are active.
    virtual bool IsActiveInHierarchy(const QORShape::ShapeNode& node) = 0;
};

class ShapeSetupBase : public QORCore::PlainBehavior {
public:
    std::shared_ptr<ShapeSetupHierarchy> shape;
    // The class name the authored data asks for ("ShapeSetup_Helixor" ...).
    virtual const char* ClassName() const { return "ShapeSetupBase"; }

    // Called once after a successful build for the pool: the base destroys its object (it serves one
    // build); the wall set-ups keep themselves.
    virtual void CanKillNow();
    virtual bool CanWarmup() { return true; }
    // Writes the settings into the hierarchy; false when the hierarchy cannot be configured.
    virtual bool SetupMeshCreation(const MeshSettings& settings);
    // Runs the collector's build into info; true when the modeller made a first object.
    bool CreateMesh(QORShape::ShapeCreationInfo& info, const QORShape::ShapeRebuildSettings& flags);
    void cleanAndCreateAll_SLOW_GC();
    void cleanAllProcessing_SLOW_GC();

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

protected:
    // The common steps: the collector as a single-mesh collector (null when it is another kind), the size
    // s (dim, or (3, 3) when a side is not positive), z = the bevel's reach.
    QORShape::ShapeCollector_SingleMesh* single() const;
    static engine::Vector2 sizeOf(const MeshSettings& m);
    QORShape::ShapeRawGroup* group(std::string_view field) const;
    QORShape::ShapeRaw* raw(std::string_view field) const;
    bool commonSteps(const MeshSettings& m);
    // One line naming the shape (once per text).
    void RenderLogLine(const std::string& line);
};

// Walls sized in the editor: the common steps only.
class ShapeSetup_Helixor : public ShapeSetupBase {
public:
    const char* ClassName() const override { return "ShapeSetup_Helixor"; }
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void CanKillNow() override {}
    bool CanWarmup() override { return false; }
    bool SetupMeshCreation(const MeshSettings& m) override;
};

class ShapeSetup_WallSquare : public ShapeSetupBase {
public:
    const char* ClassName() const override { return "ShapeSetup_WallSquare"; }
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void CanKillNow() override {}
    bool CanWarmup() override { return false; }
    bool SetupMeshCreation(const MeshSettings& m) override;
};

class ShapeSetup_WallCircle : public ShapeSetupBase {
public:
    const char* ClassName() const override { return "ShapeSetup_WallCircle"; }
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void CanKillNow() override {}
    bool CanWarmup() override { return false; }
    bool SetupMeshCreation(const MeshSettings& m) override;
};

class ShapeSetup_WallHexagon : public ShapeSetupBase {
public:
    const char* ClassName() const override { return "ShapeSetup_WallHexagon"; }
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void CanKillNow() override {}
    bool CanWarmup() override { return false; }
    bool SetupMeshCreation(const MeshSettings& m) override;
};

// The holed triangle wall, and the two shape choices the wall creators put into a mesh request.
// The hole angles and sizes are the level objects' (WallTriangleSettings, objects/mesh_settings.h).
class ShapeSetup_WallTriangle : public ShapeSetupBase, public WallTriangleSettings {
public:
    // The width of the triangle over its height: the tangent of 3437.7468 taken in radians (kept: the
    // wall creators' hole sizes are measured against it, not against the tangent of 60 degrees).
    static constexpr float kWidthPerHeight = 1.1256413f;
    const char* ClassName() const override { return "ShapeSetup_WallTriangle"; }
    void CanKillNow() override {}
    bool CanWarmup() override { return false; }
    bool SetupMeshCreation(const MeshSettings& m) override;
    // What the settings give: the fit area and, when drilled, the hole's subdivision, size, position
    // and rotation.
    struct TriangleLayout {
        engine::Vector2 fitArea;
        bool drilled = false;
        int holeSubdivision = 0;
        engine::Vector2 holeSize;
        engine::Vector3 holePosition;
        float holeRotation = 0.0f;
    };
    static TriangleLayout Layout(const MeshSettings& m);
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

// A block wall built as authored; it keeps itself and says so.
class ShapeSetup_WallBasicBlock : public ShapeSetupBase {
public:
    const char* ClassName() const override { return "ShapeSetup_WallBasicBlock"; }
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void CanKillNow() override;
    bool CanWarmup() override;
};

class ShapeSetup_Generic : public ShapeSetupBase {
public:
    const char* ClassName() const override { return "ShapeSetup_Generic"; }
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

// A new set-up of the named class on the object (ShapeSetupBase for an unknown name, logged).
ShapeSetupBase& AddShapeSetup(engine::GameObject& object, std::string_view className);

}  // namespace Helixor
