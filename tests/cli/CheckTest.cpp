// `check`: each mistake a modder makes in "Keyvane.ini" found at its line.
#include "tests/cli/CliRun.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

using cli::ExitCode;
using testing::runCli;

struct BrokenIni {
    const char* what;
    std::string settings; // after a first line "[Settings]"
    std::string finding;  // the whole output, each line "Keyvane.ini:LINE: message"
};

class CheckCommand : public ::testing::Test {
  protected:
    testing::CliOutcome check(const std::string& ini, bool withTarget)
    {
        folder.write("Keyvane.ini", ini);
        std::vector<std::string> arguments{"--ini", (folder.path() / "Keyvane.ini").string(), "check"};
        if (withTarget) {
            arguments.push_back(folder.write("game.dat", std::string("\x11\x1F\x1E\x00\x00\x00\x39\x00\xFF\x00", 10)));
        }
        auto outcome = runCli(arguments);
        // The tests compare the findings without the folder of this run.
        const std::string where = (folder.path() / "").string();
        for (std::size_t at = outcome.out.find(where); at != std::string::npos; at = outcome.out.find(where, at)) {
            outcome.out.erase(at, where.size());
        }
        return outcome;
    }

    testing::TempDir folder{"cli-check"};
};

TEST_F(CheckCommand, FindsEachMistakeAtItsLine)
{
    const BrokenIni cases[] = {
        {"no Count", "Lbl1=Jump\nAdress1=0\n", "Keyvane.ini:1: \"Count\" is missing: it gives the number of entries\n"},
        {"Count no number", "Count=ten\nLbl1=Jump\nAdress1=0\n",
         "Keyvane.ini:2: \"Count\" is \"ten\": it must be a number from 1 to 2000\n"},
        {"forgotten Count", "Count=1\nLbl1=Jump\nAdress1=0\nLbl2=Run\nAdress2=1\n",
         "Keyvane.ini:5: \"Lbl2\" is beyond Count=1: the entry is not shown (a forgotten Count?)\n"
         "Keyvane.ini:6: \"Adress2\" is beyond Count=1: the entry is not shown (a forgotten Count?)\n"},
        {"missing label and address", "Count=2\nLbl1=Jump\nAdress1=0\nLbl2=Run\n",
         "Keyvane.ini:2: entry 2 of Count=2 has no \"Adress2\": it would be read at offset 0\n"},
        {"address with 0x", "Count=1\nLbl1=Jump\nAdress1=0x1F\n",
         "Keyvane.ini:4: \"Adress1\" is \"0x1F\": an address is bare hexadecimal digits (no 0x, no $, no blanks), "
         "at most eight of them\n"},
        {"empty address", "Count=1\nLbl1=Jump\nAdress1=\n",
         "Keyvane.ini:4: \"Adress1\" is \"\": an address is bare hexadecimal digits (no 0x, no $, no blanks), "
         "at most eight of them\n"},
        {"Address with two d", "Count=1\nLbl1=Jump\nAdress1=0\nAddress1=1\n",
         "Keyvane.ini:5: Keyvane reads no key \"Address1\": the key is spelled \"Adress\", with one d\n"},
        {"leading zero", "Count=1\nLbl1=Jump\nAdress1=0\nLbl01=Run\n",
         "Keyvane.ini:5: \"Lbl01\": entry numbers have no leading zeros (\"Lbl1\")\n"},
        {"unknown encoding", "Count=1\nEncoding=Ascii\nLbl1=Jump\nAdress1=0\n",
         "Keyvane.ini:3: \"Encoding\" in section [Settings] of \"Keyvane.ini\" is \"Ascii\": the encodings Keyvane "
         "knows are ScanCode, PlainScanCode, VirtualKey, VirtualKeySided, HidUsage, Sdl1Key.\n"},
        {"width too small", "Count=1\nLbl1=Jump\nAdress1=0\nEncoding1=Sdl1Key\n",
         "Keyvane.ini:5: \"Encoding1\" in section [Settings] of \"Keyvane.ini\" is \"Sdl1Key\": Sdl1Key needs at "
         "least 2 bytes per binding (\"Bytes\").\n"},
        {"filter no pairs", "Count=1\nLbl1=Jump\nAdress1=0\nFilterName=Controls|*.dat|All\n",
         "Keyvane.ini:5: \"FilterName\" is \"Controls|*.dat|All\": it must be pairs of a description and a "
         "pattern, separated by |, such as Controls (*.dat)|*.dat\n"},
        {"repeated key", "Count=1\nLbl1=Jump\nAdress1=0\nLbl1=Run\n",
         "Keyvane.ini:5: \"Lbl1\" is written again; only line 3 counts\n"},
        {"no section", "", "Keyvane.ini:1: there is no [Settings] section: Keyvane reads every key from it\n"},
        {"unknown sides", "Count=1\nLbl1=Jump\nAdress1=0\nSides1=Right\n",
         "Keyvane.ini:5: \"Sides1\" in section [Settings] of \"Keyvane.ini\" is \"Right\": it is Apart or Merged "
         "(Merged where the game stores Right Ctrl as Ctrl, Num Enter as Enter).\n"},
        {"unknown rule", "Count=1\nLbl1=Jump\nAdress1=0\nTaken=Swap\n",
         "Keyvane.ini:5: \"Taken\" in section [Settings] of \"Keyvane.ini\" is \"Swap\": it is Refuse or Unbind.\n"},
        {"unbind without unbound", "Count=2\nTaken=Unbind\nLbl1=Jump\nAdress1=0\nUnbound1=FF\nLbl2=Run\nAdress2=1\n",
         "Keyvane.ini:3: \"Taken\" in section [Settings] of \"Keyvane.ini\" is \"Unbind\": an entry whose key "
         "another takes is given the value the game stores for no key, so \"Unbound\" must say it, for the whole "
         "file or for every entry (\"Unbound2\" is missing).\n"},
        {"block keys alone", "Count=1\nBlockStart=A0\nLbl1=Jump\nAdress1=0\n",
         "Keyvane.ini:3: \"BlockStart\" in section [Settings] of \"Keyvane.ini\" is \"A0\": a moving block of "
         "entries needs \"BlockStart\", \"BlockCountAt\", \"BlockCountBytes\" and \"BlockRecordSize\" together; "
         "missing: \"BlockCountAt\", \"BlockCountBytes\", \"BlockRecordSize\".\n"},
        {"block count width",
         "Count=1\nBlockStart=A0\nBlockCountAt=8\nBlockCountBytes=8\nBlockRecordSize=A\n"
         "Lbl1=Jump\nAdress1=0\n",
         "Keyvane.ini:5: \"BlockCountBytes\" in section [Settings] of \"Keyvane.ini\" is \"8\": the count takes 1, "
         "2 or 4 bytes.\n"},
    };
    for (const BrokenIni& each : cases) {
        const std::string ini = std::string(each.settings.empty() ? "" : "[Settings]\n") + each.settings;
        const auto outcome = check(ini, false);
        EXPECT_EQ(outcome.out, each.finding) << each.what;
        EXPECT_EQ(outcome.code, ExitCode::Problems) << each.what;
    }
}

TEST_F(CheckCommand, FindsWhatIsWrongAgainstTheTarget)
{
    // game.dat: 11 1F 1E 00 00 00 39 00 FF 00 (10 bytes).
    const BrokenIni cases[] = {
        {"outside", "Count=1\nLbl1=Jump\nAdress1=A\n",
         "Keyvane.ini:4: Entry 1 (\"Jump\") has the offset $0000000A, which lies outside \"game.dat\" (10 bytes).\n"},
        {"4 bytes at the end", "Count=1\nBytes=4\nLbl1=Jump\nAdress1=8\n",
         "Keyvane.ini:5: Entry 1 (\"Jump\") has the offset $00000008, so its 4 bytes end outside \"game.dat\" (10 "
         "bytes).\n"},
        {"no key", "Count=1\nLbl1=Jump\nAdress1=8\nUnbound=0\n",
         "Keyvane.ini:4: entry 1 (\"Jump\") holds unknown value FF, which stands for no key in ScanCode (a wrong "
         "offset?)\n"},
        {"overlap", "Count=2\nLbl1=Jump\nAdress1=6\nBytes1=2\nLbl2=Run\nAdress2=7\n",
         "Keyvane.ini:7: entry 2 (\"Run\") overlaps entry 1 (\"Jump\") at $00000007\n"},
        {"same key", "Count=2\nLbl1=Jump\nAdress1=6\nLbl2=Run\nAdress2=6\n",
         "Keyvane.ini:6: entry 2 (\"Run\") holds the same key as entry 1 (\"Jump\"): Space\n"
         "Keyvane.ini:6: entry 2 (\"Run\") overlaps entry 1 (\"Jump\") at $00000006\n"},
        // A block counted by the byte at 3 (00) or at 8 (FF), 6 bytes per record.
        {"block count outside",
         "Count=1\nBlockStart=0\nBlockCountAt=A\nBlockCountBytes=1\nBlockRecordSize=6\n"
         "Lbl1=Jump\nAdress1=6\n",
         "Keyvane.ini:4: \"BlockCountAt\" is $0000000A, so the block's count (1 byte) lies outside \"game.dat\" "
         "(10 bytes).\n"},
        {"block start outside",
         "Count=1\nBlockStart=0\nBlockCountAt=8\nBlockCountBytes=1\nBlockRecordSize=6\n"
         "Lbl1=Jump\nAdress1=6\n",
         "Keyvane.ini:3: The block of entries would start at $000005FA (\"BlockStart\" $00000000 plus the count 255 "
         "at $00000008 (\"BlockCountAt\") times \"BlockRecordSize\" $00000006), which lies outside \"game.dat\" (10 "
         "bytes).\n"},
        {"entry outside the block's place",
         "Count=1\nBlockStart=4\nBlockCountAt=3\nBlockCountBytes=1\n"
         "BlockRecordSize=6\nLbl1=Jump\nAdress1=6\n",
         "Keyvane.ini:8: Entry 1 (\"Jump\") has the offset $0000000A, which lies outside \"game.dat\" (10 bytes).\n"},
        {"entry on the count",
         "Count=1\nBlockStart=2\nBlockCountAt=3\nBlockCountBytes=1\nBlockRecordSize=6\n"
         "Lbl1=Jump\nAdress1=1\n",
         "Keyvane.ini:8: Entry 1 (\"Jump\") has the offset $00000003, where it shares bytes with the count at "
         "$00000003 (\"BlockCountAt\") that places its block: writing it would move the block.\n"},
        {"no key at the block's place",
         "Count=1\nBlockStart=2\nBlockCountAt=3\nBlockCountBytes=1\n"
         "BlockRecordSize=6\nLbl1=Jump\nAdress1=6\nUnbound=0\n",
         "Keyvane.ini:8: entry 1 (\"Jump\") holds unknown value FF, which stands for no key in ScanCode (a wrong "
         "offset?)\n"},
    };
    for (const BrokenIni& each : cases) {
        const auto outcome = check("[Settings]\n" + each.settings, true);
        EXPECT_EQ(outcome.out, each.finding) << each.what;
        EXPECT_EQ(outcome.code, ExitCode::Problems) << each.what;
    }
}

TEST_F(CheckCommand, PassesEntriesAtTheirPlacesInAMovingBlock)
{
    // game.dat: 11 1F 1E 00 00 00 39 00 FF 00; the count at 3 is 0, so the block starts at 2.
    const auto outcome = check("[Settings]\nCount=2\nBlockStart=2\nBlockCountAt=3\nBlockCountBytes=2\n"
                               "BlockRecordSize=20\nLbl1=Left\nAdress1=0\nLbl2=Jump\nAdress2=4\nSides=Merged\n"
                               "Taken=Unbind\nUnbound=0\n",
                               true);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.code, ExitCode::Success);
}

TEST_F(CheckCommand, TakesLinesStartingWithASemicolonOrAHashForComments)
{
    // The reader takes a "=" in a comment for a key's, named after the text before it.
    const char* comments[] = {
        "; zoom.dat: offset $00000018, byte 39 -> 0D: Space -> =\n",
        "# Adress1=5\n",
        "; Lbl1=Run\n; Lbl1=Run\n",
        "  ;Count=7\n",
        "# no equals sign\n",
    };
    for (const char* comment : comments) {
        const auto outcome = check(std::string("[Settings]\nCount=1\n") + comment + "Lbl1=Jump\nAdress1=0\n", true);
        EXPECT_EQ(outcome.out, "") << comment;
        EXPECT_EQ(outcome.code, ExitCode::Success) << comment;
    }
}

TEST_F(CheckCommand, PassesTheDraftThatFindMadeForAnEqualsKey)
{
    // A real game's settings, whose offset 18 holds "=" (zoom in); the base has Space there.
    const std::string setup = testing::readWholeFile(std::string(KEYVANE_CLI_DATA_DIR) + "/kenbuild-setup.dat");
    ASSERT_EQ(setup.at(0x18), '\x0D');
    std::string base = setup;
    base[0x18] = '\x39';
    const std::string basePath = folder.write("setup.dat", base);
    const std::string save = folder.write("zoomin.dat", setup);
    for (const std::string& given : {save, save + "=="}) {
        const auto found = runCli({"find", basePath, given});
        ASSERT_EQ(found.code, ExitCode::Success) << found.out << found.err;
        ASSERT_NE(found.out.find("Space -> =\n"), std::string::npos) << found.out;
        const std::string draft = folder.write("Keyvane.ini", found.out);
        const auto checked = runCli({"--ini", draft, "check", basePath});
        EXPECT_EQ(checked.out, "") << given << "\n" << found.out;
        EXPECT_EQ(checked.code, ExitCode::Success) << given;
    }
}

TEST_F(CheckCommand, PassesTheDemos)
{
    for (const char* demo : {"demo", "sdl-demo"}) {
        const std::string demoFolder = std::string(KEYVANE_EXAMPLES_DIR) + "/" + demo;
        const std::string target = std::string(demo) == "demo" ? "controls.dat" : "input.cfg";
        const auto outcome = runCli({"--ini", demoFolder + "/Keyvane.ini", "check", demoFolder + "/" + target});
        EXPECT_EQ(outcome.code, ExitCode::Success) << outcome.out << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

} // namespace
} // namespace keyvane
