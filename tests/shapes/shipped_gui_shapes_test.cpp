// The GUI shapes shipped under assets/Helixor/GUISetups: each reads and builds with the GUI
// store's preset without a log line, into a flat lit mesh whose fringe runs unbroken around
// clockwise outlines, inside the unit box around the origin; the store made from them holds
// each under its file's name, and every name the folder's README lists is in it (and only those).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "shapes/mesher/shape_rebuild_settings.h"
#include "tests/shapes/shipped_ui_shapes.h"

namespace {

using namespace ui_shapes_test;
using QORMaths::QORShape::ShapeRebuildSettings;

constexpr const char* kFamily = "Helixor/GUISetups";

const std::vector<std::unique_ptr<BuiltShape>>& AllBuilt() {
    static const std::vector<std::unique_ptr<BuiltShape>> all = [] {
        std::vector<std::unique_ptr<BuiltShape>> made;
        for (const std::string& path : FamilyShapes(kFamily))
            made.push_back(BuildShape(path, ShapeRebuildSettings::fastMeshAndShape()));
        return made;
    }();
    return all;
}

// The store as the GUI warm-up fills it: the set-ups keyed by their object's lower-case name (a
// later one replacing an earlier), each meshed once, every result entered under its result name.
struct StoredItem {
    const QORMesh::FastMeshData* mesh = nullptr;
    QORMaths::OOBB_2D_Thin stripBox;
    const std::vector<Loop>* strips = nullptr;
};

std::map<std::string, StoredItem> Store() {
    std::map<std::string, const BuiltShape*> table;
    for (const auto& built : AllBuilt())
        if (built->data) table[Lower(built->data->name())] = built.get();
    std::map<std::string, StoredItem> store;
    for (const auto& [key, built] : table) {
        const ShapeCreationInfo& info = built->info;
        for (std::size_t i = 0; i < info.fastMeshes.size() && i < info.resultRefnames.size(); ++i) {
            StoredItem& item = store[info.resultRefnames[i]];
            item.mesh = info.fastMeshes[i].get();
            item.stripBox = info.stripOOBBs.at(i);
            if (info.stripListOfStripsOfPoints.size() >= info.fastMeshes.size())
                item.strips = &info.stripListOfStripsOfPoints[i];
        }
    }
    return store;
}

TEST(ShippedGuiShapes, EveryShapeReadsAndBuildsWithTheStorePresetWithoutAComplaint) {
    ASSERT_GE(AllBuilt().size(), 40u);
    for (const auto& built : AllBuilt()) {
        for (const std::string& line : built->log) ADD_FAILURE() << built->path << ": " << line;
        ASSERT_TRUE(built->data) << built->path;
        EXPECT_EQ(built->data->setupType, "GUISetup_Generic") << built->path;
        const ShapeCreationInfo& info = built->info;
        ASSERT_FALSE(info.fastMeshes.empty()) << built->path << " made no fast mesh";
        ASSERT_EQ(info.resultRefnames.size(), info.fastMeshes.size()) << built->path;
        ASSERT_EQ(info.stripListOfStripsOfPoints.size(), info.fastMeshes.size()) << built->path;
        for (const auto& mesh : info.fastMeshes) ExpectFlatLitMesh(*mesh, built->path);
    }
}

TEST(ShippedGuiShapes, EveryOutlineIsClockwiseAndEdgedByAnUnbrokenFringe) {
    for (const auto& built : AllBuilt()) {
        const ShapeCreationInfo& info = built->info;
        for (std::size_t i = 0; i < info.fastMeshes.size() && i < info.stripListOfStripsOfPoints.size(); ++i)
            ExpectOutlinesEdgedByAnUnbrokenFringe(*info.fastMeshes[i], info.stripListOfStripsOfPoints[i],
                                                  built->fringe, built->path);
    }
}

TEST(ShippedGuiShapes, EveryShapeFillsTheUnitBoxAroundTheOriginWithAThinFringe) {
    for (const auto& built : AllBuilt()) {
        const ShapeCreationInfo& info = built->info;
        for (std::size_t i = 0; i < info.fastMeshes.size() && i < info.stripOOBBs.size(); ++i) {
            const QORMaths::OOBB_2D_Thin& outline = info.stripOOBBs[i];
            ExpectInTheUnitBoxAroundTheOrigin(outline, MeshBox(*info.fastMeshes[i]), built->path);
            // The fringe's share of the drawn size stays the same from shape to shape.
            EXPECT_GE(std::max(outline.Width(), outline.Height()), 0.9f) << built->path << " is too small";
        }
        EXPECT_GE(built->fringe, 0.005f) << built->path;
        EXPECT_LE(built->fringe, 0.05f) << built->path;
    }
}

TEST(ShippedGuiShapes, EachShapeIsStoredUnderTheLowerCaseNameOfItsFile) {
    std::set<std::string> names;
    for (const auto& built : AllBuilt()) {
        ASSERT_TRUE(built->data) << built->path;
        const std::string& name = built->data->name();
        EXPECT_EQ(built->path, std::string(kFamily) + "/" + name);
        EXPECT_EQ(name, Lower(name)) << built->path << ": graphics match names exactly, in lower case";
        ASSERT_EQ(built->info.resultRefnames.size(), 1u) << built->path;
        EXPECT_EQ(built->info.resultRefnames.front(), name) << built->path;
        EXPECT_TRUE(names.insert(name).second) << name << " is listed twice";
    }
    EXPECT_EQ(Store().size(), names.size());
}

TEST(ShippedGuiShapes, EveryNameTheReadmeListsIsInTheStoreAndEveryStoredNameIsListed) {
    const std::map<std::string, StoredItem> store = Store();
    const std::vector<std::string> listed = ListedNames("Helixor/GUISetups/README.md");
    ASSERT_GE(listed.size(), 40u);
    std::set<std::string> seen;
    for (const std::string& name : listed) {
        EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
        const auto it = store.find(name);
        ASSERT_NE(it, store.end()) << "the README lists '" << name << "', which the store does not hold";
        EXPECT_NE(it->second.mesh, nullptr) << name;
        ASSERT_NE(it->second.strips, nullptr) << name;
        EXPECT_FALSE(it->second.strips->empty()) << name;
        EXPECT_GT(it->second.stripBox.Width() * it->second.stripBox.Height(), 0.0f) << name;
    }
    for (const auto& [name, item] : store) EXPECT_EQ(seen.count(name), 1u) << name << " is not in the README";
}

}  // namespace
