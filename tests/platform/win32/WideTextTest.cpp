/*
 * Converts text between UTF-8, UTF-16 and the system's ANSI code page and compares exact code
 * units. The UTF-8 checks hold on any system, while the ANSI ones need code page 1252 and are
 * skipped elsewhere.
 */
#include "core/platform/win32/WideText.h"
#include "core/platform/Paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace keyvane {
namespace {

TEST(WideText, Utf8RoundTripsInAnyAlphabet)
{
    // The last character lies outside the first 65536: it takes two wide units and four UTF-8
    // bytes.
    const std::wstring wide = L"C:\\\u0418\u0433\u0440\u044B\\\u30B2\u30FC\u30E0\\\U0001F3AE.dat";
    const std::string utf8 =
        "C:\\\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B\\\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0\\\xF0\x9F\x8E\xAE.dat";
    EXPECT_EQ(wideFromUtf8(utf8), wide);
    EXPECT_EQ(utf8FromWide(wide), utf8);
    EXPECT_EQ(wideFromUtf8(""), L"");
    // The lengths are given because a string built from the bare literal would end at the NUL.
    EXPECT_EQ(wideFromUtf8(std::string("a\0b", 3)), std::wstring(L"a\0b", 3)) << "NULs are characters too";
    // FF never occurs in UTF-8. It becomes one replacement character, and its neighbours survive.
    EXPECT_EQ(wideFromUtf8("x\xFFy"), L"x\uFFFDy");
}

TEST(WideText, AnsiIsTheSystemsCodePage)
{
    if (GetACP() != 1252) {
        GTEST_SKIP() << "the texts are Windows-1252, and this system's ANSI code page is " << GetACP();
    }
    EXPECT_EQ(wideFromAnsi("\x93Men\xFC\x94 \x80"), L"\u201CMen\u00FC\u201D \u20AC");
    EXPECT_EQ(ansiFromWide(L"\u201CMen\u00FC\u201D \u20AC"), "\x93Men\xFC\x94 \x80");
    // Messages are shown in that code page: a letter it lacks cannot be shown whole.
    const std::string shown = shownFileName("C:\\\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B\\caf\xC3\xA9.dat");
    EXPECT_EQ(shown.substr(0, 3), "C:\\");
    EXPECT_EQ(shown.size(), std::string("C:\\1234\\caf\xE9.dat").size());
    EXPECT_TRUE(shown.ends_with("\\caf\xE9.dat")) << shown;
}

} // namespace
} // namespace keyvane
