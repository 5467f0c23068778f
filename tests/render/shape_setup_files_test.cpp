// The authored shape files as the set-ups' hierarchies: one file's parts, values, placement and
// activity, a missing file, a family file that is not valid JSON or has no list, and the authored walls
// family building every wall of the warm-up list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/resources.h"

#include "render/lumo_material_setups.h"
#include "render/mesh_pool.h"
#include "render/mesh_setup_families.h"
#include "tests/render/render_test_support.h"
#include "tests/support/log_capture.h"

namespace {

using namespace Helixor;

// Adds nothing to the shared render fixture; the subclass only gives these tests a suite name of
// their own.
class ShapeSetupFiles : public render_test::RecordingRenderTest {};

TEST_F(ShapeSetupFiles, AFileGivesItsSetUpClassNamedPartsShapesAndGroups) {
    std::string setupClass;
    // The second argument is an output: the reader writes into it the name of the class that is to
    // drive this shape.
    auto bars = ReadShapeSetupFile("Helixor/MeshSetups_Walls/Wall_Helixor_Bars", setupClass);
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(setupClass, "ShapeSetup_Helixor");
    EXPECT_EQ(bars->Name(), "Wall_Helixor_Bars");
    ASSERT_NE(bars->collector(), nullptr);
    // Parts are looked up by the set-up's field name, while the node found keeps its own name from
    // the hierarchy, so the two strings differ here.
    QORShape::ShapeNode* group = bars->Part("wallGroup");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->name, "Wall_Group");
    // An unknown part gives null, but an unknown value gives back the caller's fallback, so a
    // missing value cannot be told from one that equals the fallback.
    EXPECT_EQ(bars->Part("noSuchField"), nullptr);
    EXPECT_EQ(bars->Value("noSuchValue", 0.25f), 0.25f);

    std::vector<QORShape::ShapeBase*> shapes;
    bars->AllShapes(shapes);
    ASSERT_EQ(shapes.size(), 5u);  // the hull and four drills, in file order
    EXPECT_EQ(shapes.front()->node->name, "Hull");
    EXPECT_EQ(shapes.back()->node->name, "Slot3");
    std::vector<QORShape::ShapeRawGroup*> groups;
    bars->AllGroups(groups);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->node, group);

    // Placement moves the part in the world; an inactive parent hides its children.
    QORShape::ShapeNode& slot = *shapes.back()->node;
    // Setting the local position is followed by UpdateMatrices before localToWorld is read. World
    // and local position agree here because the slot's parents add no offset.
    bars->SetLocalPosition(slot, {1.0f, 2.0f, 0.0f});
    bars->UpdateMatrices();
    EXPECT_EQ(slot.localToWorld.GetPosition(), engine::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_TRUE(bars->IsActiveInHierarchy(slot));
    // Only the group is switched off; the slot's own flag is not touched, so its result has to
    // come from its parent.
    bars->SetActive(*group, false);
    EXPECT_FALSE(bars->IsActiveInHierarchy(slot));
    EXPECT_FALSE(bars->IsActiveInHierarchy(*group));
}

TEST_F(ShapeSetupFiles, AFileThatIsNotThereGivesNoSetUp) {
    // Filled beforehand so that the emptiness check below proves the reader clears its output on
    // failure, rather than leaving an earlier class name in it.
    std::string setupClass = "left over";
    EXPECT_EQ(ReadShapeSetupFile("Helixor/MeshSetups_Walls/NoSuchWall", setupClass), nullptr);
    EXPECT_TRUE(setupClass.empty());
}

TEST_F(ShapeSetupFiles, AFamilyFileCutShortIsReportedAsBrokenJsonNotAsMissingItsList) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "helixor_family_files";
    std::filesystem::create_directories(folder / "Test");
    std::ofstream(folder / "Test" / "Cut.json")
        << "{\"allShapes\": [\"Helixor/MeshSetups_Walls/A\",\n  \"Hel";
    std::ofstream(folder / "Test" / "Listless.json") << R"({"shapes": []})";
    engine::Resources::SetAssetsFolder(folder.string());
    helixor::testing::LogCapture logs(engine::LogChannel::Render);
    // The build callback is empty because only the messages about the list matter here.
    RegisterMeshSetupTemplate("Test/Cut", [](engine::GameObject&) {});
    RegisterMeshSetupTemplate("Test/Listless", [](engine::GameObject&) {});
    engine::Resources::LoadTemplate("Test/Cut");
    engine::Resources::LoadTemplate("Test/Listless");
    // The assets folder is static state, so it is set back, and the files removed, before the
    // first ASSERT, which could leave the test early.
    engine::Resources::SetAssetsFolder("");
    std::filesystem::remove_all(folder);
    const std::vector<std::string> lines = logs.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"Test/Cut\" is not valid JSON (line 2, column 6: "), std::string::npos)
        << lines[0];
    // The cut text does hold the allShapes key, so the complaint about a missing list would
    // mislead here.
    EXPECT_EQ(lines[0].find("allShapes list"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"Test/Listless\" has no allShapes list"), std::string::npos) << lines[1];
}

// The HUD's marker store reads its list through the same reader and reports on its own channel.
TEST_F(ShapeSetupFiles, AShapeListIsReportedOnItsCallersChannel) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "helixor_shape_lists";
    std::filesystem::create_directories(folder / "Test");
    std::ofstream(folder / "Test" / "Cut.json") << "{\"allShapes\": [";
    // Here the key exists but holds a number. A value of the wrong type is reported just like an
    // absent list.
    std::ofstream(folder / "Test" / "Listless.json") << R"({"allShapes": 3})";
    engine::Resources::SetAssetsFolder(folder.string());
    helixor::testing::LogCapture ui(engine::LogChannel::Ui);
    // Both channels are captured at once, so a message sent to the render channel by mistake is
    // seen below.
    helixor::testing::LogCapture render(engine::LogChannel::Render);
    engine::Handle<engine::GameObject> root = engine::GameObject::Create("Root");
    AddSetupsOfShapeList("Test/Cut", *root, engine::LogChannel::Ui, &AddShapeSetup);
    AddSetupsOfShapeList("Test/Listless", *root, engine::LogChannel::Ui, &AddShapeSetup);
    engine::Resources::SetAssetsFolder("");
    std::filesystem::remove_all(folder);
    const std::vector<std::string> lines = ui.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"Test/Cut\" is not valid JSON ("), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"Test/Listless\" has no allShapes list"), std::string::npos) << lines[1];
    EXPECT_TRUE(render.Lines().empty());
    // A list that fails to read must leave the root without children.
    EXPECT_EQ(root->transform().childCount(), 0);
}

TEST_F(ShapeSetupFiles, TheAuthoredWallsBuildEveryWallOfTheWarmUpList) {
    QORRendering::LumoMaterialSetups::Warmup();
    MeshSetups_Walls::Warmup();
    ASSERT_NE(MeshSetups_Walls::instance(), nullptr);
    // The instance exists only once Warmup has run, and heating the cache then builds the masters
    // counted below.
    MeshSetups_Walls::instance()->HeatMeshCache();
    const auto walls = MeshPool_Warmup::GetWarmupDataForType(MeshPool_Warmup::MeshType::Walls);
    ASSERT_EQ(walls.size(), 12u);
    EXPECT_EQ(ObjectMeshPool::MasterCount(), 12);
    // Taken after the cache is heated: the lookups below must all be answered from existing
    // masters, so the count may not move.
    const int builds = ObjectMeshPool::BuildsRun();
    for (const auto& w : walls) {
        ClonedMeshInfo* copy =
            ObjectMeshPool::Instance().GetFromAllMeshes(w.catName, w.ss, VisualSettings::empty());
        EXPECT_NE(copy, nullptr) << w.catName;
    }
    EXPECT_EQ(ObjectMeshPool::BuildsRun(), builds);
}

}  // namespace
