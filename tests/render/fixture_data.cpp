/*
 * Builds small curve stores as JSON text and registers them as templates under the paths the
 * renderer's stores load from, so a store that instantiates its template receives fixture curves.
 * Each field gets its profile by its position in the list, so the order of the names decides the
 * shape of each curve. ResetRendering also empties the template registry, so a test resets first
 * and registers afterwards; fixtures registered before a reset are gone.
 */
#include "tests/render/fixture_data.h"

#include "effects/explosions/particle_explosion_handler.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "game/decoration/curve_stores.h"
#include "game/decoration/rim_setup.h"
#include "game/decoration/texture_generator.h"
#include "helpers/engine/engine_material_recycler.h"
#include "input/lumo_touch_module.h"
#include "render/camera_clear_handler.h"
#include "render/global_screen_fader.h"
#include "render/lumo_material_setups.h"
#include "render/mesh_pool.h"
#include "render/mesh_setup_families.h"
#include "render/render_manager.h"
#include "render/rim_group_transform.h"
#include "render/skybox_creator.h"

namespace render_test {

namespace {

// Small profiles over 0..1: a rise, a fall, a bump, a plateau, a half block.
const char* profileOf(std::size_t i) {
    // Each key holds a time, a value and two slopes. The order matters to the tests: entry 1, with
    // slope 1 at both ends, is exactly the line t, and the lookup-texture tests compute expected
    // values from it.
    static const char* const profiles[] = {
        "[[0, 0, 0, 0], [0.5, 1, 0, 0], [1, 0, 0, 0]]",                                    // bump
        "[[0, 0, 1, 1], [1, 1, 1, 1]]",                                                    // rise
        "[[0, 0, 0, 0], [0.1, 1, 0, 0], [0.9, 1, 0, 0], [1, 0, 0, 0]]",                    // plateau
        "[[0, 1, 0, 0], [0.49, 1, 0, 0], [0.51, 0, 0, 0], [1, 0, 0, 0]]",                  // half block
        "[[0, 0, 0, 0], [0.7, 0.15, 0.5, 0.5], [1, 1, 4, 4]]",                             // laser core
        "[[0, 0, 0, 0], [0.25, 1, 0, 0], [0.5, 0, 0, 0], [0.75, 1, 0, 0], [1, 0, 0, 0]]",  // two lines
    };
    // The index wraps, so a list of any length gets profiles: with six entries, field 6 is a bump
    // again and field 7 a rise.
    return profiles[i % (sizeof(profiles) / sizeof(profiles[0]))];
}

void registerStore(const char* path, std::vector<std::string> fields) {
    const std::string text = FixtureCurveJson(fields);
    const std::string storePath = path;
    // The text and path are captured by value because the lambda runs later, when the template is
    // instantiated and these locals no longer exist.
    engine::Resources::RegisterTemplate(storePath, [text, storePath](engine::GameObject& root) {
        root.AddComponent<QORRendering::CurveStoreFields>().ReadJson(text, storePath);
    });
}

}  // namespace

std::string FixtureCurveJson(const std::vector<std::string>& fields) {
    std::string text = "{\"note\": \"test fixture\"";
    // Each field brings its own leading comma, which stays valid JSON because the note is written
    // first. An empty list therefore still gives a complete object holding just the note.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        text += ", \"" + fields[i] + "\": ";
        text += profileOf(i);
    }
    return text + "}";
}

void RegisterFixtureCurves() {
    // By position, curveWall3 is field 5 and gets the two-lines profile, while curve_Block_Basic
    // is field 6 and wraps round to the bump.
    registerStore(QORRendering::CurveRimStripesStore::kTemplatePath,
                  {"curveCenterLaser", "curveDualLaser", "curveDualWide", "curveWall1", "curveWall2",
                   "curveWall3", "curve_Block_Basic", "curveHelixor1", "curveHelixor2",
                   "curveHelixorGradient", "curveHelixorGradient2"});
    registerStore(QORRendering::CurveMathStore::kTemplatePath,
                  {"curveMath1", "curveMath2", "curveMath3", "curveRadius1", "curveRadius2", "curveRadius3",
                   "curveRadius4", "curveRadius5", "curveRadius6"});
    // Keep curveGlow2 second: that place gives it the rising profile which the brightness,
    // edge-row and lighting-scale tests expect of glow curve 1.
    registerStore(QORRendering::CurveGlowStore::kTemplatePath,
                  {"curveGlow1", "curveGlow2", "curveGlow3", "curveFast", "curveSmoky", "curveHorizon1",
                   "curveHorizon2", "curveHorizon3", "curveGround1", "curveSky1", "curveGrid"});
    registerStore(QORRendering::CurveLightningStore::kTemplatePath,
                  {"curveLaser1", "curveLaser2", "curveLaser3", "curveLaser4", "curveGlowWide",
                   "curveGlowSmoth", "curveGlowCutout", "curveSecondary1", "curveSecondary2", "curveStar1",
                   "curveStar2", "curveLinear", "curveGamma"});
    // The colour helpers: power, hue shift, saturation and tint as the generator reads them.
    const std::string helpers =
        "{\"curveFalloff1\": [[0, 1, 0, 0], [1, 0, 0, 0]],"
        " \"curveSaturation4Brightness1\": [[0, 1, 0, 0], [1, 0.35, 0, 0]],"
        " \"lightLaser1\": [[0, 0, 0.5, 0.5], [1, 1, 1.4, 1.4]],"
        " \"curveSaturation1\": [[0, 1.1, 0, 0], [1, 0.8, 0, 0]],"
        " \"curveSaturation2\": [[0, 1.25, 0, 0], [0.5, 1, -0.8, -0.8], [1, 0.45, 0, 0]],"
        " \"curveHue1\": [[0, 0, 0, 0], [1, 0.015, 0, 0]],"
        " \"curveHue2\": [[0, 0, 0, 0], [1, -0.03, 0, 0]],"
        " \"curveTintPower1\": [[0, 0, 0, 0], [0.4, 0, 0, 0], [1, 0.6, 0, 0]],"
        " \"curveZero\": [[0, 0, 0, 0], [1, 0, 0, 0]],"
        " \"curveOne\": [[0, 1, 0, 0], [1, 1, 0, 0]]}";
    // These curves can't come from FixtureCurveJson, whose keys stay within 0 to 1: lightLaser1
    // ends at 1.4 and curveHue2 falls to -0.03.
    const std::string helperPath = QORRendering::CurveColorHelperStore::kTemplatePath;
    engine::Resources::RegisterTemplate(helperPath, [helpers, helperPath](engine::GameObject& root) {
        root.AddComponent<QORRendering::CurveStoreFields>().ReadJson(helpers, helperPath);
    });
    // No JSON is read here, so the generator runs on its default settings.
    engine::Resources::RegisterTemplate(
        QORRendering::TextureGenerator::kTemplatePath,
        [](engine::GameObject& root) { root.AddComponent<QORRendering::TextureGenerator>(); });
}

void ResetRendering() {
    // The World goes first, while the renderer's static stores are still in place for anything its
    // teardown reaches.
    engine::World::Instance().Reset();
    QORRendering::RenderManager::ResetForTests();
    QORRendering::LumoMaterialSetups::ResetForTests();
    QORRendering::TextureGenerator::ResetForTests();
    QORRendering::ForgetAllCurveStores();
    QORHelpers::EngineMaterialRecycler::ResetForTests();
    Helixor::ObjectMeshPool::ResetForTests();
    Helixor::MeshSetups_Enemy::ResetFamily();
    Helixor::MeshSetups_Items::ResetFamily();
    Helixor::MeshSetups_Walls::ResetFamily();
    Helixor::RimGroupTransform::ResetForTests();
    Helixor::RimSetups::ResetForTests();
    Helixor::ParticleExplosionHandler::ResetForTests();
    Helixor::MeshPoolComponent::ResetSingleton();
    QORRendering::CameraClearHandler::ResetForTests();
    QORRendering::GlobalScreenFader::ResetForTests();
    Helixor::SkyboxCreator::ResetForTests();
    QORCore::QORInput::LumoTouchModule::ResetForTests();
    engine::Resources::ClearRegistry();
    engine::Log::ResetOnce();
}

}  // namespace render_test
