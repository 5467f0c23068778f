/*
 * Plays a rewarded advert as a plain timer: Show stores the callback and starts a ticker on the
 * world's scheduler, each tick adds real time, and once the length is reached Finish takes the
 * card down and answers.
 */
#include "engine/platform/local_rewarded_ads.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

LocalRewardedAds::~LocalRewardedAds() {
    // The ticker's lambda holds this, so it has to stop before the object goes.
    ticker_.Dispose();
    if (RewardedAdService::Active() == this) RewardedAdService::SetActive(nullptr);
}

void LocalRewardedAds::Initialize(const std::string& gameId, bool testMode) {
    initialized_ = true;
    gameId_ = gameId;
    static_cast<void>(testMode);
}

bool LocalRewardedAds::IsReady(const std::string&) const { return ready && !showing_; }

void LocalRewardedAds::Show(const std::string& placement, ResultCallback onResult) {
    if (showThrows) throw std::runtime_error("local advert: show failed for '" + placement + "'");
    if (showing_) {
        answers_.Post(0, [onResult = std::move(onResult)] {
            if (onResult) onResult(ShowResult::Failed);
        });
        return;
    }
    showing_ = true;
    ++showsStarted_;
    shownSeconds_ = 0.0f;
    placement_ = placement;
    pending_ = std::move(onResult);
    if (card)
        card(true);
    else
        Log::Info(LogChannel::Engine, "local advert: showing '" + placement + "' (no advert card yet)");
    // Real time: the game clock stands still while an advert covers the screen.
    ticker_ = World::Instance().scheduler().EveryUpdate([this] {
        shownSeconds_ += Time::unscaledDeltaTime();
        if (shownSeconds_ >= lengthSeconds) Finish();
    });
}

void LocalRewardedAds::Finish() {
    ticker_.Dispose();
    // The flag is cleared and the callback moved out before it runs, so it can call Show again at
    // once without getting Failed or losing the new callback.
    showing_ = false;
    if (card) card(false);
    ResultCallback callback = std::move(pending_);
    pending_ = nullptr;
    if (neverAnswer || !callback) return;
    callback(result);
}

}  // namespace engine
