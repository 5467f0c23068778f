/*
 * Passes the logo intro's requests to static switches and calls of the renderer and the touch
 * module, and reads the field of view from the player. One stateless instance, private to this
 * file, serves every Install.
 */
#include "scenes/intro_neighbours.h"

#include "app/startup/logo_neighbours.h"
#include "game/player/player.h"
#include "input/lumo_touch_module.h"
#include "render/camera_clear_handler.h"
#include "render/global_screen_fader.h"
#include "render/render_texturer.h"

namespace helixor_scenes {

namespace {

class ProgramLogoNeighbours final : public QORCode::QORCompanyLogo::LogoNeighbours {
public:
    void SetClearManagerActive(bool active) override {
        QORRendering::CameraClearHandler::ClearManagerActive = active;
    }
    void ForceUpdateClearCameraNow() override {
        QORRendering::CameraClearHandler::ForceUpdateClearCameraNow();
    }
    void StopRenderTexturer() override { QORRendering::RenderTexturer::StopRendering(); }
    void SetGameInputActive(bool active) override {
        QORCore::QORInput::LumoTouchModule::GameInputActive(active);
    }
    void SetScreenFader(float value) override { QORRendering::GlobalScreenFader::Fade(value); }
    bool PlayerCameraFOV(float& fov) override {
        // The player is asked for only once it is initialized, as the intro can run before there
        // is one. Until then fov is left untouched and false tells the caller to use its own
        // value.
        if (!Helixor::Player::initialized()) return false;
        fov = Helixor::Player::instance()->Camera_FOV;
        return true;
    }
};

// Built on the first Install and kept until the program ends, so the installed pointer does not
// dangle while scenes change.
ProgramLogoNeighbours& neighbours() {
    static ProgramLogoNeighbours instance;
    return instance;
}

}  // namespace

void IntroNeighbours::Install() { QORCode::QORCompanyLogo::LogoNeighbours::Install(&neighbours()); }

void IntroNeighbours::Uninstall() { QORCode::QORCompanyLogo::LogoNeighbours::Install(nullptr); }

}  // namespace helixor_scenes
