#include "app/services/ads_manager.h"

#include <utility>

#include "app/persistent/player_manager.h"
#include "app/services/ads_engine.h"
#include "app/services/ads_neighbours.h"

namespace QORCore::QORAds {

using QORPersistent::DateStamp;
using QORPersistent::PlayerManager;

void ADsManager::BlockScreenFromOtherAds(bool value) {
    _blockOtherADs = value;
    // Taps stop while an advert covers the screen; the module drops what was pressed at each change.
    AdsNeighbours::Get().SetAdInputEnabled(!value);
}

bool ADsManager::IsVideoReady() { return ADsEngine::isVideoReady2(); }

void ADsManager::TryInitADs() { ADsEngine::Initialize(); }

bool ADsManager::ShowRewardVideo(delegateRewardFinished onReward) {
    // The listener is in place before the show starts, so that any result finds it; a refused show
    // puts back the listener of the advert that may still be showing.
    delegateRewardFinished previous = std::exchange(onRewardFinishedListener, onReward);
    if (ADsEngine::ShowRewardAdVideo()) {
        if (auto* player = PlayerManager::Default()) {
            player->LastADStartingTime(DateStamp::NowUTC());
            player->TheADIsCurrentlyRunning(true);
        }
        return true;
    }
    onRewardFinishedListener = std::move(previous);
    if (onReward) onReward(false);
    return false;
}

void ADsManager::updateLogs() {
    if (auto* player = PlayerManager::Default()) {
        player->TheADIsCurrentlyRunning(false);
        player->LastADEndedDate(DateStamp::NowUTC());
    }
}

void ADsManager::end(bool ok) {
    updateLogs();
    delegateRewardFinished listener = std::move(onRewardFinishedListener);
    onRewardFinishedListener = nullptr;
    if (listener) listener(ok);
}

void ADsManager::ResetForTests() {
    _blockOtherADs = false;
    onRewardFinishedListener = nullptr;
    IDsIinitialized = false;
}

}  // namespace QORCore::QORAds
