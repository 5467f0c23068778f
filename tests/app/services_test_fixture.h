#pragma once
// The save layer's scratch folder plus a running frame loop (the framework's driver, the game clock
// on a manual engine clock, 60 frames per second) and the online services installed fresh for every test: a
// local games service and a local advert of the test's own, SocialAPI as the report service, the advert pause
// and the return-to-app hook in the framework.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/services/games_service_screen_neighbours.h"
#include "app/services/local_games_service.h"
#include "engine/platform/local_rewarded_ads.h"
#include "tests/app/save_test_fixture.h"
#include "tests/core/game_neighbours_double.h"

namespace helixor::testing {

// The local games service, noting what reaches it.
class RecordingGamesService : public QORCore::QORSocial::LocalGamesService {
public:
    struct Progress {
        std::string id;
        double percent;
        bool operator==(const Progress&) const = default;
    };
    std::vector<Progress> progress;
    std::vector<std::pair<std::string, std::int64_t>> scores;
    void ReportProgress(const std::string& id, double percent, DoneCallback done) override {
        progress.push_back({id, percent});
        LocalGamesService::ReportProgress(id, percent, std::move(done));
    }
    void ReportScore(std::int64_t score, const std::string& board, DoneCallback done) override {
        scores.emplace_back(board, score);
        LocalGamesService::ReportScore(score, board, std::move(done));
    }
};

// The service's screens, noting what each opening was handed (copied: the service's lines live only
// for the call).
class RecordingServiceScreens : public QORCore::QORSocial::GamesServiceScreenNeighbours {
public:
    struct Line {
        std::string title;
        double percent;
        bool operator==(const Line&) const = default;
    };
    struct Board {
        std::string title;
        std::string userName;
        std::optional<std::int64_t> today, week, allTime;
        std::optional<engine::ScoreTimeScope> span;
    };
    std::vector<std::vector<Line>> achievements;
    std::vector<Board> boards;
    void ShowAchievements(std::span<const QORCore::QORSocial::AchievementLine> lines) override {
        std::vector<Line>& shown = achievements.emplace_back();
        for (const auto& line : lines) shown.push_back({std::string(line.title), line.percent});
    }
    void ShowBoard(const QORCore::QORSocial::BoardScreenPage& page) override {
        boards.push_back({std::string(page.title), std::string(page.userName), page.today, page.week,
                          page.allTime, page.span});
    }
};

class ServicesTestFixture : public SaveTestFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames of the engine, each with the framework's frame step.
    static void Frames(int count, double step = 1.0 / 60.0);

    std::unique_ptr<RecordingGamesService> games_;
    std::unique_ptr<engine::LocalRewardedAds> ads_;
    RecordingServiceScreens screens_;
    std::optional<GameNeighboursDouble> gate_;
};

}  // namespace helixor::testing
