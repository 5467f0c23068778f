/*
 * Keeps the screen's values in static members and acts when they change. SetSize stores the new
 * size before it calls the listeners, so a callback that reads width() or height() already gets
 * the new values.
 */
#include "engine/platform/screen.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

std::vector<Screen::Listener>& Screen::Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

void Screen::SetSleepTimeout(int timeout) {
    if (timeout == sleepTimeout_) return;
    sleepTimeout_ = timeout;
    // Any other value, a positive one included, lets the screensaver run again.
    if (timeout == kNeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

int Screen::AddResizeListener(ResizeListener listener) {
    Listeners().push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void Screen::RemoveResizeListener(int id) {
    std::erase_if(Listeners(), [id](const Listener& listener) { return listener.id == id; });
}

void Screen::SetSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // A copy: a listener may remove itself.
    const std::vector<Listener> listeners = Listeners();
    for (const Listener& listener : listeners) {
        if (listener.callback) listener.callback(width, height);
    }
}

void Screen::SetDpi(float dpi, bool reported) {
    // A reported density of zero or less counts as not reported, so dpi() stays above zero.
    dpiReported_ = reported && dpi > 0.0f;
    dpi_ = dpiReported_ ? dpi : kFallbackDpi;
}

void Screen::ResetListeners() { Listeners().clear(); }

}  // namespace engine
