// Hostile "Keyvane.ini" files, read through the system's profile reader and loaded against a
// real target file: each gives the key's default or a clear error, never a crash or a
// hang.
#include "core/BindingTable.h"
#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/RowView.h"
#include "core/platform/FileSystem.h"
#include "core/platform/ProfileReader.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace keyvane {
namespace {

using testing::TempDir;
using namespace std::string_literals;

// The three ways a case may end. An exception of another type is not caught by the test body, so
// it fails the case.
enum class Outcome { Loads, ConfigurationError, ConversionError };

// One hostile file and what it should lead to. The members after outcome have defaults, so a case
// names just those its outcome uses: messagePart for an error, the entry members for a load.
struct BadFileCase {
    const char* name;
    std::string ini;
    Outcome outcome;
    // Searched for inside a ConfigurationError's message, but compared with the whole message of a
    // ConversionError.
    std::string messagePart = ""; // a part of the error's message
    // A case that loads needs at least one entry here, because the test then looks at entry 0.
    std::int32_t entries = 0;     // what a load gives
    std::string firstLabel = "";
    std::int32_t firstOffset = 0;
};

// Bytes of every value, without a byte-order mark that would make them text of another kind.
std::string garbage(std::size_t size)
{
    // The size must be at least 1, as the first byte is overwritten below.
    std::string bytes(size, '\0');
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::uint32_t state = 5;
    for (char& byte : bytes) {
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on. From state 5 the
        // first step gives 1022226848.
        state = state * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat quickly: the
        // lowest just alternates. For 1022226848 the top byte is 60.
        byte = static_cast<char>(state >> 24);
    }
    // The UTF-8 and UTF-16 marks start with EF, FE or FF, so a first byte of 'G' rules them out.
    bytes[0] = 'G';
    return bytes;
}

// 10u << 20 is 10485760 characters, used both as a line before the section and as a label.
const std::string tenMebibytes(10u << 20, 'k');
// What is left of a label longer than the reader's limit: it is cut to ProfileValueLimit
// characters, not refused.
const std::string longestValue(ProfileValueLimit, 'k');

class BadConfiguration : public ::testing::TestWithParam<BadFileCase> {};

// Writes the case's file and a small target into a fresh folder, loads them through the system's
// reader and file access, and checks the one outcome the case allows. Both error branches also
// check that the table is still empty.
TEST_P(BadConfiguration, GivesTheDefaultOrAClearError)
{
    const BadFileCase& bad = GetParam();
    const TempDir folder;
    const auto ini = folder.write("Keyvane.ini", bad.ini);
    // 64 bytes that all hold the key A, so an offset from 0 to 63 loads and shows the same
    // caption, whichever one the file gives.
    const auto target = folder.write("game.dat", std::string(64, '\x1E'));
    const testing::UsKeyNames names;
    BindingTable table(systemFileSystem(), names);

    try {
        table.load(Configuration(systemProfileReader(), ini), target);
        // ASSERT leaves the test here if an error was expected, so the checks below run just for
        // cases that fill in the entry members.
        ASSERT_EQ(bad.outcome, Outcome::Loads) << "loaded " << table.entryCount() << " entries";
        EXPECT_EQ(table.entryCount(), static_cast<std::size_t>(bad.entries));
        EXPECT_EQ(table.entry(0).label, bad.firstLabel);
        EXPECT_EQ(table.entry(0).offset, bad.firstOffset);
        EXPECT_EQ(rowView(table, 0).caption, "A");
    } catch (const ConfigurationError& error) {
        EXPECT_EQ(bad.outcome, Outcome::ConfigurationError) << error.what();
        // Part of the message is enough here, since the rest may hold the path of the temporary
        // folder.
        EXPECT_NE(std::string(error.what()).find(bad.messagePart), std::string::npos) << error.what();
        EXPECT_EQ(table.entryCount(), 0u);
    } catch (const ConversionError& error) {
        EXPECT_EQ(bad.outcome, Outcome::ConversionError) << error.what();
        // This message is compared whole: it quotes the address text with a "$" in front and names
        // no file.
        EXPECT_EQ(std::string(error.what()), bad.messagePart);
        EXPECT_EQ(table.entryCount(), 0u);
    }
}

// The smallest useful section, shared by the cases that put other bytes around it.
const std::string oneEntry = "Count=1\nLbl1=Jump\nAdress1=3\n";

// The address cases show how strictly a number is read: blanks around it are dropped, but a sign,
// a blank inside or a ninth digit is an error. The count is looser and takes "+1". In nulBytes the
// s suffix keeps the NULs in the string, and entry 2 loads though it has no address. The names at
// the end become parts of test names, so they must be unique and hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, BadConfiguration,
    ::testing::Values(BadFileCase{.name = "binaryGarbage",
                                  .ini = garbage(64 << 10),
                                  .outcome = Outcome::ConfigurationError,
                                  .messagePart = "missing or empty"},
                      BadFileCase{.name = "garbageAroundTheSection",
                                  .ini = garbage(4096) + "\n[Settings]\n" + oneEntry + garbage(4096),
                                  .outcome = Outcome::Loads,
                                  .entries = 1,
                                  .firstLabel = "Jump",
                                  .firstOffset = 3},
                      BadFileCase{.name = "tenMebibyteLines",
                                  .ini = tenMebibytes + "\n[Settings]\nCount=1\nAdress1=3\nLbl1=" + tenMebibytes + "\n",
                                  .outcome = Outcome::Loads,
                                  .entries = 1,
                                  .firstLabel = longestValue,
                                  .firstOffset = 3},
                      BadFileCase{.name = "nulBytes",
                                  .ini = "[Settings]\nCount=2\0\0junk\nLbl1=Jump \0Up\nAdress1=3\0\nLbl2=\0x\n"s,
                                  .outcome = Outcome::Loads,
                                  .entries = 2,
                                  .firstLabel = "Jump ", // cut at the NUL, after the blanks were dropped
                                  .firstOffset = 3},
                      BadFileCase{.name = "byteOrderMark",
                                  .ini = "\xEF\xBB\xBF[Settings]\n" + oneEntry,
                                  .outcome = Outcome::Loads,
                                  .entries = 1,
                                  .firstLabel = "Jump",
                                  .firstOffset = 3},
                      BadFileCase{.name = "carriageReturnsOnly",
                                  .ini = "[Settings]\rCount=2\rLbl1=Jump\rAdress1=3\rLbl2=Duck\rAdress2=4\r",
                                  .outcome = Outcome::Loads,
                                  .entries = 2,
                                  .firstLabel = "Jump",
                                  .firstOffset = 3},
                      BadFileCase{.name = "emptyFile",
                                  .ini = "",
                                  .outcome = Outcome::ConfigurationError,
                                  .messagePart = "missing or empty"},
                      BadFileCase{.name = "largestCount",
                                  .ini = "[Settings]\nCount=2147483647\n",
                                  .outcome = Outcome::ConfigurationError,
                                  .messagePart = "\"2147483647\""},
                      BadFileCase{.name = "negativeCount",
                                  .ini = "[Settings]\nCount=-5\n",
                                  .outcome = Outcome::ConfigurationError,
                                  .messagePart = "\"-5\""},
                      BadFileCase{.name = "countWithABlankInQuotes",
                                  .ini = "[Settings]\nCount=\"1 \"\n",
                                  .outcome = Outcome::ConfigurationError,
                                  .messagePart = "\"1 \""},
                      BadFileCase{.name = "countWithSignAndBlanks",
                                  .ini = "[Settings]\nCount =  +1  \nLbl1=Jump\nAdress1=3\n",
                                  .outcome = Outcome::Loads,
                                  .entries = 1,
                                  .firstLabel = "Jump",
                                  .firstOffset = 3},
                      BadFileCase{.name = "addressOfNineDigits",
                                  .ini = "[Settings]\nCount=1\nAdress1=123456789\n",
                                  .outcome = Outcome::ConversionError,
                                  .messagePart = "'$123456789' is not a valid integer value"},
                      BadFileCase{.name = "addressWithASign",
                                  .ini = "[Settings]\nCount=1\nAdress1=+3\n",
                                  .outcome = Outcome::ConversionError,
                                  .messagePart = "'$+3' is not a valid integer value"},
                      BadFileCase{.name = "addressWithABlankInside",
                                  .ini = "[Settings]\nCount=1\nAdress1=1 F\n",
                                  .outcome = Outcome::ConversionError,
                                  .messagePart = "'$1 F' is not a valid integer value"},
                      BadFileCase{.name = "addressWithBlanksAround",
                                  .ini = "[Settings]\nCount=1\nLbl1=Jump\nAdress1= \t3 \t\n",
                                  .outcome = Outcome::Loads,
                                  .entries = 1,
                                  .firstLabel = "Jump",
                                  .firstOffset = 3}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace keyvane
