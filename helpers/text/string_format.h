#pragma once
// Numbers with SI prefixes, and the shortening of very long digit texts.
#include <string>
#include <string_view>

namespace QORStrings::StringFormat {

// d scaled by a power of 1000 and followed by its SI prefix ("kMGTPEZY" upwards, "mμnpfazy"
// downwards, μ as UTF-8). `format` is a printf conversion for one double ("%g" when empty).
// |d| must lie in [1e-24, 1e27); 0, NaN and values outside that band are refused with
// std::out_of_range.
std::string ToSI(double d, std::string_view format = "%g");

// For a text of decimal digits: up to 9 digits it is grouped in threes (prefixName empty); longer
// texts keep their lead digits, a '.', the prefix definition's decimals and its name.
std::string toNiceBigNumberString(std::string_view prt, std::string& prefixName);

}  // namespace QORStrings::StringFormat
