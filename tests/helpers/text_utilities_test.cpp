/*
 * Checks the text helpers on fixed strings: character tables, a fixed-width number label, SI
 * formatting, tag parsing, page breaking and the story records built on them. Tables and number
 * ranges answer unknown input with std::out_of_range, while the parsers drop or keep odd text
 * without failing. Several functions edit a string or vector passed by reference, so the tests
 * check that argument as well as the return value.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "helpers/text/characters.h"
#include "helpers/text/static_string.h"
#include "helpers/text/story_helpers.h"
#include "helpers/text/story_records.h"
#include "helpers/text/string_format.h"
#include "helpers/text/string_helpers.h"
#include "tests/support/allocation_counter.h"

using QORLocalizationData::Characters;
using QORStrings::StaticString;
using QORStrings::StoryHelpers;
using Align = QORStrings::StaticString::CharAlignment;

namespace {

TEST(Characters, EnglishTablesAndUnknownLanguage) {
    const std::string& chars = Characters::GetUsefulCharacters("eng");
    EXPECT_EQ(chars.size(), 83u);
    // The literal is a backslash, > and <: three characters from index 80, which makes up the full
    // 83.
    EXPECT_EQ(chars.substr(80), "\\><");
    EXPECT_EQ(chars[67], '"');
    EXPECT_EQ(Characters::GetFontHeightTest("eng"), "mA");
    EXPECT_EQ(Characters::GetPrintingSpeed("eng"), 6.0f);
    EXPECT_EQ(Characters::GetPreferredLineCount(10), 3);
    EXPECT_EQ(Characters::GetPreferredLineCount(-1), 3);
    EXPECT_THROW(Characters::GetUsefulCharacters("fin"), std::out_of_range);
    // Language codes are case sensitive, so "ENG" is as unknown as "fin".
    EXPECT_THROW(Characters::GetPrintingSpeed("ENG"), std::out_of_range);
}

TEST(StaticString, AlignmentAndDroppedLowDigits) {
    StaticString label(5);
    EXPECT_EQ(label.ToString(), "     ");
    struct Case {
        int value;
        Align align;
        const char* expected;
    };
    // Right and Left pad to the capacity of five, None does not. A number that is too long keeps
    // its leading digits, and the minus sign uses up a place, so -1234567 becomes -1234. The last
    // row is the lowest int, whose positive counterpart doesn't fit an int.
    const Case cases[] = {{42, Align::Right, "   42"},
                          {-42, Align::Left, "-42  "},
                          {42, Align::None, "42"},
                          {1234567, Align::None, "12345"},
                          {0, Align::Right, "    0"},
                          {-1234567, Align::Right, "-1234"},
                          {-2147483647 - 1, Align::None, "-2147"}};
    for (const auto& c : cases) {
        label.SetValue(c.value, c.align);
        EXPECT_EQ(label.ToString(), c.expected) << c.value;
    }
}

TEST(StaticString, SetValueReusesItsBuffer) {
    StaticString label(8);
    const std::string* shown = &label.ToString();
    const char* storage = label.ToString().data();
    // Counting starts after construction, so the label's first allocation is left out. The longest
    // value in the loop, -185000, takes seven of the eight places.
    helixor::testing::AllocationScope scope;
    for (int v = -5000; v < 5000; ++v) label.SetValue(v * 37, Align::Right);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(&label.ToString(), shown);
    EXPECT_EQ(label.ToString().data(), storage);
    // The last value is 4999 * 37 = 184963, six digits after two blanks.
    EXPECT_EQ(label.ToString(), "  184963");
    // Changing the capacity discards the shown number and leaves blanks of the new width.
    label.SetCapacity(3);
    EXPECT_EQ(label.ToString(), "   ");
}

TEST(StringFormat, SiPrefixes) {
    EXPECT_EQ(QORStrings::StringFormat::ToSI(1500), "1.5k");
    EXPECT_EQ(QORStrings::StringFormat::ToSI(0.002), "2m");
    EXPECT_EQ(QORStrings::StringFormat::ToSI(5), "5");
    // The prefix is the Greek letter mu, U+03BC, and not the separate micro sign U+00B5.
    EXPECT_EQ(QORStrings::StringFormat::ToSI(2.5e-6), "2.5\u03bc");
    EXPECT_EQ(QORStrings::StringFormat::ToSI(-3e9, "%.1f"), "-3.0G");
    // Zero has no order of magnitude to choose a prefix by, and the next two values lie beyond the
    // prefixes on either side. All three throw.
    EXPECT_THROW(QORStrings::StringFormat::ToSI(0), std::out_of_range);
    EXPECT_THROW(QORStrings::StringFormat::ToSI(1e30), std::out_of_range);
    EXPECT_THROW(QORStrings::StringFormat::ToSI(1e-30), std::out_of_range);
}

TEST(StringHelpers, ArrayToListKeepsTheOrderWithRoomForTenMore) {
    const std::string texts[] = {"c", "a", "b"};
    const std::vector<std::string> list = QORStrings::StringHelpers::StringArray2List(texts);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "a", "b"}));
    // Three entries plus ten spare places make 13.
    EXPECT_GE(list.capacity(), 13u);
    EXPECT_GE(QORStrings::StringHelpers::StringArray2List({}).capacity(), 10u);
}

TEST(StoryHelpers, TagsAreCutWithTheirPositions) {
    std::string text = "a<b>cd<ef>g";
    const auto tags = StoryHelpers::ParseAllTagsAndCleanString(text);
    EXPECT_EQ(text, "acdg");
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].tag, "b");
    // A position is the index, in the cleaned text, of the character just before the tag: b
    // follows the a at 0, and ef follows the d at 2 in "acdg". A tag at the very start therefore
    // gets -1.
    EXPECT_EQ(tags[0].pos, 0);
    EXPECT_EQ(tags[1].tag, "ef");
    EXPECT_EQ(tags[1].pos, 2);

    std::string leading = "<start>x>y<open";
    const auto more = StoryHelpers::ParseAllTagsAndCleanString(leading);
    ASSERT_EQ(more.size(), 1u);  // the unclosed tag is dropped with the rest of the text
    EXPECT_EQ(more[0].pos, -1);
    EXPECT_EQ(leading, "x>y");
    EXPECT_EQ(StoryHelpers::RemoveTags("a<b>cd<ef>g"), "acdg");
}

TEST(StoryHelpers, PageBreakingSplitsAndReplaces) {
    std::vector<std::string> lines = {"stale"};
    const std::vector<std::string> search = {"$N"};
    const std::vector<std::string> replace = {"Ann"};
    // The old content of lines is thrown away, and search and replace entries pair up by index. An
    // empty line inside a text starts a new page, while an entry that is itself empty stays as an
    // empty page.
    StoryHelpers::PageBreakLinesAtTags({"hi $N\n\nbye", "single", ""}, lines, search, replace);
    EXPECT_EQ(lines, (std::vector<std::string>{"hi Ann", "bye", "single", ""}));
}

TEST(StoryRecords, PhaseTextAndSerialisedFields) {
    QORUI::Story::StoryBase::Phase phase;
    EXPECT_FALSE(phase.localizedLines().has_value());
    EXPECT_TRUE(phase.GetLocalizedText().empty());
    phase.phaseName = "p1";
    phase.lazyLoadedText = "  Hello @@ \nbye";
    phase.tagShortCuts = {{"@@", "friend"}};
    // The raw text is split at the newline, each line is trimmed and the short cut @@ is replaced.
    EXPECT_EQ(phase.GetLocalizedText(), (std::vector<std::string>{"Hello friend", "bye"}));

    QORUI::Story::StoryBase::Section section;
    section.sectionName = "outro";
    section.phases.push_back(phase);
    const nlohmann::json j = section;
    EXPECT_FALSE(j.contains("sectionName"));
    EXPECT_FALSE(j["phases"][0].contains("lazyLoadedText"));
    const auto back = j.get<QORUI::Story::StoryBase::Section>();
    // The section name isn't written to the JSON, so reading back gives the default "intro" and
    // not "outro".
    EXPECT_EQ(back.sectionName, "intro");
    EXPECT_EQ(back.phases.at(0).phaseName, "p1");
    EXPECT_TRUE(back.phases.at(0).lazyLoadedText.empty());
}

}  // namespace
