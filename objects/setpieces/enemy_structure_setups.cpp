/*
 * Looks up named enemy groups in a table that is built once, on first use, and not changed
 * afterwards. Both the setup query and the spawn go through the same lookup, which logs an unknown
 * name, so callers need only handle the empty result.
 */
#include "objects/setpieces/enemy_structure_setups.h"

#include <utility>

#include "engine/scene/log.h"
#include "objects/enemy_setups.h"
#include "objects/level_object.h"

namespace Helixor {

namespace {

struct Store {
    std::vector<std::pair<std::string, EnemyStructureSetups::EnemyStructure>> structures;
    std::vector<std::string> refNames;
    std::vector<EnemySetup*> returnValues;
    Store() {
        structures.reserve(10);
        returnValues.reserve(10);
        structures.push_back({"turret_group", {"stand", "turret", 100, ""}});
        // Runs after the table is filled, so the name list keeps the table's order; a structure
        // added below this loop would be missing from it.
        for (const auto& s : structures) refNames.push_back(s.first);
    }
};

Store& store() {
    static Store s;
    return s;
}

}  // namespace

const std::vector<std::string>& EnemyStructureSetups::RefNames() { return store().refNames; }

const EnemyStructureSetups::EnemyStructure* EnemyStructureSetups::find(const std::string& groupName) {
    for (const auto& s : store().structures)
        if (s.first == groupName) return &s.second;
    engine::Log::Error(engine::LogChannel::Objects, "no enemy structure \"" + groupName + "\"");
    return nullptr;
}

// The returned vector is shared and refilled by each call, so copy it to keep a result. It holds
// the base enemy first, then the connected one, and is empty for an unknown name.
const std::vector<EnemySetup*>& EnemyStructureSetups::getEnemyStructure(const std::string& groupName) {
    std::vector<EnemySetup*>& out = store().returnValues;
    out.clear();
    const EnemyStructure* s = find(groupName);
    if (s == nullptr) return out;
    out.push_back(EnemySetups::GetEnemy(s->baseEnemy));
    out.push_back(EnemySetups::GetEnemy(s->connectedEnemy));
    return out;
}

LevelObject* EnemyStructureSetups::CreateStructure(const std::string& groupName) {
    const EnemyStructure* s = find(groupName);
    if (s == nullptr) return nullptr;
    return LevelObjectBase::CreateRootItem(s->baseEnemy, nullptr, MeshSettings::empty(),
                                           VisualSettings::red());
}

}  // namespace Helixor
