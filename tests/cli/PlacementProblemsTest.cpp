// Where the entries lie in the game's file: each problem that keeps an entry from its place,
// worded once, whether loading stops at it or `check` lists it.
#include "authoring/IniChecker.h"
#include "core/BindingTable.h"
#include "core/Configuration.h"
#include "core/Errors.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/FakeFileSystem.h"
#include "tests/support/FakePlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace keyvane {
namespace authoring {

void PrintTo(const Finding& finding, std::ostream* out)
{
    *out << "line " << finding.line << ": " << finding.message;
}

} // namespace authoring
namespace {

// 16 bytes: a count of 0 at offset 0, then W S A D Q E R T Y U I O P [ ] as scan codes.
const std::string GameFile("\x00\x11\x1F\x1E\x20\x10\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B", 16);

// A moving block counted by the byte at 0, one byte per record.
std::string blockAt(const std::string& start)
{
    return "BlockStart=" + start + "\nBlockCountAt=0\nBlockCountBytes=1\nBlockRecordSize=1\n";
}

// Loads the table and checks the "Keyvane.ini", with or without the game's file.
class Placement : public ::testing::Test {
  protected:
    [[nodiscard]] std::string loadingError(const std::string& ini)
    {
        reader.texts["Keyvane.ini"] = ini;
        BindingTable table(files, names);
        return testing::thrownMessage<ConfigurationError>(
            [&] { table.load(Configuration(reader, "Keyvane.ini"), "game.dat"); });
    }

    [[nodiscard]] std::vector<authoring::Finding> check(const std::string& ini, bool withFile)
    {
        reader.texts["Keyvane.ini"] = ini;
        std::optional<authoring::CheckTarget> target;
        if (withFile) {
            target.emplace(authoring::CheckTarget{files, "game.dat", codec});
        }
        return authoring::checkIni(ini, Configuration(reader, "Keyvane.ini"), target);
    }

    void SetUp() override { files.files["game.dat"] = GameFile; }

    testing::FakeProfileReader reader;
    testing::FakeFileSystem files;
    testing::UsKeyNames names;
    KeyCodec codec{names};
};

TEST_F(Placement, EachProblemIsWordedAlikeWhenLoadingAndWhenChecking)
{
    struct Case {
        const char* name;
        std::string settings; // after "[Settings]" on line 1
        int line;             // where check reports it
        std::string problem;
        bool needsFile = true; // without the file, check cannot see it
    };
    const Case cases[] = {
        {"a negative offset", "Count=2\nLbl1=Fire\nAdress1=1\nLbl2=Jump\nAdress2=80000000\n", 6,
         "Entry 2 (\"Jump\") has the offset $80000000, which is negative: eight digits from 80000000 on read as "
         "negative numbers, so the largest offset is $7FFFFFFF.",
         false},
        {"outside the file", "Count=1\nLbl1=Jump\nAdress1=10\n", 4,
         "Entry 1 (\"Jump\") has the offset $00000010, which lies outside \"game.dat\" (16 bytes)."},
        {"its last bytes outside the file", "Count=1\nBytes=4\nLbl1=Jump\nAdress1=D\n", 5,
         "Entry 1 (\"Jump\") has the offset $0000000D, so its 4 bytes end outside \"game.dat\" (16 bytes)."},
        {"past the largest offset in a block", "Count=1\n" + blockAt("F") + "Lbl1=Jump\nAdress1=7FFFFFFF\n", 8,
         "Entry 1 (\"Jump\") has the offset $7FFFFFFF in the block of entries that starts at $0000000F, which "
         "passes the largest offset $7FFFFFFF."},
        {"on the block's count", "Count=1\n" + blockAt("0") + "Lbl1=Jump\nAdress1=0\n", 8,
         "Entry 1 (\"Jump\") has the offset $00000000, where it shares bytes with the count at $00000000 "
         "(\"BlockCountAt\") that places its block: writing it would move the block."},
        {"outside the file in a block", "Count=1\n" + blockAt("8") + "Lbl1=Jump\nAdress1=8\n", 8,
         "Entry 1 (\"Jump\") has the offset $00000010, which lies outside \"game.dat\" (16 bytes)."},
        {"the block's count outside the file",
         "Count=1\nBlockStart=1\nBlockCountAt=10\nBlockCountBytes=1\nBlockRecordSize=1\nLbl1=Jump\nAdress1=0\n", 4,
         "\"BlockCountAt\" is $00000010, so the block's count (1 byte) lies outside \"game.dat\" (16 bytes)."},
        {"the block's start outside the file", "Count=1\n" + blockAt("10") + "Lbl1=Jump\nAdress1=0\n", 3,
         "The block of entries would start at $00000010 (\"BlockStart\" $00000010 plus the count 0 at $00000000 "
         "(\"BlockCountAt\") times \"BlockRecordSize\" $00000001), which lies outside \"game.dat\" (16 bytes)."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string ini = "[Settings]\n" + each.settings;
        EXPECT_EQ(loadingError(ini), each.problem);
        const std::vector<authoring::Finding> found{{each.line, each.problem}};
        EXPECT_EQ(check(ini, true), found);
        EXPECT_EQ(check(ini, false), each.needsFile ? std::vector<authoring::Finding>{} : found);
    }
}

TEST_F(Placement, LoadingStopsAtTheFirstProblemWhereCheckListsThemAll)
{
    const std::string ini = "[Settings]\nCount=4\nLbl1=Fire\nAdress1=20\nLbl2=Jump\nAdress2=1\n"
                            "Lbl3=Duck\nAdress3=80000001\nLbl4=Run\nAdress4=F\nBytes4=2\n";
    const std::string first =
        "Entry 1 (\"Fire\") has the offset $00000020, which lies outside \"game.dat\" (16 bytes).";
    EXPECT_EQ(loadingError(ini), first);
    const std::vector<authoring::Finding> all{
        {4, first},
        {8, "Entry 3 (\"Duck\") has the offset $80000001, which is negative: eight digits from 80000000 on read as "
            "negative numbers, so the largest offset is $7FFFFFFF."},
        {10, "Entry 4 (\"Run\") has the offset $0000000F, so its 2 bytes end outside \"game.dat\" (16 bytes)."},
    };
    EXPECT_EQ(check(ini, true), all);
}

} // namespace
} // namespace keyvane
