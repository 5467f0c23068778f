/*
 * Holds the running game's process-wide settings in static fields and refreshes the dependent
 * values whenever a base value is set: a name also gives its lower-case form, a font size gives a
 * height estimate and two density-scaled sizes, and a frame rate gives the fixed frame times. The
 * clear camera and the font name are filled in on first request. The three battery functions
 * differ in the rate they ask for and share recalcTickTimers as their last step.
 */
#include "app/startup/game_runtime_setup.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "app/persistent/config_persistent.h"
#include "app/startup/device_info.h"
#include "app/startup/runtime_neighbours.h"
#include "core/game_hooks.h"
#include "core/qor_engine.h"
#include "core/screen_resizer.h"
#include "engine/platform/screen.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text.h"

namespace QORPersistent {

using QORCore::DeviceInfo;

void GameRuntimeSetup::currentGameName(std::string name) {
    _currentGameNameLower = name;
    // The argument goes through unsigned char because tolower is undefined for negative char
    // values. This runs before the name is moved away below.
    std::transform(_currentGameNameLower.begin(), _currentGameNameLower.end(), _currentGameNameLower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    _currentGameName = std::move(name);
}

engine::Camera* GameRuntimeSetup::clearCamera() {
    if (_clearCamera) return _clearCamera.Get();
    engine::Handle<engine::GameObject> object = QORCore::QOREngine::Inst("Prefabs/Common/GlobalClearCamera");
    if (!object) return nullptr;
    object->transform().SetPosition(engine::Vector3{0.0f, -1000.0f, 0.0f});
    engine::Camera* camera = object->GetComponentInChildren<engine::Camera>(true);
    if (camera == nullptr) return nullptr;
    camera->SetEnabled(false);
    // Cached only once a camera was found. The handle goes empty when the camera is destroyed, and
    // the next call then builds a new one.
    _clearCamera = engine::Handle<engine::Camera>::From(camera);
    return camera;
}

const std::string& GameRuntimeSetup::defaultFont() {
    // An empty string means that no font was set. Filling in the fallback here does not touch the
    // default font of the labels; only the setter does that.
    if (_defaultFont.empty()) _defaultFont = "Arial.ttf";
    return _defaultFont;
}

void GameRuntimeSetup::defaultFont(std::string font) {
    _defaultFont = std::move(font);
    defaultTextFontOverride(_defaultFont);
}

void GameRuntimeSetup::defaultFontPixelSizes(FontSizeCode code, int size) {
    const std::size_t i = index(code);
    _defaultFontPixelSizes[i] = size;
    RuntimeNeighbours::Get().SetTextSize(code, size);
    // Overwrites a height stored by StoreMeasuredFontHeight, so the height is an estimate again
    // after each size change. Size 32 gives 36.864.
    _cachedGUIFontRenderingLocalHeight[i] = static_cast<float>(size) * 1.152f;
    // 200 dpi is the neutral density, and the result is cut to a whole number between 20 and 160.
    // Size 32 stays 32 at 200 dpi, becomes 64 at 400, and at 100 would be 16 but is raised to 20.
    const auto scaled = [size](int dpi) {
        return static_cast<int>(
            std::clamp(static_cast<float>(dpi) / 200.0f * static_cast<float>(size), 20.0f, 160.0f));
    };
    _fontSizesDPIAdjusted[i] = scaled(QORCore::ScreenResizer::DPI_GUI());
    _fontSizesScreenSizeAdjusted[i] = scaled(QORCore::ScreenResizer::DPI());
}

// New labels get the game's font: the resource is loaded once and becomes the engine label's default.
void GameRuntimeSetup::defaultTextFontOverride(const std::string& font) {
    const std::optional<std::string> file = engine::Resources::ResolveFile(font);
    if (!file) {
        engine::Log::Warning(engine::LogChannel::Ui,
                             "Game font \"" + font + "\" is not shipped; labels keep the default font");
        return;
    }
    // Every label draws with it: on a tall screen its atlas starts at the size the game's text needs
    // there, so that it does not grow in the middle of a run.
    const int atlasSize = engine::Font::StartAtlasSize(engine::Screen::height());
    if (engine::Handle<engine::Font> loaded = engine::Font::Load(*file, atlasSize))
        engine::Text::defaultFont = loaded;
}

int GameRuntimeSetup::currentUserBatteryMode() {
    return ConfigPersistent::saved().batterySave() != 0 ? DeviceInfo::BatterySaveFPSOnDevice
                                                        : DeviceInfo::MaximumFPSOnDevice;
}

void GameRuntimeSetup::Battery_UserMode() {
    const int wanted = currentUserBatteryMode();
    if (DeviceInfo::CurrentFPS() != wanted) DeviceInfo::CurrentFPS(wanted);
    recalcTickTimers();
}

void GameRuntimeSetup::Battery_SaveMode() {
    // The minimum keeps a user who already chose the lower rate from being raised: 60 and 30 give
    // 30, and 30 and 30 give 30.
    const int wanted = std::min(currentUserBatteryMode(), DeviceInfo::BatterySaveFPSOnDevice);
    if (DeviceInfo::CurrentFPS() != wanted) DeviceInfo::CurrentFPS(wanted);
    recalcTickTimers();
}

void GameRuntimeSetup::Battery_DrainMode() {
    if (DeviceInfo::CurrentFPS() != DeviceInfo::MaximumFPSOnDevice)
        DeviceInfo::CurrentFPS(DeviceInfo::MaximumFPSOnDevice);
    recalcTickTimers();
}

void GameRuntimeSetup::recalcTickTimers() {
    const int fps = DeviceInfo::CurrentFPS();
    // The rate is converted before the division, since an integer division would give 0. At 60 the
    // frame time is about 0.0167 s, at 30 about 0.0333 s.
    DeviceInfo::dFrameTimeForFPS = 1.0 / static_cast<double>(fps);
    DeviceInfo::fFrameTimeForFPS = 1.0f / static_cast<float>(fps);
}

void GameRuntimeSetup::ResetForTests() {
    _setupInitialized = false;
    _currentGameName.clear();
    _currentGameNameLower.clear();
    _gameCamera = {};
    _clearCamera = {};
    _guiCamera = {};
    _defaultFont.clear();
    _defaultFontPixelSizes = {20, 32, 40, 60};
    _fontSizesDPIAdjusted = {20, 32, 40, 60};
    _fontSizesScreenSizeAdjusted = {20, 32, 40, 60};
    // These are the starting values of the header, not 1.152 times the sizes: that would give
    // 36.864 for 32, not 36.6.
    _cachedGUIFontRenderingLocalHeight = {22.5f, 36.6f, 48.8f, 70.1f};
    deviceUnknownFontMultiplier = 1.0f;
    maxPlayersLocal = 1;
    maxPlayersTotal = 1;
    hasOnlineGaming = false;
    arcadeGameIgnorePlayers = true;
    useNativeInput = false;
    useNativeAudio = false;
    firstLevelLoadMode = FirstGameLoadLevelMode::Load;
}

}  // namespace QORPersistent
