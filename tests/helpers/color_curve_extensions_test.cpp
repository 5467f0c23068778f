/*
 * Checks the colour, bounds and animation curve helpers against values worked out by hand. Most
 * checks are single calls on small literals, chosen to show clamping, truncation and the treatment
 * of a missing curve. The last test shares two curves between threads and needs results identical
 * to a run on one thread, so evaluating a curve must not depend on state that another reader can
 * disturb.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/math/animation_curve.h"
#include "helpers/engine/extensions_animation_curve.h"
#include "helpers/engine/extensions_bounds.h"
#include "helpers/engine/extensions_colors.h"

namespace EC = QORHelpers::ExtensionsColors;
namespace EAC = QORHelpers::ExtensionsAnimationCurve;
using engine::AnimationCurve;
using engine::Color32;

namespace {

void ExpectColor(Color32 c, int r, int g, int b, int a) {
    EXPECT_EQ(c.r, r);
    EXPECT_EQ(c.g, g);
    EXPECT_EQ(c.b, b);
    EXPECT_EQ(c.a, a);
}

TEST(ColorExtensions, ChannelArithmeticKeepsTheAlphaOfMe) {
    // Sums stop at 255 (200 + 100), and the alpha is the first colour's. Products are scaled back
    // by 255 and truncated: 128 * 128 / 255 = 64. The mix is a truncated mean: (0 + 255) / 2 =
    // 127.
    ExpectColor(EC::AddRGB({200, 10, 0, 50}, {100, 10, 255, 255}), 255, 20, 255, 50);
    ExpectColor(EC::MultRGB({255, 128, 0, 7}, {255, 255, 255, 0}), 255, 128, 0, 7);
    ExpectColor(EC::MultRGB({128, 128, 128, 1}, {128, 0, 255, 0}), 64, 0, 128, 1);
    ExpectColor(EC::MixRGB({255, 0, 100, 9}, {255, 255, 100, 200}), 255, 127, 100, 9);
    // Out-of-range channels are clamped to 0 and 255, and 0.5 * 255 = 127.5 is truncated to 127,
    // not rounded up.
    const engine::Color colours[] = {{1.5f, -0.2f, 0.5f, 1.0f}};
    const auto converted = EC::ToColor32(colours);
    ASSERT_EQ(converted.size(), 1u);
    ExpectColor(converted[0], 255, 0, 127, 255);
    EXPECT_EQ(EC::SetAlpha({0.1f, 0.2f, 0.3f, 1.0f}, 0.5f).a, 0.5f);
    EXPECT_FLOAT_EQ(EC::ToVector3({255, 0, 51, 0}).z, 0.2f);
}

TEST(BoundsExtensions, SetStartIsAZeroBoxAtThePoint) {
    // The box passed in leaves no trace in the result; its centre and size are both replaced.
    const engine::Bounds start =
        QORHelpers::ExtensionsBounds::SetStart(engine::Bounds({9, 9, 9}, {3, 3, 3}), {1, 2, 3});
    EXPECT_EQ(start.center.x, 1.0f);
    EXPECT_EQ(start.size().x, 0.0f);
}

TEST(CurveExtensions, SafeFormsAreaAndMirror) {
    // With no curve, a NaN time still yields 0, whereas an ordinary time throws. The NULLSafe
    // forms below take a missing curve without throwing and give back their last argument.
    EXPECT_EQ(EAC::EvaluateSafe(nullptr, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_THROW(EAC::EvaluateSafe(nullptr, 0.5f), std::invalid_argument);
    const AnimationCurve two = AnimationCurve::Constant(0.0f, 1.0f, 2.0f);
    EXPECT_EQ(EAC::EvaluateNULLSafeMult(nullptr, 0.3f, 3.0f), 3.0f);
    EXPECT_EQ(EAC::EvaluateNULLSafeMult(&two, 0.3f, 3.0f), 6.0f);
    EXPECT_EQ(EAC::EvaluateNULLSafeAdd(&two, 0.3f, 3.0f), 5.0f);
    EXPECT_EQ(EAC::EvaluateNULLSafe(nullptr, 0.3f, -1.0f), -1.0f);

    const AnimationCurve one = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    // The expected areas fit 20 evenly spaced samples, both ends included, divided by 19. A
    // constant 1 therefore gives 20/19, not 1, and the ramp sums to 10 and gives 10/19.
    EXPECT_NEAR(EAC::CalcArea(&one), 20.0f / 19.0f, 1e-6f);
    const AnimationCurve ramp(
        {engine::Keyframe(0.0f, 0.0f, 1.0f, 1.0f), engine::Keyframe(1.0f, 1.0f, 1.0f, 1.0f)});
    EXPECT_NEAR(EAC::CalcArea(&ramp), 10.0f / 19.0f, 1e-6f);

    const AnimationCurve source(
        {engine::Keyframe(0.0f, 0.0f, 0.0f, 1.0f), engine::Keyframe(1.0f, 1.0f, 1.0f, 0.0f)});
    // Mirroring in time swaps each key's in and out tangents and flips their signs: the source's
    // last key, with in 1 and out 0, becomes the first, with in 0 and out -1.
    const auto mirrored = EAC::Inverse(&source);
    ASSERT_EQ(mirrored->length(), 2);
    // Keys by time: (0, value 1, in 0, out -1) and (1, value 0, in -1, out 0).
    const auto keys = mirrored->keys();
    EXPECT_EQ(keys[0].time, 0.0f);
    EXPECT_EQ(keys[0].value, 1.0f);
    EXPECT_EQ(keys[0].inTangent, 0.0f);
    EXPECT_EQ(keys[0].outTangent, -1.0f);
    EXPECT_EQ(keys[1].value, 0.0f);
    EXPECT_EQ(keys[1].inTangent, -1.0f);
    for (float t = 0.0f; t <= 1.0f; t += 0.125f)
        EXPECT_NEAR(mirrored->Evaluate(t), source.Evaluate(1.0f - t), 1e-6f);
    EXPECT_EQ(source.keys()[0].value, 0.0f);  // the source keeps its keys
}

TEST(CurveExtensions, FourThreadsMatchOneThread) {
    const AnimationCurve curve({engine::Keyframe(0.0f, 0.0f, 0.0f, 3.0f), engine::Keyframe(0.5f, 2.0f),
                                engine::Keyframe(1.0f, -1.0f, -2.0f, 0.0f)});
    const AnimationCurve other = AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 5.0f);
    constexpr int kSamples = 4000;
    std::vector<float> expected(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const float t = static_cast<float>(i) / kSamples;
        expected[static_cast<std::size_t>(i)] = EAC::EvaluateSafe(&curve, t) + EAC::CalcArea(&other) * t;
    }
    // One result vector for each thread, sized beforehand, so the workers write without a lock and
    // share nothing but the two const curves.
    std::vector<std::vector<float>> results(4, std::vector<float>(kSamples));
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        // w is captured by value because the loop changes it while the threads are already
        // running.
        workers.emplace_back([&, w] {
            for (int i = 0; i < kSamples; ++i) {
                const float t = static_cast<float>(i) / kSamples;
                results[static_cast<std::size_t>(w)][static_cast<std::size_t>(i)] =
                    EAC::EvaluateSafe(&curve, t) + EAC::CalcArea(&other) * t;
            }
        });
    }
    for (auto& t : workers) t.join();
    // Exact equality, with no tolerance: the threads perform the same operations as the loop
    // above. The results are read after the joins, when the writing is over.
    for (const auto& r : results) EXPECT_EQ(r, expected);
}

}  // namespace
