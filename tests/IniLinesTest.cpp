/*
 * Checks the scan that lists the sections and keys of an INI text with their line numbers, counted
 * from 1. keysOf copies the scanned keys into values that can be compared, so a test checks the
 * whole list and its order at once.
 */
#include "core/IniLines.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

// The section is in lower case, while the name keeps its written case. The value is absent when
// the line has no equals sign, and firstSection is false under a repeated section.
struct KeyAt {
    std::string section;
    bool firstSection;
    std::string name;
    std::optional<std::string> value;
    int line;
    friend bool operator==(const KeyAt&, const KeyAt&) = default;
};

std::vector<KeyAt> keysOf(std::string_view text)
{
    std::vector<KeyAt> keys;
    for (const IniKeyLine& key : IniLines::scan(text).keys) {
        keys.push_back({key.section, key.firstSection, key.name, key.value, key.line});
    }
    return keys;
}

TEST(IniLines, CountLinesAsAnEditorDoesWhateverTheLineEnds)
{
    // CR LF ends one line; a lone CR or LF ends one too.
    const std::vector<KeyAt> expected{{"settings", true, "Count", "2", 2},
                                      {"settings", true, "Lbl1", "Jump", 3},
                                      {"settings", true, "Adress1", "1F", 5}};
    EXPECT_EQ(keysOf("[Settings]\r\nCount=2\rLbl1 = Jump \n\r\nAdress1=1F"), expected);
    EXPECT_EQ(keysOf("[Settings]\nCount=2\nLbl1=Jump\n\nAdress1=1F\n"), expected);
}

TEST(IniLines, KeepTheReadersRules)
{
    const auto lines = IniLines::scan("Before=1\n[SETTINGS]\n; note\nKey=\"v\"\n[Other]\nA=1\n[settings]\nKey=2\n");
    // A key before any section is left out. A comment line is listed as a name without a value,
    // and quotes are kept.
    const std::vector<KeyAt> expected{{"settings", true, "; note", std::nullopt, 3},
                                      {"settings", true, "Key", "\"v\"", 4},
                                      {"other", true, "A", "1", 6},
                                      {"settings", false, "Key", "2", 8}};
    EXPECT_EQ(keysOf("Before=1\n[SETTINGS]\n; note\nKey=\"v\"\n[Other]\nA=1\n[settings]\nKey=2\n"), expected);
    ASSERT_EQ(lines.sections.size(), 3u);
    // A repeated section is listed again with its own line.
    EXPECT_EQ(lines.sections[2].line, 7);
}

TEST(IniLines, ReadUtf16WithItsMark)
{
    // The length is needed because the text is full of NULs: 2 bytes of mark and 8 characters of 2
    // bytes each make 18.
    const std::string utf16("\xFF\xFE[\0S\0]\0\r\0\n\0K\0=\0v\0", 18);
    EXPECT_EQ(keysOf(utf16), (std::vector<KeyAt>{{"s", true, "K", "v", 2}}));
}

} // namespace
} // namespace keyvane
