#pragma once
// LocalRewardedAds: the advertising service of this platform, which has none: every placement is
// ready unless `ready` says not, and a show covers the screen with the advert card for `lengthSeconds`
// of real time, then answers `result`. The card itself is drawn by the screens: `card` is told when it
// appears and disappears, and reads `placement()` and `secondsLeft()` while it shows (until a screen
// takes it, the show is only logged). Switches for tests and
// trials: `neverAnswer` (the show ends without a result, as a broken service would) and
// `showThrows`. A show while another one runs answers Failed. Main thread only.
#include <algorithm>
#include <functional>
#include <string>

#include "engine/platform/deferred_answers.h"
#include "engine/platform/rewarded_ads.h"
#include "engine/scene/scheduler.h"

namespace engine {

class LocalRewardedAds : public RewardedAdService {
public:
    LocalRewardedAds() = default;
    ~LocalRewardedAds() override;

    bool ready = true;
    float lengthSeconds = 3.0f;
    ShowResult result = ShowResult::Finished;
    bool neverAnswer = false;
    bool showThrows = false;
    std::function<void(bool visible)> card;

    bool isInitialized() const override { return initialized_; }
    bool isSupported() const override { return true; }
    void SetDebugMode(bool on) override { debug_ = on; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement, ResultCallback onResult) override;

    bool isShowing() const { return showing_; }
    // The placement of the show running (or last run), and the real seconds it has left (0 when none).
    const std::string& placement() const { return placement_; }
    float secondsLeft() const { return showing_ ? std::max(0.0f, lengthSeconds - shownSeconds_) : 0.0f; }
    const std::string& gameId() const { return gameId_; }
    int showsStarted() const { return showsStarted_; }

private:
    void Finish();

    bool initialized_ = false;
    bool debug_ = false;
    bool showing_ = false;
    int showsStarted_ = 0;
    float shownSeconds_ = 0.0f;
    std::string gameId_;
    std::string placement_;
    ResultCallback pending_;
    ScheduleHandle ticker_;
    DeferredAnswers answers_;
};

}  // namespace engine
