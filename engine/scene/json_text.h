#pragma once
// Parsing JSON text that may be broken, with a reason fit for a log line: "line 3, column 14:
// syntax error while parsing object - unexpected end of input; expected '}'". Readers of JSON
// assets report a text that does not parse as "is not valid JSON (<reason>)", and only a valid
// document of the wrong shape by the shape they expected. Header-only over nlohmann-json, so the
// build's tools can use it too.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

namespace json_text_detail {

// Walks the text again only to learn where and why the parser stopped.
template <class Json>
struct ErrorFinder : nlohmann::json_sax<Json> {
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception& ex) override {
        position = at;
        what = ex.what();
        return false;
    }

    std::size_t position = 0;
    std::string what;
};

// "line L, column C: why", from the parser's position (bytes read, the failing one included) and
// its message without the library's own prefixes.
inline std::string Describe(std::string_view text, std::size_t position, std::string what) {
    if (position > text.size()) position = text.size();
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i + 1 < position; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    const std::size_t column = position > lineStart ? position - lineStart : 1;
    if (const std::size_t tag = what.find("] ");
        what.starts_with("[json.exception.") && tag != std::string::npos)
        what.erase(0, tag + 2);
    if (what.starts_with("parse error")) {
        if (const std::size_t colon = what.find(": "); colon != std::string::npos) what.erase(0, colon + 2);
    }
    // A long token (a huge string literal) is quoted in part.
    constexpr std::size_t kLongest = 160;
    if (what.size() > kLongest) what = what.substr(0, kLongest) + "...";
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
}

}  // namespace json_text_detail

// The document, or none with `error` set to where and why the text stops being JSON.
template <class Json = nlohmann::json>
std::optional<Json> ParseJsonText(std::string_view text, std::string& error) {
    Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!document.is_discarded()) {
        error.clear();
        return document;
    }
    json_text_detail::ErrorFinder<Json> finder;
    Json::sax_parse(text.begin(), text.end(), &finder);
    error = finder.what.empty() ? std::string("the parser stopped")
                                : json_text_detail::Describe(text, finder.position, finder.what);
    return std::nullopt;
}

}  // namespace engine
