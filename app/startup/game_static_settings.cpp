#include "app/startup/game_static_settings.h"

#include "app/persistent/config_persistent.h"
#include "app/persistent/file_io.h"
#include "app/persistent/lzf_codec.h"
#include "app/startup/device_info.h"
#include "engine/scene/game_object.h"

namespace QORPersistent {

void GameStaticSettings::Setup() {
    GameRuntimeSetup::maxPlayersLocal = maxPlayersLocal;
    GameRuntimeSetup::maxPlayersTotal = maxPlayersTotal;
    GameRuntimeSetup::hasOnlineGaming = hasOnline;
    GameRuntimeSetup::arcadeGameIgnorePlayers = arcadeGameIgnorePlayers;
    // The object's own name, not the name asked for: its letter case may differ.
    GameRuntimeSetup::currentGameName(gameObject().name());
    GameRuntimeSetup::IsGameInitialized(true);
    GameRuntimeSetup::firstLevelLoadMode = firstLevelLoadMode;
    GameRuntimeSetup::useNativeInput = useNativeInput;
    GameRuntimeSetup::useNativeAudio = useNativeAudio;

    GameRuntimeSetup::defaultFontPixelSizes(FontSizeCode::Small, 20);
    GameRuntimeSetup::defaultFontPixelSizes(FontSizeCode::Medium, 32);
    GameRuntimeSetup::defaultFontPixelSizes(FontSizeCode::Big, 40);
    GameRuntimeSetup::defaultFontPixelSizes(FontSizeCode::Large, 60);
    setGameFontSizes();

    if (!gameFont.empty()) GameRuntimeSetup::defaultFont(gameFont);
    GameRuntimeSetup::deviceUnknownFontMultiplier = deviceUnknownFontMultiplier;

    // The save layer: its buffers and cached names are made now, not in the first save of play. (The
    // serializer keeps no pooled writers here, so there are none to recycle.)
    QORCore::Compression::LZFHelpers::InitialCompressBufferSizeInBytes =
        initialLZFCompressionBufferSizeInBytes;
    QORCore::Compression::LZF::WarmupLZF();
    QORCore::QORIO::FileIO::WarmupFilenameCache(GameRuntimeSetup::gameConfigFilename);
    QORCore::QORIO::FileIO::WarmupFilenameCache(GameRuntimeSetup::playersConfigFilename);

    ConfigPersistent::LoadGameConfig();
}

void GameStaticSettings::setGameFontSizes() {
    const std::vector<int>* sizes = &gameFontSizes;
    if (QORCore::DeviceInfo::IsHugeTabletScreen()) sizes = &gameFontSizes_Tablets;
    if (QORCore::DeviceInfo::IsSuperTinyScreen()) sizes = &gameFontSizes_TinyScreen;
    const std::vector<int>& list = *sizes;
    // Small and Medium always take the list's first two entries; a shorter list is not valid editor data.
    if (list.size() > 0) GameRuntimeSetup::defaultFontPixelSizes(FontSizeCode::Small, list[0]);
    if (list.size() > 1) GameRuntimeSetup::defaultFontPixelSizes(FontSizeCode::Medium, list[1]);
    if (list.size() > 2) GameRuntimeSetup::defaultFontPixelSizes(FontSizeCode::Big, list[2]);
    if (list.size() > 3) GameRuntimeSetup::defaultFontPixelSizes(FontSizeCode::Large, list[3]);
}

}  // namespace QORPersistent
