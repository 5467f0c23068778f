#pragma once
// Logic: the registry of tunnel logics and the program's flow state machine. One entry per logic name
// (the boot logic "empty", the intro "starstretch", "mainmenu", "score" and one per catalogue level);
// exactly one entry is current and answers every section request. Switching activates a fresh logic
// object at once; the previous one lives on, owning its sections, until the cursors have left them and
// it has ended. The registry owns every logic object and frees ended ones at the next activation.
// Class names are looked up without regard to letter case. Main thread only.
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "game/logic/logic_base.h"

namespace Helixor {

class Logic {
public:
    static inline const std::string LogicName_Mainmenu = "mainmenu";
    static inline const std::string LogicName_Score = "score";
    static inline const std::string LogicName_Empty = "empty";

    using delegateActivate = Logic_Base* (*)(const ActivationSettings&);

    class LogicSettings {
    public:
        enum class LogicType : int { None = 0, Menu = 1, Calibration = 2, Game = 3 };
        std::string combinedClassname;
        std::string idname;
        ActivationSettings nextActivationSettings;
        LogicType logicType = LogicType::Menu;
        Logic_Base* logic = nullptr;
        delegateActivate callActivate = nullptr;
        Logic_Base* Activate();
    };

    using LogicMap = std::unordered_map<std::string, std::unique_ptr<LogicSettings>>;
    static LogicMap& logics();
    static LogicSettings* CurrentLogic;

    static void initLogics();
    static LogicSettings* tryCreateLogic(const std::string& logicRefName, const std::string& className);
    // The activation function of a full class name ("Helixor." + class name), any letter case.
    static delegateActivate FindActivation(const std::string& combinedClassname);
    static void InitLogicSystem();
    static void SwitchLogic(const std::string& logicName);
    static bool CanChangeLogic(const std::string& logicName);
    static void SetNextStartingLevelSettings(const std::string& logicRefName, const LevelSetup* levelInfo,
                                             int stageNum, float customValue);
    static BitSetup* GetNextBit_Shared();
    static BitSetup* switchLogicAndGetBit(const std::string& logicName);
    static void UpdateTickCurrentLogic(float gameTick);
    static void ForceStopCurrentLogic();
    static bool isGameLogicRunningNow();
    static bool isGameLogicRunningOrNext();
    static bool initialized() { return _initialized; }
    static const std::string& CurrentName();

    // Takes ownership of a logic made by an activation function.
    static Logic_Base* Adopt(std::unique_ptr<Logic_Base> logic);
    // A logic of class L for an activation: a retired one of that class when there is one, else a new
    // one; the registry owns it.
    template <class L>
    static L* Renew();
    static int SpareLogicCount() { return static_cast<int>(spares().size()); }
    // One spare logic of every class that activations make (the start-up warm-up), so the first switch
    // to each allocates nothing either.
    static void WarmupSpares();
    // Makes the registry the tunnel's logic system.
    static void InstallIntoTunnel();
    // Forgets every entry and logic and the shared logic state (a restart of the tunnel; tests).
    static void Shutdown();
    static int LiveLogicCount() { return static_cast<int>(owned().size()); }

private:
    static LogicMap& logicsRaw();
    static std::vector<std::unique_ptr<Logic_Base>>& owned();
    static std::vector<std::unique_ptr<Logic_Base>>& spares();
    static void freeEndedLogics();
    template <class L>
    static void warmSpare();
    static inline bool _initialized = false;
};

template <class L>
L* Logic::Renew() {
    std::vector<std::unique_ptr<Logic_Base>>& list = spares();
    for (std::size_t i = list.size(); i-- > 0;) {
        const Logic_Base& spare = *list[i];
        if (typeid(spare) != typeid(L)) continue;
        std::unique_ptr<Logic_Base> logic = std::move(list[i]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return static_cast<L*>(Adopt(std::move(logic)));
    }
    return static_cast<L*>(Adopt(std::make_unique<L>()));
}

template <class L>
void Logic::warmSpare() {
    for (const std::unique_ptr<Logic_Base>& l : spares()) {
        const Logic_Base& spare = *l;
        if (typeid(spare) == typeid(L)) return;
    }
    spares().push_back(std::make_unique<L>());
}

}  // namespace Helixor
