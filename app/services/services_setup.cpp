#include "app/services/services_setup.h"

#include "app/persistent/player_manager.h"
#include "app/services/ads_manager.h"
#include "app/services/game_ids_game_center.h"
#include "app/services/lumo_analytics.h"
#include "app/services/service_settings.h"
#include "app/services/social_api.h"
#include "core/game_hooks.h"

namespace QORCore {

QORSocial::LocalGamesService& ServicesSetup::gamesService() {
    static QORSocial::LocalGamesService service;
    return service;
}

engine::LocalRewardedAds& ServicesSetup::advertService() {
    static engine::LocalRewardedAds service;
    return service;
}

namespace {

// The game's registration with the local service: reference names (GameIDs_GameCenter) and the titles
// its screens show, in the order they list them. Titles are kept short: a row of the screen holds a
// title and its state side by side in a portrait window.
struct Title {
    const char* refName;
    const char* title;
};
constexpr Title kAchievementTitles[] = {
    {"stage5", "STAGE 5"},        {"stage10", "STAGE 10"},        {"stage20", "STAGE 20"},
    {"stage50", "STAGE 50"},      {"stage100", "STAGE 100"},      {"score1000", "SCORE 1.000"},
    {"score2000", "SCORE 2.000"}, {"score4000", "SCORE 4.000"},   {"score6000", "SCORE 6.000"},
    {"score8000", "SCORE 8.000"}, {"score10000", "SCORE 10.000"}, {"stars5", "5 STARS"},
    {"stars10", "10 STARS"},      {"stars20", "20 STARS"},        {"stars50", "50 STARS"},
};
constexpr Title kBoardTitles[] = {{"survival_score", "RUSH"}, {"star_score", "STAGE STARS"}};

// Each entry under its service identifier; `alsoRefName`: under its reference name as well (the level
// setups report their boards by reference name, so that is the id those scores are kept under).
template <std::size_t N>
std::vector<QORSocial::LocalGamesService::Registered> Registration(const Title (&titles)[N],
                                                                   bool alsoRefName) {
    const auto& map = QORSocial::GameIDs_GameCenter::maps_Helixor();
    std::vector<QORSocial::LocalGamesService::Registered> list;
    list.reserve(2 * N);
    for (const Title& entry : titles) {
        const auto found = map.find(entry.refName);
        if (found != map.end()) list.push_back({found->second.googlePlay, entry.title});
        if (alsoRefName) list.push_back({entry.refName, entry.title});
    }
    return list;
}

}  // namespace

void ServicesSetup::Install() {
    QORSocial::LocalGamesService& games = gamesService();
    games.registeredAchievements = Registration(kAchievementTitles, false);
    games.registeredBoards = Registration(kBoardTitles, true);
    engine::LocalRewardedAds& adverts = advertService();
    adverts.ready = ServiceSettings::advertReady;
    adverts.lengthSeconds = ServiceSettings::advertSeconds;
    Install(games, adverts);
}

void ServicesSetup::Install(engine::GamesService& games, engine::RewardedAdService& adverts) {
    engine::GamesService::SetActive(&games);
    engine::RewardedAdService::SetActive(&adverts);
    QORSocial::SocialAPI::Install();
}

void ServicesSetup::Uninstall() {
    engine::GamesService::SetActive(nullptr);
    engine::RewardedAdService::SetActive(nullptr);
    QORPersistent::PlayerManager::SetReportService(nullptr);
}

}  // namespace QORCore
