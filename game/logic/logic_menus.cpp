/*
 * Supplies tunnel sections while no level is being played. Three of the logics are renewed by
 * onActivate; the boot logic is a single stored instance that hands out one referenced section
 * again and again. A logic prepares its turn and visuals, sets speed and controls or panels in
 * onBeforeFirstBit, then answers section requests from lastTurn() and visualSetups. Control moves
 * on from inside the callbacks: the boot logic switches when the far lerper starts a section, the
 * intro when a section request finds the fade-out finished.
 */
#include "game/logic/logic_menus.h"

#include <memory>

#include "game/decoration/tunnel_gfx.h"
#include "game/logic/flow_neighbours.h"
#include "game/logic/logic.h"
#include "game/tunnel_manager.h"
#include "game/world/tunnel_player.h"
#include "game/world/turn_setup.h"
#include "game/world/world.h"
#include "game/world/world_creator.h"
#include "maths/random/random_current.h"

namespace Helixor {

using SP = TunnelManager::SpeedChangePresets;

namespace {
// A turn of exactly the given length (the boot logic's 10 m lies below the requested-length clamp).
TurnSetup* ZeroTurn(float length) {
    // The length goes in through init because NewTurnSetup would clamp a value this short.
    TurnSetup* t = TurnSetup::NewTurnSetup(0.0f, 0.0f, 0.0f, 0.0f);
    t->init(0.0f, 0.0f, 0.0f, length);
    return t;
}
}  // namespace

// --- boot ---

Logic_Empty::Logic_Empty() {
    storedMyLogic = this;
    // The turn has to be set before NewBitSetup below, which is given lastTurn().
    setLastTurn(ZeroTurn(LengthOfPaddingEmptyBit));
    QORMaths::RandomCurrent::generator = &randomGenerators;
    randomGenerators.InitSeedToRandom();
    // The boot sections carry no rim visuals.
    lastBit_AutoRecycled = BitSetup::NewBitSetup(this, BitType::Straight, lastTurn(), &visualSetups);
    lastBit_AutoRecycled->AddReference();  // kept for every request, whatever the sections do
}

Logic_Empty::~Logic_Empty() {
    // Gives back the reference taken in the constructor.
    if (lastBit_AutoRecycled != nullptr) lastBit_AutoRecycled->FreeReference();
    lastBit_AutoRecycled = nullptr;
    // Cleared only while it still names this object, so destroying an older instance does not
    // unregister a newer one.
    if (storedMyLogic == this) storedMyLogic = nullptr;
}

// Creates nothing and ignores the settings: the result is null until a Logic_Empty has been
// constructed, and again once the stored one is destroyed.
Logic_Base* Logic_Empty::onActivate(const ActivationSettings&) { return storedMyLogic; }

BitSetup* Logic_Empty::onRequestBit_Shared() {
    World* world = WorldCreator::world;
    // Subscribing waits for a world with at least three lerpers and is tried again at each request
    // until then; the flag keeps it from happening twice. The section is returned either way.
    if (!initialized && world != nullptr && world->sortedLerpers.size() > 2) {
        initialized = true;
        listenerCount = 0;
        subscribeToCursors();
        listenerCount = 3;
    }
    return lastBit_AutoRecycled;
}

void Logic_Empty::onBeforeFirstBit() {
    TunnelManager::resetToMinimumSpeedFailsafe_LogicEmpty(80.0f);
    FlowNeighbours::Get().ActivateControls(false);
}

void Logic_Empty::processEvent(Lerper* eventLerper, Lerper::LerperEvent eve, WorldBit*) {
    World* world = WorldCreator::world;
    // Without a world there is no far lerper to compare with, so the event is dropped and the boot
    // logic stays active.
    if (world == nullptr || eventLerper != world->FarLerper() || eve != Lerper::LerperEvent::Bit_Started)
        return;
    TunnelManager::SetNewGameSpeed_CancelRush(100.0f, SP::Immediate);
    Logic::SwitchLogic("starstretch");
}

// --- intro ---

Logic_Base* Logic_StarStretch::onActivate(const ActivationSettings& useSettings) {
    Logic_Base* l = Logic::Renew<Logic_StarStretch>();
    l->InitAndActivate(useSettings);
    return l;
}

void Logic_StarStretch::buildVisualSetup() {
    visualSetups.clear();  // the star streaks are drawn by the renderer; the set-up itself is empty here
    ++visualBuilds;
}

void Logic_StarStretch::InitAndPrepare() {
    randomGenerators.InitSeedToRandom();
    bitCounter = 6;
    buildVisualSetup();
    setLastTurn(TurnSetup::NewTurnSetup(0.0f, 0.0f, 0.0f, BitLength));
    // Built last because it takes both the turn and the visual set-ups prepared above.
    lastBit_AutoRecycled = BitSetup::NewBitSetup(this, BitType::Turn, lastTurn(), &visualSetups);
}

void Logic_StarStretch::onBeforeFirstBit() {
    TunnelManager::SetNewGameSpeed_CancelRush(FinalSpeed, SP::StarStretch);
    FlowNeighbours::Get().ActivateControls(false);
}

BitSetup* Logic_StarStretch::onRequestBit_Shared() {
    bitCounter -= 1;
    // From the starting 6, the first five requests leave the counter at 5 down to 1 and share the
    // prepared section. The sixth reaches 0 and builds a new one; putting the counter back to 0
    // makes each later request fall to -1 and build again.
    if (bitCounter <= 0) {
        bitCounter = 0;
        buildVisualSetup();
        lastBit_AutoRecycled = BitSetup::NewBitSetup(this, BitType::Turn, lastTurn(), &visualSetups);
    }
    FlowNeighbours& flow = FlowNeighbours::Get();
    // Requested on each call, and the end of the fade is polled below, so the change to the menu
    // can only happen during a section request.
    flow.StartLogoAndStarFieldFadeOut();
    // Held in a local so that no member is read after SwitchLogic.
    BitSetup* answer = lastBit_AutoRecycled;
    if (flow.LogoAndStarFieldFinished()) Logic::SwitchLogic(Logic::LogicName_Mainmenu);
    return answer;
}

// --- main menu ---

Logic_Base* Logic_Mainmenu::onActivate(const ActivationSettings& useSettings) {
    Logic_Base* l = Logic::Renew<Logic_Mainmenu>();
    l->InitAndActivate(useSettings);
    return l;
}

void Logic_Mainmenu::InitAndPrepare() {
    randomGenerators.InitSeedToRandom();
    // The callback captures this, so the visual must not fire after the logic is gone. It draws a
    // new random colour each time it runs.
    visualComposite_Recycle.AddVisual(
        VisualFactory::StepperIDs::Main_0, ReserveType::Tube, 8,
        [this](VisualFactory::StepperIDs id, VisualFactory::Reserver& r) {
            if (id != VisualFactory::StepperIDs::Main_0) return;
            ++mainTubeDecorations;
            TunnelGFX_Tube::MainTubeEvent(*this, visualComposite_Recycle, r,
                                          TunnelGFX_Extensions::RandomColor(TunnelGFX::Base_Colors_Lime()),
                                          0.7f);
        });
}

void Logic_Mainmenu::onBeforeFirstBit() {
    // onRequestBit_Shared builds the menu's sections from the last turn set, so this has to run
    // before the first request.
    setLastTurn(TurnSetup::NewTurnSetup(0.0f, 0.0f, 0.0f, 25.0f));
    WorldCreator::NewTunnelDim(TunnelSize::radial_10().RawRadius());
    TunnelPlayer::Get().ResetLevelMeters();
    TunnelManager::SetNewGameSpeed_CancelRush(20.0f, SP::Boost);
    FlowNeighbours::Get().SetGameInputActive(true);
    FlowNeighbours::Get().ShowPanel("mainmenu");
}

BitSetup* Logic_Mainmenu::onRequestBit_Shared() {
    lastBit_AutoRecycled = BitSetup::NewBitSetup(this, BitType::Turn, lastTurn(), &visualSetups);
    return lastBit_AutoRecycled;
}

void Logic_Mainmenu::onRequestDecorationEveryBitsFrom1(int) {
    // Compares the value from before the decrement: starting at 2, the calls see 2, 1, 0, so the
    // third creates the skybox. Later calls see negative values and do not create it again.
    const int before = delaySkyboxCreation--;
    if (before == 0) FlowNeighbours::Get().CreateSkybox();
    testGoStraight();
}

// --- score ---

Logic_Base* Logic_Score::onActivate(const ActivationSettings& useSettings) {
    Logic_Base* l = Logic::Renew<Logic_Score>();
    l->InitAndActivate(useSettings);
    return l;
}

void Logic_Score::InitAndPrepare() {
    randomGenerators.InitSeedToRandom();
    setLastTurn(TurnSetup::NewTurnSetup(0.0f, 0.0f, 0.0f, 25.0f));
    // Here the colour follows the stage number instead of chance, and it is read when the callback
    // runs, not when the visual is added.
    visualComposite_Recycle.AddVisual(
        VisualFactory::StepperIDs::Main_0, ReserveType::Rim, 4,
        [this](VisualFactory::StepperIDs id, VisualFactory::Reserver& r) {
            if (id != VisualFactory::StepperIDs::Main_0) return;
            ++mainTubeDecorations;
            TunnelGFX_Tube::MainTubeEvent(
                *this, visualComposite_Recycle, r,
                TunnelGFX_Extensions::ColorByIndex(TunnelGFX::Base_Colors_All(), LevelSettings.levelStageNum),
                1.0f);
        });
}

void Logic_Score::onBeforeFirstBit() {
    TunnelManager::SetNewGameSpeed_CancelRush(20.0f, SP::ScoreMenu);
    FlowNeighbours::Get().ShowPanel("score");
    FlowNeighbours::Get().ActivateControls(false);
}

BitSetup* Logic_Score::onRequestBit_Shared() {
    // Each request gets a new section, so a turn changed since the previous request takes effect
    // here.
    lastBit_AutoRecycled = BitSetup::NewBitSetup(this, BitType::Turn, lastTurn(), &visualSetups);
    return lastBit_AutoRecycled;
}

void Logic_Score::onRequestDecorationEveryBitsFrom1(int) { testGoStraight(); }

}  // namespace Helixor
