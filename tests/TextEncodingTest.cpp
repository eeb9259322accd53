#include "core/TextEncoding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace keyvane {
namespace {

struct ShownCase {
    const char* name;
    std::string written;
    std::string utf8;
};

void PrintTo(const ShownCase& shownCase, std::ostream* out)
{
    *out << shownCase.name;
}

class IniTextAsUtf8 : public ::testing::TestWithParam<ShownCase> {};

TEST_P(IniTextAsUtf8, KeepsUtf8AndReadsAnyOtherByteAsWindows1252)
{
    EXPECT_EQ(utf8FromIniText(GetParam().written), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IniTextAsUtf8,
    ::testing::Values(
        ShownCase{"ascii", "Jump / Fire", "Jump / Fire"},
        ShownCase{"utf8", "Caf\xC3\xA9 \xE2\x80\x93 \xE2\x82\xAC 5", "Caf\xC3\xA9 \xE2\x80\x93 \xE2\x82\xAC 5"},
        ShownCase{"utf8FourBytes", "\xF0\x9F\x8E\xAE", "\xF0\x9F\x8E\xAE"},
        // Quotes, dashes and the euro sign: where Windows-1252 and Latin-1 differ.
        ShownCase{"windows1252Punctuation", "\x93Run\x94 \x96 \x97 \x85 \x80",
                  "\xE2\x80\x9CRun\xE2\x80\x9D \xE2\x80\x93 \xE2\x80\x94 \xE2\x80\xA6 \xE2\x82\xAC"},
        ShownCase{"windows1252Letters", "Men\xFC \xE9t\xE9 \x8A\x9E\x9F",
                  "Men\xC3\xBC \xC3\xA9t\xC3\xA9 \xC5\xA0\xC5\xBE\xC5\xB8"},
        ShownCase{"unassignedBytesStayControls", "\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        // A message that holds a UTF-8 file name and a Windows-made label.
        ShownCase{"mixed", "\"/home/\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B/x.dat\" (\x93Jump\x94)",
                  "\"/home/\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B/x.dat\" (\xE2\x80\x9CJump\xE2\x80\x9D)"},
        ShownCase{"overlongIsNoUtf8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        ShownCase{"surrogateIsNoUtf8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        ShownCase{"pastU10FFFFIsNoUtf8", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
        ShownCase{"cutSequenceIsNoUtf8", "\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},
        ShownCase{"nulKept", std::string("a\0b", 3), std::string("a\0b", 3)}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Utf16LittleEndian, GivesUtf8)
{
    EXPECT_EQ(utf8FromUtf16LittleEndian(std::string("A\0\xE9\0\xAC\x20\x1F\x04", 8)), "A\xC3\xA9\xE2\x82\xAC\xD0\x9F");
    EXPECT_EQ(utf8FromUtf16LittleEndian(std::string("\x3D\xD8\x00\xDE", 4)), "\xF0\x9F\x98\x80");
    // An unpaired surrogate, either half; an odd last byte.
    EXPECT_EQ(utf8FromUtf16LittleEndian(std::string("\x00\xDEx\0\x3D\xD8", 6)), "\xEF\xBF\xBDx\xEF\xBF\xBD");
    EXPECT_EQ(utf8FromUtf16LittleEndian(std::string("x\0y", 3)), "x");
}

} // namespace
} // namespace keyvane
