// The contact sheet of the authored level objects: every wall of the warm-up list, then the items and the
// enemies and structures of their families, each drawn alone through the object mesh pool and the game's
// materials on the software GPU, as the player sees it from the tunnel axis looking down +z, tiled into one
// image and compared with a reviewed reference, once per graphics API. The warm-up of the authored data
// must report nothing, and every tile must show its object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/startup/game_runtime_setup.h"
#include "engine/math/mathf.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_target.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera_controller.h"
#include "game/world/world_creator.h"
#include "render/mesh_pool.h"
#include "render/render_manager.h"
#include "scenes/render_hooks.h"
#include "scenes/warmers.h"
#include "tests/render/fixture_data.h"
#include "tests/support/image_compare.h"
#include "tests/support/log_capture.h"
#include "tests/support/render_fixture.h"

namespace {

using namespace Helixor;
using helixor::testing::Image;
using MeshType = MeshPool_Warmup::MeshType;

constexpr int kTile = 96;
constexpr int kColumns = 5;
constexpr float kFieldOfView = 80.0f;  // the player's camera
// A wall stands across the whole tube; at this distance its rim (the tube's radius) fills the tile.
constexpr float kWallDistance = 13.5f;
constexpr float kTubeRadius = 10.4f;
// The brightness each reported rim segment lends the ambient light: walls show their faces, not glare.
constexpr float kRimLight = 0.02f;

struct Entry {
    std::string name;
    MeshSettings mesh;
    VisualSettings look;
    bool wall = false;
};

// The look the course gives each kind: grey walls, a yellow coin, a bronze star, red turrets and
// targets, metallic structures.
VisualSettings LookOf(MeshType type, const std::string& name) {
    switch (type) {
        case MeshType::Walls:
            return VisualSettings::DefaultWall(QORHelpers::ColorSet::Gray);
        case MeshType::Items:
            return name == "coin" ? VisualSettings::DefaultItem(true, QORHelpers::ColorSet::Yellow, true,
                                                                QORHelpers::ColorSet::Brown)
                                  : VisualSettings::DefaultItem(true, QORHelpers::ColorSet::Brown, true,
                                                                QORHelpers::ColorSet::Metallic);
        case MeshType::Enemy:
            return name.rfind("structure", 0) == 0
                       ? VisualSettings::DefaultEnemy(true, QORHelpers::ColorSet::Metallic, true,
                                                      QORHelpers::ColorSet::Brown)
                       : VisualSettings::DefaultEnemy(true, QORHelpers::ColorSet::Red, true,
                                                      QORHelpers::ColorSet::Red);
    }
    return VisualSettings::empty();
}

// The warnings of the mesh, shape, maths and render channels while it lives: the authored data builds
// and draws without any.
class Reports {
public:
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto* capture : {&mesh_, &shapes_, &maths_, &render_}) {
            for (std::string& line : capture->Lines()) {
                // Explosion templates and baked edge lasers have no maker in this program yet: said once
                // each, not a fault of the shapes.
                if (line.find("no explosion hook") != std::string::npos ||
                    line.find("no laser bake hook") != std::string::npos)
                    continue;
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }

private:
    helixor::testing::LogCapture mesh_{engine::LogChannel::Mesh, engine::LogLevel::Warning};
    helixor::testing::LogCapture shapes_{engine::LogChannel::Shapes, engine::LogLevel::Warning};
    helixor::testing::LogCapture maths_{engine::LogChannel::Maths, engine::LogLevel::Warning};
    helixor::testing::LogCapture render_{engine::LogChannel::Render, engine::LogLevel::Warning};
};

class ContactSheet : public ::testing::TestWithParam<engine::GraphicsApi> {
protected:
    void SetUp() override {
        render_test::ResetRendering();
        engine::Time::Reset();
        engine::Time::UseManualClock(true);
        engine::Screen::SetSize(kTile, kTile);
        engine::GraphicsSettings settings;
        settings.api = GetParam();
        settings.width = kTile;
        settings.height = kTile;
        ASSERT_TRUE(engine::GraphicsDevice::Start(settings));
        previousGame_ = QORPersistent::GameRuntimeSetup::currentGameName();
        QORPersistent::GameRuntimeSetup::currentGameName("Helixor");  // its warm-up sizes
        // No fixture stands in: the warm-up reads the authored curve stores and shape families.
        helixor_scenes::RenderHooks::Install();
        RunAllWarmers();
        CameraController::setSpeedByChangeSpeed(20.0f, 500.0f);
    }
    void TearDown() override {
        CameraController::ResetSpeed();
        render_test::ResetRendering();
        helixor_scenes::RenderHooks::Uninstall();
        engine::GraphicsDevice::Stop();
        engine::Time::UseManualClock(false);
        engine::Screen::SetSize(1280, 720);
        QORPersistent::GameRuntimeSetup::currentGameName(previousGame_);
    }

    std::string ApiTag() const { return GetParam() == engine::GraphicsApi::OpenGLES30 ? "gles30" : "gl33"; }

    // The walls in warm-up order, then the drawn members of the item and enemy families (the trigger box
    // has no mesh).
    static std::vector<Entry> Entries() {
        std::vector<Entry> entries;
        for (MeshType type : {MeshType::Walls, MeshType::Items, MeshType::Enemy}) {
            for (const MeshPool_Warmup::WS& ws : MeshPool_Warmup::GetWarmupDataForType(type)) {
                if (ws.catName == "event") continue;
                entries.push_back({ws.catName, ws.ss, LookOf(type, ws.catName), type == MeshType::Walls});
            }
        }
        return entries;
    }

    // The objects take their ambient light from the rims around the player: a blue and grey ring of the
    // tube's radius in every sector, taken in whole (one long step at flight speed) before the frame.
    static void LightFromTheTube() {
        QORRendering::RenderManager::StartAmbientCalc();
        constexpr int kSegments = 24;
        for (int k = 0; k < kSegments; ++k) {
            const float a0 = 360.0f * engine::Mathf::Deg2Rad * static_cast<float>(k) / kSegments;
            const float a1 = 360.0f * engine::Mathf::Deg2Rad * static_cast<float>(k + 1) / kSegments;
            QORRendering::RenderManager::AddAmbientRim(
                QORHelpers::ColorSet::Blue, QORHelpers::ColorSet::Gray,
                {kTubeRadius * std::sin(a0), kTubeRadius * std::cos(a0)},
                {kTubeRadius * std::sin(a1), kTubeRadius * std::cos(a1)}, kRimLight, kRimLight);
        }
        QORRendering::RenderManager::UpdateAllMaterials(1.0f);
    }

    // One object alone in front of the camera, drawn and read back; false when the pool has no copy.
    bool DrawTile(const Entry& entry, engine::Camera& camera, Image& tile) {
        ClonedMeshInfo* copy =
            ObjectMeshPool::Instance().GetFromAllMeshes(entry.name, entry.mesh, entry.look);
        if (copy == nullptr) return false;
        engine::Vector3 at(0.0f, 0.0f, kWallDistance);
        if (!entry.wall) {
            // Smaller objects stand closer, their box centred on the axis and filling about 80% of the tile.
            const QORMaths::OOBB_3D_Thin& box = copy->fullMeshOOBB();
            const float half = 0.5f * std::max(box.Width(), box.Height()) / 0.8f;
            const float distance = half / std::tan(0.5f * kFieldOfView * engine::Mathf::Deg2Rad);
            at = engine::Vector3(-0.5f * (box.Min.x + box.Max.x), -0.5f * (box.Min.y + box.Max.y),
                                 distance - box.Min.z);
        }
        copy->SetLocalPosition(at);
        copy->SetLocalRotation(engine::Quaternion::identity());
        copy->SetAmbientUV({0.0f, 0.0f, 0.0f, 0.0f});
        LightFromTheTube();
        camera.backgroundColor = WorldCreator::WorldColor();
        engine::GraphicsDevice::RenderFrame();
        std::vector<std::uint8_t> rows;
        engine::RenderTarget::ReadRGBA(nullptr, 0, 0, kTile, kTile, rows);
        copy->Recycle();
        if (rows.size() != static_cast<std::size_t>(kTile * kTile * 4)) return false;
        tile = helixor::testing::FromBottomUpRows(kTile, kTile, rows.data());
        return true;
    }

    // What the warm-up reports.
    Reports warmUpReports;

private:
    std::string previousGame_;
};

// Pixels of the tile that differ from its corner (the background) by more than a faint shade.
int CoveredPixels(const Image& tile) {
    const std::uint8_t* corner = tile.At(0, 0);
    int covered = 0;
    for (int y = 0; y < tile.height; ++y) {
        for (int x = 0; x < tile.width; ++x) {
            const std::uint8_t* p = tile.At(x, y);
            for (int c = 0; c < 3; ++c) {
                if (std::abs(int(p[c]) - int(corner[c])) > 8) {
                    ++covered;
                    break;
                }
            }
        }
    }
    return covered;
}

TEST_P(ContactSheet, EveryWallItemAndStructureShowsAndTheSheetMatchesItsReference) {
    for (const std::string& line : warmUpReports.Lines()) ADD_FAILURE() << "the warm-up logged: " << line;
    const Reports drawing;
    const std::vector<Entry> entries = Entries();
    // Twelve walls, coin and star, six enemies and structures.
    ASSERT_EQ(entries.size(), 20u);

    QORRendering::RenderManager::SetWorldColor(WorldCreator::WorldColor());
    auto cameraObject = engine::GameObject::Create("view");
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.nearClipPlane = 0.2f;
    camera.farClipPlane = 200.0f;
    cameraObject->transform().SetPosition(engine::Vector3::zero());
    cameraObject->transform().SetRotation(engine::Quaternion::identity());

    const int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
    Image sheet;
    sheet.width = kColumns * kTile;
    sheet.height = rows * kTile;
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width * sheet.height * 4), 0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Image tile;
        if (!DrawTile(entries[i], camera, tile)) {
            ADD_FAILURE() << "no copy of " << entries[i].name << " to draw";
            continue;
        }
        // A missing, culled or black mesh leaves the tile (nearly) empty.
        EXPECT_GT(CoveredPixels(tile), kTile * kTile / 50) << entries[i].name << " is not drawn";
        const int ox = static_cast<int>(i) % kColumns * kTile;
        const int oy = static_cast<int>(i) / kColumns * kTile;
        for (int y = 0; y < kTile; ++y) {
            const std::uint8_t* from = tile.At(0, y);
            std::uint8_t* to = &sheet.rgba[static_cast<std::size_t>(((oy + y) * sheet.width + ox) * 4)];
            std::copy(from, from + kTile * 4, to);
        }
    }
    engine::World::Instance().DestroyImmediate(cameraObject.Get());

    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReferenceForApi(sheet, "level_objects_contact_sheet", ApiTag(), 2,
                                                         0.002, &report))
        << report;
    for (const std::string& line : drawing.Lines()) ADD_FAILURE() << "logged while drawing: " << line;
}

HELIXOR_RENDER_TEST_APIS(ContactSheet);

}  // namespace
