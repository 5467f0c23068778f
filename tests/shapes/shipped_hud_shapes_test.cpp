// The marker shapes shipped under assets/Helixor/HUDSetups: every marker type the 3D marker HUD
// asks for has its shape, named as the type; each builds with the marker store's preset (an
// engine mesh) and with the GUI store's without a log line, into a flat lit mesh centred on the
// marker's origin with an unbroken fringe, at a brightness that shows; the folder's README lists
// exactly the shapes there are.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "shapes/mesher/shape_rebuild_settings.h"
#include "tests/shapes/shipped_ui_shapes.h"

namespace {

using namespace ui_shapes_test;
using QORMaths::QORShape::ShapeRebuildSettings;

constexpr const char* kFamily = "Helixor/HUDSetups";
// The marker types of the HUD: the target, lock, beam dot, countdown and crosshair markers.
constexpr const char* kMarkerTypes[] = {"lockable", "locked", "dotsmall", "poweruptimer2", "centercross"};

struct BuiltMarker {
    std::unique_ptr<BuiltShape> asMarker;  // the marker store's preset
    std::unique_ptr<BuiltShape> asGui;     // the GUI store's preset
};

const std::vector<BuiltMarker>& AllBuilt() {
    static const std::vector<BuiltMarker> all = [] {
        std::vector<BuiltMarker> made;
        for (const std::string& path : FamilyShapes(kFamily))
            made.push_back({BuildShape(path, ShapeRebuildSettings::simple2D()),
                            BuildShape(path, ShapeRebuildSettings::fastMeshAndShape())});
        return made;
    }();
    return all;
}

TEST(ShippedHudShapes, EveryMarkerTypeOfTheHudHasItsShape) {
    std::set<std::string> types;
    for (const BuiltMarker& built : AllBuilt()) {
        const BuiltShape& marker = *built.asMarker;
        ASSERT_TRUE(marker.data) << marker.path;
        EXPECT_EQ(marker.path, std::string(kFamily) + "/" + marker.data->name());
        EXPECT_TRUE(types.insert(Lower(marker.data->name())).second) << marker.path << " repeats a type";
        const std::string& setup = marker.data->setupType;
        EXPECT_TRUE(setup == "HUDSetup_Generic" || setup == "HUDSetup_Reticule")
            << marker.path << ": " << setup;
        if (setup == "HUDSetup_Reticule") {
            // The reticule's parts: its group, its ring and the square that drills its centre.
            const auto* group = marker.data->SetupPart("reticuleGroup");
            ASSERT_NE(group, nullptr) << marker.path;
            EXPECT_NE(marker.data->FindGroup(group->name), nullptr) << marker.path;
            for (const char* part : {"reticuleRing", "drillerSquare"}) {
                const auto* node = marker.data->SetupPart(part);
                ASSERT_NE(node, nullptr) << marker.path << " " << part;
                EXPECT_NE(node->shape, nullptr) << marker.path << " " << part;
            }
        }
    }
    for (const char* type : kMarkerTypes)
        EXPECT_EQ(types.count(type), 1u) << "no shape for the marker '" << type << "'";
}

TEST(ShippedHudShapes, EveryMarkerBuildsWithBothStorePresetsWithoutAComplaint) {
    ASSERT_EQ(AllBuilt().size(), std::size(kMarkerTypes));
    for (const BuiltMarker& built : AllBuilt()) {
        for (const BuiltShape* shape : {built.asMarker.get(), built.asGui.get()})
            for (const std::string& line : shape->log) ADD_FAILURE() << shape->path << ": " << line;
        const BuiltShape& marker = *built.asMarker;
        EXPECT_TRUE(marker.madeObject) << marker.path << " made no marker template";
        ASSERT_EQ(marker.uploaded.size(), 1u) << marker.path;
        ExpectFlatLitMesh(*marker.uploaded.front(), marker.path);
        const BuiltShape& gui = *built.asGui;
        ASSERT_EQ(gui.info.fastMeshes.size(), 1u) << gui.path;
        ExpectFlatLitMesh(*gui.info.fastMeshes.front(), gui.path);
        EXPECT_EQ(gui.info.fastMeshes.front()->TriangleCount(), marker.uploaded.front()->TriangleCount())
            << gui.path << ": both presets mesh the same shape";
    }
}

TEST(ShippedHudShapes, EveryMarkerIsCentredOnItsOriginInsideTheUnitBoxWithAnUnbrokenFringe) {
    for (const BuiltMarker& built : AllBuilt()) {
        const BuiltShape& gui = *built.asGui;
        if (gui.info.fastMeshes.empty() || gui.info.stripListOfStripsOfPoints.empty()) {
            ADD_FAILURE() << gui.path << " has no mesh";
            continue;
        }
        const QORMesh::FastMeshData& mesh = *gui.info.fastMeshes.front();
        ExpectInTheUnitBoxAroundTheOrigin(gui.info.stripOOBBs.front(), MeshBox(mesh), gui.path);
        ExpectOutlinesEdgedByAnUnbrokenFringe(mesh, gui.info.stripListOfStripsOfPoints.front(), gui.fringe,
                                              gui.path);
    }
}

TEST(ShippedHudShapes, EveryMarkerShowsAtABrightnessAboveBlack) {
    // A marker takes its colour, curve and brightness from its shape's first group.
    for (const BuiltMarker& built : AllBuilt()) {
        const BuiltShape& marker = *built.asMarker;
        ASSERT_TRUE(marker.data) << marker.path;
        const auto& groups = marker.data->collector().shapeRawGroups;
        ASSERT_FALSE(groups.empty()) << marker.path;
        EXPECT_GT(groups.front()->brightness, 0.0f) << marker.path;
        EXPECT_LE(groups.front()->brightness, 1.0f) << marker.path;
    }
}

TEST(ShippedHudShapes, TheReadmeListsExactlyTheMarkerShapes) {
    const std::vector<std::string> names = ListedNames(std::string(kFamily) + "/README.md");
    const std::set<std::string> listed(names.begin(), names.end());
    EXPECT_EQ(listed.size(), names.size()) << "a name is listed twice";
    std::set<std::string> shipped;
    for (const BuiltMarker& built : AllBuilt())
        if (built.asMarker->data) shipped.insert(Lower(built.asMarker->data->name()));
    EXPECT_EQ(listed, shipped);
}

}  // namespace
