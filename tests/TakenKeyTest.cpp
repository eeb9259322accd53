// The binding table on games whose menu leaves the action that held a key without one
// (Taken=Unbind), against the default that refuses to write until every entry has a key.
#include "core/BindingTable.h"
#include "core/Errors.h"
#include "core/RowView.h"
#include "tests/support/Capture.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/FakeFileSystem.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/ShownColours.h"
#include "tests/support/TableOnFakes.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

using testing::FakeFileSystem;

constexpr Key A{0x1E, false};
constexpr Key S{0x1F, false};
constexpr Key Space{0x39, false};

class TakenKey : public testing::TableOnFakes {
  protected:
    void load(const std::string& settings, std::string file) { loadTable("[Settings]\n" + settings, std::move(file)); }
};

TEST_F(TakenKey, UnbindLeavesTheOtherEntryUnboundAndWritesItsNoKeyValue)
{
    struct Case {
        const char* name;
        std::string settings; // before the entries: Left at 0, Fire at 2, each Bytes wide
        std::string file;     // Left holds A, Fire holds Space
        std::string written;  // after Left takes Space
    };
    const Case cases[] = {
        {"one byte, FF for the file", "Taken=Unbind\nUnbound=FF\n", std::string("\x1E\0\x39\0", 4),
         std::string("\x39\0\xFF\0", 4)},
        {"any case", "taken=UNBIND\nUnbound=FF\n", std::string("\x1E\0\x39\0", 4), std::string("\x39\0\xFF\0", 4)},
        {"each entry its own", "Taken=Unbind\nUnbound1=FE\nUnbound2=0\n", std::string("\x1E\0\x39\0", 4),
         std::string("\x39\0\x00\0", 4)},
        {"two bytes", "Taken=Unbind\nBytes=2\nUnbound=FFFF\n", std::string("\x1E\0\x39\0", 4),
         std::string("\x39\0\xFF\xFF", 4)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        load("Count=2\n" + each.settings + "Lbl1=Left\nAdress1=0\nLbl2=Fire\nAdress2=2\n", each.file);
        capture(0, Space);

        EXPECT_EQ(table.entry(1).state, EntryState::Unbound);
        EXPECT_EQ(table.entry(1).value, table.entry(1).storage.unbound);
        const RowView fire = rowView(table, 1);
        EXPECT_EQ(fire.caption, "");
        EXPECT_EQ(fire.colour, testing::Red) << "it lost its key";
        EXPECT_EQ(fire.accessibleName, "Fire: unbound");

        const WriteResult result = table.save();
        EXPECT_EQ(result.outcome, WriteOutcome::Written);
        EXPECT_EQ(files.files["game.dat"], each.written);
    }
}

TEST_F(TakenKey, AnUnboundEntryTakesAKeyAgainAndHasNoneToLose)
{
    load("Count=3\nTaken=Unbind\nUnbound=FF\nAdress1=0\nAdress2=1\nAdress3=2\n", "\x1E\x1F\x39");
    capture(0, S); // entry 2 left unbound
    capture(2, S); // entry 1 now left unbound, entry 2 stays so
    EXPECT_EQ(table.entry(0).state, EntryState::Unbound);
    EXPECT_EQ(table.entry(1).state, EntryState::Unbound);

    capture(1, A);
    EXPECT_EQ(rowView(table, 1).caption, "A");
    EXPECT_EQ(rowView(table, 1).colour, testing::SkyBlue);
    EXPECT_EQ(table.entry(0).state, EntryState::Unbound) << "it held no key to lose";
    EXPECT_EQ(table.save().outcome, WriteOutcome::Written);
    EXPECT_EQ(files.files["game.dat"], "\xFF\x1E\x1F");
}

TEST_F(TakenKey, TheDefaultAndRefuseKeepTheOtherEntryWithoutAKeyAndWriteNothing)
{
    for (const char* rule : {"", "Taken=Refuse\n", "Taken=refuse\n"}) {
        SCOPED_TRACE(rule);
        load(std::string("Count=2\nUnbound=FF\n") + rule + "Adress1=0\nAdress2=1\n", "\x1E\x39");
        capture(0, Space);
        EXPECT_EQ(table.entry(1).state, EntryState::LostKey);
        EXPECT_EQ(rowView(table, 1).caption, NoKeyCaption);
        EXPECT_EQ(table.save().outcome, WriteOutcome::Refused);
        EXPECT_EQ(files.files["game.dat"], "\x1E\x39");
    }
}

TEST_F(TakenKey, UnbindWithoutTheValueThatMeansNoKeyIsRefusedAtTheLoad)
{
    struct Case {
        std::string settings;
        std::string named; // in the message
    };
    const Case cases[] = {
        {"Taken=Unbind\n", "\"Unbound1\" is missing"},
        {"Taken=Unbind\nUnbound1=FF\n", "\"Unbound2\" is missing"},
        {"Taken=Unbind\nUnbound2=FF\nEncoding1=HidUsage\n", "\"Unbound1\" is missing"},
        {"Taken=Take\nUnbound=FF\n", "is \"Take\": it is Refuse or Unbind."},
        {"Taken=Unbind\nTaken=Refuse\nUnbound=FF\n", "written more than once with different values"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.settings);
        const std::string message = testing::thrownMessage<ConfigurationError>(
            [&] { load("Count=2\n" + each.settings + "Adress1=0\nAdress2=1\n", "\x1E\x39"); });
        EXPECT_TRUE(message.starts_with("\"Taken\" in section [Settings] of ")) << message;
        EXPECT_NE(message.find(each.named), std::string::npos) << message;
    }
    EXPECT_EQ(table.entryCount(), 0u) << "nothing was loaded";
}

} // namespace
} // namespace keyvane
