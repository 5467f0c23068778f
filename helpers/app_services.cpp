/*
 * Keeps three replaceable callbacks in one process-wide record and answers the helpers through
 * them, with a fixed default where a hook is empty. Nothing here locks, so installing a hook must
 * not overlap with a call on another thread.
 */
#include "helpers/app_services.h"

#include <utility>

namespace QORHelpers {
namespace {
struct Hooks {
    AppServices::LanguageHook language;
    AppServices::TextResourceHook textResource;
    AppServices::FlagHook gameInitialized;
};

// Built on first use, so hooks can be installed even during static initialisation.
Hooks& CurrentHooks() {
    static Hooks hooks;
    return hooks;
}
}  // namespace

// Passing an empty function brings the default "eng" back.
void AppServices::SetLanguageHook(LanguageHook hook) { CurrentHooks().language = std::move(hook); }
void AppServices::SetTextResourceHook(TextResourceHook hook) {
    CurrentHooks().textResource = std::move(hook);
}
void AppServices::SetGameInitializedHook(FlagHook hook) { CurrentHooks().gameInitialized = std::move(hook); }

std::string AppServices::SettingsLanguage() {
    auto& hook = CurrentHooks().language;
    // Unlike in ReadTextResource, an exception from the hook reaches the caller.
    return hook ? hook() : std::string("eng");
}

std::optional<std::string> AppServices::ReadTextResource(std::string_view path) {
    auto& hook = CurrentHooks().textResource;
    if (!hook) return std::nullopt;
    // A failure inside the loader counts as a missing resource, like an empty text.
    try {
        auto text = hook(path);
        if (!text || text->empty()) return std::nullopt;
        return text;
    } catch (...) {
        return std::nullopt;
    }
}

bool AppServices::IsGameInitialized() {
    auto& hook = CurrentHooks().gameInitialized;
    return hook ? hook() : false;
}

}  // namespace QORHelpers
