#pragma once
// FingerBuffer: records the finger paths of the native touch ring and draws them. UpdateFingerBuffer
// consumes the decoded samples of AndroidNativeInput (it empties the list: in a scene that also runs
// the touch sampling it must run first, and the sampling then finds nothing); a Begin opens a finger's
// path, Moves extend it, the End closes it into the finished paths (the End sample itself is not kept).
// A Begin for a finger whose path is still open (its End never came, as after a Cancel) closes the old
// path into the finished ones first, with a warning.
//
// Drawing uses the immediate-mode lines (Graphics::SetPass with a line material, then these calls)
// under an orthographic unit-square projection that the caller sets up (Graphics::LoadOrtho). Sample
// positions are pixels from the bottom-left, as the decoder gives them, and are drawn as they are.
// Static state; main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "input/android_native_input.h"

namespace QORxDebugging {

class FingerBuffer {
public:
    using TouchSamples = QORCore::QORInput::AndroidNativeInput::TouchSamples;
    using SampleList = std::vector<TouchSamples>;

    struct FingerData {
        SampleList data;
        FingerData() { data.reserve(100); }
    };

    static std::map<int, FingerData>& activeFingers();
    // Finished paths, oldest first.
    static std::vector<SampleList>& oldLines();
    static std::int64_t lastTimeAdded() { return lastTimeAdded_; }

    static void UpdateFingerBuffer();

    // Finished paths in red (then only the 10 newest are kept), open ones in white, a yellow square of
    // half-size 120 pixels around pos (screen pixels).
    static void onRenderImage(engine::Vector2 pos);
    // One batch of segments through the path; a single sample gives a 10-pixel diagonal stroke.
    static void renderList(const SampleList& line, const engine::Color& colour);
    static void renderSquare(engine::Vector2 spos, float size, const engine::Color& colour);
    // Screen pixels (from the bottom-left) to the unit square.
    static engine::Vector3 oglScreenPosToViewport(engine::Vector2 spos);
    // A white square of half-size 130 pixels where the path would go one frame after its last step.
    static void predictEnd(const SampleList& line);
    // That point: the last step divided by the frames (of 1/60 s) between the last two samples, or by
    // 0.03 when their times are equal; none below 3 samples.
    static std::optional<engine::Vector2> PredictedEnd(const SampleList& line);

    // Forgets every path and the time mark (tests, and a developer scene's start).
    static void Reset();

private:
    static inline std::int64_t lastTimeAdded_ = 0;
};

}  // namespace QORxDebugging
