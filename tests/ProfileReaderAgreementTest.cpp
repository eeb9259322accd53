// The portable reader must read every file as the Windows reader does; the system's
// reader here is the reference.
#include "core/IniDocument.h"
#include "core/platform/ProfileReader.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace keyvane {
namespace {

// No text carries an expected value: each goes through both readers with every name in keys, and
// the two answers are compared. The tests ask for the section Settings alone, so a key ahead of
// the first header, under [Other] or in a repeated [Settings] shows whether both readers include
// or leave out the same lines.
const std::vector<std::string> iniTexts{
    "[Settings]\nCount=3\nLbl1=Jump Up\n",
    "[sETTINGS]\ncOUNT=3\n",
    "[Settings]\n  Count \t=  3 \t\nLbl1=a  b\n",
    "[Settings]\nLbl1=\" Fire \"\nLbl2='Fire'\nLbl3=\"Fire'\nLbl4=\"\nLbl5=\"\"\nLbl6='\n",
    "[Settings]\nLbl1=\nLbl2\nLbl3 = \n",
    "Lbl1=x\n[Settings]\nLbl2=y\n",
    "[Settings]\nLbl1=first\nLbl1=second\n",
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
};

// A name that a text lacks sends both readers to the fallback. The padded " Lbl1 " compares how
// they treat blanks around the name asked for.
const std::vector<std::string> keys{"Count", "Lbl1", "Lbl2", "Lbl3", "Lbl4", "Lbl5", "Lbl6", " Lbl1 "};

TEST(ProfileReaderAgreement, PortableReaderMatchesTheSystemReader)
{
    const testing::TempDir folder;
    for (std::size_t i = 0; i < iniTexts.size(); ++i) {
        // The system's reader needs a real file, while the portable one parses the same text from
        // memory.
        const auto path = folder.write("case" + std::to_string(i) + ".ini", iniTexts[i]);
        const auto system = systemProfileReader().open(path);
        const auto portable = IniDocument::parse(iniTexts[i]);
        for (const auto& key : keys) {
            // The quoted fallback shows whether both readers treat quotes in a fallback alike.
            for (const std::string fallback : {"<default>", "'quoted'"}) {
                EXPECT_EQ(portable.readString("Settings", key, fallback, ProfileValueLimit),
                          system->readString("Settings", key, fallback))
                    << "file " << i << ": " << iniTexts[i].substr(0, 80) << "\nkey '" << key << "'";
            }
        }
    }
}

} // namespace
} // namespace keyvane
