#pragma once
// RewardedAdService: what the game asks of a rewarded-video advertising service: set-up with the
// game's identifier, whether a placement can be shown now, and a show that answers once, later,
// with how it ended. One service is active at a time; with none installed adverts are unsupported.
// Show may throw. Main thread only; results arrive on the main thread.
#include <functional>
#include <string>

namespace engine {

enum class ShowResult { Failed, Skipped, Finished };

class RewardedAdService {
public:
    using ResultCallback = std::function<void(ShowResult)>;

    virtual ~RewardedAdService() = default;

    // The installed service, or null. Not owned.
    static RewardedAdService* Active() { return active_; }
    static void SetActive(RewardedAdService* service) { active_ = service; }

    virtual bool isInitialized() const = 0;
    virtual bool isSupported() const = 0;
    virtual void SetDebugMode(bool on) = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement, ResultCallback onResult) = 0;

private:
    static inline RewardedAdService* active_ = nullptr;
};

}  // namespace engine
