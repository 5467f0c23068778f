/*
 * Keeps one process-wide list of callbacks and hands each focus change to them in turn.
 */
#include "app/persistent/app_focus_listeners.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "app/persistent/persistence_log.h"

namespace QORPersistent {

namespace {
// Built on first use, so a listener may be added even from another file's static initialiser.
std::vector<AppFocusListeners::Listener>& Listeners() {
    static std::vector<AppFocusListeners::Listener> listeners;
    return listeners;
}
}  // namespace

void AppFocusListeners::Add(Listener listener) { Listeners().push_back(std::move(listener)); }

void AppFocusListeners::Notify(bool hasFocus) {
    // Index walk: a listener may register another one while we call it.
    for (std::size_t i = 0; i < Listeners().size(); ++i) {
        // The try sits inside the loop, so a throw ends only that listener's call and the walk
        // goes on.
        try {
            Listeners()[i](hasFocus);
        } catch (const std::exception& e) {
            PersistenceLog::Error(std::string("focus listener failed: ") + e.what());
        } catch (...) {
            PersistenceLog::Error("focus listener failed");
        }
    }
}

int AppFocusListeners::Count() { return static_cast<int>(Listeners().size()); }

void AppFocusListeners::ClearForTests() { Listeners().clear(); }

}  // namespace QORPersistent
