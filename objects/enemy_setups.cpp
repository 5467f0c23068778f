/*
 * Builds and owns the catalogue of object kinds and answers look-ups by reference name. The first
 * look-up runs init, which adds the built-in groups in a fixed order and then completes every
 * record in one last pass. Kinds added later get the same completion in AddKind, and only those
 * can be removed again. All of it works on one function-local store that has no lock of its own.
 */
#include "objects/enemy_setups.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <unordered_map>

#include "engine/scene/log.h"

namespace Helixor {

namespace {

struct Store {
    bool initialized = false;
    // Owns the records. Each sits in its own allocation, so pointers and references to a kind
    // survive growth of the vector.
    std::vector<std::unique_ptr<EnemySetup>> inOrder;
    // Borrowed pointers into inOrder; an entry must go when its record does.
    std::unordered_map<std::string, EnemySetup*> byName;
    std::vector<std::string> refNames;
    // Kinds added after the built-in catalogue, which RemoveKind may drop.
    std::vector<std::string> added;
};

Store& store() {
    static Store s = [] {
        Store st;
        // Only a sizing hint; the map grows past it.
        st.byName.reserve(10);
        return st;
    }();
    return s;
}

std::string lowerCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

// Does not check for duplicates: a repeated name would redirect byName to the new record while the
// old one stayed in inOrder. The built-in names are distinct, and AddKind tests before calling.
EnemySetup& EnemySetups::add(const std::string& refName) {
    Store& s = store();
    s.inOrder.push_back(std::make_unique<EnemySetup>());
    EnemySetup* e = s.inOrder.back().get();
    s.byName[refName] = e;
    e->myEnemyRefName = refName;
    return *e;
}

void EnemySetups::initSpecials() {
    // This kind gets no contact handler, so onCollided2Player_call stays null and must be tested
    // before use.
    EnemySetup& ev = add("event");
    ev.meshName = "event";
    ev.collideMode = CollisionMode::BoundingBoxOnly;
    ev.getDamageMode = EnemySetup::CollidePlayer;
    ev.targetingMode = 0;
    ev.scoreMode = EnemySetup::ScoreMode::IgnoreAlways;
    ev.baseHealth = 0;
    ev.healthUpPerDifficulty = 0.0f;

    EnemySetup& lw = add("laserwall");
    lw.meshName = "event";
    lw.collideMode = CollisionMode::BoundingBoxOnly;
    lw.getDamageMode = EnemySetup::CollidePlayer;
    lw.targetingMode = 0;
    lw.scoreMode = EnemySetup::ScoreMode::IgnoreAlways;
    lw.baseHealth = 0;
    lw.healthUpPerDifficulty = 0.0f;
    lw.onCollided2Player_call = &EnemySetup::onCollided_laserwall;
}

void EnemySetups::initWalls() {
    // Each pair is the reference name, then the mesh name. The mixed case is harmless because init
    // lowers mesh names.
    static const char* const walls[][2] = {
        {"wall_teeth", "Wall_Helixor_Teeth"},       {"wall_spikes4", "Wall_Helixor_Spikes4"},
        {"wall_spikes5", "Wall_Helixor_Spikes5"},   {"wall_bars", "Wall_Helixor_Bars"},
        {"wall_sides", "Wall_Helixor_Sides"},       {"wall_holes3", "Wall_Helixor_Holes3"},
        {"wall_holes4", "Wall_Helixor_Holes4"},     {"wall_sectors1", "Wall_Helixor_Sectors1"},
        {"wall_sectors2", "Wall_Helixor_Sectors2"}, {"wall_sectors3", "Wall_Helixor_Sectors3"},
        {"wall_flower6", "Wall_Helixor_Flower6"},   {"wall_petals6", "Wall_Helixor_Petals6"}};
    for (const auto& w : walls) {
        EnemySetup& e = add(w[0]);
        e.meshName = w[1];
        e.collideMode = CollisionMode::BoundingBoxAndShapeRaycast;
        e.getDamageMode = EnemySetup::Preset_Wall;
        e.onCollided2Player_call = &EnemySetup::onCollided_basic;
    }
}

// Bonuses leave baseScore at 0, so the standard reward formula yields nothing for them; their
// points come from the contact handlers.
void EnemySetups::initBonuses() {
    EnemySetup& coin = add(ItemName_Coin);
    coin.meshName = "coin";
    coin.titleName = "Coin";
    coin.collideMode = CollisionMode::BoundingSphereOnly;
    coin.getDamageMode = EnemySetup::CollidePlayer;
    coin.targetingMode = EnemySetup::BonusPickup;
    coin.scoreMode = EnemySetup::ScoreMode::Collectible;
    coin.baseColor = ColorSet::Aqua;
    coin.laserColor = ColorSet::Green;
    coin.onCollided2Player_call = &EnemySetup::onCollided_coin;
    coin.strDesc = "Bonus Coins";

    EnemySetup& star = add(ItemName_Star);
    star.meshName = "star";
    star.titleName = "Star";
    star.collideMode = CollisionMode::BoundingSphereOnly;
    star.getDamageMode = EnemySetup::CollidePlayer;
    star.targetingMode = EnemySetup::BonusPickup;
    star.scoreMode = EnemySetup::ScoreMode::Collectible;
    star.baseColor = ColorSet::Yellow;
    star.laserColor = ColorSet::Brown;
    star.onCollided2Player_call = &EnemySetup::onCollided_star;
    star.strDesc = "Stage success bonus";
}

void EnemySetups::initEnemies() {
    struct Row {
        const char* ref;
        const char* mesh;
        const char* title;
        int health;
        float healthUp;
        int score;
        float scoreUp;
    };
    // The last two columns feed the reward: "turret" at difficulty 5 pays 100 + 5 * 100 * 0.2 =
    // 200.
    static const Row rows[] = {{"stand", "turret_towerh", "Turret", 1, 2.0f, 50, 0.1f},
                               {"turret", "cannona", "Cannon", 1, 0.35f, 100, 0.2f},
                               {"pyramid", "Structure_PyramidC", "Pyramid sentry", 1, 0.35f, 180, 0.2f},
                               {"sentry", "turret_flatmedium", "Flat sentry", 1, 0.35f, 180, 0.2f},
                               {"button", "flattargetmedium", "Flat target", 2, 0.8f, 100, 0.1f},
                               {"laserport", "structure_pyramidb", "Laser port", 2, 0.45f, 140, 0.12f}};
    for (const Row& r : rows) {
        EnemySetup& e = add(r.ref);
        e.meshName = r.mesh;
        e.titleName = r.title;
        e.getDamageMode = EnemySetup::DamageDefault;
        e.targetingMode = EnemySetup::Target;
        e.sightMode = EnemySetup::SightMode::BlocksSight;
        e.baseHealth = r.health;
        e.healthUpPerDifficulty = r.healthUp;
        e.baseScore = r.score;
        e.scoreDifficultyPercentage = r.scoreUp;
        e.onCollided2Player_call = &EnemySetup::onCollided_basic;
    }
    // operator[] would insert a null pointer for a missing name, so this relies on the "pyramid"
    // row above having been added.
    store().byName["pyramid"]->onReward_call = &EnemySetup::onCalcSimpleReward;
}

// Runs its body once; later calls return at the flag. The final pass must follow the four
// builders, since it covers only the records present by then.
void EnemySetups::init() {
    Store& s = store();
    if (s.initialized) return;
    s.initialized = true;
    initSpecials();
    initWalls();
    initBonuses();
    initEnemies();
    s.refNames.resize(s.inOrder.size());
    for (std::size_t i = 0; i < s.inOrder.size(); ++i) {
        EnemySetup& e = *s.inOrder[i];
        // Names are listed in the order the kinds were added.
        s.refNames[i] = e.myEnemyRefName;
        // Only mesh names are lowered. Reference names keep their case, so look-ups are
        // case-sensitive.
        e.meshName = lowerCase(e.meshName);
        if (e.onReward_call == nullptr) e.onReward_call = &EnemySetup::onCalcSimpleReward;
    }
}

// The store keeps ownership of the result. find is used so that asking for an unknown name does
// not add an entry.
EnemySetup* EnemySetups::GetEnemy(const std::string& refName) {
    init();
    auto& m = store().byName;
    auto it = m.find(refName);
    return it == m.end() ? nullptr : it->second;
}

bool EnemySetups::IsEnemy(const std::string& refName) { return GetEnemy(refName) != nullptr; }

// Hands out the live list, not a copy: AddKind and RemoveKind change it and can invalidate
// iterators held by a caller.
const std::vector<std::string>& EnemySetups::RefNames() {
    init();
    return store().refNames;
}

void EnemySetups::GetDefaultColors(const std::string& refName, VisualSettings& vis) {
    EnemySetup* e = GetEnemy(refName);
    if (e == nullptr) {
        engine::Log::Error(engine::LogChannel::Objects,
                           "no default colours for unknown kind \"" + refName + "\"");
        // An unknown kind leaves both colours as the caller had them.
        return;
    }
    // The two overrides are independent: with only overrideMain set, the main colour stays and the
    // edge colour still comes from the kind.
    if (!vis.overrideMain) vis.mainColor = e->baseColor;
    if (!vis.overrideEdge) vis.laserEdgeColor = e->laserColor;
}

}  // namespace Helixor

namespace Helixor {

EnemySetup* EnemySetups::AddKind(const std::string& refName) {
    // The built-in kinds must be in place before the duplicate test, otherwise a new kind could
    // take one of their names unnoticed.
    init();
    Store& s = store();
    if (refName.empty() || s.byName.count(refName) != 0) {
        engine::Log::Error(engine::LogChannel::Objects,
                           "kind \"" + refName + "\" is already in the catalogue or has no name; not added");
        return nullptr;
    }
    EnemySetup& e = add(refName);
    // Does by hand what init's final pass does for built-in kinds. The mesh name starts out as the
    // lowered reference name; the caller sets the remaining fields through the returned pointer.
    e.meshName = lowerCase(refName);
    e.onReward_call = &EnemySetup::onCalcSimpleReward;
    s.refNames.push_back(refName);
    s.added.push_back(refName);
    return &e;
}

// Answers false for built-in and unknown names, since only names in added qualify. Such a name is
// also in byName, refNames and inOrder, so the searches below find their entry.
bool EnemySetups::RemoveKind(const std::string& refName) {
    Store& s = store();
    auto a = std::find(s.added.begin(), s.added.end(), refName);
    if (a == s.added.end()) return false;
    s.added.erase(a);
    // Fetched before the map entry goes, because the owning record is later found by this address.
    EnemySetup* e = s.byName[refName];
    s.byName.erase(refName);
    s.refNames.erase(std::find(s.refNames.begin(), s.refNames.end(), refName));
    // Destroys the record, so pointers to this kind obtained earlier dangle from here on; no
    // object may still be using it.
    s.inOrder.erase(std::find_if(s.inOrder.begin(), s.inOrder.end(),
                                 [e](const std::unique_ptr<EnemySetup>& p) { return p.get() == e; }));
    return true;
}

}  // namespace Helixor
