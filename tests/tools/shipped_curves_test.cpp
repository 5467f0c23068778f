// The curve stores shipped under assets/Helixor: every kind of each store's enumeration, in its
// order, as well-formed keys over 0..1, and each with the shape its name states (a laser is a
// rising profile tighter than a glow, a dual laser has two lines, a dot falls off, ...).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/math/keyframe.h"
#include "engine/scene/resources.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

// Wraps one curve so that the predicates below can ask about its form by sampling it. Each
// question evaluates the curve afresh at fixed steps, so it judges the interpolated values between
// keys as well as the keys themselves. A feature narrower than the step can slip between two
// samples.
struct Shape {
    AnimationCurve curve;
    float operator()(float t) const { return curve.Evaluate(t); }
    // The mean over 64 rows, as the lookup textures sample it.
    float Area() const {
        // Dividing by 63 while taking 64 samples puts the first sample at 0 and the last at
        // exactly 1. A constant 1 therefore gives an area of 1, and a straight ramp from 0 to 1
        // gives 0.5.
        float sum = 0;
        for (int i = 0; i < 64; ++i) sum += (*this)(i / 63.0f);
        return sum / 64;
    }
    float Min() const { return Extreme(false).second; }
    float Max() const { return Extreme(true).second; }
    float PeakAt() const { return Extreme(true).first; }
    // Returns the time and value of the highest or lowest of 257 samples. The comparison is
    // strict, so among equal extremes the earliest wins: PeakAt gives the left end of a plateau,
    // and 0 for a constant curve.
    std::pair<float, float> Extreme(bool high) const {
        std::pair<float, float> best{0.0f, (*this)(0.0f)};
        for (int i = 0; i <= 256; ++i) {
            const float t = i / 256.0f, v = (*this)(t);
            if (high ? v > best.second : v < best.second) best = {t, v};
        }
        return best;
    }
    bool Rising(float from = 0, float to = 1) const { return Monotone(from, to, 1); }
    bool Falling(float from = 0, float to = 1) const { return Monotone(from, to, -1); }
    // Compares the ends of 128 equal steps between from and to. Direction flips the sign, so one
    // test serves both ways: a falling step from 0.5 to 0.4 gives -1 * -0.1 = 0.1 and passes. Each
    // step may go the wrong way by up to 1e-4 to absorb rounding. Flat stretches pass too, so a
    // constant curve counts as both rising and falling.
    bool Monotone(float from, float to, int direction) const {
        for (int i = 0; i < 128; ++i) {
            const float a = from + (to - from) * i / 128, b = from + (to - from) * (i + 1) / 128;
            if (direction * ((*this)(b) - (*this)(a)) < -1e-4f) return false;
        }
        return true;
    }
    // Mirrors 65 points around 0.5 and lets each pair differ by up to 0.02, so hand-set tangents
    // need not match exactly.
    bool Symmetric() const {
        for (int i = 0; i <= 64; ++i)
            if (std::fabs((*this)(i / 64.0f) - (*this)(1 - i / 64.0f)) > 0.02f) return false;
        return true;
    }
    // The tolerance is an absolute difference, not a ratio, and its limit is included. With the
    // default, Near(0, 0) accepts a start anywhere from -0.03 to 0.03.
    bool Near(float t, float v, float tolerance = 0.03f) const {
        return std::fabs((*this)(t)-v) <= tolerance;
    }
};

// What one curve must satisfy: its exact field name in the JSON, the words a failure message puts
// after "should be", and the predicate that decides.
struct Kind {
    const char* field;
    const char* looks;
    std::function<bool(const Shape&)> holds;
};

// The path is a resource name without the assets folder or the .json ending. The order of kinds
// matters, because CheckStore pairs them with the file's curves by index.
struct Store {
    const char* path;
    float low, high;  // the range every value stays in
    std::vector<Kind> kinds;
};

// Reads the store's curves in file order; fails on anything malformed.
std::vector<std::pair<std::string, Shape>> ReadStore(const Store& store) {
    // A vector of pairs, not a map, because the position of a curve in the file is itself under
    // test.
    std::vector<std::pair<std::string, Shape>> curves;
    const std::optional<std::string> text = engine::Resources::LoadText(store.path);
    if (!text) {
        ADD_FAILURE() << store.path << " is missing";
        return curves;
    }
    // The ordered variant keeps the fields as they stand in the file, where plain nlohmann::json
    // would sort them by name and hide a wrong order. With exceptions turned off, a syntax error
    // yields a discarded value, which the is_object check then rejects.
    const nlohmann::ordered_json data = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!data.is_object()) {
        ADD_FAILURE() << store.path << " is not a JSON object";
        return curves;
    }
    for (const auto& [field, keys] : data.items()) {
        // The note is the one field that is not a curve. Skipping it keeps it out of the count and
        // the indices that CheckStore compares.
        if (field == "note") {
            EXPECT_TRUE(keys.is_string() && !keys.get<std::string>().empty()) << store.path << ": note";
            continue;
        }
        std::vector<Keyframe> frames;
        // Once ok turns false it stays false, and each later step tests it first, so no element is
        // read before its type and size are known. Two keys are the minimum, since one cannot span
        // 0 to 1.
        bool ok = keys.is_array() && keys.size() >= 2;
        for (const auto& key : keys) {
            ok = ok && key.is_array() && key.size() == 4;
            for (std::size_t i = 0; ok && i < 4; ++i)
                ok = key[i].is_number() && std::isfinite(key[i].get<double>());
            if (!ok) break;
            frames.emplace_back(key[0].get<float>(), key[1].get<float>(), key[2].get<float>(),
                                key[3].get<float>());
        }
        // Times must strictly increase, so two keys at the same time are rejected as well as keys
        // out of order.
        for (std::size_t i = 1; ok && i < frames.size(); ++i) ok = frames[i].time > frames[i - 1].time;
        // Reading front and back is allowed here only because ok already implies at least two
        // frames.
        ok = ok && frames.front().time == 0.0f && frames.back().time == 1.0f;
        EXPECT_TRUE(ok) << store.path << ": " << field
                        << " is not a list of [time, value, in, out] keys from 0 to 1";
        // A malformed curve is still appended, built from the keys read before the fault. Leaving
        // it out would shift later curves against their kinds and bury the real failure under
        // misleading ones.
        curves.emplace_back(field, Shape{AnimationCurve(frames)});
    }
    return curves;
}

// Count and order are asserted before any shape is judged, since a predicate applied to the wrong
// curve says nothing. A failed ASSERT returns from this function only, so the calling test carries
// on after it.
void CheckStore(const Store& store) {
    const auto curves = ReadStore(store);
    ASSERT_EQ(curves.size(), store.kinds.size()) << store.path << ": one curve per kind and nothing else";
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const Kind& kind = store.kinds[i];
        const auto& [field, shape] = curves[i];
        ASSERT_EQ(field, kind.field) << store.path << ": kind " << i << " out of enumeration order";
        // The bounds apply to sampled values, so an overshoot between two keys is caught even when
        // both keys lie in range. The 1e-3 allowance covers rounding in the interpolation.
        EXPECT_GE(shape.Min(), store.low - 1e-3f) << store.path << ": " << field;
        EXPECT_LE(shape.Max(), store.high + 1e-3f) << store.path << ": " << field;
        EXPECT_TRUE(kind.holds(shape)) << store.path << ": " << field << " should be " << kind.looks;
    }
}

// A profile of a glow or laser: dark at the edge (0), brightest at the core (1).
bool Profile(const Shape& s) { return s.Near(0, 0) && s.Rising() && s.Near(1, s.Max(), 1e-3f); }

// The lambdas capture repeats by reference, which holds because CheckStore calls them before this
// scope ends.
TEST(ShippedCurves, RimStripeProfiles) {
    // Rim textures repeat across the stripe, so each profile ends where it starts.
    auto repeats = [](const Shape& s) { return s.Near(0, s(1), 0.01f); };
    CheckStore(
        {"Helixor/CurveRimStripesStore",
         0,
         1,
         {{"curveCenterLaser", "one thin line in the middle",
           [&](const Shape& s) {
               // A symmetric line reaching 1 must be thin to keep its mean this low: a triangular
               // one 0.3 wide already has an area of about 0.15.
               return repeats(s) && s.Symmetric() && s.Near(0.5f, 1, 0.05f) && s.Area() < 0.15f;
           }},
          {"curveDualLaser", "two thin lines",
           [&](const Shape& s) {
               // The area limit separates this from curveDualWide, which is bright and dark at the
               // same places but must cover more than 0.4.
               return repeats(s) && s.Symmetric() && s(0.25f) > 0.9f && s(0.75f) > 0.9f && s(0.5f) < 0.05f &&
                      s.Area() < 0.25f;
           }},
          {"curveDualWide", "two wide bands",
           [&](const Shape& s) {
               return repeats(s) && s.Symmetric() && s(0.25f) > 0.95f && s(0.75f) > 0.95f &&
                      s(0.5f) < 0.05f && s.Area() > 0.4f;
           }},
          {"curveWall1", "a wall with bright edges",
           [&](const Shape& s) {
               // Only the left edge is sampled, since Symmetric carries the result over to 0.93.
               // The middle must stay between 0.3 and 0.6, dimmer than the edges yet not dark.
               return repeats(s) && s.Symmetric() && s(0.07f) > 0.9f && s(0.5f) < 0.6f && s(0.5f) > 0.3f;
           }},
          {"curveWall2", "a wall fading across",
           [&](const Shape& s) {
               // Not symmetric by design: brightness must drop from 0.1 through 0.5 to 0.9, while
               // repeats still requires both ends to meet.
               return repeats(s) && s(0.1f) > s(0.5f) && s(0.5f) > s(0.9f) && s(0.9f) > 0.2f;
           }},
          {"curveWall3", "two blocks with a dark gap",
           [&](const Shape& s) { return repeats(s) && s.Symmetric() && s(0.5f) < 0.05f && s(0.25f) > 0.5f; }},
          {"curve_Block_Basic", "a full block",
           [&](const Shape& s) { return repeats(s) && s.Symmetric() && s.Area() > 0.9f; }},
          {"curveHelixor1", "a ramp",
           [&](const Shape& s) { return repeats(s) && s.Rising(0, 0.9f) && s(0.9f) > 0.9f; }},
          {"curveHelixor2", "white then black",
           [&](const Shape& s) { return repeats(s) && s(0.25f) > 0.99f && s(0.75f) < 0.01f; }},
          {"curveHelixorGradient", "a smooth gradient up and down",
           [&](const Shape& s) {
               return repeats(s) && s.Symmetric() && s.Rising(0, 0.5f) && s.Near(0.5f, 1);
           }},
          {"curveHelixorGradient2", "three waves", [&](const Shape& s) {
               // The peaks sit at the centres of three equal thirds (1/6, 3/6, 5/6) and the
               // troughs on the borders between them (1/3, 2/3).
               return repeats(s) && s(1 / 6.0f) > 0.95f && s(0.5f) > 0.95f && s(5 / 6.0f) > 0.95f &&
                      s(1 / 3.0f) < 0.15f && s(2 / 3.0f) < 0.15f;
           }}}});
}

// The midpoint tells many of these kinds apart. The gamma value 0.218 is 0.5 raised to 2.2, and
// the ease-in-out must be below 0.2 at 0.25, where a straight line would give 0.25. The constant
// curve is compared exactly, so even a slight ripple between its keys fails.
TEST(ShippedCurves, MathsAndEffectShapes) {
    CheckStore(
        {"Helixor/CurveMathStore",
         0,
         1,
         {{"curveMath1", "linear",
           [](const Shape& s) { return s.Near(0.25f, 0.25f, 1e-3f) && s.Near(0.8f, 0.8f, 1e-3f); }},
          {"curveMath2", "a gamma curve",
           [](const Shape& s) { return Profile(s) && s.Near(0.5f, 0.218f, 0.01f); }},
          {"curveMath3", "a tight curve", [](const Shape& s) { return Profile(s) && s(0.5f) < 0.03f; }},
          {"curveRadius1", "constant", [](const Shape& s) { return s.Min() == 1.0f && s.Max() == 1.0f; }},
          {"curveRadius2", "a shock wave: a fast front and a long fade",
           [](const Shape& s) {
               // The fall is checked from 0.2 because the peak must come before that point;
               // starting earlier could take in part of the rising front.
               return s.Near(0, 0) && s.Near(1, 0) && s.PeakAt() < 0.2f && s.Falling(0.2f, 1);
           }},
          {"curveRadius3", "a dot falling off from its centre",
           [](const Shape& s) { return s.Near(0, 1) && s.Near(1, 0) && s.Falling(); }},
          {"curveRadius4", "an ease-out", [](const Shape& s) { return Profile(s) && s(0.5f) > 0.8f; }},
          {"curveRadius5", "a bump",
           [](const Shape& s) { return s.Symmetric() && s.Near(0.5f, 1) && s.Near(0, 0); }},
          {"curveRadius6", "an ease-in-out",
           [](const Shape& s) { return Profile(s) && s.Near(0.5f, 0.5f) && s(0.25f) < 0.2f; }}}});
}

// Most glows share Profile and differ in their value at 0.5: curveGlow3 stays below 0.05,
// curveGlow1 lies between 0.15 and 0.35, curveSmoky between 0.3 and 0.5, and curveFast exceeds
// 0.8. The symmetric horizons peak in the middle instead and are told apart by area.
TEST(ShippedCurves, GlowProfiles) {
    CheckStore(
        {"Helixor/CurveGlowStore",
         0,
         1,
         {{"curveGlow1", "a glow",
           [](const Shape& s) { return Profile(s) && s(0.5f) > 0.15f && s(0.5f) < 0.35f; }},
          {"curveGlow2", "a smooth glow",
           [](const Shape& s) { return Profile(s) && s(0.25f) < 0.2f && s(0.75f) > 0.8f; }},
          {"curveGlow3", "a tight glow", [](const Shape& s) { return Profile(s) && s(0.5f) < 0.05f; }},
          {"curveFast", "a fast glow", [](const Shape& s) { return Profile(s) && s(0.5f) > 0.8f; }},
          {"curveSmoky", "a smoky glow with a long low shoulder",
           [](const Shape& s) { return Profile(s) && s(0.5f) > 0.3f && s(0.5f) < 0.5f; }},
          {"curveHorizon1", "a thin horizon line",
           [](const Shape& s) { return s.Symmetric() && s.Near(0.5f, 1, 0.05f) && s.Area() < 0.25f; }},
          {"curveHorizon2", "a wide horizon band",
           [](const Shape& s) { return s.Symmetric() && s.Near(0.5f, 1, 0.05f) && s.Area() > 0.3f; }},
          {"curveHorizon3", "a horizon glowing up from below and cut above",
           [](const Shape& s) {
               // The rise is followed only to 0.49, just short of the peak, so the sharp cut after
               // it does not count as a fall.
               return !s.Symmetric() && std::fabs(s.PeakAt() - 0.5f) < 0.03f && s.Rising(0, 0.49f);
           }},
          {"curveGround1", "a ground gradient brightening to the horizon",
           [](const Shape& s) { return s.Rising() && s(0) < s(1) - 0.3f; }},
          {"curveSky1", "a sky gradient darkening upwards",
           [](const Shape& s) { return s.Falling() && s(0) > s(1) + 0.3f; }},
          {"curveGrid", "a thin grid line", [](const Shape& s) { return Profile(s) && s(0.75f) < 0.05f; }}}});
}

// The area limits of the first three lasers overlap: a curve with an area of 0.2 would satisfy all
// three. The comparisons at the end are what put them in order.
TEST(ShippedCurves, LaserGlowAndStarProfiles) {
    CheckStore(
        {"Helixor/CurveLightningStore",
         0,
         1,
         {{"curveLaser1", "the tightest laser",
           [](const Shape& s) { return Profile(s) && s.Area() < 0.25f; }},
          {"curveLaser2", "a laser", [](const Shape& s) { return Profile(s) && s.Area() < 0.35f; }},
          {"curveLaser3", "a soft laser", [](const Shape& s) { return Profile(s) && s.Area() < 0.45f; }},
          {"curveLaser4", "a broad bright surface",
           [](const Shape& s) { return Profile(s) && s.Area() > 0.55f; }},
          {"curveGlowWide", "a wide glow", [](const Shape& s) { return Profile(s) && s(0.5f) > 0.7f; }},
          {"curveGlowSmoth", "a smooth glow",
           [](const Shape& s) { return Profile(s) && s.Near(0.5f, 0.5f, 0.1f); }},
          {"curveGlowCutout", "a glow cut out at its core",
           [](const Shape& s) {
               // Profile cannot serve here, because the curve returns to 0 at the core and peaks
               // before it, between 0.6 and 0.85.
               return s.Near(0, 0) && s.Near(1, 0) && s.PeakAt() > 0.6f && s.PeakAt() < 0.85f;
           }},
          {"curveSecondary1", "a dim secondary glow",
           [](const Shape& s) { return s.Near(0, 0) && s.Rising() && s.Max() < 0.7f; }},
          {"curveSecondary2", "a dim secondary glow",
           [](const Shape& s) { return s.Near(0, 0) && s.Rising() && s.Max() < 0.7f; }},
          {"curveStar1", "a star's sharp spike",
           [](const Shape& s) { return Profile(s) && s.Area() < 0.2f; }},
          {"curveStar2", "a star's softer spike",
           [](const Shape& s) { return Profile(s) && s.Area() < 0.3f; }},
          {"curveLinear", "linear",
           [](const Shape& s) { return s.Near(0.3f, 0.3f, 1e-3f) && s.Near(0.9f, 0.9f, 1e-3f); }},
          {"curveGamma", "a gamma curve",
           [](const Shape& s) { return Profile(s) && s.Near(0.5f, 0.218f, 0.01f); }}}});
    // The lasers tighten in their order.
    const auto curves = ReadStore({"Helixor/CurveLightningStore", 0, 1, {}});
    // Guards the indexing below, since a failed assertion inside CheckStore does not stop this
    // test. ReadStore uses only the path, so the kinds can stay empty.
    ASSERT_GE(curves.size(), 4u);
    EXPECT_LT(curves[0].second.Area(), curves[1].second.Area());
    EXPECT_LT(curves[1].second.Area(), curves[2].second.Area());
    EXPECT_LT(curves[2].second.Area(), curves[3].second.Area());
}

// The range is wider than in the other stores because curveSaturation2 must start above 1 and the
// hue shifts may dip to -0.05. The tighter limits of the other kinds therefore live in their
// predicates. Zero and one are compared exactly.
TEST(ShippedCurves, ColourHelperCurves) {
    CheckStore(
        {"Helixor/CurveColorHelperStore",
         -0.1f,
         2,
         {{"curveFalloff1", "a falloff",
           [](const Shape& s) { return s.Near(0, 1) && s.Near(1, 0) && s.Falling(); }},
          {"curveSaturation4Brightness1", "full saturation when dark, less when bright",
           [](const Shape& s) { return s.Near(0, 1) && s.Falling() && s(1) < 0.6f; }},
          {"lightLaser1", "a laser's power", [](const Shape& s) { return Profile(s) && s.Near(1, 1); }},
          {"curveSaturation1", "a mild desaturation of bright colours",
           [](const Shape& s) { return s.Falling() && s(1) > 0.5f; }},
          {"curveSaturation2", "vivid darks and white-hot brights",
           [](const Shape& s) { return s.Falling() && s(0) > 1 && s(1) < 0.6f; }},
          {"curveHue1", "a small hue shift",
           [](const Shape& s) { return s.Near(0, 0, 1e-4f) && s.Max() <= 0.05f && s.Min() >= -0.05f; }},
          {"curveHue2", "a small hue shift",
           [](const Shape& s) { return s.Near(0, 0, 1e-4f) && s.Max() <= 0.05f && s.Min() >= -0.05f; }},
          {"curveTintPower1", "a tint that grows with brightness",
           [](const Shape& s) { return s.Near(0, 0, 1e-4f) && s.Rising() && s(1) > 0.3f && s(1) <= 1; }},
          {"curveZero", "zero", [](const Shape& s) { return s.Min() == 0.0f && s.Max() == 0.0f; }},
          {"curveOne", "one", [](const Shape& s) { return s.Min() == 1.0f && s.Max() == 1.0f; }}}});
}

}  // namespace
