// Drawn frames of the tunnel at 540 x 960 on the software GPU with the authored curves and shapes,
// compared with reviewed references: a straight stretch of the stage's main tube (brightness 0.4) and a
// turning stretch of the endless level's (brightness 1), each with a wall and a coin, fogged towards the
// world colour by 90 m; a second run of the same scene gives the same frame; the stage's tube is the
// darker. And the contact sheet of every lookup texture made from the fixture curves (families side by
// side; in each, a column per curve and a row per colour set).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/startup/game_runtime_setup.h"
#include "core/jobs/task_queue.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_target.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera_controller.h"
#include "game/decoration/texture_generator.h"
#include "game/decoration/tunnel_gfx.h"
#include "game/decoration/visual_factory.h"
#include "game/tunnel_manager.h"
#include "game/world/bit_setup.h"
#include "game/world/section_owner.h"
#include "game/world/tunnel_logic_neighbours.h"
#include "game/world/turn_setup.h"
#include "game/world/world.h"
#include "game/world/world_creator.h"
#include "render/mesh_pool.h"
#include "render/render_manager.h"
#include "scenes/play_tunnel.h"
#include "scenes/render_hooks.h"
#include "scenes/warmers.h"
#include "tests/render/fixture_shapes.h"
#include "tests/render/render_test_support.h"
#include "tests/support/image_compare.h"
#include "tests/support/log_capture.h"

namespace {

using namespace Helixor;
using helixor::testing::Image;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class Owner : public SectionOwner {
public:
    int MyUniqueID() const override { return 3; }
};

// Every request is a 25 m section of the main tube at the given brightness; the turning kind swings
// heading and pitch.
class TubeLogic : public TunnelLogicNeighbours {
public:
    TubeLogic(bool turning, float brightness) : turning_(turning), brightness_(brightness) {}
    ~TubeLogic() override {
        for (TurnSetup*& t : turns_) QORCore::SetSharedRecyclable(t, static_cast<TurnSetup*>(nullptr));
        if (tube_ != nullptr) tube_->FreeReference();
    }
    void InitLogicSystem() override { WorldCreator::GenerateNextBit(Next()); }
    BitSetup* GetNextBit_Shared() override { return Next(); }

private:
    BitSetup* Next() {
        if (tube_ == nullptr) {
            VisualFactory::Reserver stepper(nullptr, VisualFactory::StepperIDs::Main_0, ReserveType::Tube);
            VisualFactory::VisualComposite composite;
            TunnelGFX::ColorStore colors;
            colors.SetPair_Main(QORHelpers::ColorSet::Blue, TunnelGFX::RimCurve::HelixorGradient,
                                QORHelpers::ColorSet::Gray, TunnelGFX::RimCurve::HelixorWB);
            tube_ = TunnelGFX_Tube::CreateHelixorTube(
                composite, stepper, TunnelGFX::Config::GetDefaultRimVisuals(nullptr, colors));
            tube_->rimSetup_Shared()->ProcessLightingData(RimSetup::RimShadowMode_OBSOLETE::Auto);
            tube_->globalBrightness = brightness_;
            tube_->AddReference();
            visuals_ = {tube_};
        }
        static constexpr float kHeadings[] = {0.0f, 20.0f, 30.0f, -15.0f, -30.0f, 10.0f};
        const int i = serial_++ % 6;
        if (turns_[i] == nullptr) {
            const engine::Vector3 phr = turning_
                                            ? engine::Vector3(i % 2 == 0 ? 6.0f : -4.0f, kHeadings[i], 0.0f)
                                            : engine::Vector3::zero();
            QORCore::SetSharedRecyclable(turns_[i], TurnSetup::NewTurnSetup(phr, 25.0f));
        }
        return BitSetup::NewBitSetup(&owner_, turning_ ? BitType::Turn : BitType::Straight, turns_[i],
                                     &visuals_);
    }
    bool turning_;
    float brightness_;
    int serial_ = 0;
    Owner owner_;
    TurnSetup* turns_[6] = {};
    VisualSetup* tube_ = nullptr;
    BitSetup::VisualList visuals_;
};

// The stage logic's and the endless logic's main tube brightness.
constexpr float kStageBrightness = 0.4f;
constexpr float kRushBrightness = 1.0f;

double MeanLuma(const Image& image) {
    double sum = 0.0;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        sum += 0.299 * image.rgba[i] + 0.587 * image.rgba[i + 1] + 0.114 * image.rgba[i + 2];
    return sum / static_cast<double>(image.rgba.size() / 4);
}

class TunnelFrames : public ::testing::Test {
protected:
    // The authored curve stores and shape families unless a test registers fixtures first.
    virtual void RegisterData() {
        previousGame_ = QORPersistent::GameRuntimeSetup::currentGameName();
        QORPersistent::GameRuntimeSetup::currentGameName("Helixor");  // its warm-up sizes
    }
    void SetUp() override {
        render_test::ResetRendering();
        engine::Time::Reset();
        engine::Time::UseManualClock(true);
        engine::Screen::SetSize(kWidth, kHeight);
        engine::GraphicsSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        ASSERT_TRUE(engine::GraphicsDevice::Start(settings));
        RegisterData();
        helixor_scenes::RenderHooks::Install();
        helixor_scenes::PlayTunnel::Install();
        RunAllWarmers();
    }
    void TearDown() override {
        render_test::ResetRendering();
        helixor_scenes::RenderHooks::Uninstall();
        Helixor::TunnelNeighbours::Install(nullptr);
        engine::GraphicsDevice::Stop();
        engine::Time::UseManualClock(false);
        engine::Screen::SetSize(1280, 720);
        if (previousGame_.has_value()) QORPersistent::GameRuntimeSetup::currentGameName(*previousGame_);
        previousGame_.reset();
    }

    // Flies 1.5 s at 20 m/s, places a grey wall 45 m and a coin 12 m ahead, draws one frame.
    Image Fly(bool turning, float brightness) {
        QORCore::QORThreading2::TaskQueue::PreWarmup();
        TunnelManager::StopTheTunnelSystem();
        auto logic = std::make_unique<TubeLogic>(turning, brightness);
        TunnelLogicNeighbours::Install(logic.get());
        auto manager = std::make_unique<TunnelManager>();
        TunnelManager::set_instance(manager.get());
        manager->Init();
        CameraController::setSpeedByChangeSpeed(20.0f, 500.0f);
        QORRendering::RenderManager::SetWorldColor(WorldCreator::WorldColor());

        auto cameraObject = engine::GameObject::Create("view");
        engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
        camera.fieldOfView = 80.0f;
        camera.nearClipPlane = 0.2f;
        camera.farClipPlane = 200.0f;
        camera.backgroundColor = WorldCreator::WorldColor();

        const float tick = 1.0f / 60.0f;
        ClonedMeshInfo* wall = nullptr;
        ClonedMeshInfo* coin = nullptr;
        for (int f = 0; f < 90; ++f) {
            manager->StepFrame(tick);
            Lerper* player = WorldCreator::world->PlayerLerper();
            if (f == 80) {
                wall = Place("wall_helixor_bars", MeshSettings::emptyDim({10.2f, 10.2f}),
                             VisualSettings::DefaultWall(QORHelpers::ColorSet::Gray), *player, 45.0f,
                             {0.0f, 0.0f});
                coin = Place("coin", MeshSettings::empty(),
                             VisualSettings::DefaultItem(true, QORHelpers::ColorSet::Yellow, true,
                                                         QORHelpers::ColorSet::Brown),
                             *player, 12.0f, {2.5f, -3.5f});
            }
            cameraObject->transform().SetPosition(player->Pos());
            cameraObject->transform().SetRotation(player->Rot());
            QORRendering::RenderManager::UpdateAllMaterials(tick);
        }
        EXPECT_NE(wall, nullptr);
        EXPECT_NE(coin, nullptr);
        engine::GraphicsDevice::RenderFrame();
        std::vector<std::uint8_t> rows;
        engine::RenderTarget::ReadRGBA(nullptr, 0, 0, kWidth, kHeight, rows);
        Image image = helixor::testing::FromBottomUpRows(kWidth, kHeight, rows.data());
        if (wall != nullptr) wall->Recycle();
        if (coin != nullptr) coin->Recycle();
        engine::World::Instance().DestroyImmediate(cameraObject.Get());
        manager.reset();
        TunnelManager::StopTheTunnelSystem();
        TunnelLogicNeighbours::Install(nullptr);
        CameraController::ResetSpeed();
        return image;
    }

    // A copy of the named mesh `ahead` metres in front of the cursor, at cross-section position xy.
    static ClonedMeshInfo* Place(const char* name, MeshSettings mesh, VisualSettings vis, const Lerper& from,
                                 float ahead, engine::Vector2 xy) {
        ClonedMeshInfo* copy = ObjectMeshPool::Instance().GetFromAllMeshes(name, mesh, vis);
        if (copy == nullptr) return nullptr;
        Lerper* at = Lerper::NewTempLerper(from);
        bool lost = false;
        at->StepInGameArea(ahead, lost);
        at->evaluateMe();
        copy->SetLocalPosition(at->Pos() + at->Rot() * engine::Vector3(xy.x, xy.y, 0.0f));
        copy->SetLocalRotation(at->Rot());
        copy->SetAmbientUV({xy.x / 10.0f * 0.49f, xy.y / 10.0f * 0.49f, 0.0f, 0.0f});
        at->Recycle();
        return copy;
    }

    // Keeps the warm-up's reports off the output.
    helixor::testing::LogCapture quiet;
    std::optional<std::string> previousGame_;
};

// The lookup textures of the fixture curves (small profiles written for the tests).
class FixtureLookupTextures : public TunnelFrames {
protected:
    void RegisterData() override {
        render_test::RegisterFixtureCurves();
        render_test::RegisterFixtureFamilies();
    }
};

// Each stretch from a fresh start, twice: the reference, then the same frame byte for byte.
TEST_F(TunnelFrames, AStraightStretchOfTheStagesTubeMatchesItsReferenceAndRepeats) {
    const Image first = Fly(false, kStageBrightness);
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReference(first, "tunnel_straight_540x960", 2, 0.002, &report))
        << report;
    TearDown();
    SetUp();
    EXPECT_TRUE(first.rgba == Fly(false, kStageBrightness).rgba);
}

TEST_F(TunnelFrames, ATurningStretchOfTheEndlessTubeMatchesItsReferenceAndRepeats) {
    const Image first = Fly(true, kRushBrightness);
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReference(first, "tunnel_turning_540x960", 2, 0.002, &report))
        << report;
    TearDown();
    SetUp();
    EXPECT_TRUE(first.rgba == Fly(true, kRushBrightness).rgba);
}

// The brightness a logic sets shows: the same stretch at the stage's 0.4 reads clearly darker than at the
// endless level's 1, and at 1 the highlights stay highlights: little of the frame is near white (every
// channel 200 or more), where reading the last column at full brightness turned whole bands pale.
TEST_F(TunnelFrames, TheStagesBrightnessReadsDarkerAndFullBrightnessDoesNotWashOut) {
    const Image stage = Fly(false, kStageBrightness);
    TearDown();
    SetUp();
    const Image rush = Fly(false, kRushBrightness);
    std::size_t white = 0;
    for (std::size_t i = 0; i + 3 < rush.rgba.size(); i += 4)
        if (rush.rgba[i] >= 200 && rush.rgba[i + 1] >= 200 && rush.rgba[i + 2] >= 200) ++white;
    EXPECT_LT(static_cast<double>(white) / static_cast<double>(rush.rgba.size() / 4), 0.03);
    EXPECT_GT(MeanLuma(rush), 40.0);
    EXPECT_LT(MeanLuma(stage), 0.6 * MeanLuma(rush));
}

TEST_F(FixtureLookupTextures, TheLookupTexturesContactSheetMatchesItsReference) {
    using TT = QORRendering::TextureGenerator::TextureType;
    constexpr int kCell = 8;  // 6 texels and a gap of 2
    constexpr int kRow = 66;  // 64 texels and a gap of 2
    int columns = 0;
    for (TT t : {TT::Rims, TT::MathColors, TT::Glows, TT::Lightning})
        columns += QORRendering::TextureGenerator::CurveCount(t) + 1;
    Image sheet;
    sheet.width = columns * kCell;
    sheet.height = 12 * kRow;
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width * sheet.height * 4), 0);
    int column = 0;
    for (TT t : {TT::Rims, TT::MathColors, TT::Glows, TT::Lightning}) {
        const int count = QORRendering::TextureGenerator::CurveCount(t);
        const auto& family = QORRendering::TextureGenerator::Family(t);
        ASSERT_EQ(static_cast<int>(family.size()), count * 12);
        for (int c = 0; c < 12; ++c) {
            for (int k = 0; k < count; ++k) {
                std::vector<engine::Color32> texels;
                ASSERT_TRUE(family[static_cast<std::size_t>(k + c * count)].tex->ReadBackFromGpu(texels));
                for (int y = 0; y < 64; ++y) {
                    for (int x = 0; x < 6; ++x) {
                        const engine::Color32 p = texels[static_cast<std::size_t>(x + y * 6)];
                        // Rows from the top of the sheet; v = 1 at the top of each cell. Alpha shown opaque
                        // so that grey textures (alpha 0) show their greys.
                        const int sx = (column + k) * kCell + x;
                        const int sy = c * kRow + (63 - y);
                        std::uint8_t* out =
                            &sheet.rgba[static_cast<std::size_t>((sy * sheet.width + sx) * 4)];
                        out[0] = p.r;
                        out[1] = p.g;
                        out[2] = p.b;
                        out[3] = 255;
                    }
                }
            }
        }
        column += count + 1;
    }
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReference(sheet, "lookup_textures_contact_sheet", 1, 0.0, &report))
        << report;
}

}  // namespace
