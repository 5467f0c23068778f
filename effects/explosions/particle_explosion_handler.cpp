/*
 * Runs the life cycle of explosions: CreateNewOriginal makes empty templates, CreateExplosion
 * copies a filled one and starts it, DoUpdateTick advances the copies and removes finished ones,
 * and Realign2World moves them with the world. The static methods share one Lists object reached
 * through lists(). It refers to explosions by handle, so one destroyed elsewhere reads as null and
 * has to be tested before use. Starting an explosion needs a handler with an active root, whereas
 * making a template does not.
 */
#include "effects/explosions/particle_explosion_handler.h"

#include "core/qor_engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/world/origin_shift.h"
#include "helpers/engine/extensions_transform.h"
#include "render/mesh_renderer_linker.h"

namespace Helixor {

namespace {
// Before main: the live explosions sit in world space, so they move with the tunnel's floating origin.
[[maybe_unused]] const bool followsTheOrigin =
    (OriginShift::Join(OriginShift::Rank::Explosions, &ParticleExplosionHandler::Realign2World), true);
}  // namespace

using QORRendering::MeshRendererLinker;

ParticleExplosionHandler::Lists::Lists() {
    // Room for the usual load is taken once; beyond these numbers the vectors grow and allocate as
    // normal.
    recycled.reserve(10);
    active.reserve(10);
    destroyIndices.reserve(5);
}

ParticleExplosionHandler::Lists& ParticleExplosionHandler::lists() {
    // A function-local static is built on the first call, so the lists are ready even for code
    // that runs during static initialisation.
    static Lists shared;
    return shared;
}

ParticleExplosionHandler& ParticleExplosionHandler::AddTo(engine::GameObject& object) {
    engine::Handle<engine::GameObject> active = engine::GameObject::Create("ActiveParticles");
    active->transform().SetParent(&object.transform(), false);
    ParticleExplosionHandler& handler = object.AddComponent<ParticleExplosionHandler>();
    // Set only after AddComponent has returned, so code in Awake must not rely on it.
    handler.rootActiveParticles = &active->transform();
    QORHelpers::ExtensionsTransform::EnsureCapacity(active->transform(), ParticleHierarchyCapacity);
    return handler;
}

void ParticleExplosionHandler::Awake() {
    // The handler that wakes last becomes the known one.
    lists().instance = this;
    rootForParticleStore();
}

void ParticleExplosionHandler::OnDestroy() {
    // Clears the entry only while it still names this handler; otherwise an old handler on its way
    // out would erase its successor.
    if (lists().instance == this) lists().instance = nullptr;
}

ParticleExplosionHandler* ParticleExplosionHandler::instance() {
    Lists& l = lists();
    // A failed search is not remembered, so each call without a handler searches the scene again.
    if (l.instance == nullptr) l.instance = engine::FindObjectOfType<ParticleExplosionHandler>();
    return l.instance;
}

engine::Transform* ParticleExplosionHandler::rootForParticleStore() {
    Lists& l = lists();
    // Once the store object has been destroyed the handle yields null, and a new store is built
    // below.
    if (engine::Transform* root = l.storeRoot.Get()) return root;
    engine::Handle<engine::GameObject> store = engine::GameObject::Create("ParticleExplosionStore");
    const int ignore = engine::Layers::NameToLayer("Ignore");
    // For a negative result the store keeps the layer it was created with, and CreateNewOriginal
    // passes that layer on to its templates.
    if (ignore >= 0) store->layer = ignore;
    store->transform().SetLocalPosition(engine::Vector3(0.0f, 10000.0f, 0.0f));
    QORHelpers::ExtensionsTransform::EnsureCapacity(store->transform(), ParticleHierarchyCapacity);
    store->MarkPersistent();
    l.storeRoot = engine::HandleOf(store->transform());
    return l.storeRoot.Get();
}

ParticleExplosion* ParticleExplosionHandler::CreateNewOriginal() {
    engine::Transform* root = rootForParticleStore();
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("ExplosionTemplate");
    object->layer = root->gameObject().layer;
    object->transform().SetParent(root, false);
    object->transform().SetLocalPosition(engine::Vector3::zero());
    ParticleExplosion& made = object->AddComponent<ParticleExplosion>();
    lists().recycled.push_back(engine::HandleOf(made));
    return &made;
}

ParticleExplosion* ParticleExplosionHandler::CreateExplosion(const engine::GameObject* templateObject,
                                                             const engine::Matrix4x4& placement,
                                                             engine::Vector3 hitPoint) {
    ParticleExplosionHandler* handler = instance();
    engine::Transform* root = handler != nullptr ? handler->rootActiveParticles : nullptr;
    // The template is checked before anything is copied, so a refused call leaves no object
    // behind.
    if (root == nullptr || templateObject == nullptr ||
        templateObject->GetComponent<MeshRendererLinker>() == nullptr ||
        templateObject->GetComponent<ParticleExplosion>() == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "CreateExplosion: no handler with an active root, or a template without its "
                                 "explosion or mesh renderer linker; no explosion is started");
        return nullptr;
    }
    engine::Handle<engine::GameObject> clone = QORCore::QOREngine::Inst(*templateObject, root, false);
    if (!clone) return nullptr;
    MeshRendererLinker* linker = clone->GetComponent<MeshRendererLinker>();
    ParticleExplosion* explosion = clone->GetComponent<ParticleExplosion>();
    // The copy is checked as well, and removed at once so that an incomplete explosion does not
    // stay under the active root.
    if (linker == nullptr || explosion == nullptr) {
        engine::World::Instance().DestroyImmediate(clone.Get());
        return nullptr;
    }
    // The copy's linker caches its own renderers (a copied linker starts empty).
    linker->InitNew();
    engine::Transform& placed = linker->transform();
    // Parenting comes before placement, so that SetParent cannot disturb the transform taken from
    // the matrix.
    placed.SetParent(root, false);
    QORHelpers::ExtensionsTransform::SetTransformFromMatrix_Fast(placed, placement);
    explosion->myMeshRenderLinker = engine::HandleOf(*linker);
    explosion->SetupNewExplosion(hitPoint, EXPLOSION_LIFETIME, EXPLOSION_SPEED);
    // Shown only after SetupNewExplosion, when the copy already has its own material and centre.
    linker->ShowAllMeshRenderers();
    // Listed last: the early returns above leave no entry in the active list.
    lists().active.push_back(engine::HandleOf(*explosion));
    return explosion;
}

void ParticleExplosionHandler::DoUpdateTick(float gameTick) {
    Lists& l = lists();
    l.destroyIndices.clear();
    // Indices are collected in ascending order, which the reverse walk below depends on. Nothing
    // is erased in this loop, so the positions stay valid.
    for (int i = 0; i < static_cast<int>(l.active.size()); ++i) {
        ParticleExplosion* explosion = l.active[static_cast<std::size_t>(i)].Get();
        // One destroyed from outside counts as finished.
        if (explosion == nullptr || !explosion->DoUpdateTick(gameTick)) l.destroyIndices.push_back(i);
    }
    // With 1 and 3 collected, entry 3 goes first; erasing 1 first would move it to position 2 and
    // the stored 3 would hit the wrong explosion.
    for (auto it = l.destroyIndices.rbegin(); it != l.destroyIndices.rend(); ++it) {
        const auto index = static_cast<std::size_t>(*it);
        if (ParticleExplosion* explosion = l.active[index].Get()) {
            if (MeshRendererLinker* linker = explosion->myMeshRenderLinker.Get())
                linker->HideAllMeshRenderers();
            // The clones go back now, not only with the object: a finished explosion holds none.
            explosion->FreeClonedMaterials();
            // The object still exists for the rest of the frame after this call, which is why its
            // renderers were hidden first.
            engine::World::Instance().Destroy(&explosion->gameObject());
        }
        // Runs for dead handles too, so an explosion destroyed elsewhere also leaves the list.
        l.active.erase(l.active.begin() + static_cast<std::ptrdiff_t>(index));
    }
    l.destroyIndices.clear();
}

// Transform and hit point must receive the same offset, or the burst would drift away from its
// pieces. Dead handles are skipped here and removed by the next tick.
void ParticleExplosionHandler::Realign2World(engine::Vector3 offset) {
    for (const auto& handle : lists().active) {
        ParticleExplosion* explosion = handle.Get();
        if (explosion == nullptr) continue;
        engine::Transform& moved = explosion->transform();
        moved.SetPosition(moved.position() + offset);
        explosion->ShiftCenter(offset);
    }
}

// The known handler is forgotten as well, so the next instance() call searches for one.
void ParticleExplosionHandler::ResetForTests() { lists() = Lists(); }

}  // namespace Helixor
