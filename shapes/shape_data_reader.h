#pragma once
// Authored shapes as data: a JSON text that describes one shape hierarchy with the modeller's own
// field names (a collector at the root, shape groups below it, raw outlines, mirrors, effects and
// modifiers inside the groups), turned into the modeller's objects.
//
//   {"name": "Wall_Helixor_Bars",
//    "setup": {"type": "ShapeSetup_Helixor", "wallGroup": "Wall_Group"},
//    "collector": {"type": "ShapeCollector_SingleMesh", "createRaycast2D": true, "shapeRawGroups":
//    ["Wall_Group"]}, "children": [{"name": "Wall_Group", "group": {"color": "Gray"}, "children": [
//        {"name": "Hull", "shape": {"type": "ShapeRaw", "subdivision": 64, "radiusInnerOuter": [0, 10.4]}},
//        {"name": "Slot", "localPosition": [0, 3, 0],
//         "shape": {"type": "ShapeRaw", "blending": "Drill", "preScale": [9, 1]}}]}]}
//
// Every object may carry "name", "activeSelf", "localPosition", "localEulerAngles" (degrees) and
// "localScale"; a "group" (ShapeRawGroup), a "shape" (by its "type") and "children". The root
// carries the "collector" and the "setup": the set-up class and its fields, which name parts by
// their object names or give numbers. Enumerations are written by member name; a mirror or an
// effect names its source object in "copyFrom". "shapeRawGroups" lists the collector's groups by
// name; without it they are the groups in hierarchy order.
//
// A field of the wrong type or out of the editor's range, an unknown field, a missing name or a
// reference to no object logs one line naming the file and the field, and the field keeps the
// modeller's default: the shape still reads. The data owns every object it made.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"
#include "shapes/mesher/edge_rule_settings.h"
#include "shapes/mesher/shape_collector.h"
#include "shapes/shape_base.h"
#include "shapes/shape_node.h"
#include "shapes/shape_raw_group.h"

namespace QORMaths::QORShape {

class ShapeData {
public:
    // An object's placement relative to its parent.
    struct Placement {
        engine::Vector3 position;
        engine::Vector3 eulerAngles;
        engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    };

    ShapeData();
    ~ShapeData();
    ShapeData(const ShapeData&) = delete;
    ShapeData& operator=(const ShapeData&) = delete;

    // The root object (the collector's); its name is the shape's name.
    ShapeNode& root() { return *nodes_.front(); }
    const std::string& name() const { return nodes_.front()->name; }
    ShapeCollector& collector() { return *collector_; }

    // The set-up class and its fields, in file order: parts by object name, values as numbers.
    std::string setupType;
    std::vector<std::pair<std::string, std::string>> setupParts;
    std::vector<std::pair<std::string, float>> setupValues;
    // The object a set-up field names; null when the field or the object is missing.
    ShapeNode* SetupPart(std::string_view field);

    // The first object of that name (hierarchy order), or null.
    ShapeNode* FindNode(std::string_view name);
    ShapeRawGroup* FindGroup(std::string_view name);
    ShapeBase* FindShape(std::string_view name);

    // Moves or turns an object (a set-up placing a part) and recomputes every object's matrix.
    Placement& PlacementOf(ShapeNode& node);
    void UpdateMatrices();

private:
    friend class ShapeDataReader;
    struct Entry {
        ShapeNode* node = nullptr;
        ShapeNode* parent = nullptr;
        Placement placement;
    };
    std::vector<std::unique_ptr<ShapeNode>> nodes_;  // hierarchy order, root first
    std::vector<Entry> entries_;                     // parallel to nodes_
    std::vector<std::unique_ptr<ShapeBase>> shapes_;
    std::vector<std::unique_ptr<ShapeRawGroup>> groups_;
    std::unique_ptr<ShapeCollector> collector_;
    std::unique_ptr<EdgeRuleSettings> edgeRules_;
    std::unique_ptr<engine::AnimationCurve> extrusionCurve_;
};

class ShapeDataReader {
public:
    // fileName names the source in log lines.
    static std::unique_ptr<ShapeData> Read(std::string_view text, std::string_view fileName);
    // Through the resource registry; none (with one log line) when the path has no text.
    static std::unique_ptr<ShapeData> Load(std::string_view resourcePath);

    // The reader's own working types (defined in its source file).
    struct Reading;
    class Fields;

private:
    static void ReadObject(Reading& r, Fields& in, std::size_t index);
    static void ReadCollector(Reading& r, Fields& top);
    static void ReadSetup(Reading& r, Fields& top);
};

}  // namespace QORMaths::QORShape
