// Entries in a block that moves with a count the file keeps (one record per mission played,
// say, before the key table): placed by the count at the load, and written where the block
// lies at the write.
#include "core/BindingTable.h"
#include "core/Errors.h"
#include "core/HexText.h"
#include "core/RowView.h"
#include "tests/support/Capture.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/FakeFileSystem.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TableOnFakes.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

using testing::FakeFileSystem;

constexpr Key W{0x11, false};

constexpr std::int32_t CountAt = 8;
constexpr std::int32_t BlockStart = 0x10;
constexpr std::int32_t RecordSize = 10;

// A file as such games write it: a 16-byte header with the count at offset 8, one 10-byte
// record per mission (bytes that stand for no key), the key table (A, S, Space) and a
// 4-byte trailer.
std::string pilotFile(std::uint32_t missions, int countBytes)
{
    std::string file(BlockStart, '\x01');
    file.replace(CountAt, static_cast<std::size_t>(countBytes), littleEndianBytes(missions, countBytes));
    file += std::string(missions * RecordSize, '\xEE');
    return file + "\x1E\x1F\x39" + "TAIL";
}

std::string blockIni(int countBytes)
{
    return "[Settings]\nCount=3\nBlockStart=10\nBlockCountAt=8\nBlockCountBytes=" + std::to_string(countBytes) +
           "\nBlockRecordSize=A\nLbl1=Left\nAdress1=0\nLbl2=Back\nAdress2=1\nLbl3=Jump\nAdress3=2\n";
}

class KeyBlockTable : public testing::TableOnFakes {
  protected:
    void load(const std::string& ini, std::string file) { loadTable(ini, std::move(file)); }

    [[nodiscard]] std::vector<std::int32_t> offsets() const
    {
        std::vector<std::int32_t> all;
        for (const BindingEntry& entry : table.entries()) {
            all.push_back(entry.offset);
        }
        return all;
    }

    // Saves, answering a question with `answer`; records the questions.
    WriteResult save(bool answer)
    {
        return table.save([&](const UserMessage& question) {
            questions.push_back(question);
            EXPECT_EQ(files.openNow, 0) << "the file is released while the user decides";
            return answer;
        });
    }
};

TEST_F(KeyBlockTable, EntriesArePlacedByTheCountTheFileHolds)
{
    for (const int countBytes : {1, 2, 4}) {
        for (const std::uint32_t missions : {0u, 3u, 7u}) {
            SCOPED_TRACE(std::to_string(missions) + " missions, a count of " + std::to_string(countBytes) + " bytes");
            const std::string file = pilotFile(missions, countBytes);
            load(blockIni(countBytes), file);
            const std::int32_t start = BlockStart + static_cast<std::int32_t>(missions) * RecordSize;
            EXPECT_EQ(offsets(), (std::vector<std::int32_t>{start, start + 1, start + 2}));
            EXPECT_EQ(rowView(table, 2).caption, "Space");
            EXPECT_TRUE(rowView(table, 0).tooltip.starts_with("offset " + offsetText(start) + ", byte 1E"))
                << rowView(table, 0).tooltip;

            ASSERT_EQ(testing::captureKey(table, 1, W), std::nullopt);
            EXPECT_EQ(save(true).outcome, WriteOutcome::Written);
            std::string expected = file;
            expected[static_cast<std::size_t>(start) + 1] = '\x11';
            EXPECT_EQ(files.files["game.dat"], expected);
            EXPECT_TRUE(questions.empty());
        }
    }
}

TEST_F(KeyBlockTable, ACountChangedSinceTheLoadIsAskedAboutAndNeverWrittenAtTheOldPlaces)
{
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "Yes" : "No");
        questions.clear();
        load(blockIni(2), pilotFile(3, 2));
        ASSERT_EQ(testing::captureKey(table, 1, W), std::nullopt);
        // The game saves a fourth mission: the key table moves 10 bytes on.
        files.files["game.dat"] = pilotFile(4, 2);
        const std::string gameSaved = files.files["game.dat"];

        const WriteResult result = save(answer);

        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions.front().buttons, MessageButtons::YesNo);
        EXPECT_NE(questions.front().text.find("the count at $00000008 was 3 and is 4 now"), std::string::npos)
            << questions.front().text;
        if (!answer) {
            EXPECT_EQ(result.outcome, WriteOutcome::Kept);
            EXPECT_EQ(files.files["game.dat"], gameSaved);
            continue;
        }
        EXPECT_EQ(result.outcome, WriteOutcome::Written);
        std::string expected = gameSaved;
        const std::int32_t moved = BlockStart + 4 * RecordSize;
        expected[static_cast<std::size_t>(moved) + 1] = '\x11';
        EXPECT_EQ(files.files["game.dat"], expected) << "the new places written, the last record left alone";
        EXPECT_EQ(offsets(), (std::vector<std::int32_t>{moved, moved + 1, moved + 2}));
    }
}

TEST_F(KeyBlockTable, ACountChangedWithNoOneToAskWritesNothing)
{
    load(blockIni(1), pilotFile(7, 1));
    files.files["game.dat"] = pilotFile(6, 1);
    const std::string gameSaved = files.files["game.dat"];
    EXPECT_EQ(table.save().outcome, WriteOutcome::Kept);
    EXPECT_EQ(files.files["game.dat"], gameSaved);
}

TEST_F(KeyBlockTable, ACountThatNowPlacesTheBlockOutsideTheFileWritesNothing)
{
    load(blockIni(1), pilotFile(2, 1));
    std::string gameSaved = pilotFile(2, 1);
    gameSaved[CountAt] = '\x09'; // a count past the file's end, the records not written (yet)
    files.files["game.dat"] = gameSaved;
    testing::expectThrowWithMessage<FileIoError>([&] { (void)save(true); }, "nothing was written");
    EXPECT_EQ(files.files["game.dat"], gameSaved);
}

TEST_F(KeyBlockTable, ABlockThatCannotBePlacedIsAClearErrorNamingItsKeys)
{
    struct Case {
        const char* name;
        std::string ini;
        std::string file;
        std::vector<std::string> named;
    };
    const std::string ini = blockIni(4);
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string changed = ini;
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    const Case cases[] = {
        {"the count outside the file",
         with("BlockCountAt=8", "BlockCountAt=16"),
         pilotFile(0, 4),
         {"\"BlockCountAt\" is $00000016", "lies outside \"game.dat\" (23 bytes)"}},
        {"the count's last byte outside the file",
         with("BlockCountAt=8", "BlockCountAt=14"),
         pilotFile(0, 4),
         {"\"BlockCountAt\"", "(4 bytes) lies outside"}},
        {"the start outside the file",
         ini,
         pilotFile(0, 4).replace(CountAt, 1, "\x02"),
         {"would start at $00000024", "\"BlockStart\" $00000010 plus the count 2", "\"BlockRecordSize\" $0000000A",
          "lies outside \"game.dat\""}},
        {"the start past the largest offset",
         ini,
         pilotFile(0, 4).replace(CountAt, 4, "\xFF\xFF\xFF\xFF"),
         {"would start at $A00000006", "plus the count 4294967295", "past the largest offset $7FFFFFFF"}},
        {"an entry past the largest offset",
         with("Adress3=2", "Adress3=7FFFFFFF"),
         pilotFile(0, 4),
         {"Entry 3 (\"Jump\") has the offset $7FFFFFFF in the block of entries that starts at $00000010",
          "passes the largest offset"}},
        {"an entry outside the file",
         with("Adress3=2", "Adress3=7"),
         pilotFile(0, 4),
         {"Entry 3 (\"Jump\") has the offset $00000017, which lies outside"}},
        {"an entry on the count",
         with("BlockStart=10", "BlockStart=6"),
         pilotFile(0, 4),
         {"Entry 3 (\"Jump\") has the offset $00000008, where it shares bytes with the count at $00000008"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string message = testing::thrownMessage<ConfigurationError>([&] { load(each.ini, each.file); });
        for (const std::string& part : each.named) {
            EXPECT_NE(message.find(part), std::string::npos) << part << "\n" << message;
        }
    }
}

} // namespace
} // namespace keyvane
