#include "helpers/text/str.h"

#include <charconv>
#include <stdexcept>

#include "helpers/text/extensions_string.h"

namespace QORCore {

namespace {

struct Rings {
    RollerPool<std::string> rollSTR{STR::rollingBufferSize};
    RollerPool<std::string> rollFast{STR::rollingBufferSize};
    RollerPool<std::string> rollReplace{STR::rollingBufferSize};
    RollerPool<std::string> rollSubSTR{STR::rollingBufferSize};
    std::string unsafeStringBuffer;

    Rings() {
        unsafeStringBuffer.reserve(200);
        for (auto* ring : {&rollSTR, &rollFast, &rollReplace, &rollSubSTR})
            for (int i = 0; i < ring->Length(); ++i) (*ring)[i].reserve(STR::stringBuilderBufferSize);
    }
};

Rings& TheRings() {
    static Rings rings;
    return rings;
}

std::string& Next(RollerPool<std::string>& ring) {
    std::string& sb = ring.Get();
    sb.clear();
    return sb;
}

void Append(std::string& sb, std::string_view s) { sb.append(s.data(), s.size()); }

}  // namespace

void STR::AppendInt(std::string& sb, long long value) {
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof(digits), value);
    sb.append(digits, result.ptr);
}

std::string STR::Fast(int i) {
    std::string& sb = Next(TheRings().rollSTR);
    AppendInt(sb, i);
    return sb;
}

std::string STR::Fast(int i, std::string_view str) {
    std::string& sb = Next(TheRings().rollSTR);
    AppendInt(sb, i);
    Append(sb, str);
    return sb;
}

std::string STR::Fast(int v, std::string_view a, int i) {
    std::string& sb = Next(TheRings().rollSTR);
    AppendInt(sb, v);
    Append(sb, a);
    AppendInt(sb, i);
    return sb;
}

std::string STR::Fast(std::string_view a, int i) {
    std::string& sb = Next(TheRings().rollSTR);
    Append(sb, a);
    AppendInt(sb, i);
    return sb;
}

std::string STR::Fast(std::string_view a, std::string_view b, int i) {
    std::string& sb = Next(TheRings().rollSTR);
    Append(sb, a);
    Append(sb, b);
    AppendInt(sb, i);
    return sb;
}

std::string STR::Fast(std::string_view a, std::string_view b, int i, std::string_view c, int v) {
    std::string& sb = Next(TheRings().rollSTR);
    Append(sb, a);
    Append(sb, b);
    AppendInt(sb, i);
    Append(sb, c);
    AppendInt(sb, v);
    return sb;
}

std::string STR::Fast(std::string_view a, std::string_view b) {
    std::string& sb = Next(TheRings().rollSTR);
    Append(sb, a);
    Append(sb, b);
    return sb;
}

std::string STR::Fast(std::string_view a, std::string_view b, std::string_view c) {
    std::string& sb = Next(TheRings().rollSTR);
    Append(sb, a);
    Append(sb, b);
    Append(sb, c);
    return sb;
}

std::string STR::Fast(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
    std::string& sb = Next(TheRings().rollSTR);
    Append(sb, a);
    Append(sb, b);
    Append(sb, c);
    Append(sb, d);
    return sb;
}

std::string STR::Fast(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                      std::string_view e) {
    std::string& sb = Next(TheRings().rollSTR);
    Append(sb, a);
    Append(sb, b);
    Append(sb, c);
    Append(sb, d);
    Append(sb, e);
    return sb;
}

std::string STR::Fast(std::string_view a, std::string_view b, std::string_view c, int d, std::string_view e) {
    std::string& sb = Next(TheRings().rollSTR);
    Append(sb, a);
    Append(sb, b);
    Append(sb, c);
    AppendInt(sb, d);
    Append(sb, e);
    return sb;
}

std::string STR::FastPath(std::string_view a, std::string_view b) {
    std::string& sb = Next(TheRings().rollFast);
    Append(sb, a);
    sb.push_back('/');
    Append(sb, b);
    return sb;
}

std::string STR::FastPath(std::string_view a, std::string_view b, std::string_view c) {
    std::string& sb = Next(TheRings().rollFast);
    Append(sb, a);
    sb.push_back('/');
    Append(sb, b);
    sb.push_back('/');
    Append(sb, c);
    return sb;
}

std::string STR::FastPath(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
    std::string& sb = Next(TheRings().rollFast);
    Append(sb, a);
    sb.push_back('/');
    Append(sb, b);
    sb.push_back('/');
    Append(sb, c);
    sb.push_back('/');
    Append(sb, d);
    return sb;
}

const std::string& STR::FastReplace(std::string_view str, char what, char with) {
    std::string& sb = Next(TheRings().rollReplace);
    for (char c : str) sb.push_back(c == what ? with : c);
    return sb;
}

std::string STR::FastSubstring(std::string_view str, int pos, int count) {
    if (pos < 0 || count < 0 || static_cast<std::size_t>(pos) > str.size() ||
        static_cast<std::size_t>(count) > str.size() - static_cast<std::size_t>(pos))
        throw std::out_of_range("STR.FastSubstring: range outside the text");
    std::string& sb = Next(TheRings().rollSubSTR);
    Append(sb, str.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(count)));
    return sb;
}

std::string STR::FastSubstring(std::string_view str, int pos) {
    return FastSubstring(str, pos, static_cast<int>(str.size()) - pos);
}

std::string STR::FastNiceValue(int i) {
    std::string& sb = Next(TheRings().rollSTR);
    AppendInt(sb, i);
    return QORHelpers::ExtensionsString::ToDottedNumberString(sb, 3);
}

std::string& STR::unsafeStringBuffer() { return TheRings().unsafeStringBuffer; }

}  // namespace QORCore
