#include "helpers/text/story_records.h"

namespace QORUI::Story {
namespace {
std::string Trim(const std::string& s) {
    const char* spaces = " \t\r\n\f\v";
    const auto first = s.find_first_not_of(spaces);
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(spaces);
    return s.substr(first, last - first + 1);
}
}  // namespace

std::optional<std::vector<std::string>> StoryBase::Phase::localizedLines() const {
    if (lazyLoadedText.empty()) return std::nullopt;
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = lazyLoadedText.find('\n', start)) != std::string::npos; start = at + 1) {
        lines.push_back(lazyLoadedText.substr(start, at - start));
    }
    lines.push_back(lazyLoadedText.substr(start));
    return lines;
}

std::vector<std::string> StoryBase::Phase::GetLocalizedText() const {
    auto lines = localizedLines();
    if (!lines) return {};
    for (auto& line : *lines) {
        line = Trim(line);
        for (const auto& [key, value] : tagShortCuts) {
            if (key.empty()) continue;
            for (std::size_t at = 0; (at = line.find(key, at)) != std::string::npos; at += value.size()) {
                line.replace(at, key.size(), value);
            }
        }
    }
    return *lines;
}

}  // namespace QORUI::Story
