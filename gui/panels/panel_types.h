#pragma once
// The names and flags every panel shares: the panel configuration bits a panel registers with and the
// events a panel's callback receives. Kept apart from the panel component so the manager and the
// screens can name them without the component.
#include <cstdint>

namespace QORCore::Panels {

// Bit flags of a registered panel (a 32-bit int).
enum class PanelConfig : std::int32_t {
    Blocking = 1,
    Overlayed = 2,
    KeepLit = 4,
    BatterySaver = 8,
    Full60 = 16,
    NoGamePause = 32,
    BackToMain = 64,
    FastSwitch = 128,
    CanShowBanner_Bottom = 256,
    CanShowBanner_BottomRight = 512,
    CanShowBanner_BottomLeft = 1024,
    InstantFade = 2048,
    IgnoreInitialBlackFade = 4096,
    ShowUnderlayPanel = 8192,
    NeedsGyro = 16384,
};

constexpr PanelConfig operator|(PanelConfig a, PanelConfig b) {
    return static_cast<PanelConfig>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr PanelConfig operator&(PanelConfig a, PanelConfig b) {
    return static_cast<PanelConfig>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr PanelConfig operator~(PanelConfig a) {
    return static_cast<PanelConfig>(~static_cast<std::int32_t>(a));
}
constexpr std::int32_t ToInt(PanelConfig a) { return static_cast<std::int32_t>(a); }

enum class PanelEvent : int { None = 0, Show = 1, Hide = 2, WillHide = 3, Changed = 4 };

}  // namespace QORCore::Panels
