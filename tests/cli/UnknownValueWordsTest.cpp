// A binding whose bytes stand for no key Keyvane knows, and are not the game's "no key"
// value: the question before a write, the key button's tooltip, its name for screen readers
// and keyvane-cli all say it in the same words.
#include "tests/cli/CliRun.h"

#include "core/Configuration.h"
#include "core/RowView.h"
#include "core/UsKeyboardLayout.h"
#include "core/platform/FileSystem.h"
#include "core/platform/ProfileReader.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

using cli::ExitCode;
using testing::runCli;

TEST(UnknownValueWords, AreTheSameInTheQuestionTheTooltipTheSpokenNameAndKeyvaneCli)
{
    struct Case {
        std::string storage; // the file's storage keys
        std::string jump;    // the bytes at Jump's place
        std::string fire;    // A, at Fire's place after Jump's
        std::string words;
    };
    const Case cases[] = {
        {"", "\x7F", "\x1E", "unknown value 7F"},
        {"", "\x80", "\x1E", "unknown value 80"}, // the extended flag alone
        {"", "\xB0", "\x1E", "unknown value B0"}, // Volume Up, a key without a name anywhere
        {"Unbound=FF\n", std::string(1, '\0'), "\x1E", "unknown value 00"},
        {"Encoding=HidUsage\nBytes=2\n", "\xEF\xBE", std::string("\x04\x00", 2), "unknown value EF BE"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.words);
        testing::TempDir folder{"unknown-value"};
        const std::string ini = folder.write(
            "Keyvane.ini", "[Settings]\nCount=2\n" + each.storage +
                               "Lbl1=Jump\nAdress1=0\nLbl2=Fire\nAdress2=" + std::to_string(each.jump.size()) + "\n");
        const std::string target = folder.write("game.dat", each.jump + each.fire);

        BindingTable table(systemFileSystem(), usKeyboardLayout());
        table.load(Configuration(systemProfileReader(), ini), target);
        const RowView row = rowView(table, 0);
        EXPECT_EQ(row.accessibleName, "Jump: " + each.words);
        EXPECT_TRUE(row.tooltip.ends_with(": " + each.words)) << row.tooltip;
        std::string question;
        EXPECT_EQ(table
                      .save([&](const UserMessage& asked) {
                          question = asked.text;
                          return false;
                      })
                      .outcome,
                  WriteOutcome::Kept);
        EXPECT_NE(question.find("\nEntry 1 (\"Jump\"): " + each.words + "\n"), std::string::npos) << question;

        const auto set = runCli({"--ini", ini, "set", target, "Fire=D"});
        EXPECT_EQ(set.code, ExitCode::Problems);
        EXPECT_NE(set.err.find("entry 1 (\"Jump\") at $00000000: " + each.words), std::string::npos) << set.err;
        const auto checked = runCli({"--ini", ini, "check", target});
        EXPECT_NE(checked.out.find("entry 1 (\"Jump\") holds " + each.words), std::string::npos) << checked.out;
    }
}

} // namespace
} // namespace keyvane
