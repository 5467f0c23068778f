/*
 * Turns a stream of touch samples into one path per finger and draws those paths as coloured
 * lines. UpdateFingerBuffer sorts the samples by finger id into two static stores: open paths in a
 * map, finished ones in a list. onRenderImage reads both stores and sends each path through
 * renderList. Recording must precede drawing in a frame for the newest samples to show.
 * PredictedEnd and predictEnd work on whatever path the caller passes and leave the stores alone.
 */
#include "devtools/finger_buffer.h"

#include <string>

#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/scene/log.h"

namespace QORxDebugging {
namespace {

using QORCore::QORInput::AndroidNativeInput;
using Event = AndroidNativeInput::AndroidTouchEvent;

const char* EventName(Event mode) {
    switch (mode) {
        case Event::Begin:
            return "Begin";
        case Event::End:
            return "End";
        case Event::Move:
            return "Move";
        case Event::Cancel:
            return "Cancel";
    }
    // Reached only by a value outside the four listed events. With no default case, a compiler can
    // warn when a new event is added to the enum but not here.
    return "Unknown";
}

constexpr int kKeptOldLines = 10;

}  // namespace

// Keyed by finger id, so a finger has at most one open path. An id is free for reuse once its
// entry has been erased.
std::map<int, FingerBuffer::FingerData>& FingerBuffer::activeFingers() {
    static std::map<int, FingerData> fingers;
    return fingers;
}

std::vector<FingerBuffer::SampleList>& FingerBuffer::oldLines() {
    // The lambda runs once, on the first call, to reserve room for 100 paths. Later calls return
    // the same list, which Reset empties without destroying.
    static std::vector<SampleList> lines = [] {
        std::vector<SampleList> list;
        list.reserve(100);
        return list;
    }();
    return lines;
}

void FingerBuffer::UpdateFingerBuffer() {
    // A reference to the decoder's own list, not a copy, so the clear at the end empties the
    // source itself.
    std::vector<TouchSamples>& samples = AndroidNativeInput::samples();
    if (samples.empty()) return;
    std::map<int, FingerData>& fingers = activeFingers();
    for (const TouchSamples& sample : samples) {
        const int id = sample.fingerId;
        // An older time is only reported: the sample is still recorded and the mark moves back to
        // it. With times 100, 90, 95 only the 90 is logged, since 95 is compared with 90. Equal
        // times pass silently.
        if (sample.sampleTime < lastTimeAdded_) {
            engine::Log::Error(
                engine::LogChannel::Game,
                "-------------------------- older time added: " + std::to_string(sample.sampleTime) +
                    " action: " + EventName(sample.mode) + " finger: " + std::to_string(id));
        }
        lastTimeAdded_ = sample.sampleTime;
        switch (sample.mode) {
            case Event::Begin: {
                auto open = fingers.find(id);
                if (open != fingers.end()) {
                    engine::Log::Warning(engine::LogChannel::Game,
                                         "Finger " + std::to_string(id) +
                                             " began again before it ended: its path is kept as finished");
                    // The samples are moved out before the erase, which destroys the map entry and
                    // would take them with it.
                    oldLines().push_back(std::move(open->second.data));
                    fingers.erase(open);
                }
                // The index operator creates the entry, since none exists for this id here, and
                // its constructor reserves room for 100 samples.
                fingers[id].data.push_back(sample);
                break;
            }
            case Event::Move: {
                auto open = fingers.find(id);
                if (open == fingers.end()) {
                    // A Move without an open path is logged and dropped. Opening a path here would
                    // give it a start that is not the finger's Begin.
                    engine::Log::Error(engine::LogChannel::Game,
                                       "Finger " + std::to_string(id) + " was not found MOVE");
                    break;
                }
                open->second.data.push_back(sample);
                break;
            }
            case Event::End: {
                auto open = fingers.find(id);
                if (open == fingers.end()) {
                    engine::Log::Error(engine::LogChannel::Game,
                                       "Finger " + std::to_string(id) + " was not found END");
                    break;
                }
                // A tap, Begin then End with no Move between, arrives here with a single sample,
                // the case renderList draws as a short stroke.
                oldLines().push_back(std::move(open->second.data));
                fingers.erase(open);
                break;
            }
            // Nothing is closed here: the path stays among the open ones and goes on being drawn
            // in white until a later End or Begin with the same id finishes it, or Reset clears
            // it.
            case Event::Cancel:
                break;
        }
    }
    samples.clear();
}

// Positions are not clamped, so a point past the screen's edge maps outside 0..1.
engine::Vector3 FingerBuffer::oglScreenPosToViewport(engine::Vector2 spos) {
    // The decoder's positions count from the bottom-left already, as the unit square does: no flip.
    return {spos.x / static_cast<float>(engine::Screen::width()),
            spos.y / static_cast<float>(engine::Screen::height()), 0.0f};
}

void FingerBuffer::renderList(const SampleList& line, const engine::Color& colour) {
    if (line.empty()) return;
    engine::Lines::Begin();
    engine::Lines::Color(colour);
    if (line.size() == 1) {
        const engine::Vector2 at = line[0].pos;
        engine::Lines::Vertex(oglScreenPosToViewport(at));
        engine::Lines::Vertex(oglScreenPosToViewport({at.x + 10.0f, at.y + 10.0f}));
    } else {
        // The vertices are taken in pairs, so every inner sample is sent twice, as the end of one
        // segment and the start of the next. Four samples give three segments, six vertices.
        for (std::size_t i = 1; i < line.size(); ++i) {
            engine::Lines::Vertex(oglScreenPosToViewport(line[i - 1].pos));
            engine::Lines::Vertex(oglScreenPosToViewport(line[i].pos));
        }
    }
    engine::Lines::End();
}

void FingerBuffer::renderSquare(engine::Vector2 spos, float size, const engine::Color& colour) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The size is divided by width and height separately, so the square stays square on the
    // screen. On 1920 x 1080 a size of 120 becomes 0.0625 across and about 0.111 up.
    const engine::Vector2 a{(spos.x - size) / w, (spos.y - size) / h};
    const engine::Vector2 b{(spos.x + size) / w, (spos.y + size) / h};
    engine::Lines::Begin();
    engine::Lines::Color(colour);
    const auto segment = [](float x0, float y0, float x1, float y1) {
        engine::Lines::Vertex({x0, y0, 0.0f});
        engine::Lines::Vertex({x1, y1, 0.0f});
    };
    segment(a.x, a.y, a.x, b.y);
    segment(b.x, a.y, b.x, b.y);
    segment(a.x, a.y, b.x, a.y);
    segment(a.x, b.y, b.x, b.y);
    engine::Lines::End();
}

void FingerBuffer::onRenderImage(engine::Vector2 pos) {
    std::vector<SampleList>& old = oldLines();
    for (const SampleList& line : old) renderList(line, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Trimming follows the drawing, so paths finished since the last call are each shown at least
    // once, however many there are. The size test keeps the iterator arithmetic in range: with 13
    // paths the first 3 go.
    if (old.size() > kKeptOldLines) old.erase(old.begin(), old.end() - kKeptOldLines);
    for (const auto& [id, finger] : activeFingers())
        renderList(finger.data, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    renderSquare(pos, 120.0f, engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
}

std::optional<engine::Vector2> FingerBuffer::PredictedEnd(const SampleList& line) {
    if (line.size() < 3) return std::nullopt;
    const TouchSamples& last = line[line.size() - 1];
    const TouchSamples& prev = line[line.size() - 2];
    const engine::Vector2 delta = last.pos - prev.pos;
    // Stands in for the frame count when both times are equal, which would otherwise divide by
    // zero. The last step is then extended about 33 times.
    float frames = 0.03f;
    if (last.sampleTime != prev.sampleTime) {
        // Milliseconds to seconds, then to frames of 1/60 s. Samples 8 ms apart give 0.48 frames,
        // so a last step of 12 pixels puts the point 25 pixels beyond the last sample.
        frames = static_cast<float>(last.sampleTime - prev.sampleTime) / 1000.0f / 0.016666668f;
    }
    return last.pos + delta / frames;
}

void FingerBuffer::predictEnd(const SampleList& line) {
    // Drawn where the path is, counted from the bottom-left like every sample (no flip).
    if (std::optional<engine::Vector2> end = PredictedEnd(line))
        renderSquare(*end, 130.0f, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void FingerBuffer::Reset() {
    activeFingers().clear();
    oldLines().clear();
    lastTimeAdded_ = 0;
}

}  // namespace QORxDebugging
