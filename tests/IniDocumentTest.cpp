#include "core/IniDocument.h"
#include "core/platform/ProfileReader.h"

#include <gtest/gtest.h>

#include <string>

namespace keyvane {
namespace {

struct ReadCase {
    const char* name;
    std::string ini;
    std::string key;
    std::string expected; // the fallback is "<default>"
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, ReadsAsTheSystemReaderDoes)
{
    const auto document = IniDocument::parse(GetParam().ini);
    EXPECT_EQ(document.readString("Settings", GetParam().key, "<default>", ProfileValueLimit), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, IniRead,
    ::testing::Values(ReadCase{"plain", "[Settings]\nCount=3\n", "Count", "3"},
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
                      ReadCase{"firstSectionWins", "[Settings]\nLbl1=a\n[Settings]\nLbl1=b\nLbl2=c\n", "Lbl2",
                               "<default>"},
                      ReadCase{"otherSectionIgnored", "[Settings]\n[Other]\nLbl1=x\n", "Lbl1", "<default>"},
                      ReadCase{"crlf", "[Settings]\r\nLbl1=x\r\n", "Lbl1", "x"},
                      ReadCase{"crOnly", "[Settings]\rLbl1=x\rLbl2=y", "Lbl2", "y"},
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
    const std::string longValue(5000, 'k');
    const auto document = IniDocument::parse("[Settings]\nLbl1=" + longValue + "\n");
    EXPECT_EQ(document.readString("Settings", "Lbl1", "", ProfileValueLimit), longValue.substr(0, 2047));
}

TEST(IniDocument, FallbackLosesItsQuotesToo)
{
    const auto document = IniDocument::parse("");
    EXPECT_EQ(document.readString("Settings", "Lbl1", "'x'", ProfileValueLimit), "x");
}

TEST(IniDocument, ServesThousandsOfKeysFromOneParse)
{
    std::string ini = "[Settings]\n";
    for (int n = 1; n <= 4000; ++n) {
        ini += "Adress" + std::to_string(n) + "=" + std::to_string(n) + "\n";
    }
    const auto document = IniDocument::parse(ini);
    EXPECT_EQ(document.find("Settings", "adress1"), "1");
    EXPECT_EQ(document.find("settings", "ADRESS4000"), "4000");
    EXPECT_EQ(document.find("Settings", "Adress4001"), std::nullopt);
}

} // namespace
} // namespace keyvane
