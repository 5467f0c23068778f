/*
 * Does first-time work ahead of play: fills object pools, builds curves, lookup textures,
 * materials and meshes, and draws the looks once. RegisterWarmerTemplates ties each warmer to a
 * template and a place in the logo intro, while RunAllWarmers starts the same warmers back to
 * back. The mesh warmers all go through the static WarmNow, whose phases build on one another and
 * so need their order. Pool filling happens under a global warming mode, which each block saves,
 * switches on and puts back. ScreensDrawWarmer closes the sequence from a routine of its own.
 */
#include "scenes/warmers.h"

#include <exception>

#include "app/persistent/file_io_licenses.h"
#include "app/startup/game_runtime_setup.h"
#include "app/startup/warmup_registry.h"
#include "audio/audio_manager.h"
#include "audio/audio_store.h"
#include "core/jobs/recycler.h"
#include "core/memory/list_pool.h"
#include "core/memory/object_pool.h"
#include "core/qor_engine.h"
#include "effects/flares/flare_animation.h"
#include "effects/volume_lasers/volume_laser.h"
#include "effects/volume_lasers/volume_laser_manager.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/render/draw_variants.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "game/decoration/curve_stores.h"
#include "game/decoration/rim_setup.h"
#include "game/decoration/texture_generator.h"
#include "game/decoration/tunnel_gfx.h"
#include "game/decoration/visual_setup.h"
#include "game/world/bit_setup.h"
#include "game/world/lerper.h"
#include "game/world/turn_setup.h"
#include "game/world/world_bit.h"
#include "gui/hud/hud_setups.h"
#include "maths/spline/game_spline.h"
#include "maths/spline/spline.h"
#include "mesh/edge_mesh.h"
#include "mesh/mesh_data.h"
#include "mesh/outer_edges_finder.h"
#include "mesh/rim_vertex.h"
#include "mesh/triangulate2d.h"
#include "objects/behaviours/ai_setup.h"
#include "objects/enemy_setups.h"
#include "objects/level_object.h"
#include "objects/locator.h"
#include "objects/locator_mover.h"
#include "render/draw_warmup.h"
#include "render/lumo_material_setups.h"
#include "render/mesh_setup_families.h"
#include "render/render_manager.h"
#include "render/rim_renderer.h"
#include "render/skybox_creator.h"
#include "render/visual_setups.h"
#include "shapes/looptools/edge_points.h"
#include "shapes/looptools/edge_strip_info.h"
#include "shapes/looptools/loop_intersection.h"

namespace Helixor {

// Pool sizes by game name; the keys are lower case because doWarming looks them up with
// currentGameNameLower. The rows are filled by position, so their numbers must follow the field
// order of WarmerSizes: for "helixor" that gives 11000 EdgePoints, 1200 EdgeStripInfo, 300
// ListEdgeStripInfo and, at the end, 100 EdgeMesh.
const std::unordered_map<std::string, Warmer_Helixor_ShadersAndCurves::WarmerSizes>&
Warmer_Helixor_ShadersAndCurves::warmerSizesPerGame() {
    static const std::unordered_map<std::string, WarmerSizes> sizes = {
        {"quarvel", {7000, 1000, 300, 100, 20, 300, 20, 100}},
        {"helixor", {11000, 1200, 300, 100, 20, 400, 20, 100}},
    };
    return sizes;
}

void Warmer_Helixor_ShadersAndCurves::doWarming() {
    // The licence texts are not needed for the work below, so a standard exception from them is
    // swallowed here and the pools are still filled.
    try {
        QORCore::QORIO::FileIO_Licenses::initLicenses();
    } catch (const std::exception&) {
        // The attribution texts are copied again on the next start.
    }
    QORCore::QORMemory::Recycler::Warmup<QORMesh::RimVertex>();
    // One curve is requested from each store and the result dropped; the calls are made for the
    // work they trigger, not for the curve.
    QORRendering::CurveColorHelperStore::GetCurve(QORRendering::CurveColorHelperStore::CurveType::Hue1);
    QORRendering::CurveGlowStore::GetCurve(QORRendering::CurveGlowStore::CurveType::Fast);
    QORRendering::CurveLightningStore::GetCurve(QORRendering::CurveLightningStore::CurveType::Laser2);
    QORRendering::CurveMathStore::GetCurve(QORRendering::CurveMathStore::CurveType::Linear);
    QORRendering::CurveRimStripesStore::GetCurve(QORRendering::CurveRimStripesStore::CurveType::CenterLaser);
    AudioStore::Warmup();  // the sound store, unless it is loaded
    // The mode is global, so its earlier value is kept and put back at the end instead of plain
    // false; a caller that had already switched it on finds it still on.
    const bool wasWarming = QORCore::ObjectPool_Tools::GlobalPoolWarmingMode();
    QORCore::ObjectPool_Tools::SetGlobalPoolWarmingMode(true);
    const std::string& game = QORPersistent::GameRuntimeSetup::currentGameNameLower();
    auto found = warmerSizesPerGame().find(game);
    if (found == warmerSizesPerGame().end()) {
        // An unknown game is no error: it gets a warning and the "helixor" row. That row must stay
        // in the table, since the iterator is dereferenced below without another check.
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "no warm-up sizes for the game \"" + game + "\"; those of helixor are used");
        found = warmerSizesPerGame().find("helixor");
    }
    const WarmerSizes& s = found->second;
    QORCore::ListPool_SAFE<float>::Warmup2(100, 40);
    QORCore::ListPool_SAFE<int>::Warmup2(2, 40);
    QORCore::ListPool<engine::Vector2>::Warmup2(2, 40);
    QORCore::ListPool_SAFE<engine::Vector2>::Warmup2(2, 40);
    QORCore::ListPool_SAFE<engine::Vector3>::Warmup2(2, 40);
    QORCore::ListPool_SAFE<engine::Vector4>::Warmup2(2, 40);
    QORCore::ListPool_SAFE<Lerper*>::Warmup2(2, 40);
    QORMaths::QORLoopTools::EdgePoints::Warmup(s.EdgePoints);
    QORMaths::QORLoopTools::EdgeStripInfo::Warmup(s.EdgeStripInfo);
    QORCore::ListPool<QORMaths::QORLoopTools::EdgeStripInfo*>::Warmup2(3, s.ListEdgeStripInfo);
    QORMaths::QORLoopTools::LoopIntersection::Warmup(s.LoopIntersection);
    QORMesh::Triangulate2D::Point2D::Warmup(s.Triangulate);
    QORCore::ListPool<QORMesh::Triangulate2D::Point2D*>::Warmup2(2, s.ListTriangulate);
    QORMaths::QORSpline::Spline::Warmup(20, 20);
    QORMaths::QORSpline::GameSpline::Warmup(20);
    VisualSetup::Warmup(80);
    RimSetup::Warmup(100);
    BitSetup::Warmup(80);
    WorldBit::Warmup(80);
    QORMesh::EdgeMesh::Warmup(s.EdgeMesh);
    // One size serves two pools: with the "helixor" row, 100 edge meshes and 100 tube outlines.
    TunnelGFX_Tube::WarmupOutlines(s.EdgeMesh);
    TurnSetup::Warmup(80);
    Lerper::Warmup(45);
    Locators::Locator::Warmup(30);
    Locators::Locator_Mover::Warmup(30);
    QORMesh::OuterEdgesFinder::Warmup(40);
    AISetup::Warmup(50);
    QORCore::ObjectPool_Tools::SetGlobalPoolWarmingMode(wasWarming);
}

void Warmer_Helixor_Tex1::doWarming() {
    // The flag is true by default, so a warmer made directly builds the textures in one go; the
    // registered template sets it to false and takes a single step here, leaving the others to
    // Warmer_Helixor_Final.
    if (warmAllAtOnce)
        QORRendering::TextureGenerator::WarmupRemaining();
    else
        QORRendering::TextureGenerator::WarmupNext();
}

// Static, so that four separate components can each run one slice of the same job. Phase 1 sets up
// the item, enemy and wall meshes, and phases 2 and 3 fill the enemy and wall caches from them, so
// 1 has to come first. Exceptions are logged and go no further, which lets the calling doWarming
// return normally.
void Warmer_Helixor_Meshes::WarmNow(int phase) {
    try {
        switch (phase) {
            case 0:
                // The paths come from the static list that Start copies from the component, so
                // this works on what the last started Warmer_Helixor_Meshes published. Empty
                // entries are skipped.
                for (const std::string& path : _templateWarmup)
                    if (!path.empty()) QORCore::QOREngine::Inst(std::string_view(path));
                HUDSetups::Warmup();
                break;
            case 1: {
                // The warming mode covers just the laser and flare pools; it is put back before
                // the mesh setups run.
                const bool wasWarming = QORCore::ObjectPool_Tools::GlobalPoolWarmingMode();
                QORCore::ObjectPool_Tools::SetGlobalPoolWarmingMode(true);
                VolumeLaser::Warmup(50);
                VolumeLaserManager::WarmupLasers();
                Flares::FlareAnimation::Warmup(50);
                QORCore::ObjectPool_Tools::SetGlobalPoolWarmingMode(wasWarming);
                MeshSetups_Items::Warmup();
                MeshSetups_Enemy::Warmup();
                MeshSetups_Walls::Warmup();
                // The item cache is filled in the same phase as its setup; both tests guard the
                // dereference, so a setup that did not come up is passed over.
                if (MeshSetups_Items::IsInitialized() && MeshSetups_Items::instance() != nullptr)
                    MeshSetups_Items::instance()->HeatMeshCache();
                break;
            }
            case 2:
                // Relies on phase 1 having set up the enemy meshes; without that this phase does
                // nothing.
                if (MeshSetups_Enemy::IsInitialized() && MeshSetups_Enemy::instance() != nullptr)
                    MeshSetups_Enemy::instance()->HeatMeshCache();
                break;
            case 3:
                if (MeshSetups_Walls::IsInitialized() && MeshSetups_Walls::instance() != nullptr)
                    MeshSetups_Walls::instance()->HeatMeshCache();
                SkyboxCreator::Warmup();
                break;
            // Any other phase number is ignored without a message.
            default:
                break;
        }
    } catch (const std::exception& e) {
        engine::Log::Error(engine::LogChannel::Render,
                           "mesh warm-up phase " + std::to_string(phase) + " failed: " + e.what());
    } catch (...) {
        // Catches what does not derive from std::exception, where there is no text to add to the
        // phase number.
        engine::Log::Error(engine::LogChannel::Render,
                           "mesh warm-up phase " + std::to_string(phase) + " failed");
    }
}

void Warmer_Helixor_Meshes::doWarming() {
    // These two calls stand outside WarmNow, so its catch blocks do not cover them. They come
    // first, so the render manager and the materials have been warmed when phase 0 makes its
    // template objects.
    QORRendering::RenderManager::Warmup();
    QORRendering::LumoMaterialSetups::Warmup();
    WarmNow(0);
}

void Warmer_Helixor_Meshes2::doWarming() { Warmer_Helixor_Meshes::WarmNow(1); }

void Warmer_Helixor_Meshes3::doWarming() { Warmer_Helixor_Meshes::WarmNow(2); }

void Warmer_Helixor_Meshes4::doWarming() {
    // Phase 3 runs before the warming mode is switched on, so the wall cache and the skybox are
    // built in whatever mode the caller had.
    Warmer_Helixor_Meshes::WarmNow(3);
    const bool wasWarming = QORCore::ObjectPool_Tools::GlobalPoolWarmingMode();
    QORCore::ObjectPool_Tools::SetGlobalPoolWarmingMode(true);
    QORMesh::MeshData::Warmup(20);
    LevelObject::Warmup(80);
    EnemySetups::Warmup();
    QORAudio::AudioManager::Warmup();
    QORCore::ObjectPool_Tools::SetGlobalPoolWarmingMode(wasWarming);
}

void Warmer_Helixor_Final::doWarming() {
    // Picks up the lookup textures that the stepwise texture warmer left; it must stay ahead of
    // WarmUpLooks, which draws with them.
    QORRendering::TextureGenerator::WarmupRemaining();
    RimSetups::Warmup();
    VisualSetups::Warmup();
    // With every lookup texture built: the looks the tunnel's rims are drawn with.
    Rim_Renderer::WarmUpLooks();
}

// Only starts the routine; the drawing happens after its one-frame wait.
void ScreensDrawWarmer::Start() { StartRoutine(CoWarmNextFrame()); }

engine::Routine ScreensDrawWarmer::CoWarmNextFrame() {
    co_yield engine::WaitFrames(1);
    // With no screens object set, the screens' graphics are skipped, while the drawables are still
    // warmed and the warm-up is still closed.
    if (screens) DrawWarmup::WarmGraphics(*screens);
    DrawWarmup::WarmDrawables();
    engine::DrawVariants::EndWarmUp();
    // Comes last because the routine belongs to a component of this very object.
    engine::World::Instance().Destroy(gameObject());
}

namespace {
// Registers a template that holds one W, and lists it with the warm-up under the same path, so the
// two entries cannot drift apart. The optional setUp is a plain function pointer captured by
// value, since the builder is kept after this call returns; it runs right after the component is
// added.
template <class W>
void registerWarmer(const char* path, int charPlace, void (*setUp)(W&) = nullptr) {
    engine::Resources::RegisterTemplate(path, [setUp](engine::GameObject& root) {
        W& warmer = root.AddComponent<W>();
        if (setUp != nullptr) setUp(warmer);
    });
    QORCore::QORWarmer::WarmupRegistry::Add(path, charPlace,
                                            QORCore::QORWarmer::WarmupRegistry::LoadMode::AsyncWait);
}
}  // namespace

void RegisterWarmerTemplates() {
    registerWarmer<Warmer_Helixor_ShadersAndCurves>("Prefabs/Warmup/Helixor_ShadersAndCurves", 4);
    registerWarmer<Warmer_Helixor_Tex1>("Prefabs/Warmup/Helixor_Tex1", 5,
                                        [](Warmer_Helixor_Tex1& w) { w.warmAllAtOnce = false; });
    registerWarmer<Warmer_Helixor_Meshes>("Prefabs/Warmup/Helixor_Meshes", 6);
    registerWarmer<Warmer_Helixor_Meshes2>("Prefabs/Warmup/Helixor_Meshes2", 7);
    registerWarmer<Warmer_Helixor_Meshes3>("Prefabs/Warmup/Helixor_Meshes3", 8);
    registerWarmer<Warmer_Helixor_Meshes4>("Prefabs/Warmup/Helixor_Meshes4", 9);
    registerWarmer<Warmer_Helixor_Final>("Prefabs/Warmup/Helixor_Final", 10);
}

// Each warmer is a temporary that lives for its one statement and has no template behind it, so
// the field defaults apply: Tex1 keeps warmAllAtOnce true, and Meshes publishes an empty template
// list, leaving phase 0 with just the HUD setups.
void RunAllWarmers() {
    Warmer_Helixor_ShadersAndCurves().Start();
    Warmer_Helixor_Tex1().Start();
    Warmer_Helixor_Meshes().Start();
    Warmer_Helixor_Meshes2().Start();
    Warmer_Helixor_Meshes3().Start();
    Warmer_Helixor_Meshes4().Start();
    Warmer_Helixor_Final().Start();
}

}  // namespace Helixor
