// A file whose entries hold values that stand for no key, which most often means that
// Keyvane.ini does not fit it (a key table that moved, a wrong offset): the window asks once
// before its first write into it.
#include "core/BindingTable.h"
#include "tests/support/Capture.h"
#include "tests/support/FakeFileSystem.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TableOnFakes.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

using testing::FakeFileSystem;

constexpr Key D{0x20, false};

class UnknownValues : public testing::TableOnFakes {
  protected:
    void load(const std::string& settings, std::string file) { loadTable("[Settings]\n" + settings, std::move(file)); }

    // Fire holds A, Turn 80 (the extended flag on no scan code), Map the unbound 00.
    void loadThree()
    {
        load("Count=3\nLbl1=Fire\nAdress1=0\nLbl2=Turn\nAdress2=1\nLbl3=Map\nAdress3=2\n",
             std::string("\x1E\x80\x00", 3));
    }

    // Saves, answering the questions in turn with `answers`; records the questions.
    WriteResult save(std::vector<bool> answers)
    {
        return table.save([&, answers = std::move(answers)](const UserMessage& question) mutable {
            questions.push_back(question);
            EXPECT_FALSE(answers.empty()) << "an unexpected question: " << question.text;
            const bool answer = !answers.empty() && answers.front();
            if (!answers.empty()) {
                answers.erase(answers.begin());
            }
            return answer;
        });
    }

    [[nodiscard]] bool askedAboutUnknownValues(std::size_t question) const
    {
        return questions.at(question).text.find("stand for no key") != std::string::npos;
    }
};

TEST_F(UnknownValues, AreTheValuesOfNoKeyThatAreNotTheUnboundValue)
{
    struct Case {
        std::string storage;
        std::string bytes;
        bool unknown;
    };
    const Case cases[] = {
        {"", "\x1E", false},                                  // A
        {"", "\x80", true},                                   // the extended flag alone
        {"", std::string(1, '\0'), false},                    // the unbound value
        {"Unbound=FF\n", std::string(1, '\0'), true},         // 00 where FF is the unbound value
        {"Unbound=FF\n", "\xFF", false},                      //
        {"", "\xB0", true},                                   // Volume Up, a key without a name
        {"Encoding=PlainScanCode\n", "\x48", false},          // Up
        {"Encoding=HidUsage\nBytes=2\n", "\xEF\xBE", true},   // beyond the keyboard page
        {"Encoding=Sdl1Key\nBytes=2\n", "\x11\x01", false},   // Up
        {"Encoding=VirtualKey\nUnbound=FF\n", "\x07", true},  // an undefined virtual key
        {"Encoding=HidUsage\nSides=Merged\n", "\xE4", false}, // Right Ctrl, as stored apart
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.storage + ::testing::PrintToString(each.bytes));
        load("Count=1\nAdress1=0\n" + each.storage, each.bytes);
        EXPECT_EQ(table.entriesWithUnknownValues().size(), each.unknown ? 1u : 0u);
    }
}

TEST_F(UnknownValues, TheFirstWriteAsksOnceNamingThemAndYesWritesNoKeeps)
{
    struct Case {
        const char* name;
        std::vector<std::vector<bool>> answers; // of each save in turn
        std::vector<WriteOutcome> outcomes;
        std::vector<bool> aboutUnknownValues; // each question asked, in turn
        bool gameSavesFirst = false;          // another program changes Fire's byte after the load
    };
    const Case cases[] = {
        {"No, then Yes", {{false}, {true}}, {WriteOutcome::Kept, WriteOutcome::Written}, {true, true}},
        {"Yes, then no more questions", {{true}, {}}, {WriteOutcome::Written, WriteOutcome::Written}, {true}},
        {"Yes, No to the other program's change, then only that question",
         {{true, false}, {true}},
         {WriteOutcome::Kept, WriteOutcome::Written},
         {true, false, false},
         true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        questions.clear();
        loadThree();
        ASSERT_EQ(testing::captureKey(table, 0, D), std::nullopt);
        if (each.gameSavesFirst) {
            files.files["game.dat"][0] = '\x1F';
        }
        const std::string before = files.files["game.dat"];
        for (std::size_t i = 0; i < each.answers.size(); ++i) {
            const WriteResult result = save(each.answers[i]);
            EXPECT_EQ(result.outcome, each.outcomes[i]) << "save " << i + 1;
            if (result.outcome == WriteOutcome::Kept) {
                EXPECT_EQ(result.message, std::nullopt);
                EXPECT_EQ(files.files["game.dat"], before) << "nothing written";
            } else {
                EXPECT_EQ(files.files["game.dat"], std::string("\x20\x80\x00", 3)) << "Turn's byte kept as it is";
            }
        }
        ASSERT_EQ(questions.size(), each.aboutUnknownValues.size());
        for (std::size_t i = 0; i < questions.size(); ++i) {
            EXPECT_EQ(askedAboutUnknownValues(i), each.aboutUnknownValues[i]) << questions[i].text;
        }
        const UserMessage& first = questions.front();
        EXPECT_EQ(first.buttons, MessageButtons::YesNo);
        EXPECT_NE(first.text.find("\"game.dat\""), std::string::npos) << first.text;
        EXPECT_NE(first.text.find("Entry 2 (\"Turn\"): unknown value 80\n"), std::string::npos) << first.text;
        EXPECT_EQ(first.text.find("Entry 1 "), std::string::npos) << "Fire holds a key\n" << first.text;
        EXPECT_EQ(first.text.find("Entry 3 "), std::string::npos) << "Map is unbound\n" << first.text;
    }
}

TEST_F(UnknownValues, AnEntryGivenAKeyNoLongerCounts)
{
    // Keypad = has no name on a US layout, but the user chose it.
    for (const Key key : {D, Key{0x59, false}}) {
        SCOPED_TRACE(key.scanCode);
        questions.clear();
        loadThree();
        ASSERT_EQ(testing::captureKey(table, 1, key), std::nullopt);
        EXPECT_TRUE(table.entriesWithUnknownValues().empty());
        EXPECT_EQ(save({}).outcome, WriteOutcome::Written);
        EXPECT_TRUE(questions.empty());
        EXPECT_EQ(files.files["game.dat"], std::string("\x1E", 1) + char(key.scanCode) + std::string(1, '\0'));
    }
}

TEST_F(UnknownValues, WithNoOneToAskNothingIsWrittenUnlessAcceptedAndALoadForgetsTheAnswer)
{
    loadThree();
    EXPECT_EQ(table.save().outcome, WriteOutcome::Kept);
    EXPECT_EQ(files.writes, 0);
    table.acceptUnknownValues();
    EXPECT_EQ(table.save().outcome, WriteOutcome::Written);

    loadThree();
    EXPECT_EQ(table.save().outcome, WriteOutcome::Kept) << "a new file, a new question";
}

} // namespace
} // namespace keyvane
