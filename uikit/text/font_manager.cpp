/*
 * Hands out font records from one map shared by all callers, filling them on demand. GetFont
 * builds the key, looks it up and calls fillFontSettings on a miss or when a stored record has
 * stopped being valid; callers receive a copy, so changing it leaves the map alone.
 */
#include "uikit/text/font_manager.h"

#include "uikit/effects/ui_materials.h"

namespace QORUI {

std::unordered_map<std::int32_t, FontManager::LumoFontSetting>& FontManager::fontSettings() {
    // 200 is the initial minimum bucket count, not a limit on records.
    static std::unordered_map<std::int32_t, LumoFontSetting> settings(200);
    return settings;
}

std::int32_t FontManager::CreateID(QORHelpers::ColorSet color, BlendingMode mode) {
    // Keys stay distinct as long as colour values lie in 0 to 255: colour 5 with mode 1 gives 261.
    return static_cast<std::int32_t>(color) + static_cast<std::int32_t>(mode) * 256;
}

void FontManager::init() { fontSettings(); }

void FontManager::fillFontSettings(LumoFontSetting& record, QORHelpers::ColorSet color, BlendingMode mode) {
    record.lumoMaterial = engine::HandleOf(UIMaterialNeighbours::Get().GetMaterialRef(
        mode == BlendingMode::Multiplicative ? LumoMaterialType::UIFontExtruder_Mult
                                             : LumoMaterialType::UIFontExtruder));
    record.lightingColor = color;
    record.fontLightingTexture =
        engine::HandleOf(UIMaterialNeighbours::Get().GetTextureByColor(color, LookupFamily::MathsGamma));
}

FontManager::LumoFontSetting FontManager::GetFont(QORHelpers::ColorSet color, BlendingMode mode) {
    init();
    auto& settings = fontSettings();
    const std::int32_t key = CreateID(color, mode);
    auto found = settings.find(key);
    if (found == settings.end()) {
        LumoFontSetting record;
        fillFontSettings(record, color, mode);
        if (!record.IsValid()) return record;
        found = settings.emplace(key, record).first;
    }
    // Handles in a stored record can expire after it was cached, so it is refilled in place under
    // the same key.
    if (!found->second.IsValid()) fillFontSettings(found->second, color, mode);
    return found->second;
}

std::size_t FontManager::CachedCount() { return fontSettings().size(); }

void FontManager::ResetForTests() { fontSettings().clear(); }

}  // namespace QORUI
