#pragma once
// What the player manager needs of the games service to resend unconfirmed reports. The games
// service installs itself here; with none installed the manager counts as signed out.
#include <cstdint>
#include <string>

namespace QORPersistent {

class PendingReportService {
public:
    virtual ~PendingReportService() = default;
    virtual bool IsAuthenticated() const = 0;
    // Sends one achievement again; the service confirms it on the player later (or never).
    virtual void TryAchievePending(const std::string& achievement) = 0;
    virtual void TryReportPendingScore(const std::string& board, std::int32_t value) = 0;
};

}  // namespace QORPersistent
