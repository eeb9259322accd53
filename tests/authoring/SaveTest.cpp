// The game's file chosen, the entries and captions of the window "Make a Keyvane.ini", and
// Save: Keyvane.ini written beside the game's file, checked, and read by the main window.
#include "tests/authoring/MakerSession.h"

#include "authoring/IniChecker.h"
#include "core/BindingTable.h"
#include "core/Configuration.h"
#include "core/RowView.h"

#include <filesystem>
#include <string>
#include <vector>

namespace keyvane {
namespace {

using testing::MakerSession;

const std::string Settings("\x11\x1F\x1E\x20\x39\x1D", 6); // W S A D Space Ctrl

std::string withByte(std::string bytes, std::size_t offset, char value)
{
    bytes[offset] = value;
    return bytes;
}

using GameFile = MakerSession;

TEST_F(GameFile, OnlyAFileWithBytesIsTaken)
{
    std::filesystem::create_directory(folder.path() / "saves");
    const std::string empty = folder.write("empty.dat", "");
    struct Case {
        std::string path;
        const char* problem;
    };
    const std::vector<Case> cases{
        {(folder.path() / "missing.dat").string(), "missing.dat\" is no file. Pick the game's settings file"},
        {(folder.path() / "saves").string(), "saves\" is no file."},
        {empty, "empty.dat\" is empty: no game keeps its keys there."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.path);
        const auto problem = maker.chooseGameFile(each.path);
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->find(each.problem), std::string::npos) << *problem;
        EXPECT_FALSE(maker.gameFile());
    }
}

TEST_F(GameFile, TheCaptionsStartAsTodaysDefaultsAndTheFilterAsTheGamesKindOfFile)
{
    struct Case {
        const char* name;
        const char* filter;
    };
    for (const Case& each : {Case{"controls.dat", "Game files (*.dat)|*.dat|All files (*.*)|*.*"},
                             Case{"GAME.EXE", "Game files (*.EXE)|*.EXE|All files (*.*)|*.*"},
                             Case{"tunnel", "*.*|*.*"}, Case{".profile", "*.*|*.*"}}) {
        SCOPED_TRACE(each.name);
        ASSERT_FALSE(maker.chooseGameFile(folder.write(each.name, "x")));
        std::vector<std::pair<std::string, std::string>> captions;
        for (const authoring::CaptionRow& row : maker.captions()) {
            captions.emplace_back(row.key->name, row.value);
        }
        EXPECT_EQ(captions, (std::vector<std::pair<std::string, std::string>>{{"FormName", "Keyvane"},
                                                                              {"Button1", "Cancel"},
                                                                              {"Button2", "OK"},
                                                                              {"Button3", "Help / Support"},
                                                                              {"OpenName", "Open file"},
                                                                              {"FilterName", each.filter}}));
        EXPECT_EQ(maker.captions()[0].meaning, "the window's title");
        EXPECT_EQ(maker.captions()[0].label, "FormName: the window's title");
    }
}

TEST_F(GameFile, AnotherFileStartsAfresh)
{
    startOn(Settings);
    learn(withByte(Settings, 4, '\x24'), "Jump");
    maker.setCaption(0, "Tunnel Runner");
    ASSERT_FALSE(maker.chooseGameFile(game)) << "the same file again";
    EXPECT_EQ(maker.entryRows().size(), 1U);

    ASSERT_FALSE(maker.chooseGameFile(folder.write("other.dat", Settings)));
    EXPECT_TRUE(maker.entryRows().empty());
    EXPECT_EQ(maker.captions()[0].value, "Keyvane");
    EXPECT_TRUE(maker.learnView().status.empty()) << "the learn way starts again, with a copy of the new file";
}

using Save = MakerSession;

TEST_F(Save, WritesBesideTheGameAndTheMainWindowReadsIt)
{
    startOn(Settings);
    learn(withByte(Settings, 4, '\x24'), "Jump");
    learn(withByte(withByte(Settings, 4, '\x24'), 0, '\xC8'), "Forward");
    maker.relabel(1, "Walk\r\nforward");
    maker.setCaption(0, "Tunnel Runner");
    maker.setCaption(2, "Save keys");

    const authoring::MakerSaveResult result = maker.save({});
    ASSERT_EQ(result.outcome, authoring::MakerSaveOutcome::Saved);
    EXPECT_EQ(result.iniPath, (folder.path() / "Keyvane.ini").string());
    EXPECT_TRUE(result.findings.empty());
    EXPECT_FALSE(result.message);
    EXPECT_EQ(testing::readWholeFile(result.iniPath), maker.draft());

    const Configuration configuration(systemProfileReader(), result.iniPath);
    EXPECT_EQ(configuration.formName(), "Tunnel Runner");
    EXPECT_EQ(configuration.writeCaption(), "Save keys");
    EXPECT_EQ(configuration.cancelCaption(), "Cancel");
    EXPECT_EQ(configuration.filterName(), "Game files (*.dat)|*.dat|All files (*.*)|*.*");
    BindingTable table(systemFileSystem(), names);
    table.load(configuration, game);
    ASSERT_EQ(table.entryCount(), 2U);
    EXPECT_EQ(rowView(table, 0).accessibleName, "Jump: J");
    EXPECT_EQ(rowView(table, 1).accessibleName, "Walkforward: Up") << "a label is one line";
}

TEST_F(Save, AsksBeforeReplacingAKeyvaneIni)
{
    struct Case {
        bool answer;
        authoring::MakerSaveOutcome outcome;
        bool replaced;
    };
    for (const Case& each : {Case{false, authoring::MakerSaveOutcome::Kept, false},
                             Case{true, authoring::MakerSaveOutcome::Saved, true}}) {
        SCOPED_TRACE(each.answer);
        testing::TempDir own{"maker"};
        const std::string ini = own.write("Keyvane.ini", "[Settings]\nCount=1\n");
        const std::string path = own.write("game.dat", Settings);
        ASSERT_FALSE(maker.chooseGameFile(path));
        maker.startLearning();
        own.write("game.dat", withByte(Settings, 4, '\x24'));
        maker.compare();
        maker.setActionLabel("Jump");
        maker.addLearnedEntry();

        std::vector<UserMessage> asked;
        const auto result = maker.save([&](const UserMessage& question) {
            asked.push_back(question);
            return each.answer;
        });
        EXPECT_EQ(result.outcome, each.outcome);
        ASSERT_EQ(asked.size(), 1U);
        EXPECT_EQ(asked[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(asked[0].text, "There is a Keyvane.ini beside the game's file already:\n" + ini +
                                     "\n\nReplace it? Yes replaces it; No saves nothing and keeps this window open.");
        EXPECT_EQ(testing::readWholeFile(ini) == maker.draft(), each.replaced);
    }
}

TEST_F(Save, NothingIsWrittenWithoutAnEntry)
{
    startOn(Settings);
    const auto result = maker.save([](const UserMessage&) { return true; });
    EXPECT_EQ(result.outcome, authoring::MakerSaveOutcome::Refused);
    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message->text, "There is no entry to save yet: find the game's keys first, with the game open or "
                                    "from the keys it uses now.");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Keyvane.ini"));
}

// A learned entry inside the table used: the check that keyvane-cli check makes finds the
// overlap, and the message names it.
TEST_F(Save, TheCheckAgainstTheGamesFileIsShown)
{
    std::string file = Settings + std::string("\xC8\xD0\xCB\xCD", 4); // Up Down Left Right at 6
    startOn(file);
    learn(withByte(file, 7, '\x24'), "Jump"); // Down -> J: the table now holds Up J Left Right
    for (const Key key : {keyCalled("Up"), keyCalled("J"), keyCalled("Left"), keyCalled("Right")}) {
        press({authoring::KeyField::ScanKey, maker.scanView().keys.size()}, key);
    }
    maker.findTables();
    ASSERT_FALSE(maker.useTable(0));

    const auto result = maker.save({});
    ASSERT_EQ(result.outcome, authoring::MakerSaveOutcome::Saved);
    ASSERT_FALSE(result.findings.empty());
    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message->icon, MessageIcon::Warning);
    const std::string& text = result.message->text;
    EXPECT_TRUE(text.starts_with("Keyvane.ini is saved. Checked against game.dat, it has these faults:\n")) << text;
    EXPECT_NE(text.find("overlaps entry 1"), std::string::npos) << text;
}

TEST_F(Save, RemovedEntriesAreNotWritten)
{
    startOn(Settings);
    learn(withByte(Settings, 4, '\x24'), "Jump");
    learn(withByte(withByte(Settings, 4, '\x24'), 0, '\xC8'), "Forward");
    maker.removeEntry(0);
    ASSERT_EQ(maker.entryRows().size(), 1U);
    EXPECT_EQ(maker.entryRows()[0].label, "Forward");
    const std::string draft = maker.draft();
    EXPECT_NE(draft.find("Count=1\n"), std::string::npos) << draft;
    EXPECT_NE(draft.find("Lbl1=Forward\nAdress1=0\n"), std::string::npos) << draft;
    EXPECT_EQ(draft.find("Jump"), std::string::npos) << draft;
}

} // namespace
} // namespace keyvane
