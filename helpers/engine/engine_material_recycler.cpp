#include "helpers/engine/engine_material_recycler.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "core/qor_engine.h"
#include "engine/scene/log.h"

namespace QORHelpers {
namespace {

using BackLinks = std::unordered_map<std::int64_t, std::int64_t>;

struct Pool {
    bool initialized = false;
    // Source instance id -> its copies waiting for reuse.
    std::unordered_map<std::int64_t, std::vector<engine::Handle<engine::Material>>> recycledMaterials;
    // Copy instance id -> source instance id, for every copy handed out.
    BackLinks backLinkedClone2Original;
    // Map nodes kept from removed back links: handing a copy out again reuses one instead of
    // allocating.
    std::vector<BackLinks::node_type> spareNodes;
};

Pool& State() {
    static Pool pool;
    return pool;
}

engine::Handle<engine::Material> HandleOfCopy(engine::Material* material) {
    auto owner = static_cast<engine::Object*>(material)->weak_from_this().lock();
    if (!owner) return {};
    return engine::Handle<engine::Material>(std::shared_ptr<engine::Material>(owner, material));
}

void Record(std::int64_t copy, std::int64_t source) {
    Pool& pool = State();
    if (!pool.spareNodes.empty()) {
        BackLinks::node_type node = std::move(pool.spareNodes.back());
        pool.spareNodes.pop_back();
        node.key() = copy;
        node.mapped() = source;
        pool.backLinkedClone2Original.insert(std::move(node));
        return;
    }
    pool.backLinkedClone2Original.emplace(copy, source);
}

}  // namespace

bool EngineMaterialRecycler::isInitialized() { return State().initialized; }

void EngineMaterialRecycler::init() {
    Pool& pool = State();
    if (pool.initialized) return;
    pool.initialized = true;
    pool.recycledMaterials.reserve(64);
    pool.backLinkedClone2Original.reserve(kLinksMadeAhead);
    pool.spareNodes.reserve(kLinksMadeAhead);
    // The back links' map nodes are made here and kept spare, so handing copies out never allocates
    // them (one key is enough: each node is taken out as soon as it is in).
    for (int i = 0; i < kLinksMadeAhead; ++i)
        pool.spareNodes.push_back(
            pool.backLinkedClone2Original.extract(pool.backLinkedClone2Original.emplace(-1, -1).first));
}

engine::Material* EngineMaterialRecycler::getUniqueEngineMaterial(const engine::Material* origMaterial) {
    init();
    if (!engine::IsAlive(origMaterial)) {
        engine::Log::Warning(engine::LogChannel::Helpers,
                             "EngineMaterialRecycler: no source material to copy");
        return nullptr;
    }
    Pool& pool = State();
    engine::Material* copy = nullptr;
    auto list = pool.recycledMaterials.find(origMaterial->instanceId());
    if (list != pool.recycledMaterials.end() && !list->second.empty()) {
        engine::Handle<engine::Material> last = std::move(list->second.back());
        list->second.pop_back();
        copy = last.Get();  // none when it was destroyed while it waited: a new copy replaces it
    }
    if (copy == nullptr) {
        copy = QORCore::QOREngine::Inst(*origMaterial);
        if (copy == nullptr) return nullptr;
    }
    Record(copy->instanceId(), origMaterial->instanceId());
    return copy;
}

void EngineMaterialRecycler::freeUniqueEngineMaterial(engine::Material* clonedMat) {
    init();
    if (!engine::IsAlive(clonedMat)) return;
    Pool& pool = State();
    auto link = pool.backLinkedClone2Original.find(clonedMat->instanceId());
    if (link == pool.backLinkedClone2Original.end()) return;
    const std::int64_t source = link->second;
    pool.spareNodes.push_back(pool.backLinkedClone2Original.extract(link));
    auto& list = pool.recycledMaterials[source];
    if (list.capacity() == 0) list.reserve(PreallocatedListSize);
    list.push_back(HandleOfCopy(clonedMat));
}

int EngineMaterialRecycler::FreeCount(const engine::Material& origMaterial) {
    const Pool& pool = State();
    const auto list = pool.recycledMaterials.find(origMaterial.instanceId());
    return list == pool.recycledMaterials.end() ? 0 : static_cast<int>(list->second.size());
}

bool EngineMaterialRecycler::IsHandedOut(const engine::Material& material) {
    return State().backLinkedClone2Original.count(material.instanceId()) != 0;
}

void EngineMaterialRecycler::ResetForTests() { State() = Pool(); }

}  // namespace QORHelpers
