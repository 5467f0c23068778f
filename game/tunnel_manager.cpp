#include "game/tunnel_manager.h"

#include "game/level/level_creator.h"

#include "core/jobs/task_queue.h"
#include "core/tick.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/camera_controller.h"
#include "game/world/lerper.h"
#include "game/world/tunnel_logic_neighbours.h"
#include "game/world/tunnel_neighbours.h"
#include "game/world/tunnel_player.h"
#include "game/world/world.h"
#include "game/world/world_bit.h"
#include "game/world/world_creator.h"

namespace Helixor {

using QORCore::QORThreading2::TaskQueue;

namespace {
void raiseCapacity(engine::Transform* root, int capacity) {
    if (root != nullptr && root->hierarchyCapacity() < capacity) root->SetHierarchyCapacity(capacity);
}
}  // namespace

TunnelManager::~TunnelManager() {
    if (_instance == this) _instance = nullptr;
}

void TunnelManager::Awake() {
    if (_instance == nullptr) _instance = this;
}

TunnelManager* TunnelManager::instance() {
    if (_instance == nullptr) _instance = engine::FindObjectOfType<TunnelManager>();
    return _instance;
}

void TunnelManager::Init() {
    raiseCapacity(rootBlocks, 80);
    raiseCapacity(rootRims, 80);
    raiseCapacity(rootScreenEffectLayer, 40);
    if (TaskQueue::PreWarmup())
        startTheTunnelSystem();
    else
        StartRoutine(CoDelayedTunnelInitialize());
}

engine::Routine TunnelManager::CoDelayedTunnelInitialize() {
    co_yield engine::WaitSeconds(DELAYED_START_SECONDS);
    startTheTunnelSystem();
}

void TunnelManager::startTheTunnelSystem() {
    if (_started) return;
    _started = true;
    if (_instance == nullptr) _instance = this;
    WorldCreator::CreateWorld();
    World* world = WorldCreator::world;
    TunnelLogicNeighbours& logic = TunnelLogicNeighbours::Get();
    logic.InitLogicSystem();
    Lerper* nearLerper = world->addLerper(0.0f, nullptr, Lerper::LerperType::Near);
    world->addLerper(WorldCreator::WORLD_NEAR_METERS, nearLerper, Lerper::LerperType::Player);
    world->addLerper(WorldCreator::WORLD_NEAR_METERS + WorldCreator::WORLD_FAR_METERS, nearLerper,
                     Lerper::LerperType::Far);
    logic.ActivateSettings();
    TunnelPlayer::Get().SetupCamFov(NEAR_CLIP, TunnelNeighbours::Get().SkyboxDistance() + SKY_FAR_MARGIN);
}

void TunnelManager::StopTheTunnelSystem() {
    LevelCreator::RecycleEverything();  // their cursor copies point into the world
    WorldCreator::DestroyWorld();
    CameraController::ResetSpeed();
    currentBaseSpeed = currentRushSpeed = 0.0f;
    lastStoredBaseSpeed = 10.0f;
    lastStoredRushSpeed = 0.0f;
    if (_instance != nullptr) _instance->_started = false;
}

void TunnelManager::OnFirstUpdate() { StepFrame(QORCore::Tick::dDeltaTunnelTick()); }

void TunnelManager::StepFrame(double tunnelTick) {
    World* world = WorldCreator::world;
    if (!_started || world == nullptr) return;
    if (doTunnelOrigoAlign) world->processRealigning();
    onTickAlways(tunnelTick);
    doTunnelProcessingAndThreadQueue(tunnelTick);
}

void TunnelManager::onTickAlways(double t) {
    // The distance uses the speed read before the ramp advances.
    float v = TunnelPlayer::Get().CurRawSpeed();
    CameraController::OnTickAlways(t);
    float meterStep = static_cast<float>(static_cast<double>(v) * t);
    if (meterStep != 0.0f) stepAllLerpers_RecurseNewBits(meterStep);
}

void TunnelManager::stepAllLerpers_RecurseNewBits(float meterStep) {
    World* world = WorldCreator::world;
    Lerper* player = world->PlayerLerper();
    Lerper* nearLerper = world->NearLerper();
    Lerper* farLerper = world->FarLerper();
    if (player == nullptr || nearLerper == nullptr || farLerper == nullptr) return;
    float nearBefore = nearLerper->gameMeter_Norm;
    float farBefore = farLerper->gameMeter_Norm;
    doSteppp(player, meterStep, true);
    // The far and near cursors are held at distances from the player by their metre counts; their walk
    // converts metres into spline parameter to first order and, at a steady speed, rounds the same way
    // every frame, so their place on the track creeps away from the count, always to the same side (up to
    // 0.04 mm per section in rush). Left alone, the near cursor reaches the player's section after some
    // 180,000 sections (ten hours) and the world drops it; stepHeldCursor walks the creep off at each
    // section entry.
    stepHeldCursor(farLerper, player->gameMeter_Norm + WorldCreator::WORLD_FAR_METERS - farBefore);
    float d = player->gameMeter_Norm - WorldCreator::WORLD_NEAR_METERS - nearBefore;
    // Until the near cursor is 5 m behind the player it moves with the player.
    stepHeldCursor(nearLerper, d > 0.0f ? d : meterStep);
}

void TunnelManager::stepHeldCursor(Lerper* lerper, float meterStep) {
    // The count moves by the step; the place on the track walks the step plus the drift found at the last
    // section entry. The count is lowered first, so a border crossed on the way sees the count that
    // belongs to the place and the next entry measures only the new drift.
    const float catchUp = lerper->trackCatchUp;
    lerper->gameMeter_Norm -= catchUp;
    doSteppp(lerper, meterStep + catchUp, false);
    lerper->trackCatchUp = lerper->entryDrift;
}

void TunnelManager::doSteppp(Lerper* lerper, float meterStep, bool doDriftOffset) {
    if (doDriftOffset) lerper->FixDriftingOffset();
    float lerpBefore = lerper->bitLerp;
    lerper->StepAndCreateMore(meterStep);
    // Entering a new section: pull the metres back, over the next 60 frames, by their excess over the
    // new section's start.
    if (doDriftOffset && lerpBefore > lerper->bitLerp && lerper->currentBit != nullptr)
        lerper->FixDriftingSize(lerper->gameMeter_Norm - lerper->currentBit->startMeters_Norm);
}

void TunnelManager::doTunnelProcessingAndThreadQueue(double t) {
    WorldCreator::world->ProcessAndRenderAllBits(static_cast<float>(t));
    TaskQueue::StartAllJobs();
    TaskQueue::WaitAll();
    TunnelNeighbours::Get().DoUploadsNow();
}

void TunnelManager::CreateAndAddNewBit() {
    WorldCreator::GenerateNextBit(TunnelLogicNeighbours::Get().GetNextBit_Shared());
}

void TunnelManager::refreshSpeedByPreset(SpeedChangePresets changePerSecond) {
    refreshSpeedByChangeSpeed(static_cast<float>(static_cast<int>(changePerSecond)));
}

void TunnelManager::refreshSpeedByChangeSpeed(float changePerSecond) {
    TunnelPlayer::Get().setRawSpeedByChangeSpeed(currentBaseSpeed + currentRushSpeed, changePerSecond);
}

void TunnelManager::RestoreLastRecordedSpeeds(SpeedChangePresets changePerSecond) {
    currentBaseSpeed = lastStoredBaseSpeed;
    currentRushSpeed = lastStoredRushSpeed;
    refreshSpeedByPreset(changePerSecond);
}

void TunnelManager::SetNewRushSpeed(float rushSpd) {
    currentRushSpeed = rushSpd;
    refreshSpeedByPreset(SpeedChangePresets::RushingStart);
}

float TunnelManager::GetOverSpeed() {
    float over = TunnelPlayer::Get().CurRawSpeed() - currentBaseSpeed;
    return over > 0.0f ? over : 0.0f;
}

void TunnelManager::AddBase2Speed(float speedAdd, SpeedChangePresets changePerSecond) {
    currentBaseSpeed += speedAdd;
    refreshSpeedByPreset(changePerSecond);
}

void TunnelManager::SetNewGameSpeed_CancelRush(float baseSpd, SpeedChangePresets changePerSecond) {
    SetNewGameSpeed_CancelRush(baseSpd, static_cast<float>(static_cast<int>(changePerSecond)));
}

void TunnelManager::SetNewGameSpeed_CancelRush(float baseSpd, float changeSpeed) {
    TunnelPlayer::Get().RushEnd();
    currentBaseSpeed = baseSpd;
    currentRushSpeed = 0.0f;
    refreshSpeedByChangeSpeed(changeSpeed);
}

void TunnelManager::resetToMinimumSpeedFailsafe_LogicEmpty(float spd) {
    TunnelPlayer::Get().resetRawSpeed2Minimum(spd);
}

}  // namespace Helixor
