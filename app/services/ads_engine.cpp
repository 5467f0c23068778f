/*
 * Runs one rewarded advert at a time and makes sure that each started show gets an end. A show
 * blocks the screen, arms a watch under a new serial number and then calls the service. The
 * service's result, the time-out and the grace period after regained focus all lead to
 * onRewardFinished, which disarms the watch, lifts the block and passes the outcome to ADsManager.
 * The serial and the awaiting flag together let the first of these count and turn the later ones
 * away.
 */
#include "app/services/ads_engine.h"

#include <exception>

#include "app/services/ads_manager.h"
#include "app/services/service_settings.h"
#include "core/execution_order_pre.h"
#include "core/jobs/qor_threading_rx.h"
#include "core/tick.h"
#include "engine/scene/log.h"

namespace QORCore::QORAds {

namespace {

using QORThreading2::ExecutionOrderPre;

// The show in progress: its number, and the two limits that end it when its result never comes.
struct ShowWatch {
    // Grows by one per show and survives Disarm, so a late callback from show 1 cannot end show 2.
    std::uint64_t serial = 0;
    bool awaitingResult = false;
    engine::ScheduleHandle timeout;
    engine::ScheduleHandle afterFocus;
};

ShowWatch& Watch() {
    static ShowWatch watch;
    return watch;
}

const int kFocusOwner = 0;  // the address identifies the focus listener

// Does nothing unless this very show is still waiting, so a timer that fires late is harmless.
void EndUnanswered(std::uint64_t serial, const char* why) {
    ShowWatch& w = Watch();
    if (serial != w.serial || !w.awaitingResult) return;
    engine::Log::Warning(engine::LogChannel::Services, std::string("advert: ") + why + "; ended as failed");
    ADsEngine::onRewardFinished(engine::ShowResult::Failed);
}

// Ends the watch without touching the serial or the screen block; repeating it changes nothing.
void Disarm() {
    ShowWatch& w = Watch();
    w.awaitingResult = false;
    w.timeout.Dispose();
    w.afterFocus.Dispose();
    ExecutionOrderPre::RemoveFocusListener(&kFocusOwner);
}

void Arm(std::uint64_t serial) {
    ShowWatch& w = Watch();
    w.serial = serial;
    w.awaitingResult = true;
    w.timeout = QORThreadingRx::InvokeSecondDelayed(ServiceSettings::advertAnswerTimeoutSeconds, [serial] {
        EndUnanswered(serial, "no result within the time-out");
    });
    // Removing first keeps a single focus listener registered under this owner.
    ExecutionOrderPre::RemoveFocusListener(&kFocusOwner);
    ExecutionOrderPre::AddFocusListener(&kFocusOwner, [](bool focus) {
        ShowWatch& watch = Watch();
        if (!focus || !watch.awaitingResult) return;
        const std::uint64_t current = watch.serial;
        // Each return of focus restarts the grace period, so it counts from the latest one.
        watch.afterFocus.Dispose();
        watch.afterFocus = QORThreadingRx::InvokeSecondDelayed(
            ServiceSettings::advertFocusGraceSeconds,
            [current] { EndUnanswered(current, "no result after the app got its focus back"); });
    });
}

void OnServiceResult(std::uint64_t serial, engine::ShowResult result) {
    const ShowWatch& w = Watch();
    if (serial != w.serial || !w.awaitingResult) {
        engine::Log::Info(engine::LogChannel::Services,
                          "advert: a result came for an advert already ended; ignored");
        return;
    }
    ADsEngine::onRewardFinished(result);
}

}  // namespace

void ADsEngine::Initialize() {
    engine::RewardedAdService* service = engine::RewardedAdService::Active();
    if (service == nullptr || service->isInitialized()) return;
    _currentPlatformAdsID = ServiceSettings::adsGameIdAndroid;
    if (!service->isSupported() || service->isInitialized()) return;
    service->SetDebugMode(false);
    service->Initialize(_currentPlatformAdsID, false);
}

bool ADsEngine::isVideoReady2() {
    if (ADsManager::BlockScreenFromOtherAds()) return false;
    const std::uint32_t frame = Tick::FrameNumber();
    // Asked at frame 130, the service is asked again from frame 190 on; calls between reuse the
    // stored answer. With the initial 0, calls before frame 60 answer false without asking.
    if (frame >= hackLastVideoReadyCheckFrame + hackCheckVideoAvailabilityPerFrame) {
        hackLastVideoReadyCheckFrame = frame;
        const engine::RewardedAdService* service = engine::RewardedAdService::Active();
        hackLastVideoResult = service != nullptr && service->IsReady(placementID_RewardAd);
    }
    return hackLastVideoResult;
}

bool ADsEngine::ShowRewardAdVideo() {
    if (ADsManager::BlockScreenFromOtherAds()) return false;
    engine::RewardedAdService* service = engine::RewardedAdService::Active();
    // Asks the service directly, since the answer kept by isVideoReady2 may be many frames old.
    if (service == nullptr || !service->IsReady(placementID_RewardAd)) return false;
    ADsManager::BlockScreenFromOtherAds(true);
    // Forgets the readiness of the advert now being used up, so it is not reported again before
    // the next check.
    hackLastVideoResult = false;
    const std::uint64_t serial = Watch().serial + 1;
    // Armed before Show, because a result delivered from inside that call would otherwise be
    // ignored as already ended.
    Arm(serial);
    try {
        service->Show(placementID_RewardAd,
                      [serial](engine::ShowResult result) { OnServiceResult(serial, result); });
        return true;
    } catch (const std::exception& e) {
        engine::Log::Warning(engine::LogChannel::Services,
                             std::string("advert: the show failed to start: ") + e.what());
    } catch (...) {
        engine::Log::Warning(engine::LogChannel::Services, "advert: the show failed to start");
    }
    // Undoes the watch and the block, as no result is expected; the false return lets ADsManager
    // answer the listener.
    Disarm();
    ADsManager::BlockScreenFromOtherAds(false);
    return false;
}

void ADsEngine::onRewardFinished(engine::ShowResult result) {
    // Both steps come before the listener is told. It may start the next show at once, which a
    // standing block would refuse and a later Disarm would leave without its watch.
    Disarm();
    ADsManager::BlockScreenFromOtherAds(false);
    switch (result) {
        case engine::ShowResult::Finished:
            ADsManager::onRewardFinished();
            break;
        case engine::ShowResult::Skipped:
            ADsManager::onRewardCancel();
            break;
        case engine::ShowResult::Failed:
            ADsManager::onRewardFailed();
            break;
    }
}

// Leaves the screen block alone, which ADsManager holds and resets itself.
void ADsEngine::ResetForTests() {
    Disarm();
    Watch().serial = 0;
    _currentPlatformAdsID = "0000000";
    hackLastVideoReadyCheckFrame = 0;
    hackLastVideoResult = false;
}

}  // namespace QORCore::QORAds
