// Shapes read from data: the hierarchy, placements and fields come out as the modeller's objects,
// a read shape builds like the same shape put together in code, and every bad field is named with
// its file while the field keeps its default.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "shapes/mesher/shape_collector_kinds.h"
#include "shapes/mesher/shape_creation_info.h"
#include "shapes/mesher/shape_rebuild_settings.h"
#include "shapes/mesher/shape_render_neighbours.h"
#include "shapes/shape_data_reader.h"
#include "shapes/shape_effect.h"
#include "shapes/shape_mirror.h"
#include "shapes/shape_modifier.h"
#include "shapes/shape_raw.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using QORMaths::QORLoopTools::BooleanMode;
using namespace QORMaths::QORShape;

// The modeller's log lines written while it lives.
struct ShapeLines : helixor::testing::LogCapture {
    // Fixes the channel, so a test just declares one before it reads. Each test, and each case in
    // a loop, makes its own and sees its own lines.
    ShapeLines() : LogCapture(engine::LogChannel::Shapes) {}
};

// Covers each kind of shape object the reader makes, with some fields left unset. The setup and
// the collector refer by name to objects that stand further down in the text, so a lookup has to
// work whatever the order of the text.
const char* kDoc = R"({
  "name": "Test_Wall",
  "setup": {"type": "ShapeSetup_WallCircle", "wallGroup": "Group", "circleHull": "Disc", "teethDepth": 0.2},
  "collector": {"type": "ShapeCollector_SingleMesh", "extrusionDistance": 0.2, "createRaycast2D": true,
                "globalScale": 2, "partPreAlignment": ["YBottomToOrigo", "XMassCentered"],
                "normalSmoothing": "SmoothAll", "shapeRawGroups": ["Group"],
                "extrusionCurve": [[1, 0, 0, 0]],
                "edgeRuleSettings": {"edgeRules": [{"loopMode": "FaceOutline", "nthBorder": 2}], "laserType": "Laser3", "color": "Red"}},
  "children": [
    {"name": "Group", "localPosition": [1, 0, 0], "group": {"color": "Pink", "falloff": "Laser2", "finalAngle": 90},
     "children": [
       {"name": "Disc", "shape": {"type": "ShapeRaw", "subdivision": 32}},
       {"name": "Left", "localPosition": [-0.4, 0, 0], "localEulerAngles": [0, 0, 90],
        "shape": {"type": "ShapeRaw", "blending": "Drill", "preScale": [2, 0.1], "cloneType": "Linear", "cloneCount": 2}},
       {"name": "Hidden", "activeSelf": false, "children": [
         {"name": "Copy", "shape": {"type": "ShapeMirror", "copyFrom": "Disc", "copyMode": "Clone_Radial", "cloneCount": 4}}]},
       {"name": "Warp", "shape": {"type": "ShapeEffect", "copyFrom": "Left", "effectType": "Shear_X", "enabled": false}},
       {"name": "Turn", "shape": {"type": "ShapeModifier", "rotateValue": 15, "bevelMode": "AbsoluteRadius"}}
     ]}
  ]
})";

TEST(ShapeDataReader, ReadsTheHierarchyPlacementsAndFields) {
    ShapeLines log;
    auto data = ShapeDataReader::Read(kDoc, "test.json");
    // The message is evaluated only when the check fails, and then there is a line for front() to
    // return.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_EQ(data->name(), "Test_Wall");
    EXPECT_EQ(data->setupType, "ShapeSetup_WallCircle");
    // A setup entry that names an object becomes a part that is looked up as a node.
    EXPECT_EQ(data->SetupPart("circleHull"), data->FindNode("Disc"));
    // Numeric setup entries are kept apart from the named parts, so of the setup's fields only
    // teethDepth ends up here.
    ASSERT_EQ(data->setupValues.size(), 1u);
    EXPECT_EQ(data->setupValues[0].first, "teethDepth");

    // The reader hands out the base class; the cast on the pointer gives null, rather than
    // throwing, if another kind was made.
    auto* collector = dynamic_cast<ShapeCollector_SingleMesh*>(&data->collector());
    ASSERT_NE(collector, nullptr);
    EXPECT_EQ(collector->node, &data->root());
    EXPECT_FLOAT_EQ(collector->globalScale, 2.0f);
    EXPECT_FLOAT_EQ(collector->extrusionDistance, 0.2f);
    EXPECT_TRUE(collector->createRaycast2D);
    // Each name in the list contributes one bit, so two names give 4 | 64 = 68.
    EXPECT_EQ(collector->partPreAlignment, 4 | 64);
    EXPECT_EQ(collector->normalSmoothing, ShapeCollector_SingleMesh::NormalMode::SmoothAll);
    ASSERT_NE(collector->extrusionCurve, nullptr);
    // The curve is a list of keys of four numbers each, so the one inner list makes one key.
    EXPECT_EQ(collector->extrusionCurve->length(), 1);
    ASSERT_NE(collector->edgeRuleSettings, nullptr);
    EXPECT_EQ(collector->edgeRuleSettings->edgeRules.at(0).loopMode,
              EdgeRuleSettings::RimLoopMode::FaceOutline);
    EXPECT_EQ(collector->edgeRuleSettings->edgeRules.at(0).nthBorder, 2);
    // Names are stored as positions counted from zero: Laser3 becomes 2 here and Laser2 becomes 1
    // in the group's falloff. Colours work the same way, with Pink at 9 and Red at 10.
    EXPECT_EQ(collector->edgeRuleSettings->laserType, 2);
    EXPECT_EQ(collector->edgeRuleSettings->color, 10);

    ShapeRawGroup* group = data->FindGroup("Group");
    ASSERT_NE(group, nullptr);
    // Compares pointers, so the collector must refer to the very group the reader made and not to
    // a copy.
    EXPECT_EQ(collector->shapeRawGroups, std::vector<ShapeRawGroup*>{group});
    EXPECT_EQ(group->color, 9);
    EXPECT_EQ(group->falloff, 1);
    EXPECT_FLOAT_EQ(group->finalAngle, 90.0f);
    // Hidden counts as a child although it has no shape of its own.
    ASSERT_EQ(group->node->children.size(), 5u);
    EXPECT_EQ(group->node->children[0]->name, "Disc");
    // An inactive node is still read along with what is below it: the shape on its child Copy is
    // found further down.
    EXPECT_FALSE(data->FindNode("Hidden")->activeSelf);

    auto* left = dynamic_cast<ShapeRaw*>(data->FindShape("Left"));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->blending, BooleanMode::Drill);
    EXPECT_EQ(left->cloneType, ShapeRaw::CloneType::Linear);
    EXPECT_EQ(left->preScale, Vector2(2, 0.1f));
    EXPECT_EQ(left->subdivision, 4) << "an unset field keeps the modeller's default";
    EXPECT_EQ(left->node, data->FindNode("Left"));
    // The child's placement composes with its parent's: (-0.4, 0) in the group at (1, 0).
    EXPECT_EQ(data->FindNode("Left")->localToWorld.MultiplyPoint3x4({0, 0, 0}), Vector3(0.6f, 0, 0));
    // Left is turned by 90 degrees, so its local x axis points up: (0.6, 0) plus (0, 1). The
    // group's finalAngle of 90 plays no part in the matrix, or Left would stand below the group's
    // origin instead of to its left.
    EXPECT_EQ(data->FindNode("Left")->localToWorld.MultiplyPoint3x4({1, 0, 0}), Vector3(0.6f, 1, 0));

    auto* copy = dynamic_cast<ShapeMirror*>(data->FindShape("Copy"));
    ASSERT_NE(copy, nullptr);
    // The name is resolved to the shape on that node, across levels of the hierarchy: Copy sits
    // one level deeper than Disc.
    EXPECT_EQ(copy->copyFrom, data->FindShape("Disc"));
    EXPECT_EQ(copy->copyMode, ShapeMirror::CopyMode::Clone_Radial);
    auto* warp = dynamic_cast<ShapeEffect*>(data->FindShape("Warp"));
    ASSERT_NE(warp, nullptr);
    // A disabled effect is still created, with its fields read as usual.
    EXPECT_FALSE(warp->enabled);
    EXPECT_EQ(warp->effectType, ShapeEffect::EffectType::Shear_X);
    auto* turn = dynamic_cast<ShapeModifier*>(data->FindShape("Turn"));
    ASSERT_NE(turn, nullptr);
    EXPECT_FLOAT_EQ(turn->rotateValue, 15.0f);
    EXPECT_EQ(turn->bevelMode, ShapeModifier::BevelMode::AbsoluteRadius);
}

TEST(ShapeDataReader, ASetUpMovingAPartMovesItsSubtree) {
    auto data = ShapeDataReader::Read(kDoc, "test.json");
    // A reference into the data's own placements, so the two assignments below change the stored
    // values. The matrices keep their old state until UpdateMatrices runs.
    ShapeData::Placement& group = data->PlacementOf(*data->FindNode("Group"));
    group.position = {0, 2, 0};
    group.eulerAngles = {0, 0, 90};
    data->UpdateMatrices();
    // Left sits at (-0.4, 0) in the group, which now stands at (0, 2), turned a quarter.
    const Vector3 left = data->FindNode("Left")->localToWorld.MultiplyPoint3x4({0, 0, 0});
    // The quarter turn takes (-0.4, 0) to (0, -0.4), and adding the group's (0, 2) gives (0, 1.6).
    // Left's own placement was not touched, so this shows that the parent's change reaches the
    // child.
    EXPECT_NEAR(left.x, 0.0f, 1e-6f);
    EXPECT_NEAR(left.y, 1.6f, 1e-6f);
    // UpdateMatrices also writes the placement back to the node's local position.
    EXPECT_EQ(data->FindNode("Group")->localPosition, Vector3(0, 2, 0));
}

// A disc with two bars drilled through it, as data and in code, builds the same outline.
TEST(ShapeDataReader, AReadShapeBuildsLikeTheSameShapeBuiltInCode) {
    // Must stay in step with the objects built below: the same subdivision, bar positions, scales,
    // order of children and extrusion distance. A change on one side alone makes the comparison
    // fail.
    const char* doc = R"({"name": "Bars", "setup": {"type": "ShapeSetup_Generic"},
      "collector": {"type": "ShapeCollector_SingleMesh", "createRaycast2D": true, "extrusionDistance": 0.2},
      "children": [{"name": "Wall_Group", "group": {}, "children": [
        {"name": "Disc", "shape": {"type": "ShapeRaw", "subdivision": 32}},
        {"name": "Left", "localPosition": [-0.4, 0, 0], "shape": {"type": "ShapeRaw", "blending": "Drill", "preScale": [0.1, 2]}},
        {"name": "Right", "localPosition": [0.4, 0, 0], "shape": {"type": "ShapeRaw", "blending": "Drill", "preScale": [0.1, 2]}}]}]})";
    auto data = ShapeDataReader::Read(doc, "bars.json");

    // The collector and the group work through raw pointers to these locals, so they all have to
    // live until both builds are done.
    ShapeNode collectorNode, groupNode, discNode, leftNode, rightNode;
    ShapeRaw disc, left, right;
    ShapeRawGroup group;
    ShapeCollector_SingleMesh collector;
    groupNode.name = "Wall_Group";
    group.node = &groupNode;
    disc.subdivision = 32;
    for (auto [node, shape, x] : {std::tuple{&discNode, &disc, 0.0f}, std::tuple{&leftNode, &left, -0.4f},
                                  std::tuple{&rightNode, &right, 0.4f}}) {
        // Does by hand what the reader does from the text: it links shape and node both ways and
        // places the node. The group stands at the origin, so the local and the world position are
        // the same.
        node->shape = shape;
        node->localToWorld = engine::Matrix4x4::Translate({x, 0, 0});
        shape->node = node;
        groupNode.children.push_back(node);
    }
    left.blending = right.blending = BooleanMode::Drill;
    left.preScale = right.preScale = {0.1f, 2.0f};
    collector.node = &collectorNode;
    collector.shapeRawGroups = {&group};
    collector.extrusionDistance = 0.2f;
    collector.createRaycast2D = true;

    // Each build gets its own record, because a build replaces what a record held.
    ShapeCreationInfo fromData = ShapeCreationInfo::newEmpty(), fromCode = ShapeCreationInfo::newEmpty();
    // Neither collector has a parent for meshes. That is enough here, since this preset makes no
    // scene object that would need one.
    data->collector().Start_ReBuildMeshes(fromData, ShapeRebuildSettings::fastMeshAndShape());
    collector.Start_ReBuildMeshes(fromCode, ShapeRebuildSettings::fastMeshAndShape());
    ASSERT_EQ(fromData.stripListOfStripsOfPoints.size(), 1u);
    // Compares the outlines list by list and point by point, so the order of loops and their
    // starting points have to agree too. The count of three on the next line rules out two empty
    // results passing as equal.
    EXPECT_EQ(fromData.stripListOfStripsOfPoints, fromCode.stripListOfStripsOfPoints);
    EXPECT_EQ(fromData.stripListOfStripsOfPoints[0].size(), 3u);
    ASSERT_EQ(fromData.fastMeshes.size(), 1u);
    EXPECT_EQ(fromData.fastMeshes[0]->TriangleCount(), fromCode.fastMeshes[0]->TriangleCount());
}

TEST(ShapeDataReader, EveryBadFieldIsNamedWithItsFileAndKeepsItsDefault) {
    struct Case {
        const char* shape;  // the JSON of one shape under a group
        const char* line;   // the start of the expected log line after the file's name
        // Looks at the finished data and tells whether the bad value stayed out. Where the type
        // itself is bad, this means that no shape was made.
        std::function<bool(ShapeData&)> keptDefault;
    };
    // Gives null unless the object S carries a ShapeRaw. The checks that use it read through the
    // result directly, so it fits just the cases whose shape is still created.
    auto raw = [](ShapeData& d) { return dynamic_cast<ShapeRaw*>(d.FindShape("S")); };
    // The cases cover a number below its range, a fraction where a whole number is needed, a list
    // that is too short, a finite but far too large value, an unknown enum name, a number in place
    // of a name and a misspelt field. A bad or absent type leaves no shape, while a bad or absent
    // copyFrom still makes the shape, with a null source. Some expected lines stop at the colon
    // and leave the wording open.
    const Case cases[] = {
        {R"({"type": "ShapeRaw", "subdivision": 2})",
         "children[0].children[0].shape.subdivision: must be a whole number from 3",
         [&](ShapeData& d) { return raw(d)->subdivision == 4; }},
        {R"({"type": "ShapeRaw", "subdivision": 4.5})", "children[0].children[0].shape.subdivision:",
         [&](ShapeData& d) { return raw(d)->subdivision == 4; }},
        {R"({"type": "ShapeRaw", "preScale": [1]})", "children[0].children[0].shape.preScale: must be [x, y]",
         [&](ShapeData& d) { return raw(d)->preScale == Vector2(1, 1); }},
        {R"({"type": "ShapeRaw", "preScale": [1, 1e9]})", "children[0].children[0].shape.preScale:",
         [&](ShapeData& d) { return raw(d)->preScale == Vector2(1, 1); }},
        {R"({"type": "ShapeRaw", "blending": "Cut"})",
         "children[0].children[0].shape.blending: must be one of Merge, Drill, Common",
         [&](ShapeData& d) { return raw(d)->blending == BooleanMode::Merge; }},
        {R"({"type": "ShapeRaw", "fitType": 3})",
         "children[0].children[0].shape.fitType: must be one of None",
         [&](ShapeData& d) { return raw(d)->fitType == RegionFitMode::None; }},
        {R"({"type": "ShapeRaw", "subdivsion": 8})",
         "children[0].children[0].shape.subdivsion: unknown field",
         [&](ShapeData& d) { return raw(d)->subdivision == 4; }},
        {R"({"type": "ShapeRaw", "rotateHalfSubdivisionAngle": 1})",
         "children[0].children[0].shape.rotateHalfSubdivisionAngle: must be true or false",
         [&](ShapeData& d) { return !raw(d)->rotateHalfSubdivisionAngle; }},
        {R"({"type": "ShapeCircle"})", "children[0].children[0].shape.type: 'ShapeCircle' is none of",
         [](ShapeData& d) { return d.FindShape("S") == nullptr; }},
        {R"({"preScale": [2, 2]})", "children[0].children[0].shape.type: missing",
         [](ShapeData& d) { return d.FindShape("S") == nullptr; }},
        {R"({"type": "ShapeMirror"})", "children[0].children[0].shape.copyFrom: missing",
         [](ShapeData& d) { return dynamic_cast<ShapeMirror*>(d.FindShape("S"))->copyFrom == nullptr; }},
        {R"({"type": "ShapeEffect", "copyFrom": "Nobody"})",
         "children[0].children[0].shape.copyFrom: no shape on 'Nobody'",
         [](ShapeData& d) { return dynamic_cast<ShapeEffect*>(d.FindShape("S"))->copyFrom == nullptr; }},
        {R"({"type": "ShapeModifier", "bevelRadiusLimit": 0.9})",
         "children[0].children[0].shape.bevelRadiusLimit: must be a number from 0 to 0.5",
         [](ShapeData& d) {
             // The rejected 0.9 leaves the field at 0.5, which is its default and also the top of
             // its range.
             return dynamic_cast<ShapeModifier*>(d.FindShape("S"))->bevelRadiusLimit == 0.5f;
         }},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so a line logged by an earlier case cannot satisfy this one.
        ShapeLines log;
        // Wraps the case's shape in the smallest complete document: object S under group G under
        // the root. That nesting is why the expected paths begin with
        // children[0].children[0].shape.
        const std::string doc = std::string(R"({"name": "W", "setup": {"type": "ShapeSetup_Generic"},
            "collector": {"type": "ShapeCollector_SingleMesh"},
            "children": [{"name": "G", "group": {}, "children": [{"name": "S", "shape": )") +
                                c.shape + "}]}]}";
        auto data = ShapeDataReader::Read(doc, "bad.json");
        bool named = false;
        // rfind with position 0 can match only at the start of the line, so this is a prefix test:
        // file name first, then the field's path. All lines are looked at, so further messages
        // from the same document do no harm.
        for (const std::string& line : log.Lines())
            named = named || line.rfind(std::string("Shape data \"bad.json\": ") + c.line, 0) == 0;
        EXPECT_TRUE(named) << c.shape << "\nexpected: " << c.line
                           << (log.Lines().empty() ? "\n(no line)" : "\nfirst line: " + log.Lines().front());
        // Runs even if the line was not found, so one pass reports both a missing message and a
        // changed value.
        EXPECT_TRUE(c.keptDefault(*data)) << c.shape;
    }
}

TEST(ShapeDataReader, BadCollectorsSetUpsAndDocumentsAreNamedToo) {
    struct Case {
        const char* doc;
        const char* line;
    };
    // Each document is kept small and aims at one line. Several give the collector as {} with no
    // type, and the loop below still expects a single-mesh collector from them. The numbers sit
    // just outside their limits: 0.5 where the scale starts at 1, and 101 for the triangle size. A
    // name that refers to nothing is reported at the field that used it, a repeated name for the
    // document as a whole.
    const Case cases[] = {
        {R"({"setup": {"type": "A"}, "collector": {"type": "ShapeCollector_SingleMesh"}})", "name: missing"},
        {R"({"name": "W", "collector": {"type": "ShapeCollector_SingleMesh"}})", "setup: missing"},
        {R"({"name": "W", "setup": {"wallGroup": "G"}, "collector": {}, "children": [{"name": "G", "group": {}}]})",
         "setup.type: missing"},
        {R"({"name": "W", "setup": {"type": "A", "wallGroup": "Nope"}, "collector": {}})",
         "setup.wallGroup: no object 'Nope'"},
        {R"({"name": "W", "setup": {"type": "A"}})", "collector: missing"},
        {R"({"name": "W", "setup": {"type": "A"}, "collector": {"type": "ShapeCollector_3D"}})",
         "collector.type: 'ShapeCollector_3D'"},
        {R"({"name": "W", "setup": {"type": "A"}, "collector": {"globalScale": 0.5}})",
         "collector.globalScale: must be a number from 1 to 100"},
        {R"({"name": "W", "setup": {"type": "A"}, "collector": {"explosionTriangleSize": 101}})",
         "collector.explosionTriangleSize:"},
        {R"({"name": "W", "setup": {"type": "A"}, "collector": {"shapeRawGroups": ["G"]}})",
         "collector.shapeRawGroups: no group 'G'"},
        {R"({"name": "W", "setup": {"type": "A"}, "collector": {"partPreAlignment": ["Sideways"]}})",
         "collector.partPreAlignment:"},
        {R"({"name": "W", "setup": {"type": "A"}, "collector": {}, "children": [{"name": "G", "group": {"color": "Teal"}}]})",
         "children[0].group.color: must be one of Brown"},
        {R"({"name": "W", "setup": {"type": "A"}, "collector": {}, "children": [{"group": {}}]})",
         "children[0].name: missing"},
        {R"({"name": "W", "setup": {"type": "A"}, "collector": {}, "children": [{"name": "A"}, {"name": "A"}]})",
         "the object name 'A' is used twice"},
        {"[1]", "not a JSON object"},
    };
    for (const Case& c : cases) {
        ShapeLines log;
        auto data = ShapeDataReader::Read(c.doc, "doc.json");
        // Read returns data even for a text that is no JSON object, such as "[1]". The next line
        // goes through the pointer, so a null has to end the test here.
        ASSERT_TRUE(data);
        // Whatever was wrong, a collector of the default kind must exist: with the whole entry
        // missing, with an unknown type and with a document that could not be used at all. Callers
        // can then use the reference from collector() without a check.
        EXPECT_NE(dynamic_cast<ShapeCollector_SingleMesh*>(&data->collector()), nullptr) << c.doc;
        bool named = false;
        for (const std::string& line : log.Lines())
            named = named || line.rfind(std::string("Shape data \"doc.json\": ") + c.line, 0) == 0;
        // The message adds the first logged line, or a note that there was none, since front()
        // needs a list that is not empty.
        EXPECT_TRUE(named) << c.doc << "\nexpected: " << c.line
                           << (log.Lines().empty() ? "\n(no line)" : "\nfirst line: " + log.Lines().front());
    }
}

TEST(ShapeDataReader, AMissingAssetGivesNoShapeAndOneLine) {
    ShapeLines log;
    // Load differs from Read here: a missing asset gives null, while a bad document still gives an
    // object filled with defaults. A caller of Load has to test the result.
    EXPECT_EQ(ShapeDataReader::Load("Helixor/MeshSetups_Walls/No_Such_Wall"), nullptr);
    // Exactly one line, so a missing asset is reported once. The check has to stop the test on
    // failure, because the next line reads the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Helixor/MeshSetups_Walls/No_Such_Wall"), std::string::npos);
}

}  // namespace
