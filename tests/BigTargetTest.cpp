// A game file past 4 GiB, sparse so that it costs no disk: its size and the places read
// and written must not pass through 32 bits anywhere.
#include "core/BindingTable.h"
#include "core/Errors.h"
#include "core/RowView.h"
#include "tests/support/Capture.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace keyvane {
namespace {

using testing::TempDir;
using testing::UsKeyNames;

// 5 GiB: cut to 32 bits the size would be 1 GiB, below the last offset Keyvane reaches.
constexpr std::uintmax_t BigSize = 5ull << 30;
constexpr std::int32_t LastOffset = 0x7FFFFFFF;

char byteAt(const std::string& path, std::int64_t offset)
{
    std::ifstream file(path, std::ios::binary);
    file.seekg(offset);
    char byte = 0;
    file.get(byte);
    return byte;
}

class BigTarget : public ::testing::Test {
  protected:
    void SetUp() override
    {
        target = folder.write("game.dat", "");
        std::filesystem::resize_file(target, BigSize);
        std::fstream file(target, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(LastOffset - 1);
        file.write("\x11\x1D", 2); // W, then Left Ctrl in the last byte Keyvane can reach
    }

    [[nodiscard]] Configuration configuration(const std::string& addresses) const
    {
        return {systemProfileReader(), folder.write("Keyvane.ini", "[Settings]\nCount=2\n" + addresses)};
    }

    TempDir folder;
    std::string target;
    UsKeyNames names;
    BindingTable table{systemFileSystem(), names};
};

TEST_F(BigTarget, LoadsAndWritesTheLastReachableByte)
{
    ASSERT_EQ(std::filesystem::file_size(target), BigSize);
    table.load(configuration("Lbl1=Forward\nAdress1=7FFFFFFE\nLbl2=Crouch\nAdress2=7FFFFFFF\n"), target);
    EXPECT_EQ(rowView(table, 0).caption, "W");
    EXPECT_EQ(rowView(table, 1).caption, "Ctrl");

    ASSERT_EQ(testing::captureKey(table, 1, Key{0x39}), std::nullopt); // Space
    ASSERT_EQ(table.save().outcome, WriteOutcome::Written);

    EXPECT_EQ(byteAt(target, LastOffset - 1), '\x11');
    EXPECT_EQ(byteAt(target, LastOffset), '\x39');
    EXPECT_EQ(std::filesystem::file_size(target), BigSize);
}

TEST_F(BigTarget, AnOffsetThatReadsAsNegativeIsRefused)
{
    // Read as unsigned, either would lie inside the file.
    for (const std::string address : {"80000000", "FFFFFFFF"}) {
        EXPECT_EQ(testing::thrownMessage<ConfigurationError>(
                      [&] { table.load(configuration("Adress1=0\nLbl2=Crouch\nAdress2=" + address + "\n"), target); }),
                  "Entry 2 (\"Crouch\") has the offset $" + address +
                      ", which is negative: eight digits from 80000000 on read as negative numbers, so the "
                      "largest offset is $7FFFFFFF.");
    }
    EXPECT_EQ(table.entryCount(), 0);
}

} // namespace
} // namespace keyvane
