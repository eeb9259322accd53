// The portable reader must read every file as the Windows reader does; the system's
// reader here is the reference. UTF-16 big-endian with its mark is left out on purpose:
// Wine reads it, Windows does not, and neither does the portable reader.
#include "core/IniDocument.h"
#include "core/TextEncoding.h"
#include "core/platform/ProfileReader.h"
#include "core/platform/win32/WideText.h"
#include "tests/support/TempDir.h"
#include "tests/support/Utf16Text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace keyvane {
namespace {

using testing::utf16LittleEndian;

// The texts vary one habit of hand-written files after another: letter case, blanks, quotes that
// do or do not pair, repeated keys and sections, comments, broken headers, the three line ends
// alone and mixed, byte order marks and UTF-16. Two hold values of 3000 characters, one bare and
// one quoted. A failure gives the index of its text, so adding new ones at the end keeps the
// numbers stable.
const std::vector<std::string> iniTexts{
    "[Settings]\nCount=3\nLbl1=Jump Up\n",
    "[sETTINGS]\ncOUNT=3\n",
    "[Settings]\n  Count \t=  3 \t\nLbl1=a  b\n",
    "[Settings]\nLbl1=\" Fire \"\nLbl2='Fire'\nLbl3=\"Fire'\nLbl4=\"\nLbl5=\"\"\nLbl6='\n",
    "[Settings]\nLbl1=\nLbl2\nLbl3 = \n",
    "Lbl1=x\n[Settings]\nLbl2=y\n",
    "[Settings]\nLbl1=first\nLbl1=second\n",
    "[Settings]\nLbl1=first\n lbl1 = ' second '\nLBL1=\nLbl1\n[Other]\nLbl1=third\n[settings]\nLbl1=fourth\n",
    "[Settings]\nLbl1=a\n[Settings]\nLbl1=b\nLbl2=c\n",
    "[Settings]\n[Other]\nLbl1=x\n",
    "[Settings]\r\nLbl1=x\r\nLbl2=y\r\n",
    "[Settings]\rLbl1=x\rLbl2=y",
    "[Settings]\nLbl1=x",
    "\xEF\xBB\xBF[Settings]\nLbl1=x\n",
    "  [Settings]  \nLbl1=x\n",
    "[ Settings ]\nLbl1=x\n",
    "[Settings] ; the game's keys\nLbl1=x\n",
    "[Settings]\n;Lbl1=x\n#Lbl2=y\n",
    "[Settings]\nLbl1=a=b\n=c\n",
    "[Settings\nLbl1=x\n",
    "[Set]tings]\nLbl1=x\n[Settings]]\nLbl2=y\n",
    "[Settings]\n\tLbl1\t=\tx\t\n",
    "[Settings]\nLbl1=" + std::string(3000, 'k') + "\n",
    "[Settings]\nLbl1=\"" + std::string(3000, 'q') + "\"\n",
    "",
    "\n\n\n",
    "[Settings]\nCount=1\rLbl1=x\nLbl2=y\n",
    "[Settings]\r\nCount=1\rLbl1=x\r\nLbl2=y\r\r\nLbl3=z\r",
    "[Settings]\rLbl1=x\r\nLbl2=y\nLbl3=\r=\rLbl4=w\n\r",
    utf16LittleEndian(u"[Settings]\r\nCount=3\r\nLbl1=Jump\r\nLbl2=\"Fire\"\r\nLbl3 = x y \r\n"),
    utf16LittleEndian(u"Lbl1=x\r\n[Settings]\rLbl2=y\n"),
    utf16LittleEndian(u"\uFEFF[Settings]\r\nLbl1=x\r\n"),
};

// Many of these keys are missing from many of the texts, which is what brings the fallbacks into
// play. " Lbl1 " asks whether blanks around the requested name matter.
const std::vector<std::string> keys{"Count", "Lbl1", "Lbl2", "Lbl3", "Lbl4", "Lbl5", "Lbl6", " Lbl1 "};
// A fallback may be altered on its way back, as Windows drops trailing blanks from it. These have
// quotes, blanks or a tab at their ends, so the portable reader has to treat them exactly as the
// system does.
const std::vector<std::string> fallbacks{"<default>", "'quoted'", "spaces  ", "'quoted' ", "tab\t", "' in quotes '"};

TEST(ProfileReaderAgreement, PortableReaderMatchesTheSystemReader)
{
    const testing::TempDir folder;
    for (std::size_t i = 0; i < iniTexts.size(); ++i) {
        // Both readers get the same bytes, one from disk and one from memory. Each text has a file
        // name of its own, so no answer can come from an earlier case.
        const auto path = folder.write("case" + std::to_string(i) + ".ini", iniTexts[i]);
        const auto system = systemProfileReader().open(path);
        const auto portable = IniDocument::parse(iniTexts[i]);
        for (const auto& key : keys) {
            for (const auto& fallback : fallbacks) {
                // The portable reader is told its limit, whereas the system reader takes no such
                // argument. Without it the 3000-character values might be cut in one answer and
                // not in the other. With 8 keys and 6 fallbacks this makes 48 comparisons for each
                // text.
                EXPECT_EQ(portable.readString("Settings", key, fallback, ProfileValueLimit),
                          system->readString("Settings", key, fallback))
                    << "file " << i << ": " << iniTexts[i].substr(0, 80) << "\nkey '" << key << "'";
            }
            // Every value of a key written more than once, as the reader reads the first.
            EXPECT_EQ(portable.readEvery("Settings", key, ProfileValueLimit), system->readEvery("Settings", key))
                << "file " << i << ": " << iniTexts[i].substr(0, 80) << "\nkey '" << key << "'";
        }
    }
}

// Windows-made text, compared as the user sees it: the system reader's answer in the ANSI
// code page, the portable reader's as the Linux program shows it.
const std::vector<std::string> windowsMadeTexts{
    "[Settings]\r\nLbl1=\x93"
    "Fire\x94 \x96 \x97 \x85\r\nLbl2=\x80 5 \x8A\x9E\x9F \x81\x8D\r\nLbl3=Men\xFC\r\n",
    utf16LittleEndian(u"[Settings]\r\nLbl1=\u201CFire\u201D \u2013 \u20AC 5\r\nLbl2=Men\u00FC\r\n"),
    "\xEF\xBB\xBF[Settings]\nLbl1=Men\xC3\xBC \xE2\x80\x93 \xE2\x82\xAC\n",
};

// The bytes have their meaning only in Windows-1252: 0x93 is an opening quotation mark there and
// may be something else in another code page, so the system reader's answer could not be compared.
TEST(ProfileReaderAgreement, WindowsMadeTextReadsTheSame)
{
    if (GetACP() != 1252) {
        GTEST_SKIP() << "the texts are Windows-1252, and this system's ANSI code page is " << GetACP();
    }
    const testing::TempDir folder;
    for (std::size_t i = 0; i < windowsMadeTexts.size(); ++i) {
        const auto path = folder.write("made" + std::to_string(i) + ".ini", windowsMadeTexts[i]);
        const auto system = systemProfileReader().open(path);
        const auto portable = IniDocument::parse(windowsMadeTexts[i]);
        // Lbl3 is in the first text only. For the others both sides must give the empty fallback.
        for (const std::string key : {"Lbl1", "Lbl2", "Lbl3"}) {
            // The raw answers may differ in encoding, so both are brought to UTF-8 first. The
            // system's "Men\xFC" goes through U+00FC to the bytes C3 BC, and the portable reader's
            // text must end up as the same two bytes.
            EXPECT_EQ(utf8FromIniText(portable.readString("Settings", key, "", ProfileValueLimit)),
                      utf8FromWide(wideFromAnsi(system->readString("Settings", key, ""))))
                << "file " << i << ", key " << key;
        }
    }
}

} // namespace
} // namespace keyvane
