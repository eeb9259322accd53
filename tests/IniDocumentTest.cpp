/*
 * Pins the rules for reading values from INI text: how names match, what is trimmed or unquoted,
 * which line ends and encodings are understood, and where long values are cut. The table of cases
 * parses a small text and asks for one key of [Settings], with a fallback that no case contains,
 * so a missing key is told apart from an empty value. The tests after it cover long values,
 * fallbacks that need trimming themselves, and a file with thousands of keys.
 */
#include "core/IniDocument.h"
#include "core/platform/ProfileReader.h"
#include "tests/support/Utf16Text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace keyvane {
namespace {

using testing::utf16BigEndian;
using testing::utf16LittleEndian;

struct ReadCase {
    const char* name;
    std::string ini;
    std::string key;
    std::string expected; // the fallback is "<default>"
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of ReadCase. A
// failure then shows the case's name instead of its raw bytes.
void PrintTo(const ReadCase& readCase, std::ostream* out)
{
    *out << readCase.name;
}

class IniRead : public ::testing::TestWithParam<ReadCase> {};

// UTF-16 text is read when it is little-endian and starts with its mark, and its values come back
// as UTF-8. Without the mark, or in big-endian order, no key is found and the fallback is
// returned. Other bytes, such as Windows-1252 quotes, pass through unchanged.
TEST_P(IniRead, ReadsAsTheSystemReaderDoes)
{
    const auto document = IniDocument::parse(GetParam().ini);
    // The section is asked for as "Settings" in each case, so a text that writes it differently
    // tests how section names match.
    EXPECT_EQ(document.readString("Settings", GetParam().key, "<default>", ProfileValueLimit), GetParam().expected);
}

// Blanks around a value go before one matching pair of quotes, so blanks inside the quotes stay.
// Of two sections with the same name just the first counts, even for a key that only the second
// has. In utf16Surrogates the pair becomes one character and the lone half becomes U+FFFD, the
// bytes EF BF BD. A literal is split where a hex escape would otherwise swallow the next letter,
// as in \x93 before Fire. The length 22 in nulEndsValue carries the text past its NUL.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniRead,
    ::testing::Values(
        ReadCase{"plain", "[Settings]\nCount=3\n", "Count", "3"},
        ReadCase{"caseOfNames", "[sETTINGS]\ncOUNT=3\n", "Count", "3"},
        ReadCase{"caseOfValueKept", "[Settings]\nLbl1=Jump Up\n", "Lbl1", "Jump Up"},
        ReadCase{"blanksTrimmed", "[Settings]\n  Count \t=  3 \t\n", "Count", "3"},
        ReadCase{"innerBlanksKept", "[Settings]\nLbl1=a  b\n", "Lbl1", "a  b"},
        ReadCase{"doubleQuotes", "[Settings]\nLbl1=\" Fire \"\n", "Lbl1", " Fire "},
        ReadCase{"singleQuotes", "[Settings]\nLbl1='Fire'\n", "Lbl1", "Fire"},
        ReadCase{"unmatchedQuotes", "[Settings]\nLbl1=\"Fire'\n", "Lbl1", "\"Fire'"},
        ReadCase{"loneQuote", "[Settings]\nLbl1=\"\n", "Lbl1", "\""},
        ReadCase{"emptyQuotes", "[Settings]\nLbl1=\"\"\n", "Lbl1", ""},
        ReadCase{"emptyValue", "[Settings]\nLbl1=\n", "Lbl1", ""},
        ReadCase{"noEqualsSign", "[Settings]\nLbl1\n", "Lbl1", "<default>"},
        ReadCase{"missingKey", "[Settings]\nLbl2=x\n", "Lbl1", "<default>"},
        ReadCase{"missingSection", "[Other]\nLbl1=x\n", "Lbl1", "<default>"},
        ReadCase{"keyBeforeAnySection", "Lbl1=x\n[Settings]\n", "Lbl1", "<default>"},
        ReadCase{"firstKeyWins", "[Settings]\nLbl1=first\nLbl1=second\n", "Lbl1", "first"},
        ReadCase{"firstSectionWins", "[Settings]\nLbl1=a\n[Settings]\nLbl1=b\nLbl2=c\n", "Lbl2", "<default>"},
        ReadCase{"otherSectionIgnored", "[Settings]\n[Other]\nLbl1=x\n", "Lbl1", "<default>"},
        ReadCase{"crlf", "[Settings]\r\nLbl1=x\r\n", "Lbl1", "x"},
        ReadCase{"crOnly", "[Settings]\rLbl1=x\rLbl2=y", "Lbl2", "y"},
        ReadCase{"loneCrAmongLf", "[Settings]\nCount=1\rLbl1=x\n", "Count", "1"},
        ReadCase{"lineAfterLoneCr", "[Settings]\nCount=1\rLbl1=x\n", "Lbl1", "x"},
        ReadCase{"loneCrAmongCrLf", "[Settings]\r\nLbl2=y\rLbl1=x\r\n", "Lbl1", "x"},
        ReadCase{"crCrLf", "[Settings]\r\r\nLbl1=x\r\r\n", "Lbl1", "x"},
        ReadCase{"utf16", utf16LittleEndian(u"[Settings]\r\nCount=3\r\n"), "Count", "3"},
        ReadCase{"utf16Quotes", utf16LittleEndian(u"[Settings]\r\nLbl1=\"Sauter \u00E0 l\u2019est\"\r\n"), "Lbl1",
                 "Sauter \xC3\xA0 l\xE2\x80\x99"
                 "est"},
        ReadCase{"utf16AnyAlphabet",
                 utf16LittleEndian(u"[Settings]\nLbl1=\u041F\u0440\u044B\u0436\u043E\u043A \u30B8\u30E3\u30F3\u30D7\n"),
                 "Lbl1",
                 "\xD0\x9F\xD1\x80\xD1\x8B\xD0\xB6\xD0\xBE\xD0\xBA \xE3\x82\xB8\xE3\x83\xA3\xE3\x83\xB3\xE3\x83\x97"},
        ReadCase{"utf16Surrogates", utf16LittleEndian(u"[Settings]\nLbl1=\U0001F600\xD83D\n"), "Lbl1",
                 "\xF0\x9F\x98\x80\xEF\xBF\xBD"},
        ReadCase{"utf16BigEndianIsNotRead", utf16BigEndian(u"[Settings]\nLbl1=x\n"), "Lbl1", "<default>"},
        ReadCase{"utf16WithoutMarkIsNotRead", utf16LittleEndian(u"[Settings]\nLbl1=x\n", ""), "Lbl1", "<default>"},
        ReadCase{"windows1252Kept",
                 "[Settings]\nLbl1=\x93"
                 "Fire\x94 \x96 \x80\n",
                 "Lbl1",
                 "\x93"
                 "Fire\x94 \x96 \x80"},
        ReadCase{"noFinalNewline", "[Settings]\nLbl1=x", "Lbl1", "x"},
        ReadCase{"byteOrderMark", "\xEF\xBB\xBF[Settings]\nLbl1=x\n", "Lbl1", "x"},
        ReadCase{"blankSectionLine", "  [Settings]  \nLbl1=x\n", "Lbl1", "x"},
        ReadCase{"sectionNameTrimmed", "[ Settings ]\nLbl1=x\n", "Lbl1", "x"},
        ReadCase{"textAfterSection", "[Settings] ; the game's keys\nLbl1=x\n", "Lbl1", "x"},
        ReadCase{"commentLineIsNoKey", "[Settings]\n;Lbl1=x\n", "Lbl1", "<default>"},
        ReadCase{"equalsInValue", "[Settings]\nLbl1=a=b\n", "Lbl1", "a=b"},
        ReadCase{"nulEndsValue", std::string("[Settings]\nLbl1=ab\0cd\n", 22), "Lbl1", "ab"},
        ReadCase{"emptyText", "", "Lbl1", "<default>"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(IniDocument, CutsValuesToTheReadersBuffer)
{
    // A value that is too long is cut without an error and without turning to the fallback: of
    // 5000 bytes, the first 2047 come back.
    const std::string longValue(5000, 'k');
    const auto document = IniDocument::parse("[Settings]\nLbl1=" + longValue + "\n");
    EXPECT_EQ(document.readString("Settings", "Lbl1", "", ProfileValueLimit), longValue.substr(0, 2047));
}

TEST(IniDocument, CutsNoUtf8CharacterInTwo)
{
    // With its three bytes the value is 2048 long, one more than fits. A cut at 2047 would leave
    // E2 82, so the whole character is dropped and 2045 bytes remain.
    const std::string value = std::string(2045, 'k') + "\xE2\x82\xAC"; // the euro sign ends at byte 2048
    const auto document = IniDocument::parse("[Settings]\nLbl1=" + value + "\n");
    EXPECT_EQ(document.readString("Settings", "Lbl1", "", ProfileValueLimit), std::string(2045, 'k'));
    // Here E2 82 lacks its third byte, so the value isn't UTF-8 and is cut by bytes alone: 2047 of
    // its 2048 remain, ending in E2.
    const std::string ansi = std::string(2046, 'k') + "\xE2\x82"; // no UTF-8: bytes are characters
    EXPECT_EQ(
        IniDocument::parse("[Settings]\nLbl1=" + ansi + "\n").readString("Settings", "Lbl1", "", ProfileValueLimit),
        ansi.substr(0, 2047));
}

TEST(IniDocument, FallbackLosesEndingSpacesThenItsQuotes)
{
    // An empty document has no keys, so each read below returns its fallback.
    const auto document = IniDocument::parse("");
    // The order shows in "'x' ": the quotes enclose the text only once the ending space is gone.
    // Leading spaces and an ending tab stay, although a value read from the file loses both.
    for (const auto& [fallback, expected] : std::vector<std::pair<std::string, std::string>>{{"'x'", "x"},
                                                                                             {"x  ", "x"},
                                                                                             {"'x' ", "x"},
                                                                                             {"' x '", " x "},
                                                                                             {"  x", "  x"},
                                                                                             {"x\t", "x\t"},
                                                                                             {"   ", ""}}) {
        EXPECT_EQ(document.readString("Settings", "Lbl1", fallback, ProfileValueLimit), expected)
            << "fallback '" << fallback << "'";
    }
}

TEST(IniDocument, ServesThousandsOfKeysFromOneParse)
{
    std::string ini = "[Settings]\n";
    for (int n = 1; n <= 4000; ++n) {
        ini += "Adress" + std::to_string(n) + "=" + std::to_string(n) + "\n";
    }
    // The text is parsed once, and the lookups below share the result.
    const auto document = IniDocument::parse(ini);
    EXPECT_EQ(document.find("Settings", "adress1"), "1");
    // Section and key are both written in another case than in the text and must still match.
    EXPECT_EQ(document.find("settings", "ADRESS4000"), "4000");
    // A missing key gives no value at all, which differs from an empty one.
    EXPECT_EQ(document.find("Settings", "Adress4001"), std::nullopt);
}

} // namespace
} // namespace keyvane
