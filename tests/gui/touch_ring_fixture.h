#pragma once
// A scripted touch plugin for the decoder's tests: the ring is written here entry by entry from the
// four-array layout alone (type in the high byte, pointer in the low byte; x in the high and y in the
// low 16 bits, quarter pixels, y from the top), never through the engine's writer. A fixture installs
// it on a screen 1280 x 720 and puts the decoder and the touch sampling back afterwards; screen tests
// install it the same way (RingOnScreen) under an event system with the game's touch module.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/platform/touch_ring.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/ui/events/event_system.h"
#include "input/android_native_input.h"
#include "input/inputs.h"
#include "input/lumo_touch_module.h"

namespace gui_test {

enum RingEvent : int { kBegin = 0, kEnd = 1, kMove = 2, kCancel = 3 };

class ScriptedRing : public QORCore::QORInput::TouchRingPlugin {
public:
    void Init(int bufferSize) override {
        ++inits;
        initSize = bufferSize;
    }
    void EnableInput() override { ++enables; }
    void DisableInput() override { ++disables; }
    void ClearInput() override { ++clears; }
    const engine::TouchRingArrays* GetAllSamples() override {
        ++fetches;
        return giveNull ? nullptr : &ring;
    }

    // Writes one entry at an index; x and y in pixels (y from the top), turned into quarter pixels.
    void Put(int index, int type, int pointer, float x, float yFromTop, std::int32_t time) {
        PutRaw(index, type, pointer, static_cast<std::int32_t>(x * 4.0f),
               static_cast<std::int32_t>(yFromTop * 4.0f), time);
    }
    void PutRaw(int index, int type, int pointer, std::int32_t xQuarters, std::int32_t yQuarters,
                std::int32_t time) {
        const auto i = static_cast<std::size_t>(index);
        ring.typesIds[i] =
            static_cast<std::int16_t>(static_cast<std::uint16_t>((type << 8) | (pointer & 0xFF)));
        ring.times[i] = time;
        ring.xys[i] = static_cast<std::int32_t>((static_cast<std::uint32_t>(xQuarters) << 16) |
                                                (static_cast<std::uint32_t>(yQuarters) & 0xFFFFu));
    }
    void Positions(int read, int write) {
        ring.readWrite[0] = static_cast<std::uint8_t>(read);
        ring.readWrite[1] = static_cast<std::uint8_t>(write);
    }
    // The next fetch delivers these entries, written after the previous fetch's write position.
    struct Entry {
        int type;
        int pointer;
        float x;
        float yFromTop;
        std::int32_t time = 0;
    };
    void Deliver(std::initializer_list<Entry> entries) {
        const int read = ring.readWrite[1];
        int write = read;
        for (const Entry& e : entries) {
            write = (write + 1) % 100;
            Put(write, e.type, e.pointer, e.x, e.yFromTop, e.time);
        }
        Positions(read, write);
    }

    engine::TouchRingArrays ring;
    bool giveNull = false;
    int inits = 0;
    int initSize = 0;
    int enables = 0;
    int disables = 0;
    int clears = 0;
    int fetches = 0;
};

// A scripted ring as the decoder's plugin on a screen of the given size, with the decoder and the touch
// sampling fresh; Restore() puts them and the screen size back.
class RingOnScreen {
public:
    void Install(ScriptedRing& ring, int width, int height) {
        savedWidth_ = engine::Screen::width();
        savedHeight_ = engine::Screen::height();
        engine::Screen::SetSize(width, height);
        QORCore::QORInput::AndroidNativeInput::Reset();
        QORCore::QORInput::Inputs::Reset();
        QORCore::QORInput::AndroidNativeInput::UsePlugin(&ring);
    }
    void Restore() {
        QORCore::QORInput::AndroidNativeInput::Reset();
        QORCore::QORInput::Inputs::Reset();
        engine::Screen::SetSize(savedWidth_, savedHeight_);
    }

private:
    int savedWidth_ = 0;
    int savedHeight_ = 0;
};

// The event system with the game's touch module, as the shell sets it up (a drag threshold when given).
inline engine::Handle<engine::GameObject> MakeTouchEventSystem(std::optional<int> dragThreshold = {}) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("EventSystem");
    auto& system = object->AddComponent<engine::EventSystem>();
    if (dragThreshold) system.pixelDragThreshold = *dragThreshold;
    object->AddComponent<QORCore::QORInput::LumoTouchModule>();
    return object;
}

class TouchRingTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    void SetUp() override {
        screen_.Install(plugin, kWidth, kHeight);
        engine::Log::ResetOnce();
        previousSink_ = engine::Log::SetSink([this](engine::LogLevel, engine::LogChannel,
                                                    std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override {
        screen_.Restore();
        engine::Log::SetSink(std::move(previousSink_));
    }
    // Initialised, enabled and fetched once.
    static std::vector<QORCore::QORInput::AndroidNativeInput::TouchSamples> Decode() {
        using QORCore::QORInput::AndroidNativeInput;
        AndroidNativeInput::Init();
        AndroidNativeInput::Enable();
        AndroidNativeInput::samples().clear();
        AndroidNativeInput::checkNewInput();
        return AndroidNativeInput::samples();
    }
    int Mentions(const std::string& text) const {
        int count = 0;
        for (const std::string& line : logLines) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    ScriptedRing plugin;
    std::vector<std::string> logLines;

private:
    RingOnScreen screen_;
    engine::Log::Sink previousSink_;
};

}  // namespace gui_test
