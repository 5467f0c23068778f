#pragma once
// EnemyStructureSetups: named two-kind enemy structures (a base kind and the kind connected to it),
// built in code. One group exists: "turret_group", a "stand" with a "turret". Nothing in the game asks
// for them yet. Main thread only.
#include <string>
#include <vector>

namespace Helixor {

class EnemySetup;
class LevelObject;

class EnemyStructureSetups {
public:
    struct EnemyStructure {
        std::string baseEnemy;
        std::string connectedEnemy;
        int groupBonus = 0;
        std::string aiGroupName;
    };

    // The group names, in the store's order.
    static const std::vector<std::string>& RefNames();
    // The catalogue kinds of the group's base and connected enemy, in that order, in a list shared with
    // the next call; an unknown group gives an empty list and a log line.
    static const std::vector<EnemySetup*>& getEnemyStructure(const std::string& groupName);
    // One root object of the group's base kind, owned by no logic (so of difficulty 0); null with a log
    // line for an unknown group, null when the kind's mesh is missing.
    static LevelObject* CreateStructure(const std::string& groupName);

private:
    static const EnemyStructure* find(const std::string& groupName);
};

}  // namespace Helixor
