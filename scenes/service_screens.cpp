/*
 * Passes achievement lists and leaderboard pages to the games-service screen that is current at
 * the time of the call. One object in this file answers for the service between Install and
 * Uninstall.
 */
#include "scenes/service_screens.h"

#include "app/services/games_service_screen_neighbours.h"
#include "engine/scene/log.h"
#include "gui/screens/games_service_screen.h"

namespace helixor_scenes {

namespace {

using QORCore::QORSocial::AchievementLine;
using QORCore::QORSocial::BoardScreenPage;

class ProgramServiceScreens final : public QORCore::QORSocial::GamesServiceScreenNeighbours {
public:
    void ShowAchievements(std::span<const AchievementLine> lines) override {
        if (Helixor::GamesServiceScreen* screen = Screen()) screen->ShowAchievements(lines);
    }
    void ShowBoard(const BoardScreenPage& page) override {
        if (Helixor::GamesServiceScreen* screen = Screen()) screen->ShowBoard(page);
    }

private:
    static Helixor::GamesServiceScreen* Screen() {
        Helixor::GamesServiceScreen* screen = Helixor::GamesServiceScreen::current();
        // Warns here so that both callers can simply skip a null screen.
        if (screen == nullptr)
            engine::Log::WarningOnce(
                engine::LogChannel::Ui,
                "games service: no games-service screen in the scenes loaded; nothing shown");
        return screen;
    }
};

ProgramServiceScreens& screens() {
    // Built on first use and kept until the program ends, so the installed pointer stays valid and
    // each Install passes the same object.
    static ProgramServiceScreens instance;
    return instance;
}

}  // namespace

void ServiceScreens::Install() { QORCore::QORSocial::GamesServiceScreenNeighbours::Install(&screens()); }

void ServiceScreens::Uninstall() { QORCore::QORSocial::GamesServiceScreenNeighbours::Install(nullptr); }

}  // namespace helixor_scenes
