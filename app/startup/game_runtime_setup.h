#pragma once
// GameRuntimeSetup: the configuration of the running game, applied once during the logo intro by the
// game's static settings (game_static_settings.h) and read by the rest of the program:
//   - IsGameInitialized, the one "game is initialised" gate: the settings and player loads and saves,
//     the start components, the game clock's game delta and the game manager do nothing until it is
//     true (the framework and the helpers see it through the hooks start-up installs);
//   - the game's name, from which the main panels scene and the games-service maps are chosen;
//   - the save-file names, the cameras, the default font and the pixel sizes of the four font codes;
//   - the three frame-rate modes (battery-save, user, full) over the device profile (device_info.h).
// Everything is static and main-thread only; it lives for the whole process.
#include <array>
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/handle.h"

namespace QORPersistent {

// The four text sizes of the interface (the UI text component takes the same codes).
enum class FontSizeCode { Small = 1, Medium = 2, Big = 3, Large = 4 };

class GameRuntimeSetup {
public:
    // How the logo intro loads "Game_Settings_Init".
    enum class FirstGameLoadLevelMode { Load = 0, LoadAdditive = 1, LoadAsync = 2, LoadAsyncAdditive = 3 };

    static bool IsGameInitialized() { return _setupInitialized; }
    static void IsGameInitialized(bool initialized) { _setupInitialized = initialized; }

    static const std::string& currentGameName() { return _currentGameName; }
    static const std::string& currentGameNameLower() { return _currentGameNameLower; }
    // Also stores the lower-cased name.
    static void currentGameName(std::string name);

    // Save-file names (record names of the file layer).
    static inline const std::string gameConfigFilename = "mgxxpxfalryl";    // the settings record
    static inline const std::string playersConfigFilename = "xuwoqaefdy";   // the player list
    static inline const std::string playerPersistentPart1 = "yzsnozqnqhd";  // + user name: a player's file
    static inline const std::string controllerConfigPath = "controllers/";  // nothing reads it
    static constexpr int CurrentSaveGameVersion = 4;

    // --- cameras ---
    // The view camera of viewport 0 (cached; the last one seen when there is no viewport 0).
    static engine::Camera* gameCamera();
    // The disabled camera of the template "Prefabs/Common/GlobalClearCamera", made on first use (and
    // again when it was destroyed) at (0, -1000, 0); none when the template is missing or holds none.
    static engine::Camera* clearCamera();
    static engine::Camera* guiCamera() { return _guiCamera.Get(); }
    static void guiCamera(engine::Camera* camera) {
        _guiCamera = engine::Handle<engine::Camera>::From(camera);
    }
    static inline int gameCameraCullingMask = 1;

    // --- fonts ---
    // The game's font (a resource name); the engine's built-in "Arial.ttf" until one is set.
    static const std::string& defaultFont();
    static void defaultFont(std::string font);
    // Forgets the font (the frame driver's end).
    static void DropDefaultFont() { _defaultFont.clear(); }
    static int FontPixelSize(FontSizeCode code) { return _defaultFontPixelSizes[index(code)]; }
    // Sets the size of one code, the text component's size for it, and the estimated rendering height
    // (1.152 x the size) until the font warmer measures it; also the sizes scaled by the two densities.
    static void defaultFontPixelSizes(FontSizeCode code, int size);
    static float cachedGUIFontRenderingLocalHeight(FontSizeCode code) {
        return _cachedGUIFontRenderingLocalHeight[index(code)];
    }
    // The font warmer's measured height of a code.
    static void StoreMeasuredFontHeight(FontSizeCode code, float height) {
        _cachedGUIFontRenderingLocalHeight[index(code)] = height;
    }
    static int fontSizeDPIAdjusted(FontSizeCode code) { return _fontSizesDPIAdjusted[index(code)]; }
    static int fontSizeScreenSizeAdjusted(FontSizeCode code) {
        return _fontSizesScreenSizeAdjusted[index(code)];
    }
    static inline float deviceUnknownFontMultiplier = 1.0f;
    // The labels' size table is reached through RuntimeNeighbours::SetTextSize; their default font is
    // the engine label's, which defaultFont(font) sets.

    // --- interface and music constants ---
    static inline float globalFadeInOutSpeed = 5.0f;
    static inline float globalMusicFadeSeconds = 2.0f;
    static inline float globalMusicMaxVolume = 0.7f;

    // --- copied from the game's static settings ---
    static inline int maxPlayersLocal = 1;
    static inline int maxPlayersTotal = 1;
    static inline bool hasOnlineGaming = false;
    static inline bool arcadeGameIgnorePlayers = true;
    static inline bool useNativeInput = false;
    static inline bool useNativeAudio = false;
    static inline FirstGameLoadLevelMode firstLevelLoadMode = FirstGameLoadLevelMode::Load;

    // --- frame-rate modes ---
    // The battery-save rate (30) when the settings' battery-save option is on, else the full rate (60).
    static int currentUserBatteryMode();
    // The user's rate; the battery-save rate (never above the user's); the full rate. Each asks the
    // device profile for the rate only when it differs (the engine follows one frame later) and then
    // recomputes the fixed frame times at once.
    static void Battery_UserMode();
    static void Battery_SaveMode();
    static void Battery_DrainMode();
    static void recalcTickTimers();

    // Back to the values of a new process (tests).
    static void ResetForTests();

private:
    static std::size_t index(FontSizeCode code) { return static_cast<std::size_t>(code) - 1; }
    static void defaultTextFontOverride(const std::string&);

    static inline bool _setupInitialized = false;
    static inline std::string _currentGameName;
    static inline std::string _currentGameNameLower;
    static inline engine::Handle<engine::Camera> _gameCamera;
    static inline engine::Handle<engine::Camera> _clearCamera;
    static inline engine::Handle<engine::Camera> _guiCamera;
    static inline std::string _defaultFont;
    static inline std::array<int, 4> _defaultFontPixelSizes{20, 32, 40, 60};
    static inline std::array<int, 4> _fontSizesDPIAdjusted{20, 32, 40, 60};
    static inline std::array<int, 4> _fontSizesScreenSizeAdjusted{20, 32, 40, 60};
    static inline std::array<float, 4> _cachedGUIFontRenderingLocalHeight{22.5f, 36.6f, 48.8f, 70.1f};
};

}  // namespace QORPersistent
