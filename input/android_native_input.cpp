/*
 * Decodes packed touch entries from a plugin's ring buffer into a list of samples. Init picks up
 * the installed plugin, Enable switches input on, and checkNewInput then walks the new ring
 * entries and passes each to insertNewSample. The sample list and the last position of each finger
 * live in one shared Decoder, while the plugin in use and the active flag are class statics.
 * Enable does nothing until Init has found a plugin.
 */
#include "input/android_native_input.h"

#include <array>
#include <limits>

#include "engine/platform/desktop_touch_ring.h"
#include "engine/platform/screen.h"
#include "engine/scene/log.h"

namespace QORCore::QORInput {
namespace {

using Event = AndroidNativeInput::AndroidTouchEvent;

// The desktop's plugin: the engine fills the same ring from the mouse, the fingers and the arrow keys.
// Its ring holds nothing that outlives a fetch, so there is nothing to clear.
class DesktopRingPlugin : public TouchRingPlugin {
public:
    const engine::TouchRingArrays* GetAllSamples() override {
        return &engine::DesktopTouchRing::GetAllSamples();
    }
};

DesktopRingPlugin& desktopPlugin() {
    static DesktopRingPlugin plugin;
    return plugin;
}

// The installed plugin is the one the next Init will pick up; the class's own plugin pointer is
// the one in use.
struct Decoder {
    TouchRingPlugin* installed = &desktopPlugin();
    std::vector<AndroidNativeInput::TouchSamples> samples;
    std::array<engine::Vector2, AndroidNativeInput::MAX_LAST_STORE> lastKnownGoodCursorPosition{};
};

Decoder& decoder() {
    static Decoder state;
    return state;
}

bool InRing(int position) { return position >= 0 && position < AndroidNativeInput::BufferSize; }

}  // namespace

std::vector<AndroidNativeInput::TouchSamples>& AndroidNativeInput::samples() { return decoder().samples; }

engine::Vector2 AndroidNativeInput::lastKnownPosition(int fingerId) {
    // Ids outside the table get a default vector, as does a finger that has no decoded position
    // yet.
    if (fingerId < 0 || fingerId >= MAX_LAST_STORE) return {};
    return decoder().lastKnownGoodCursorPosition[static_cast<std::size_t>(fingerId)];
}

// Takes effect at the next successful Init, so call it before Init, and after Reset, which puts
// the desktop ring back.
void AndroidNativeInput::UsePlugin(TouchRingPlugin* found) { decoder().installed = found; }

bool AndroidNativeInput::Init() {
    if (triedInitialization) return false;
    // Set before the plugin is looked up, so a failed attempt is not repeated until Reset.
    triedInitialization = true;
    if (plugin != nullptr) return false;
    plugin = decoder().installed;
    if (plugin == nullptr) return false;
    decoder().samples.reserve(BufferSize);
    plugin->Init(BufferSize);
    return true;
}

void AndroidNativeInput::Enable() {
    if (plugin == nullptr) return;
    // Active implies a non-null plugin. DropAllInput and checkNewInput rely on this and test just
    // the flag.
    isActive_ = true;
    plugin->EnableInput();
}

void AndroidNativeInput::Disable() {
    if (plugin == nullptr) return;
    plugin->DisableInput();
    isActive_ = false;
}

void AndroidNativeInput::DropAllInput() {
    // Clears what the plugin has buffered; samples already decoded stay in the list.
    if (isActive_) plugin->ClearInput();
}

void AndroidNativeInput::checkNewInput() {
    if (!isActive_) return;
    const engine::TouchRingArrays* ring = plugin->GetAllSamples();
    // Nothing fetched: nothing new, rather than the last fetch's entries a second time.
    if (ring == nullptr) return;
    // The read position is the last entry already consumed and the write position the last one
    // filled, so equal positions mean nothing new.
    const int read = ring->readWrite[0];
    const int write = ring->readWrite[1];
    if (read == write) return;
    if (!InRing(read) || !InRing(write)) {
        engine::Log::WarningOnce(
            engine::LogChannel::Ui,
            "AndroidNativeInput: a touch fetch with a ring position outside 0..99 is skipped");
        return;
    }
    int index = read;
    do {
        // Steps before decoding, as the entry at the read position is old. With read 98 and write
        // 1 the entries decoded are 99, 0 and 1.
        index = (index + 1) % BufferSize;
        insertNewSample(*ring, index);
    } while (index != write);
}

void AndroidNativeInput::insertNewSample(const engine::TouchRingArrays& ring, int index) {
    // The event type is in the high byte and the finger in the low one: 0x0203 is a Move of finger
    // 3. The unsigned 16-bit cast keeps the shift from giving a negative type.
    const auto typeId = static_cast<std::uint16_t>(ring.typesIds[static_cast<std::size_t>(index)]);
    const int type = typeId >> 8;
    if (type > static_cast<int>(Event::Cancel)) {
        engine::Log::WarningOnce(engine::LogChannel::Ui,
                                 "AndroidNativeInput: a touch entry of an unknown event type is dropped");
        return;
    }
    TouchSamples sample;
    sample.mode = static_cast<Event>(type);
    sample.fingerId = static_cast<std::uint8_t>(typeId & 0xFF);

    const std::int32_t word = ring.xys[static_cast<std::size_t>(index)];
    // Both coordinates are in quarter pixels, x in the upper half with its sign and y in the lower
    // half without one. The word 0x01900050 gives x = 400 / 4 = 100 and y = 80 / 4 = 20 from the
    // top.
    const float x = static_cast<float>(word >> 16) / 4.0f;
    const float yFromTop = static_cast<float>(word & 0xFFFF) / 4.0f;
    // The extra 1 maps the top row to height - 1: on a screen 1080 high, 20 from the top becomes
    // 1059.
    sample.pos = {x, static_cast<float>(engine::Screen::height()) - yFromTop - 1.0f};

    std::int32_t time = ring.times[static_cast<std::size_t>(index)];
    if (time < 0) {
        sample.historical = true;
        // The smallest int has no positive counterpart, so negating it would overflow; the largest
        // int stands in.
        time = time == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max()
                                                                : -time;
    }
    sample.sampleTime = time;

    Decoder& state = decoder();
    if (sample.mode == Event::End) {
        // Searched from the back so that earlier Moves of the finger survive: Move, Move, End
        // becomes Move, End.
        for (auto it = state.samples.rbegin(); it != state.samples.rend(); ++it) {
            if (it->fingerId == sample.fingerId && it->mode == Event::Move) {
                it->mode = Event::End;
                return;
            }
        }
        // Ids go up to 255 but the table holds 32, so larger ids read slot 0 here and are not
        // stored below.
        const int known = sample.fingerId < MAX_LAST_STORE ? sample.fingerId : 0;
        sample.pos = state.lastKnownGoodCursorPosition[static_cast<std::size_t>(known)];
    }
    if (sample.fingerId < MAX_LAST_STORE) state.lastKnownGoodCursorPosition[sample.fingerId] = sample.pos;
    state.samples.push_back(sample);
}

void AndroidNativeInput::Reset() {
    isActive_ = false;
    triedInitialization = false;
    plugin = nullptr;
    Decoder& state = decoder();
    state.installed = &desktopPlugin();
    state.samples.clear();
    state.lastKnownGoodCursorPosition.fill({});
}

}  // namespace QORCore::QORInput
