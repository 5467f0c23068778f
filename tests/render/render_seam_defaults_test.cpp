// The defaults of the seams the renderer, the mesh library, the shape modeller, the behaviours, the
// level objects' mesh pool and the UI toolkit's materials call through: in the program's own run each
// one reached reports itself once, by name, and answers as the missing part would (nothing done, no
// camera, structure 0, no player, no flare, no mesh copy, no shape output, no lighting texture);
// outside it they stay silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/game_hooks.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "mesh/fast_mesh_data.h"
#include "mesh/material_clones.h"
#include "objects/behaviours/ai_neighbours.h"
#include "objects/render_services.h"
#include "render/render_neighbours.h"
#include "shapes/mesher/shape_render_neighbours.h"
#include "uikit/effects/ui_materials.h"

namespace {

using Helixor::AINeighbours;
using QORMaths::QORShape::ShapeRenderNeighbours;
using QORMesh::RenderManagerNeighbours;
using QORRendering::RenderNeighbours;

// Calls each default through its neighbour class's Get() and checks both the answer and the log.
// Cases() pairs the name a default reports with a call that judges its answer, and the tests run
// that table inside and outside a product run. Three pieces of global state decide the outcome:
// the installed parts, whether ProductRun has begun, and which defaults SeamDefault remembers as
// reported. SetUp and TearDown therefore put them, and the log sink, into a known state around
// every test.
class RenderSeamDefaults : public ::testing::Test {
protected:
    void SetUp() override {
        // Whatever the binary installed before, the defaults answer here.
        RenderManagerNeighbours::Install(nullptr);
        RenderNeighbours::Install(nullptr);
        AINeighbours::Install(nullptr);
        Helixor::MeshPoolNeighbours::Install(nullptr);
        ShapeRenderNeighbours::Install(nullptr);
        QORUI::UIMaterialNeighbours::Install(nullptr);
        // A default reports once and is then remembered. Without this, one reached earlier in the
        // same program would stay silent and its count would be 0.
        QORCore::SeamDefault::ForgetAll();
        // The line arrives as a view, so it is copied into the list. The sink captures this
        // fixture, which is why TearDown has to put the previous one back.
        previous_ = engine::Log::SetSink([this](engine::LogLevel, engine::LogChannel, std::string_view line) {
            lines.emplace_back(line);
        });
    }
    void TearDown() override {
        // This also runs after the test that did not begin a product run, so End has to cope with
        // that.
        QORCore::ProductRun::End();
        QORCore::SeamDefault::ForgetAll();
        engine::Log::SetSink(previous_);
    }
    // Counts the lines that start with the name and a colon. The colon keeps a name from matching
    // a longer one that begins the same way.
    int Mentions(const std::string& hook) const {
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(hook + ":", 0) == 0; }));
    }

    // One default: its name as it reports, and a call that says whether the answer was the neutral one.
    struct Case {
        const char* hook;
        std::function<bool()> callIsNeutral;
    };
    // The calls are made more than once per test, so each lambda builds its own input and removes
    // what it puts into the world.
    static std::vector<Case> Cases() {
        return {
            {"RenderManagerNeighbours::SetupRenderer",
             [] {
                 // The casts choose between the two overloads, which a plain nullptr could not do.
                 // Both report under one name, so the pair still gives a single line.
                 RenderManagerNeighbours::Get().SetupRenderer(static_cast<engine::Renderer*>(nullptr));
                 RenderManagerNeighbours::Get().SetupRenderer(static_cast<engine::SkinnedRenderer*>(nullptr));
                 // There is no result to look at; getting here with null renderers is the whole
                 // check.
                 return true;
             }},
            {"RenderManagerNeighbours::ForceUpdateMaterials",
             [] {
                 std::vector<engine::Material*> materials(2, nullptr);
                 RenderManagerNeighbours::Get().ForceUpdateMaterials(materials);
                 // The list must come back with its size and its first entry as they were.
                 return materials.size() == 2 && materials[0] == nullptr;
             }},
            {"RenderNeighbours::SetCameraClearColor4AllPanels",
             [] {
                 RenderNeighbours::Get().SetCameraClearColor4AllPanels(engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
                 return true;
             }},
            {"RenderNeighbours::PlayerViewCamera",
             [] { return !RenderNeighbours::Get().PlayerViewCamera(); }},
            {"AINeighbours::CurrentStructureCreationID",
             [] { return AINeighbours::Get().CurrentStructureCreationID() == 0; }},
            {"AINeighbours::TryPlayerPosition",
             [] {
                 // The start values differ from zero, so a default that returned false but cleared
                 // the position would be noticed.
                 engine::Vector3 out(1.0f, 2.0f, 3.0f);
                 return !AINeighbours::Get().TryPlayerPosition(out) &&
                        out == engine::Vector3(1.0f, 2.0f, 3.0f);
             }},
            {"AINeighbours::FlareGetIDOrUpdate",
             [] {
                 int id = 0;
                 Helixor::Flares::FlareUpdateSettings settings;
                 settings.groupTypeName = "powerup";
                 return !AINeighbours::Get().FlareGetIDOrUpdate(id, settings) && id == 0;
             }},
            {"AINeighbours::FlareReleaseID",
             [] {
                 int id = 7;
                 AINeighbours::Get().FlareReleaseID(id, true);
                 // The id is passed in as a variable, and the default must leave it at 7 instead
                 // of resetting it.
                 return id == 7;
             }},
            {"MeshPoolNeighbours::GetFromAllMeshes",
             [] {
                 return Helixor::MeshPoolNeighbours::Get().GetFromAllMeshes(
                            "coin", Helixor::MeshSettings(), Helixor::VisualSettings()) == nullptr;
             }},
            {"ShapeRenderNeighbours::UploadMesh",
             [] {
                 engine::Handle<engine::GameObject> object = engine::GameObject::Create("result");
                 const bool taken = ShapeRenderNeighbours::Get().UploadMesh(*object, QORMesh::FastMeshData(),
                                                                            engine::Bounds());
                 // Two things are checked: the upload is refused, and no MeshFilter was left on
                 // the object. The component has to be looked up before the object is destroyed.
                 const bool bare = object->GetComponent<engine::MeshFilter>() == nullptr;
                 engine::World::Instance().DestroyImmediate(object.Get());
                 return !taken && bare;
             }},
            {"ShapeRenderNeighbours::CreateExplosion",
             [] {
                 return !ShapeRenderNeighbours::Get()
                             .CreateExplosion(QORMesh::FastMeshData(), engine::Bounds())
                             .has_value();
             }},
            {"ShapeRenderNeighbours::CreateLaserMesh",
             [] {
                 // Two points one unit apart are a usable path, so the empty result comes from the
                 // default and not from missing input.
                 const std::vector<engine::Vector3> pair = {{0, 0, 0}, {0, 1, 0}};
                 return !ShapeRenderNeighbours::Get().CreateLaserMesh(pair, 0.3f, 0.05f, 1, 6).has_value();
             }},
            {"UIMaterialNeighbours::GetShapeLightingTexture",
             [] {
                 return QORUI::UIMaterialNeighbours::Get().GetShapeLightingTexture(QORHelpers::ColorSet::Red,
                                                                                   0) == nullptr;
             }},
            {"ShapeRenderNeighbours::AddRendererLinker",
             [] {
                 engine::Handle<engine::GameObject> object = engine::GameObject::Create("result");
                 const bool taken = ShapeRenderNeighbours::Get().AddRendererLinker(*object);
                 // The object is destroyed at once, so the second call of the same case does not
                 // find it in the world.
                 engine::World::Instance().DestroyImmediate(object.Get());
                 return !taken;
             }},
        };
    }

    std::vector<std::string> lines;

private:
    engine::Log::Sink previous_;
};

TEST_F(RenderSeamDefaults, InTheProgramsOwnRunEachDefaultReportsOnceByNameAndAnswersNeutrally) {
    // Reports are made only from here on, so this has to come before the first call.
    QORCore::ProductRun::Begin();
    for (const Case& c : Cases()) {
        EXPECT_TRUE(c.callIsNeutral()) << c.hook;
        // The second call must give the same answer without a second line, which the count of 1
        // below confirms.
        EXPECT_TRUE(c.callIsNeutral()) << c.hook << " (second call)";
        EXPECT_EQ(Mentions(c.hook), 1) << c.hook;
    }
    for (const std::string& l : lines) EXPECT_EQ(std::count(lines.begin(), lines.end(), l), 1) << l;
    // With one line per name above, an equal total means that nothing else was logged, not even by
    // the objects the cases create.
    EXPECT_EQ(lines.size(), Cases().size());
}

TEST_F(RenderSeamDefaults, OutsideTheProgramsOwnRunTheyAnswerTheSameAndStaySilent) {
    for (const Case& c : Cases()) EXPECT_TRUE(c.callIsNeutral()) << c.hook;
    // The message is evaluated only if the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(RenderSeamDefaults, AnInstalledPartIsAskedInsteadAndNothingIsReported) {
    // The part overrides a single call and inherits the rest, so it can stand in without defining
    // the others.
    struct Structure final : AINeighbours {
        int CurrentStructureCreationID() override { return 5; }
    } installed;
    // The hub of calls is given the address of a local object, so it has to be taken out again
    // before this test ends.
    AINeighbours::Install(&installed);
    QORCore::ProductRun::Begin();
    EXPECT_EQ(AINeighbours::Get().CurrentStructureCreationID(), 5);
    EXPECT_EQ(Mentions("AINeighbours::CurrentStructureCreationID"), 0);
    AINeighbours::Install(nullptr);
    EXPECT_EQ(AINeighbours::Get().CurrentStructureCreationID(), 0);
    // The answer from the installed part did not use up the report: the default still makes its
    // first one once it is reached.
    EXPECT_EQ(Mentions("AINeighbours::CurrentStructureCreationID"), 1);
}

}  // namespace
