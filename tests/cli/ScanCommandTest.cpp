// `scan` on made-up program files: the candidates on standard error, the draft of the best
// on standard output, read back by Keyvane's own reader, passed by `check`, and `set`
// through it changing the table's bytes alone; the exit codes and messages when there is
// no clear best, and a wrong command line.
#include "authoring/KeyArgument.h"
#include "core/HexText.h"
#include "core/KeyCodec.h"
#include "core/UsKeyboardLayout.h"
#include "core/platform/ProfileReader.h"
#include "tests/cli/CliRun.h"
#include "tests/cli/PlantedTable.h"
#include "tests/support/FakeFileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <span>
#include <sstream>

namespace keyvane {
namespace {

using cli::ExitCode;
using testing::runCli;

std::vector<std::uint32_t> valuesOf(const std::vector<std::string>& keys, KeyEncoding encoding)
{
    static const KeyCodec codec(usKeyboardLayout());
    std::vector<std::uint32_t> values;
    for (const std::string& key : keys) {
        values.push_back(codec.valueOf(*authoring::usKeyNamed(key), encoding).value());
    }
    return values;
}

std::vector<std::string> joined(std::vector<std::string> arguments, const std::vector<std::string>& more)
{
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

class ScanCommand : public ::testing::Test {
  protected:
    testing::TempDir folder{"cli-scan"};
    std::mt19937 random{26};
};

TEST_F(ScanCommand, DraftsTheBestTableSoThatSetChangesItsBytesAlone)
{
    struct Case {
        const char* name;
        std::size_t fileSize;
        KeyStorage storage;
        int stride;
        std::int64_t offset;
        std::vector<std::string> keys;
        std::vector<std::string> newKeys;
    };
    const Case cases[] = {
        {"16-bit virtual keys in records",
         65536,
         {KeyEncoding::VirtualKey, 2, 0},
         8,
         0x3000,
         {"W", "A", "S", "D", "Shift", "Space"},
         {"Up", "Down", "Left", "Right", "Ctrl", "Enter"}},
        {"scan codes in a large file, near its end",
         std::size_t{8} << 20,
         {KeyEncoding::ScanCode, 1, 0},
         12,
         (std::int64_t{8} << 20) - 200,
         {"Up", "Down", "Left", "Right", "Ctrl", "Space"},
         {"W", "S", "A", "D", "F", "Tab"}},
        {"SDL 2 scancodes side by side across two blocks",
         std::size_t{3} << 20,
         {KeyEncoding::HidUsage, 4, 0},
         4,
         (std::int64_t{2} << 20) - 10,
         {"F1", "F5", "Q", "Enter", "Tab"},
         {"F2", "F6", "E", "Space", "Esc"}},
    };
    for (const Case& each : cases) {
        std::string bytes = testing::randomBytes(random, each.fileSize);
        testing::plantTable(bytes, each.offset, each.storage.bytes, each.stride,
                            valuesOf(each.keys, each.storage.encoding));
        const std::string game = folder.write("game.exe", bytes);

        const auto outcome = runCli(joined({"scan", game}, each.keys));
        ASSERT_EQ(outcome.code, ExitCode::Success) << each.name << "\n" << outcome.err;
        EXPECT_NE(outcome.err.find("1 place holds the keys in game.exe (" + std::to_string(each.fileSize) + " bytes)"),
                  std::string::npos)
            << outcome.err;
        EXPECT_NE(outcome.err.find(each.keys[0] + " " + offsetText(each.offset) + ", " + each.keys[1] + " " +
                                   offsetText(each.offset + each.stride)),
                  std::string::npos)
            << outcome.err;
        const auto entries = testing::draftEntries(outcome.out, game);
        ASSERT_EQ(entries.size(), each.keys.size()) << outcome.out;
        for (std::size_t key = 0; key < entries.size(); ++key) {
            EXPECT_EQ(entries[key].label, "Key" + std::to_string(key + 1));
            EXPECT_EQ(entries[key].offset, each.offset + each.stride * static_cast<std::int64_t>(key)) << each.name;
            EXPECT_EQ(entries[key].storage, each.storage) << each.name;
        }

        const std::string ini = folder.write("Keyvane.ini", outcome.out);
        const auto check = runCli({"--ini", ini, "check", game});
        EXPECT_EQ(check.code, ExitCode::Success) << each.name << "\n" << check.out;
        std::vector<std::string> assignments{"--ini", ini, "set", game};
        for (std::size_t key = 0; key < each.newKeys.size(); ++key) {
            assignments.push_back("Key" + std::to_string(key + 1) + "=" + each.newKeys[key]);
        }
        ASSERT_EQ(runCli(assignments).code, ExitCode::Success) << each.name;
        const std::string after = testing::readWholeFile(game);
        std::string expected = bytes;
        testing::plantTable(expected, each.offset, each.storage.bytes, each.stride,
                            valuesOf(each.newKeys, each.storage.encoding));
        EXPECT_EQ(testing::differences(after, expected), std::vector<std::int64_t>{}) << each.name;
        EXPECT_EQ(testing::differences(bytes, after), testing::differences(bytes, expected)) << each.name;
        EXPECT_FALSE(testing::differences(bytes, after).empty()) << each.name;
    }
}

TEST_F(ScanCommand, SaysWhyThereIsNoClearBestAndDraftsOnlyWhenToldWhich)
{
    const std::vector<std::string> arrows{"Up", "Down", "Left", "Right", "Ctrl", "Space"};
    const std::vector<std::string> numbers{"1", "2", "3", "4", "5", "6"};
    std::string twice = testing::randomBytes(random, 16384);
    testing::plantTable(twice, 0x1000, 1, 1, valuesOf(arrows, KeyEncoding::ScanCode));
    testing::plantTable(twice, 0x2345, 1, 1, valuesOf(arrows, KeyEncoding::ScanCode));
    std::string lookup = testing::randomBytes(random, 16384);
    std::vector<char> every(256);
    std::iota(every.begin(), every.end(), '\0');
    lookup.replace(0x1000, every.size(), every.data(), every.size());
    const std::string twiceFile = folder.write("twice.exe", twice);
    const std::string lookupFile = folder.write("lookup.exe", lookup);
    const std::string plainFile = folder.write("plain.exe", testing::randomBytes(random, 16384));
    const std::string emptyFile = folder.write("empty.exe", "");
    const std::string commonFile = folder.write("common.exe", testing::randomBytes(random, std::size_t{1} << 20));

    struct Case {
        std::vector<std::string> arguments;
        ExitCode code;
        std::string err;   // found in standard error
        std::string draft; // found in standard output; nothing there where empty
    };
    const Case cases[] = {
        {joined({"scan", twiceFile}, arrows), ExitCode::Problems,
         "keyvane-cli: candidates 1 and 2 are equally good: pick one with --pick N, or give more keys.\n", ""},
        {joined({"scan", "--pick", "2", twiceFile}, arrows), ExitCode::Success, "found 2 times alike",
         "Adress1=2345\n"},
        {joined({"scan", twiceFile, "--pick", "3"}, arrows), ExitCode::Problems,
         "keyvane-cli: there is no candidate 3: 2 were found.\n", ""},
        {joined({"scan", lookupFile}, numbers), ExitCode::Problems,
         "keyvane-cli: candidates 1 to 3 lie in lookup tables rather than in a table of the game's actions", ""},
        {joined({"scan", plainFile}, arrows), ExitCode::Problems,
         "keyvane-cli: no place in \"" + plainFile + "\" holds these keys one after the other", ""},
        {{"scan", commonFile, "1", "2"},
         ExitCode::Problems,
         "keyvane-cli: more than 1024 places hold these keys: give more keys.\n",
         ""},
        {{"scan", twiceFile, "Up", "Down", "?", "Right", "Ctrl", "Space", "--pick", "1"},
         ExitCode::Success,
         "Up $00001000, Down $00001001, ? (Left) $00001002",
         "Lbl3=Key3\nAdress3=1002\n"},
        {joined({"scan", "--labels", "Forward, Back,Left,Right,Fire,Jump", "--pick", "1", twiceFile}, arrows),
         ExitCode::Success, "", "Lbl2=Back\n"},
    };
    for (const Case& each : cases) {
        const std::string shown = ::testing::PrintToString(each.arguments);
        const auto outcome = runCli(each.arguments);
        EXPECT_EQ(outcome.code, each.code) << shown;
        EXPECT_NE(outcome.err.find(each.err), std::string::npos) << shown << "\n" << outcome.err;
        if (each.draft.empty()) {
            EXPECT_EQ(outcome.out, "") << shown;
        } else {
            EXPECT_NE(outcome.out.find(each.draft), std::string::npos) << shown << "\n" << outcome.out;
        }
    }
}

// A file larger than an address in Keyvane.ini reaches (eight hexadecimal digits, read as a
// signed number): zeros, but for a table of scan codes at its end.
class HugeProgram final : public testing::OpenOnlyFileSystem {
  public:
    static constexpr std::int64_t Size = (std::int64_t{1} << 31) + 4096;
    static constexpr std::int64_t TableAt = Size - 100;

    std::unique_ptr<OpenFile> openExclusive(const std::string& /*path*/, FileMode /*mode*/) override
    {
        return std::make_unique<File>();
    }

  private:
    class File final : public OpenFile {
      public:
        std::int64_t size() override { return Size; }
        std::size_t readAt(std::int64_t offset, std::span<char> buffer) override
        {
            const std::string table = "\xC8\xD0\xCB\xCD\x1D\x39";
            const auto length = static_cast<std::size_t>(std::min<std::int64_t>(Size - offset, std::ssize(buffer)));
            std::fill_n(buffer.begin(), length, '\0');
            for (std::int64_t at = std::max(offset, TableAt);
                 at < TableAt + std::ssize(table) && at < offset + std::ssize(buffer); ++at) {
                buffer[static_cast<std::size_t>(at - offset)] = table[static_cast<std::size_t>(at - TableAt)];
            }
            return length;
        }
        void writeAt(std::int64_t /*offset*/, std::span<const char> /*bytes*/) override
        {
            throw std::logic_error("scan never writes");
        }
        void flush() override {}
    };
};

TEST_F(ScanCommand, RefusesToDraftATableBeyondTheReachOfAnAddress)
{
    HugeProgram files;
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const auto code = cli::runCli({"scan", "huge.exe", "Up", "Down", "Left", "Right", "Ctrl", "Space"}, {in, out, err},
                                  files, systemProfileReader());
    EXPECT_EQ(code, ExitCode::Problems);
    char right[32] = {};
    std::snprintf(right, sizeof right, "Right $%08llX", static_cast<unsigned long long>(HugeProgram::TableAt + 3));
    EXPECT_NE(err.str().find(right), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("keyvane-cli: candidate 1 lies beyond the first 2 GiB of the file, where no address in "
                             "Keyvane.ini reaches.\n"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(out.str(), "");
}

TEST_F(ScanCommand, RefusesAWrongCommandLine)
{
    const std::string game = folder.write("game.exe", testing::randomBytes(random, 4096));
    struct Case {
        std::vector<std::string> arguments;
        ExitCode code;
        const char* err;
    };
    const Case cases[] = {
        {{"scan"}, ExitCode::BadCommandLine, "scan needs FILE and the keys the game uses now"},
        {{"scan", game}, ExitCode::BadCommandLine, "at least 2 of the keys must be known (not ?)"},
        {{"scan", game, "Up", "?", "?"}, ExitCode::BadCommandLine, "at least 2 of the keys must be known (not ?)"},
        {{"scan", game, "Up", "Dwn"}, ExitCode::BadCommandLine, "\"Dwn\" is no key: give a key's name"},
        {{"scan", game, "Up", "Down", "--pick", "0"}, ExitCode::BadCommandLine, "--pick needs the number"},
        {{"scan", game, "Up", "Down", "--pick"}, ExitCode::BadCommandLine, "--pick needs a N"},
        {{"scan", game, "Up", "Down", "--labels", "A,B,C"}, ExitCode::BadCommandLine, "--labels gives 3 labels for 2"},
        {{"scan", game, "Up", "Down", "--all"}, ExitCode::BadCommandLine, "unknown option --all"},
        {{"scan", (folder.path() / "missing.exe").string(), "Up", "Down"}, ExitCode::Problems, "Cannot open file"},
    };
    for (const Case& each : cases) {
        const auto outcome = runCli(each.arguments);
        EXPECT_EQ(outcome.code, each.code) << ::testing::PrintToString(each.arguments);
        EXPECT_NE(outcome.err.find(each.err), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

} // namespace
} // namespace keyvane
