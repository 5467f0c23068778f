#include "helpers/text/story_helpers.h"

#include <stdexcept>

namespace QORStrings {
namespace {

template <typename OnTag>
std::string CutTags(std::string_view text, OnTag&& onTag) {
    std::string cleaned;
    cleaned.reserve(text.size());
    bool inTag = false;
    std::string tag;
    int tagPos = -1;
    for (char c : text) {
        if (!inTag) {
            if (c == '<') {
                inTag = true;
                tag.clear();
                tagPos = static_cast<int>(cleaned.size()) - 1;
            } else {
                cleaned.push_back(c);
            }
        } else if (c == '>') {
            inTag = false;
            onTag(tag, tagPos);
        } else {
            tag.push_back(c);
        }
    }
    return cleaned;
}

void ReplaceAll(std::string& text, const std::string& search, const std::string& replace) {
    if (search.empty()) return;
    std::size_t at = 0;
    while ((at = text.find(search, at)) != std::string::npos) {
        text.replace(at, search.size(), replace);
        at += replace.size();
    }
}

}  // namespace

std::vector<StoryHelpers::StoryTag> StoryHelpers::ParseAllTagsAndCleanString(std::string& txt) {
    std::vector<StoryTag> tags;
    tags.reserve(5);
    txt = CutTags(txt, [&](const std::string& tag, int pos) { tags.push_back(StoryTag{tag, pos}); });
    return tags;
}

std::vector<std::vector<StoryHelpers::StoryTag>> StoryHelpers::ParseAllTagsAndCleanStrings(
    std::vector<std::string>& fullPageText) {
    std::vector<std::vector<StoryTag>> result;
    result.reserve(fullPageText.size());
    for (auto& page : fullPageText) result.push_back(ParseAllTagsAndCleanString(page));
    return result;
}

std::string StoryHelpers::RemoveTags(std::string_view str) {
    return CutTags(str, [](const std::string&, int) {});
}

void StoryHelpers::PageBreakLinesAtTags(const std::vector<std::string>& allSectionText,
                                        std::vector<std::string>& reLineBrokenLines,
                                        std::span<const std::string> search,
                                        std::span<const std::string> replace) {
    if (search.size() > replace.size())
        throw std::out_of_range("PageBreakLinesAtTags: fewer replacements than searches");
    const std::size_t wanted = allSectionText.size() * 2;
    if (reLineBrokenLines.capacity() < wanted) reLineBrokenLines.reserve(20 * (wanted / 20 + 1));
    reLineBrokenLines.clear();
    for (const auto& section : allSectionText) {
        std::string text = section;
        for (std::size_t i = 0; i < search.size(); ++i) ReplaceAll(text, search[i], replace[i]);
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (std::size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1) {
            parts.push_back(text.substr(start, at - start));
        }
        parts.push_back(text.substr(start));
        if (parts.size() > 1) {
            for (auto& part : parts) {
                if (!part.empty()) reLineBrokenLines.push_back(std::move(part));
            }
        } else {
            reLineBrokenLines.push_back(text);
        }
    }
}

}  // namespace QORStrings
