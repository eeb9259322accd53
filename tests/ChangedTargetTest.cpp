// The write-back when another program (the game, saving its settings) changed the target
// file after Keyvane read it.
#include "core/BindingTable.h"
#include "core/Errors.h"
#include "core/RowView.h"
#include "tests/support/FakeFileSystem.h"
#include "tests/support/FakePlatform.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

using testing::FakeFileSystem;
using testing::FakeProfileReader;

// Twelve one-byte bindings at offsets 0 to 11 of a 16-byte file, holding A to the next
// letters; the window has given entry 1 the key Z.
class ChangedTarget : public ::testing::Test {
  protected:
    void SetUp() override
    {
        std::string ini = "[Settings]\nCount=12\n";
        for (int n = 1; n <= 12; ++n) {
            const std::string number = std::to_string(n);
            ini += "Lbl" + number + "=Action " + number + "\nAdress" + number + "=" + "0123456789AB"[n - 1] + "\n";
        }
        reader.texts["Keyvane.ini"] = ini;
        files.files["game.dat"] = std::string("\x1E\x30\x2E\x20\x12\x21\x22\x23\x17\x24\x25\x26\0\0\0\0", 16);
        table.load(Configuration(reader, "Keyvane.ini"), "game.dat");
        table.startCapture(0);
        EXPECT_EQ(table.keyDown({0x2C, false}), std::nullopt);
    }

    // The game saves: the bytes at these offsets change.
    void gameWrites(std::initializer_list<std::pair<std::size_t, char>> bytes)
    {
        for (const auto& [offset, byte] : bytes) {
            files.files["game.dat"][offset] = byte;
        }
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

    FakeProfileReader reader;
    FakeFileSystem files;
    testing::UsKeyNames names;
    BindingTable table{files, names};
    std::vector<UserMessage> questions;
};

TEST_F(ChangedTarget, AnUntouchedFileIsWrittenWithoutAQuestion)
{
    EXPECT_EQ(save(false).outcome, WriteOutcome::Written);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(files.files["game.dat"][0], '\x2C');
    EXPECT_EQ(files.opens, 2) << "one open for the load, one for the write";
}

TEST_F(ChangedTarget, EachAnswerAndWhatTheFileHoldsAfterIt)
{
    struct Case {
        const char* name;
        std::initializer_list<std::pair<std::size_t, char>> gameBytes;
        bool answer;
        std::vector<std::string> named; // in the question
        std::string notNamed;
    };
    const Case cases[] = {
        {"one entry, write anyway", {{3, '\x39'}}, true, {"Entry 4 (\"Action 4\"): Space (39)"}, "Entry 1 "},
        {"one entry, write nothing", {{3, '\x39'}}, false, {"Entry 4 (\"Action 4\"): Space (39)"}, "Entry 1 "},
        {"the entry the window changed too",
         {{0, '\x10'}, {5, '\x00'}},
         false,
         {"Entry 1 (\"Action 1\"): Q (10)", "Entry 6 (\"Action 6\"): unbound (00)"},
         "Entry 2 "},
        {"more than ten",
         {{0, '\x02'},
          {1, '\x03'},
          {2, '\x04'},
          {3, '\x05'},
          {4, '\x06'},
          {5, '\x07'},
          {6, '\x08'},
          {7, '\x09'},
          {8, '\x0A'},
          {9, '\x0B'},
          {10, '\x0C'},
          {11, '\x0D'}},
         false,
         {"Entry 10 (\"Action 10\"): 0 (0B)", "and 2 more"},
         "Entry 11 "},
        {"bytes outside every entry", {{12, '\x01'}, {15, '\x02'}}, true, {}, "Entry"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SetUp();
        questions.clear();
        gameWrites(each.gameBytes);
        const std::string gameSaved = files.files["game.dat"];

        const WriteResult result = save(each.answer);

        const bool asked = !each.named.empty();
        ASSERT_EQ(questions.size(), asked ? 1u : 0u);
        if (asked) {
            const UserMessage& question = questions.front();
            EXPECT_EQ(question.buttons, MessageButtons::YesNo);
            EXPECT_NE(question.text.find("Another program has changed \"game.dat\""), std::string::npos);
            for (const std::string& part : each.named) {
                EXPECT_NE(question.text.find(part), std::string::npos) << part << "\n" << question.text;
            }
            EXPECT_EQ(question.text.find(each.notNamed), std::string::npos) << question.text;
        }
        if (each.answer || !asked) {
            EXPECT_EQ(result.outcome, WriteOutcome::Written);
            std::string expected = gameSaved;
            expected.replace(0, 12, "\x2C\x30\x2E\x20\x12\x21\x22\x23\x17\x24\x25\x26");
            EXPECT_EQ(files.files["game.dat"], expected) << "the window's keys, the rest as the game left it";
        } else {
            EXPECT_EQ(result.outcome, WriteOutcome::Kept);
            EXPECT_EQ(result.message, std::nullopt);
            EXPECT_EQ(files.files["game.dat"], gameSaved) << "nothing written";
            EXPECT_EQ(rowView(table, 0).caption, "Z") << "the window keeps its keys";
        }
    }
}

TEST_F(ChangedTarget, AQuestionAnsweredNoIsAskedAgainOnTheNextWrite)
{
    gameWrites({{3, '\x39'}});
    EXPECT_EQ(save(false).outcome, WriteOutcome::Kept);
    EXPECT_EQ(save(true).outcome, WriteOutcome::Written);
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(files.files["game.dat"][3], '\x20');
}

TEST_F(ChangedTarget, WithoutSomeoneToAskNothingIsWritten)
{
    gameWrites({{3, '\x39'}});
    const std::string gameSaved = files.files["game.dat"];
    EXPECT_EQ(table.save().outcome, WriteOutcome::Kept);
    EXPECT_EQ(files.files["game.dat"], gameSaved);
}

TEST_F(ChangedTarget, AFileReplacedByANewOneIsComparedByWhatItHolds)
{
    // A game that saves by writing a new file and renaming it over the old one.
    files.files["game.dat"] = std::string(20, '\x1E');
    EXPECT_EQ(save(false).outcome, WriteOutcome::Kept);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions.front().text.find("and 1 more"), std::string::npos) << "11 of 12 entries differ";
}

TEST_F(ChangedTarget, AFileThatShrankOrWentIsTheErrorItAlwaysWas)
{
    files.files["game.dat"].resize(8);
    const std::string shrunk = files.files["game.dat"];
    EXPECT_THROW((void)save(true), FileIoError);
    EXPECT_EQ(files.files["game.dat"], shrunk);
    EXPECT_TRUE(questions.empty());

    files.files.erase("game.dat");
    EXPECT_THROW((void)save(true), FileOpenError);
    EXPECT_TRUE(questions.empty());
}

TEST_F(ChangedTarget, AGameThatSavesAgainDuringTheQuestionIsWrittenOverAsAnswered)
{
    gameWrites({{3, '\x39'}});
    const WriteResult result = table.save([&](const UserMessage&) {
        gameWrites({{4, '\x01'}, {13, '\x07'}});
        return true;
    });
    EXPECT_EQ(result.outcome, WriteOutcome::Written);
    EXPECT_EQ(files.files["game.dat"], std::string("\x2C\x30\x2E\x20\x12\x21\x22\x23\x17\x24\x25\x26\0\x07\0\0", 16));
}

// Where entries share bytes the later one's stay, and the next write must compare the file
// with what this write left there: Keyvane's own bytes are no other program's change.
TEST(ChangedTargetAfterAWrite, EntriesSharingBytesAreComparedWithWhatTheWriteLeft)
{
    struct Case {
        const char* name;
        const char* entries;
        std::string written; // A and then S, the later entry's bytes over the earlier one's
    };
    const Case cases[] = {
        {"two entries at one offset", "Adress1=0\nAdress2=0\n", std::string("\x1F\0\0\0\0\0", 6)},
        {"a byte inside a 4-byte entry", "Bytes1=4\nAdress1=0\nAdress2=1\n", std::string("\x1E\x1F\0\0\0\0", 6)},
        {"a 2-byte entry over a 4-byte entry's end", "Bytes1=4\nAdress1=0\nBytes2=2\nAdress2=3\n",
         std::string("\x1E\0\0\x1F\0\0", 6)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        FakeProfileReader reader;
        FakeFileSystem files;
        const testing::UsKeyNames names;
        BindingTable table{files, names};
        reader.texts["Keyvane.ini"] = std::string("[Settings]\nCount=2\n") + each.entries;
        files.files["game.dat"] = std::string(6, '\0');
        table.load(Configuration(reader, "Keyvane.ini"), "game.dat");
        ASSERT_EQ(table.assign(0, Key{0x1E}), std::nullopt);
        ASSERT_EQ(table.assign(1, Key{0x1F}), std::nullopt);

        ASSERT_EQ(table.save().outcome, WriteOutcome::Written);
        ASSERT_EQ(files.files["game.dat"], each.written);
        EXPECT_EQ(table.save().outcome, WriteOutcome::Written) << "nothing changed since the last write";
        EXPECT_EQ(files.files["game.dat"], each.written);

        files.files["game.dat"][0] = '\x30'; // the game saves B
        EXPECT_EQ(table.save().outcome, WriteOutcome::Kept) << "another program's change is still seen";
    }
}

} // namespace
} // namespace keyvane
