/*
 * Holds the table of logic entries and the two lists that own the logic objects, and moves the
 * program from one logic to the next. The tunnel asks for sections through an adapter, which
 * passes each request to the current entry's logic. A switch makes another entry current and
 * activates it, which first sweeps ended logics out of the live list and then calls the entry's
 * activation function. Entries hold plain pointers into the live list, so an object may leave it
 * only when no entry points to it. Swept objects that can be reused wait in the spare list for a
 * later activation.
 */
#include "game/logic/logic.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/log.h"
#include "game/level/level_setups.h"
#include "game/logic/logic_menus.h"
#include "game/logic/logic_rush.h"
#include "game/logic/logic_stage.h"
#include "game/world/tunnel_logic_neighbours.h"
#include "game/world/world_creator.h"

namespace Helixor {

Logic::LogicSettings* Logic::CurrentLogic = nullptr;

namespace {
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The registry seen from the tunnel.
class RegistryTunnelSystem : public TunnelLogicNeighbours {
public:
    void InitLogicSystem() override { Logic::InitLogicSystem(); }
    BitSetup* GetNextBit_Shared() override { return Logic::GetNextBit_Shared(); }
    // Runs a new activation of the entry that is already current, which SwitchLogic would refuse
    // because the name does not change.
    void ActivateSettings() override {
        if (Logic::CurrentLogic != nullptr) Logic::CurrentLogic->logic = Logic::CurrentLogic->Activate();
    }
};
}  // namespace

std::vector<std::unique_ptr<Logic_Base>>& Logic::owned() {
    static std::vector<std::unique_ptr<Logic_Base>> list = [] {
        std::vector<std::unique_ptr<Logic_Base>> l;
        l.reserve(16);
        return l;
    }();
    return list;
}

std::vector<std::unique_ptr<Logic_Base>>& Logic::spares() {
    static std::vector<std::unique_ptr<Logic_Base>> list = [] {
        std::vector<std::unique_ptr<Logic_Base>> l;
        l.reserve(16);
        return l;
    }();
    return list;
}

Logic::LogicMap& Logic::logicsRaw() {
    static LogicMap map;
    return map;
}

Logic::LogicMap& Logic::logics() {
    initLogics();
    return logicsRaw();
}

// The key is lower-cased before an exact comparison, so names in the table must be written in
// lower case: "Helixor.Logic_Rush" becomes "helixor.logic_rush" and matches. A class missing here
// gives null, and its level then gets no entry.
Logic::delegateActivate Logic::FindActivation(const std::string& combinedClassname) {
    struct Entry {
        const char* name;
        delegateActivate fn;
    };
    static const Entry table[] = {
        {"helixor.logic_empty", &Logic_Empty::onActivate},
        {"helixor.logic_starstretch", &Logic_StarStretch::onActivate},
        {"helixor.logic_mainmenu", &Logic_Mainmenu::onActivate},
        {"helixor.logic_score", &Logic_Score::onActivate},
        {"helixor.logic_stage", &Logic_Stage::onActivate},
        {"helixor.logic_rush", &Logic_Rush::onActivate},
    };
    const std::string key = Lower(combinedClassname);
    for (const Entry& e : table)
        if (key == e.name) return e.fn;
    return nullptr;
}

void Logic::initLogics() {
    if (_initialized) return;
    _initialized = true;
    using T = LogicSettings::LogicType;
    // The results of these four calls are used without a null check, which holds only while their
    // classes stay in the activation table.
    tryCreateLogic(LogicName_Empty, "Logic_Empty")->logicType = T::None;
    tryCreateLogic("starstretch", "Logic_StarStretch")->logicType = T::None;
    tryCreateLogic(LogicName_Mainmenu, "Logic_Mainmenu")->logicType = T::Menu;
    tryCreateLogic(LogicName_Score, "Logic_Score")->logicType = T::Menu;
    for (int i = 0; i < LevelSetups::LevelCount(); ++i) {
        const std::string& name = LevelSetups::RefNames()[static_cast<std::size_t>(i)];
        const LevelSetup* level = LevelSetups::GetLevelStaticData(name);
        if (level == nullptr) continue;
        LogicSettings* s = tryCreateLogic(name, level->className);
        if (s != nullptr) s->logicType = T::Game;
    }
}

Logic::LogicSettings* Logic::tryCreateLogic(const std::string& logicRefName, const std::string& className) {
    delegateActivate fn = FindActivation("Helixor." + className);
    if (fn == nullptr) return nullptr;
    auto entry = std::make_unique<LogicSettings>();
    entry->idname = logicRefName;
    entry->combinedClassname = "Helixor." + className;
    entry->callActivate = fn;
    LogicSettings* raw = entry.get();
    // Storing under a name already in the map destroys the earlier entry, so pointers to that
    // entry must not be kept across this call.
    logicsRaw()[logicRefName] = std::move(entry);
    return raw;
}

// The boot logic is built directly instead of through Activate, and its first section is handed to
// the world creator at once. CurrentLogic is set before that section is requested.
void Logic::InitLogicSystem() {
    initLogics();
    LogicSettings* empty = logicsRaw()[LogicName_Empty].get();
    CurrentLogic = empty;
    empty->logic = Adopt(std::make_unique<Logic_Empty>());
    WorldCreator::GenerateNextBit(empty->logic->OnRequestBit());
}

Logic_Base* Logic::LogicSettings::Activate() {
    nextActivationSettings.imGame = logicType == LogicType::Game;
    // The entry's previous logic, once ended, is retired now and can serve this very activation (the
    // boot logic is the one kept and handed out again).
    if (logic != nullptr && logic->CanBeReused()) logic = nullptr;
    // This must run before the new logic is requested, so that an object retired here can be
    // handed out again. A previous logic that cannot be reused is still named by this entry at
    // this point, so it stays until a later activation.
    freeEndedLogics();
    logic = callActivate(nextActivationSettings);
    // The settings serve one activation only; without the clear, the next one would start with the
    // same level and stage.
    nextActivationSettings.clear();
    return logic;
}

// An unknown name falls back to the main menu. Switching to the current entry does nothing, so
// settings prepared for it stay pending.
void Logic::SwitchLogic(const std::string& logicName) {
    LogicMap& map = logics();
    auto it = map.find(logicName);
    if (it == map.end()) {
        engine::Log::Warning(engine::LogChannel::Game, "Logic: no logic named \"" + logicName +
                                                           "\"; switching to \"" + LogicName_Mainmenu + "\"");
        it = map.find(LogicName_Mainmenu);
    }
    if (it == map.end()) return;
    LogicSettings* entry = it->second.get();
    if (entry == CurrentLogic) return;
    // Set before activation, so code that runs inside the activation function already sees the new
    // entry as current.
    CurrentLogic = entry;
    entry->logic = entry->Activate();
}

// Gives false for an unknown name, although SwitchLogic would accept it and go to the main menu.
bool Logic::CanChangeLogic(const std::string& logicName) {
    LogicMap& map = logics();
    auto it = map.find(logicName);
    return it != map.end() && it->second.get() != CurrentLogic;
}

// Call this before the switch, since Activate reads the values. An unknown name is ignored.
void Logic::SetNextStartingLevelSettings(const std::string& logicRefName, const LevelSetup* levelInfo,
                                         int stageNum, float customValue) {
    LogicMap& map = logics();
    auto it = map.find(logicRefName);
    if (it == map.end()) return;
    ActivationSettings& a = it->second->nextActivationSettings;
    a.nextSetupInfo = levelInfo;
    a.nextStageIndex = stageNum;
    a.nextCustomValue = customValue;
}

BitSetup* Logic::GetNextBit_Shared() {
    if (CurrentLogic == nullptr || CurrentLogic->logic == nullptr) return nullptr;
    return CurrentLogic->logic->OnRequestBit();
}

// When the name is already current, no switch happens and the running logic simply supplies its
// next section.
BitSetup* Logic::switchLogicAndGetBit(const std::string& logicName) {
    SwitchLogic(logicName);
    return GetNextBit_Shared();
}

void Logic::UpdateTickCurrentLogic(float gameTick) {
    if (_initialized && CurrentLogic != nullptr && CurrentLogic->logic != nullptr)
        CurrentLogic->logic->UpdateCurrentLogicTick(gameTick);
}

void Logic::ForceStopCurrentLogic() {
    if (CurrentLogic != nullptr && CurrentLogic->logic != nullptr) CurrentLogic->logic->ForceStopLogic();
}

bool Logic::isGameLogicRunningNow() {
    return _initialized && CurrentLogic != nullptr &&
           CurrentLogic->logicType == LogicSettings::LogicType::Game;
}

bool Logic::isGameLogicRunningOrNext() {
    return _initialized && CurrentLogic != nullptr &&
           (CurrentLogic->logicType == LogicSettings::LogicType::Game ||
            CurrentLogic->logicType == LogicSettings::LogicType::Calibration);
}

const std::string& Logic::CurrentName() {
    static const std::string none;
    return CurrentLogic != nullptr ? CurrentLogic->idname : none;
}

// The returned pointer stays valid when the list grows, because the list moves only the owning
// pointers and not the objects.
Logic_Base* Logic::Adopt(std::unique_ptr<Logic_Base> logic) {
    owned().push_back(std::move(logic));
    return owned().back().get();
}

void Logic::freeEndedLogics() {
    auto& list = owned();
    // Walks from the back so that erasing skips nothing: with four logics, erasing index 2 moves
    // the last one from 3 to 2, and it has already been checked.
    for (std::size_t i = list.size(); i-- > 0;) {
        Logic_Base* l = list[i].get();
        // Only logics whose cursors have all left (ended) and that no entry still names.
        if (!l->hasEnded) continue;
        bool named = false;
        for (auto& kv : logicsRaw()) named = named || kv.second->logic == l;
        if (named) continue;
        std::unique_ptr<Logic_Base> ended = std::move(list[i]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        if (!ended->CanBeReused()) continue;  // destroyed here
        // Retire comes before the object joins the spares, because Renew hands spares out as they
        // are.
        ended->Retire();
        spares().push_back(std::move(ended));
    }
}

// Logic_Empty has no spare here because InitLogicSystem makes its own. A repeated call adds
// nothing for a class that still has a spare.
void Logic::WarmupSpares() {
    warmSpare<Logic_StarStretch>();
    warmSpare<Logic_Mainmenu>();
    warmSpare<Logic_Score>();
    warmSpare<Logic_Stage>();
    warmSpare<Logic_Rush>();
}

void Logic::InstallIntoTunnel() {
    static RegistryTunnelSystem system;
    TunnelLogicNeighbours::Install(&system);
}

// The entries go before the objects they point to. Clearing the flag makes the next lookup build
// the entries again, and the static pointers are reset because they would outlive the destroyed
// logics.
void Logic::Shutdown() {
    CurrentLogic = nullptr;
    logicsRaw().clear();
    owned().clear();
    spares().clear();
    _initialized = false;
    Logic_Base::curLevelState = Logic_Base::BossMode::StillPlaying;
    Logic_Base::CurrentEventOwner = nullptr;
    Logic_Base::uniqueIDCounter = 10;
    Logic_Empty::storedMyLogic = nullptr;
}

}  // namespace Helixor
