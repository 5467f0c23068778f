/*
 * Orders pairs of values, turns layer names into numbers and masks, converts hexadecimal digits
 * and builds short number texts. The vector sort rests on the float sort, and the mask and UI
 * layer functions on the name lookup. Both HUDString forms end in one shared builder but return a
 * copy, so a later call does not alter an earlier result.
 */
#include "helpers/general/helper_funcs.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "core/qor_mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "helpers/text/extensions_string_builder.h"

namespace QORHelpers {
namespace {
std::string& HudBuilder() {
    static std::string sb = [] {
        std::string b;
        b.reserve(HelperFuncs::kHudStringCapacity);
        return b;
    }();
    return sb;
}
}  // namespace

void HelperFuncs::Sort(int& min, int& max) {
    // Unsigned arithmetic wraps where signed subtraction would be undefined. The shift yields all
    // ones for a negative d, so m is d when min < max and 0 otherwise: (7, 3) gives d = 4, m = 0
    // and swaps to (3, 7); (3, 7) gives d = m = -4 and stays.
    const int d = static_cast<int>(static_cast<std::uint32_t>(min) - static_cast<std::uint32_t>(max));
    const int m = d & (d >> 31);
    const int oldMin = min;
    min = static_cast<int>(static_cast<std::uint32_t>(max) + static_cast<std::uint32_t>(m));
    max = static_cast<int>(static_cast<std::uint32_t>(oldMin) - static_cast<std::uint32_t>(m));
}

void HelperFuncs::Sort(float& min, float& max) {
    // Equal values stay put, and so does a pair with a NaN, since the comparison is then false.
    if (max < min) Swap(min, max);
}

void HelperFuncs::SortInversed(float& min, float& max) {
    if (max > min) Swap(min, max);
}

void HelperFuncs::Sort(engine::Vector2& min, engine::Vector2& max) {
    // The results can be corners that were never passed in: (5, 1) and (2, 4) become (2, 1) and
    // (5, 4).
    Sort(min.x, max.x);
    Sort(min.y, max.y);
}

int HelperFuncs::Layer4GameObjectByName(std::string_view name) { return engine::Layers::NameToLayer(name); }

int HelperFuncs::LayerMask4Name(std::string_view name) {
    const int layer = Layer4GameObjectByName(name);
    return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u));
}

void HelperFuncs::FixUILayerMask(engine::GameObject& obj) {
    for (std::string_view uiLayer : uiLayerMasks) {
        // An object already on one of the listed layers keeps it, so its particular UI layer is
        // not flattened to "UI".
        if (obj.layer == Layer4GameObjectByName(uiLayer)) return;
    }
    obj.layer = Layer4GameObjectByName(LayerName_UI);
}

int HelperFuncs::IntegerToStringCharCount(int i) {
    // Zero is handled apart because its logarithm is minus infinity. For 250 the logarithm is
    // about 2.398, floored to 2, plus 1 gives 3.
    if (i == 0) return 1;
    // The exact floor: the snapping conversion would count 9 (log 0.954) as two digits.
    return QORCore::QORMathf::ExactFloorToInt(std::log10(static_cast<float>(i))) + 1;
}

int HelperFuncs::HexToInt(char h) {
    if (h >= '0' && h <= '9') return h - '0';
    if (h >= 'a' && h <= 'f') return h - 'a' + 10;
    if (h >= 'A' && h <= 'F') return h - 'A' + 10;
    return -1;
}

char HelperFuncs::IntToHex(int n) {
    // Unchecked, as the callers rely on: only 0..15 give hexadecimal digits.
    return static_cast<char>(n < 10 ? '0' + n : 'a' + (n - 10));
}

std::string HelperFuncs::HUDString(std::string_view part1, float value, int decimals) {
    std::string& sb = HudBuilder();
    // Cleared before the checks, so either exception below leaves the builder empty rather than
    // holding the previous text.
    sb.clear();
    if (decimals < 0) throw std::out_of_range("HUDString: negative decimal places");
    // Written into a scratch first so that nothing past 64 characters ever lands in the builder.
    std::string number;
    number.reserve(kHudStringCapacity);
    ExtensionsStringBuilder::Concat(number, value, static_cast<std::uint32_t>(decimals));
    // Exactly 64 characters still pass; the prefix and the number count together.
    if (part1.size() + number.size() > kHudStringCapacity) {
        throw std::length_error("HUDString: text longer than 64 characters");
    }
    sb.append(part1);
    sb.append(number);
    return sb;
}

std::string HelperFuncs::HUDString(float value, int decimals) {
    return HUDString(std::string_view(), value, decimals);
}

}  // namespace QORHelpers
