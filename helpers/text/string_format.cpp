#include "helpers/text/string_format.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "helpers/text/extensions_string.h"
#include "maths/bigmath/big_values.h"

namespace QORStrings::StringFormat {
namespace {
constexpr std::array<std::string_view, 8> kBigPrefixes = {"k", "M", "G", "T", "P", "E", "Z", "Y"};
constexpr std::array<std::string_view, 8> kSmallPrefixes = {"m", "\u03bc", "n", "p", "f", "a", "z", "y"};
}  // namespace

std::string ToSI(double d, std::string_view format) {
    const double magnitude = std::fabs(d);
    if (!(magnitude >= 1e-24 && magnitude < 1e27))
        throw std::out_of_range("ToSI: value outside [1e-24, 1e27)");
    const int k = static_cast<int>(std::floor(std::log10(magnitude) / 3.0));
    if (k > 8 || k < -8) throw std::out_of_range("ToSI: value outside the prefix tables");
    const double m = d * std::pow(1000.0, -k);

    const std::string conversion(format.empty() ? std::string_view("%g") : format);
    char buffer[128];
    const int written = std::snprintf(buffer, sizeof buffer, conversion.c_str(), m);
    if (written < 0) throw std::invalid_argument("ToSI: format");
    std::string result(buffer,
                       static_cast<std::size_t>(std::min(written, static_cast<int>(sizeof buffer) - 1)));
    if (k >= 1) result += kBigPrefixes[static_cast<std::size_t>(k - 1)];
    if (k <= -1) result += kSmallPrefixes[static_cast<std::size_t>(-k - 1)];
    return result;
}

std::string toNiceBigNumberString(std::string_view prt, std::string& prefixName) {
    if (prt.size() <= 9) {
        prefixName.clear();
        return QORHelpers::ExtensionsString::ToDottedNumberString(prt, 3);
    }
    const int length = static_cast<int>(prt.size());
    const int thousands = (length - 1) / 3;
    const int lead = length - 3 * thousands;
    std::string result(prt.substr(0, static_cast<std::size_t>(lead)));

    const auto def = QORMaths::BigMath::BigValues::GetPrefixDef(thousands);
    result.push_back('.');
    const int decimals = std::min(def.realDecimals, length - lead - 1);
    if (decimals > 0) {
        result += QORHelpers::ExtensionsString::ToDottedNumberString(
            prt.substr(static_cast<std::size_t>(lead), static_cast<std::size_t>(decimals)), 3);
    }
    prefixName = def.realName;
    return result;
}

}  // namespace QORStrings::StringFormat
