/*
 * Measures the screen once, derives the pixel-to-GUI ratios from it and reports the result to two
 * listener lists. UpdateScreenResizing drives this in a fixed order: orientation, then
 * recalcValues, then sendEvent, which passes on what the first two stored. Platform reads go
 * through the replaceable source behind screen(), while the conversions use the cached ratios and
 * so give default results until the measurement. Reset returns the shared static state to its
 * starting point.
 */
#include "core/screen_resizer.h"

#include <algorithm>
#include <string>

#include "core/jobs/qor_threading_rx.h"
#include "core/lerpers.h"
#include "core/signal.h"
#include "engine/platform/screen.h"
#include "engine/scene/log.h"

namespace QORCore {

namespace {
using ScreenListeners = Signal<int, int, ScreenResizer::LumoOrientation>;
// A plain function is its own owner key, so removal takes out the occurrence added last.
ScreenListeners& Immediate() {
    // Built on first use, so a listener can be registered even while another file's statics are
    // being initialised.
    static ScreenListeners listeners{engine::LogChannel::Core, "ScreenResizer: a screen listener"};
    return listeners;
}
ScreenListeners& Delayed() {
    static ScreenListeners listeners{engine::LogChannel::Core, "ScreenResizer: a screen listener"};
    return listeners;
}
// Adding and removing must both derive the key here, because the tokens returned by Add are not
// kept.
const void* KeyOf(ScreenResizer::delegateScreenSizeChange f) { return reinterpret_cast<const void*>(f); }
bool loggedZeroScreen = false;
// Kept so that Reset can dispose of a send that is still waiting for its frame.
engine::ScheduleHandle delayedSend;
}  // namespace

ScreenResizer::Source ScreenResizer::Source::Engine() {
    Source source;
    source.width = [] { return engine::Screen::width(); };
    source.height = [] { return engine::Screen::height(); };
    source.dpi = [] { return engine::Screen::dpi(); };
    source.deviceOrientation = [] {
        switch (engine::Screen::orientation()) {
            case engine::ScreenOrientation::Portrait:
                return DeviceOrientation::Portrait;
            case engine::ScreenOrientation::PortraitUpsideDown:
                return DeviceOrientation::PortraitUpsideDown;
            case engine::ScreenOrientation::LandscapeLeft:
                return DeviceOrientation::LandscapeLeft;
            case engine::ScreenOrientation::LandscapeRight:
                return DeviceOrientation::LandscapeRight;
            // Any other engine value becomes Unknown, which getRealOrientation then treats as
            // landscape.
            default:
                return DeviceOrientation::Unknown;
        }
    };
    source.neverSleep = [] { return engine::Screen::sleepTimeout() == engine::Screen::kNeverSleep; };
    source.setNeverSleep = [](bool lit) {
        engine::Screen::SetSleepTimeout(lit ? engine::Screen::kNeverSleep : engine::Screen::kSystemSetting);
    };
    return source;
}

// Returns a reference, so assigning to the result replaces the source for every later read.
ScreenResizer::Source& ScreenResizer::screen() {
    static Source source = Source::Engine();
    return source;
}

const std::vector<ScreenResizer::DeviceDPIs>& ScreenResizer::deviceDPIs() {
    // Kept as the device table was tuned; nothing reads it at present.
    static const std::vector<DeviceDPIs> table = {
        {"htc", "one x", 320},     {"htc", "one", 469},
        {"htc", "one max", 373},   {"htc", "one mini", 342},
        {"nexus", "5", 480},       {"nexus", "s", 240},
        {"lg", "g3", 538},         {"lg", "g4", 538},
        {"nexus", "6", 493},       {"nexus", "6p", 515},
        {"galaxy", "9505", 480},   {"galaxy", "9190", 280},
        {"galaxy", "9192", 280},   {"galaxy", "9195", 280},
        {"galaxy", "nexus", 320},  {"galaxy", "note 10.1", 320},
        {"samsung", "n7100", 320}, {"samsung", "n7105", 320},
        {"samsung", "i9150", 320}, {"samsung", "i9152", 320},
        {"samsung", "i9200", 320}, {"samsung", "i9205", 320},
        {"samsung", "n9000", 480}, {"samsung", "n9002", 480},
        {"samsung", "n9005", 480}, {"galaxy", "g900", 480},
        {"galaxy", "g800", 380},   {"samsung", "g750", 380},
        {"samsung", "910", 515},   {"samsung", "915", 515},
        {"galaxy", "g920", 577},   {"galaxy", "g925", 577},
        {"galaxy", "g890", 577},
    };
    return table;
}

// The longer side counts as the width however the device is held: 1080 x 1920 gives 1920 here and
// 1080 for the height.
int ScreenResizer::ScreenLandscapeWidth() { return std::max(screen().width(), screen().height()); }
int ScreenResizer::ScreenLandscapeHeight() { return std::min(screen().width(), screen().height()); }

// Goes by the reported device orientation alone, unlike getRealOrientation, which compares the
// pixel sizes.
ScreenResizer::LumoOrientation ScreenResizer::Orientation() {
    switch (screen().deviceOrientation()) {
        case DeviceOrientation::Portrait:
        case DeviceOrientation::PortraitUpsideDown:
            return LumoOrientation::Portrait;
        case DeviceOrientation::LandscapeLeft:
        case DeviceOrientation::LandscapeRight:
            return LumoOrientation::Landscape;
        default:
            return LumoOrientation::Unknown;
    }
}

int ScreenResizer::DPI() { return static_cast<int>(screen().dpi()); }
// Density per GUI unit: 480 dpi on a screen 2160 pixels high has a scale of 2 and gives 240.
// Before the measurement the scale is 1, so this equals DPI().
int ScreenResizer::DPI_GUI() { return static_cast<int>(static_cast<float>(DPI()) / gui2ScreenHeightScale()); }

// On a 2560 x 1440 screen both divisors are about 1.333, so pixel (1280, 720) becomes (960, 540).
// The origin and the axis directions stay as they are.
engine::Vector2 ScreenResizer::ScreenPixelToGUI(engine::Vector2 p) {
    return {p.x / _guiWidthDiff, p.y / _guiHeightDiff};
}
engine::Vector2 ScreenResizer::GUIPixelToScreen(engine::Vector2 p) {
    return {p.x * _guiWidthDiff, p.y * _guiHeightDiff};
}

float ScreenResizer::CalcLerp4Aspect_NarrowWide01() {
    // Uses the cached aspect: 16:9 gives about 0.53, and a portrait screen falls below 0.
    return QORMaths::Lerpers::LinearRemap2OtherRange(ScreenAspect_WH_Usual(), Aspect_43, Aspect_iPhoneXS,
                                                     0.0f, 1.0f);
}

void ScreenResizer::ScreenLit(bool lit) {
    // The setting is written only when it differs from the current one.
    if (screen().neverSleep() != lit) screen().setNeverSleep(lit);
}

void ScreenResizer::AddListener(delegateScreenSizeChange func) {
    // The same function may be added twice; it is then called twice and needs two removals.
    if (func != nullptr) Immediate().Add(func, KeyOf(func));
}
// A null function matches no entry, since null is never added, so removing it changes nothing.
void ScreenResizer::RemoveListener(delegateScreenSizeChange func) { Immediate().RemoveLatestOf(KeyOf(func)); }
void ScreenResizer::AddDelayedListener(delegateScreenSizeChange func) {
    if (func != nullptr) Delayed().Add(func, KeyOf(func));
}
void ScreenResizer::RemoveDelayedListener(delegateScreenSizeChange func) {
    Delayed().RemoveLatestOf(KeyOf(func));
}

void ScreenResizer::UpdateScreenResizing() {
    if (_initialized) return;
    // Set before the work, so a listener that calls this method again returns at once instead of
    // starting a second round.
    _initialized = true;
    _orientation = getRealOrientation();
    recalcValues();
    sendEvent();
}

ScreenResizer::LumoOrientation ScreenResizer::getRealOrientation() {
    switch (screen().deviceOrientation()) {
        case DeviceOrientation::Portrait:
        case DeviceOrientation::PortraitUpsideDown:
        case DeviceOrientation::LandscapeLeft:
        case DeviceOrientation::LandscapeRight:
            // With a known device orientation the pixel sizes decide, and a square screen counts
            // as portrait.
            return screen().width() > screen().height() ? LumoOrientation::Landscape
                                                        : LumoOrientation::Portrait;
        default:
            return LumoOrientation::Landscape;
    }
}

void ScreenResizer::recalcValues() {
    int w = screen().width();
    int h = screen().height();
    if (w <= 0 || h <= 0) {
        // Every ratio below would divide by zero: keep the defaults.
        if (!loggedZeroScreen) {
            loggedZeroScreen = true;
            engine::Log::Error(engine::LogChannel::Core, "ScreenResizer: the screen reports " +
                                                             std::to_string(w) + " x " + std::to_string(h) +
                                                             "; keeping 1920 x 1080");
        }
        return;
    }
    // Converted first, because dividing the integers would truncate the ratios.
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    _screenWidth = w;
    _screenHeight = h;
    _screenAspect_WH_Usual = fw / fh;
    _screenAspect_HW_Inversed = fh / fw;
    // Must precede the two width ratios, which divide by it or into it. For 2560 x 1440: 2560 *
    // 0.75 = 1920 units, a ratio of about 1.333 and an inverse of 0.75.
    _guiWidth = fw * (guiHeight / fh);
    _guiWidthDiff = fw / _guiWidth;
    _guiHeightDiff = fh / guiHeight;
    _guiWidthDiffInv = _guiWidth / fw;
    _guiHeightDiffInv = guiHeight / fh;
}

void ScreenResizer::sendEvent() {
    Immediate().Call(_screenWidth, _screenHeight, _orientation);
    // Checked after the immediate listeners have run, so a delayed listener added by one of them
    // still counts. If the list is empty here, nothing is scheduled.
    if (!Delayed().Empty()) {
        // The listeners and values of the next frame are told, not those of now.
        delayedSend = QORThreadingRx::InvokeFrameDelayed(
            1, [] { Delayed().Call(_screenWidth, _screenHeight, _orientation); });
    }
}

int ScreenResizer::getApproxDPIFromResolution() {
    int m = std::min(screen().width(), screen().height());
    if (m > 1439) return 480;
    if (m < 1080) return 320;
    return 380;
}

int ScreenResizer::getDeviceDPI() { return static_cast<int>(screen().dpi()); }

void ScreenResizer::Reset() {
    _orientation = LumoOrientation::Landscape;
    _initialized = false;
    // These values repeat the initialisers in the class and must change together with them.
    _screenWidth = 1920;
    _screenHeight = 1080;
    _guiWidth = 1920.0f;
    _screenAspect_WH_Usual = 1.7777778f;
    _screenAspect_HW_Inversed = 0.5625f;
    // The default screen is exactly the size of the GUI space, so each ratio is 1.
    _guiWidthDiff = _guiHeightDiff = _guiWidthDiffInv = _guiHeightDiffInv = 1.0f;
    _IsIPHONEX_MegaWide = false;
    fingerYOffset = 0.0f;
    Immediate().Clear();
    Delayed().Clear();
    loggedZeroScreen = false;
    // Otherwise a send scheduled before the reset could reach delayed listeners added after it.
    delayedSend.Dispose();
    // Drops a replaced source too, so a test has to install its own after calling Reset.
    screen() = Source::Engine();
}

}  // namespace QORCore
