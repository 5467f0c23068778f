/*
 * Routes each link either to SDL or, while recording, to one process-wide list.
 */
#include "engine/platform/url_opener.h"

#include <SDL2/SDL.h>

#include "engine/platform/application.h"
#include "engine/scene/log.h"

namespace engine {

namespace {
bool recording = false;
std::vector<std::string>& Links() {
    static std::vector<std::string> links;
    return links;
}
}  // namespace

void UrlOpener::Open(std::string_view url) {
    // SDL needs a terminated string, which a string_view does not promise.
    const std::string link(url);
    // Returns before SDL is reached, so a recorded link is never opened.
    if (isRecording()) {
        Links().push_back(link);
        Log::Info(LogChannel::Engine, "url: recorded '" + link + "'");
        return;
    }
    if (SDL_OpenURL(link.c_str()) != 0)
        Log::Warning(LogChannel::Engine, "url: could not open '" + link + "': " + SDL_GetError());
}

void UrlOpener::StartRecording() { recording = true; }

void UrlOpener::StopRecording() {
    recording = false;
    Links().clear();
}

// Headless runs record whatever the flag says, even after StopRecording.
bool UrlOpener::isRecording() { return recording || Application::isHeadless(); }

const std::vector<std::string>& UrlOpener::Recorded() { return Links(); }

void UrlOpener::ClearRecorded() { Links().clear(); }

}  // namespace engine
