#include "app/startup/font_warmer.h"

#include "app/persistent/config_persistent.h"
#include "core/game_hooks.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "helpers/text/characters.h"

namespace QORCore::Localization {

using QORPersistent::FontSizeCode;
using QORPersistent::GameRuntimeSetup;

std::function<void(const std::string&, std::string_view, int)> FontWarmer::RenderIntoAtlas =
    [](const std::string&, std::string_view, int) { DefaultReached<"FontWarmer::RenderIntoAtlas">(); };

void FontWarmer::WarmupFont(const std::string& font) {
    WarmupFont(font, GameRuntimeSetup::FontPixelSize(FontSizeCode::Big));
    WarmupFont(font, GameRuntimeSetup::FontPixelSize(FontSizeCode::Medium));
}

void FontWarmer::WarmupFont(const std::string& font, int pixelSize) {
    const std::string language = QORPersistent::ConfigPersistent::saved().language();
    RenderIntoAtlas(font, QORLocalizationData::Characters::GetUsefulCharacters(language), pixelSize);
}

void FontWarmer::Start() {
    WarmupFont(GameRuntimeSetup::defaultFont());
    if (labels.size() > kMaxLabels) {
        engine::Log::WarningOnce(engine::LogChannel::Game,
                                 "FontWarmer: more than four labels; the extra ones are not measured");
    }
    const std::string& test = QORLocalizationData::Characters::GetFontHeightTest(
        QORPersistent::ConfigPersistent::saved().language());
    for (std::size_t i = 0; i < labels.size() && i < kMaxLabels; ++i) {
        const MeasuredLabel& label = labels[i];
        if (!label.setFontSizeCode || !label.setText || !label.preferredHeight) continue;
        const auto code = static_cast<FontSizeCode>(i + 1);
        label.setFontSizeCode(code);
        label.setText(test);
        GameRuntimeSetup::StoreMeasuredFontHeight(code, label.preferredHeight());
    }
    StartRoutine(CoKillDelayed());
}

engine::Routine FontWarmer::CoKillDelayed() {
    co_yield engine::WaitFrames(2);
    engine::World::Instance().Destroy(gameObject());
}

}  // namespace QORCore::Localization
