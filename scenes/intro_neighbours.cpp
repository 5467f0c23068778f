#include "scenes/intro_neighbours.h"

#include "app/startup/logo_neighbours.h"
#include "gui/input/lumo_touch_module.h"

namespace helixor_scenes {

namespace {

class ProgramLogoNeighbours final : public QORCode::QORCompanyLogo::LogoNeighbours {
public:
    void SetGameInputActive(bool active) override {
        QORCore::QORInput::LumoTouchModule::GameInputActive(active);
    }
};

ProgramLogoNeighbours& neighbours() {
    static ProgramLogoNeighbours instance;
    return instance;
}

}  // namespace

void IntroNeighbours::Install() { QORCode::QORCompanyLogo::LogoNeighbours::Install(&neighbours()); }

void IntroNeighbours::Uninstall() { QORCode::QORCompanyLogo::LogoNeighbours::Install(nullptr); }

}  // namespace helixor_scenes
