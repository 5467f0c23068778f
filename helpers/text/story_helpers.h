#pragma once
// The tag syntax of story pages: text in angle brackets is cut out of a page and remembered with
// its position, and story sections are broken into lines after search-and-replace.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QORStrings {

class StoryHelpers {
public:
    struct StoryTag {
        std::string tag;  // the characters between the brackets
        int pos = -1;     // index in the cleaned text of the character before the tag; -1 at the start
    };

    // Cuts every tag out of txt and returns the tags in order. A tag never closed swallows the rest
    // of the text and is not returned; a '>' outside a tag is ordinary text.
    static std::vector<StoryTag> ParseAllTagsAndCleanString(std::string& txt);
    // Cleans every page in place; one tag list per page.
    static std::vector<std::vector<StoryTag>> ParseAllTagsAndCleanStrings(
        std::vector<std::string>& fullPageText);
    static std::string RemoveTags(std::string_view str);
    // search[i] -> replace[i] in every section text, then split at '\n': several parts add their
    // non-empty parts, a single part is added as it is. search and replace must be the same length.
    static void PageBreakLinesAtTags(const std::vector<std::string>& allSectionText,
                                     std::vector<std::string>& reLineBrokenLines,
                                     std::span<const std::string> search,
                                     std::span<const std::string> replace);
};

}  // namespace QORStrings
