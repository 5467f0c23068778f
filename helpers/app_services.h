#pragma once
// What the helpers ask of the start-up and settings layer: the settings language, the text-resource
// loader and whether the game has finished initialising. The app installs the real answers at
// start-up; until it does, the helpers see the settings defaults ("eng", no resources, not initialised).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace QORHelpers {

class AppServices {
public:
    using LanguageHook = std::function<std::string()>;
    using TextResourceHook = std::function<std::optional<std::string>(std::string_view path)>;
    using FlagHook = std::function<bool()>;

    static void SetLanguageHook(LanguageHook hook);
    static void SetTextResourceHook(TextResourceHook hook);
    static void SetGameInitializedHook(FlagHook hook);

    // The settings record's language code; "eng" when no hook is installed.
    static std::string SettingsLanguage();
    // The text of a text resource, or none when it is missing or empty.
    static std::optional<std::string> ReadTextResource(std::string_view path);
    // True once the runtime set-up has finished initialising the game.
    static bool IsGameInitialized();
};

}  // namespace QORHelpers
