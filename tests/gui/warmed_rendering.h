#pragma once
// The game's rendering stores as the start-up warm-up fills them (materials, lookup textures, curve
// stores, shape families, the object mesh pool and its copies), for the screen tests that draw pooled
// meshes: the score screen's stars and coin, the crosshair's tunnel.
#include "core/tick.h"
#include "effects/explosions/particle_explosion_handler.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "gui/hud/hud_controller.h"
#include "gui/hud/hud_setups.h"
#include "helpers/engine/engine_material_recycler.h"
#include "render/curve_stores.h"
#include "render/lumo_material_setups.h"
#include "render/mesh_pool.h"
#include "render/mesh_setup_families.h"
#include "render/render_manager.h"
#include "render/rim_group_transform.h"
#include "render/rim_setup.h"
#include "render/texture_generator.h"

namespace gui_test {

// Every store the warm-up fills, forgotten (and the World with its objects).
inline void ForgetWarmedRendering() {
    engine::World::Instance().Reset();
    Helixor::HUDController::ResetForTests();
    Helixor::HUDSetups::ResetStore();
    QORCore::Tick::Reset();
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
    engine::Resources::ClearRegistry();
    engine::Log::ResetOnce();
}

}  // namespace gui_test
