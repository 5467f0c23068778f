#pragma once
// GamesServiceScreenNeighbours: the two screens the local games service opens, which are drawn by the
// screens' layer above the services: the achievements with their unlocked state, and a board's local bests.
// The service hands over what its own records hold at the moment of the call; the lines and texts given are
// the service's and live only for the call, so a screen copies what it shows. The program installs one
// object at start-up (Install); until then each call reaches a default that shows nothing and says so
// once in a product run (tests install their own). Not owned. Main thread only.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/game_hooks.h"
#include "engine/platform/games_service.h"

namespace QORCore::QORSocial {

// One achievement as the achievements screen lists it.
struct AchievementLine {
    std::string_view title;
    double percent = 0.0;  // 0..100; 100 is unlocked
};

// A board's page of the local user: the bests of the current day, week and of all time.
struct BoardScreenPage {
    std::string_view title;
    std::string_view userName;
    std::optional<std::int64_t> today;
    std::optional<std::int64_t> week;
    std::optional<std::int64_t> allTime;
    // The span the caller asked for, if any (the screen marks it).
    std::optional<engine::ScoreTimeScope> span;
};

class GamesServiceScreenNeighbours {
public:
    virtual ~GamesServiceScreenNeighbours() = default;

    virtual void ShowAchievements(std::span<const AchievementLine> /*lines*/) {
        QORCore::DefaultReached<"GamesServiceScreenNeighbours::ShowAchievements">();
    }
    virtual void ShowBoard(const BoardScreenPage& /*page*/) {
        QORCore::DefaultReached<"GamesServiceScreenNeighbours::ShowBoard">();
    }

    static GamesServiceScreenNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(GamesServiceScreenNeighbours* screens) { installed_ = screens; }

private:
    static GamesServiceScreenNeighbours& defaults() {
        static GamesServiceScreenNeighbours none;
        return none;
    }
    static inline GamesServiceScreenNeighbours* installed_ = nullptr;
};

}  // namespace QORCore::QORSocial
