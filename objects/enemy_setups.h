#pragma once
// EnemySetups: the catalogue of object kinds, built in code in the warm-up (or on first use) and looked
// up by ref name.
// A name that is not in it creates nothing and answers nothing (one log line where a caller insisted).
#include <string>
#include <vector>

#include "objects/enemy_setup.h"
#include "objects/render_services.h"

namespace Helixor {

class EnemySetups {
public:
    static constexpr const char* ItemName_Coin = "coin";
    static constexpr const char* ItemName_Star = "star";

    static EnemySetup* GetEnemy(const std::string& refName);
    static bool IsEnemy(const std::string& refName);
    static const std::vector<std::string>& RefNames();
    // Writes the kind's colours unless overridden; an unknown name leaves the settings and logs.
    static void GetDefaultColors(const std::string& refName, VisualSettings& vis);

    // A kind defined outside the built-in catalogue (its mesh named after it until the caller sets
    // another); null with a log line when the name is taken. RemoveKind drops such a kind again
    // (false for names it did not add). The kinds live until removed or exit.
    static EnemySetup* AddKind(const std::string& refName);
    static bool RemoveKind(const std::string& refName);
    // Builds the catalogue now (the warm-up), so that the first object of a run does not.
    static void Warmup() { init(); }

private:
    static void init();
    static void initSpecials();
    static void initWalls();
    static void initBonuses();
    static void initEnemies();
    static EnemySetup& add(const std::string& refName);
};

}  // namespace Helixor
