// `scan` on a real program whose keys are built in (initialised arrays of bytes, 16-bit and
// 32-bit values, and records with other fields around each key), built for this system: each
// table found, `set` through its draft writing the table's bytes alone, and the edited
// program, run, printing its new keys. A running program, which the system keeps from being
// written, is refused with "Cannot open file" and left as it was.
#include "authoring/KeyArgument.h"
#include "core/KeyCodec.h"
#include "core/UsKeyboardLayout.h"
#include "tests/cli/CliRun.h"
#include "tests/cli/PlantedTable.h"
#include "tests/support/RunningProgram.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>

namespace keyvane {
namespace {

using cli::ExitCode;
using testing::runCli;

std::string hexValues(const std::vector<std::string>& keys, KeyEncoding encoding)
{
    static const KeyCodec codec(usKeyboardLayout());
    std::string text;
    for (const std::string& key : keys) {
        char digits[16] = {};
        std::snprintf(digits, sizeof digits, " %02X", codec.valueOf(*authoring::usKeyNamed(key), encoding).value());
        text += digits;
    }
    return text;
}

// What the program prints: each table's name and the values it reads.
std::map<std::string, std::string> printedTables(const std::string& program)
{
    testing::RunningProgram running(program, {});
    std::map<std::string, std::string> tables;
    while (const auto line = running.readLine()) {
        const std::size_t colon = line->find(':');
        if (colon != std::string::npos) {
            tables[line->substr(0, colon)] = line->substr(colon + 1);
        }
    }
    EXPECT_EQ(running.finish(), 0);
    return tables;
}

class ProgramTable : public ::testing::Test {
  protected:
    // A copy of the program, named as built, to change.
    [[nodiscard]] std::string copy() const
    {
        const std::filesystem::path built(KEYVANE_KEY_TABLE_GAME);
        const auto path = folder.path() / built.filename();
        std::filesystem::copy_file(built, path, std::filesystem::copy_options::overwrite_existing);
        return path.string();
    }

    testing::TempDir folder{"program-table"};
};

TEST_F(ProgramTable, FindsEachTableAndSetChangesWhatTheProgramReads)
{
    struct Case {
        const char* table;
        std::vector<std::string> keys;
        KeyStorage storage;
        int stride;
        std::vector<std::string> newKeys;
    };
    const Case cases[] = {
        {"moves",
         {"Up", "Down", "Left", "Right", "Ctrl", "Space"},
         {KeyEncoding::ScanCode, 1, 0},
         1,
         {"W", "S", "A", "D", "Right Ctrl", "Enter"}},
        {"menu",
         {"W", "A", "S", "D", "Shift", "Tab"},
         {KeyEncoding::VirtualKey, 2, 0},
         2,
         {"Up", "Down", "Left", "Right", "Ctrl", "Space"}},
        {"tools",
         {"F1", "F5", "Q", "Enter", "Esc"},
         {KeyEncoding::HidUsage, 4, 0},
         4,
         {"F2", "F6", "E", "Space", "Tab"}},
        {"actions", {"J", "K", "L", "I", "U", "O"}, {KeyEncoding::Sdl1Key, 2, 0}, 16, {"Z", "X", "C", "V", "B", "N"}},
    };
    const auto original = printedTables(copy());
    for (const Case& each : cases) {
        ASSERT_EQ(original.at(each.table), hexValues(each.keys, each.storage.encoding)) << each.table;
        const std::string program = copy();
        std::vector<std::string> scan{"scan", program};
        scan.insert(scan.end(), each.keys.begin(), each.keys.end());
        const auto outcome = runCli(scan);
        ASSERT_EQ(outcome.code, ExitCode::Success) << each.table << "\n" << outcome.err;
        const auto entries = testing::draftEntries(outcome.out, program);
        ASSERT_EQ(entries.size(), each.keys.size()) << outcome.out;
        for (std::size_t key = 0; key < entries.size(); ++key) {
            EXPECT_EQ(entries[key].storage, each.storage) << each.table;
            EXPECT_EQ(entries[key].offset, entries[0].offset + each.stride * static_cast<std::int64_t>(key))
                << each.table;
        }

        const std::string ini = folder.write("Keyvane.ini", outcome.out);
        EXPECT_EQ(runCli({"--ini", ini, "check", program}).code, ExitCode::Success) << each.table;
        std::vector<std::string> set{"--ini", ini, "set", program};
        for (std::size_t key = 0; key < each.newKeys.size(); ++key) {
            set.push_back("Key" + std::to_string(key + 1) + "=" + each.newKeys[key]);
        }
        const std::string before = testing::readWholeFile(program);
        ASSERT_EQ(runCli(set).code, ExitCode::Success) << each.table;
        const std::string after = testing::readWholeFile(program);
        // Only bytes of the table's slots changed.
        for (const std::int64_t offset : testing::differences(before, after)) {
            const std::int64_t intoTable = offset - entries[0].offset;
            EXPECT_TRUE(intoTable >= 0 && intoTable < each.stride * static_cast<std::int64_t>(each.keys.size()) &&
                        intoTable % each.stride < each.storage.bytes)
                << each.table << ": byte " << offset << " changed";
        }

        auto expected = original;
        expected[each.table] = hexValues(each.newKeys, each.storage.encoding);
        EXPECT_EQ(printedTables(program), expected) << each.table;
    }
}

TEST_F(ProgramTable, ARunningProgramIsRefusedWithCannotOpenAndKeptAsItWas)
{
    const std::string program = copy();
    const auto outcome = runCli({"scan", program, "Up", "Down", "Left", "Right", "Ctrl", "Space"});
    ASSERT_EQ(outcome.code, ExitCode::Success) << outcome.err;
    const std::string ini = folder.write("Keyvane.ini", outcome.out);
    const std::string before = testing::readWholeFile(program);

    testing::RunningProgram running(program, {"wait"});
    std::optional<std::string> line;
    do {
        line = running.readLine();
    } while (line && *line != "ready");
    ASSERT_TRUE(line) << "the program ended before it was ready";
    const auto set = runCli({"--ini", ini, "set", program, "Key1=W", "Key2=S"});
    EXPECT_EQ(running.finish(), 0);

    EXPECT_EQ(set.code, ExitCode::Problems);
    EXPECT_NE(set.err.find("Cannot open file \""), std::string::npos) << set.err;
    EXPECT_EQ(testing::readWholeFile(program), before);
}

} // namespace
} // namespace keyvane
