// The game's file chosen, the entries and captions of the window "Make a Keyvane.ini", and
// Save: Keyvane.ini written beside the game's file, checked, and read by the main window.
#include "tests/authoring/MakerSession.h"

#include "authoring/IniChecker.h"
#include "core/BindingTable.h"
#include "core/Configuration.h"
#include "core/RowView.h"

#include <filesystem>
#include <functional>
#include <optional>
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
    EXPECT_NE(maker.learnView().status.find("Keyvane has kept a copy of other.dat."), std::string::npos)
        << "the learn way starts again, with a copy of the new file";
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
    maker.chooseWay(authoring::MakerWay::Scan);
    pressInTurn({keyCalled("Up"), keyCalled("J"), keyCalled("Left"), keyCalled("Right")});
    maker.findTables();
    ASSERT_FALSE(maker.useSelectedTable());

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
    maker.selectEntry(0);
    maker.removeSelectedEntry();
    ASSERT_EQ(maker.entryRows().size(), 1U);
    EXPECT_EQ(maker.entryRows()[0].label, "Forward");
    const std::string draft = maker.draft();
    EXPECT_NE(draft.find("Count=1\n"), std::string::npos) << draft;
    EXPECT_NE(draft.find("Lbl1=Forward\nAdress1=0\n"), std::string::npos) << draft;
    EXPECT_EQ(draft.find("Jump"), std::string::npos) << draft;
}

// Esc or the close box: with entries not saved the user is asked first (Save, Discard,
// Cancel); with nothing to lose the window closes at once.
TEST_F(Save, ClosingAsksFirstOnlyWhereEntriesWouldBeLost)
{
    using authoring::MakerClose;
    struct Case {
        const char* name;
        std::function<void(testing::MakerScene&)> state;
        SaveAnswer answer;
        std::optional<std::string> question; // nothing: not asked
        MakerClose close;
    };
    const auto learned = [](testing::MakerScene& scene) {
        scene.startOn(Settings);
        scene.learn(withByte(Settings, 4, '\x24'), "Jump");
    };
    const std::string question = "1 entry found is not saved in Keyvane.ini. Save before the window closes?";
    const std::vector<Case> cases{
        {"no game's file", [](testing::MakerScene&) {}, SaveAnswer::Cancel, std::nullopt, MakerClose::Close},
        {"nothing learned", [](testing::MakerScene& scene) { scene.startOn(Settings); }, SaveAnswer::Cancel,
         std::nullopt, MakerClose::Close},
        {"keys pressed, no entry",
         [](testing::MakerScene& scene) {
             scene.startOn(Settings);
             scene.maker.chooseWay(authoring::MakerWay::Scan);
             scene.pressInTurn({keyCalled("W"), keyCalled("S")});
         },
         SaveAnswer::Cancel, std::nullopt, MakerClose::Close},
        {"an entry, Save", learned, SaveAnswer::Save, question, MakerClose::Save},
        {"an entry, Discard", learned, SaveAnswer::Discard, question, MakerClose::Close},
        {"an entry, Cancel", learned, SaveAnswer::Cancel, question, MakerClose::Stay},
        {"two entries",
         [&](testing::MakerScene& scene) {
             learned(scene);
             scene.learn(withByte(withByte(Settings, 4, '\x24'), 0, '\xC8'), "Forward");
         },
         SaveAnswer::Cancel, "2 entries found are not saved in Keyvane.ini. Save before the window closes?",
         MakerClose::Stay},
        {"an entry saved",
         [&](testing::MakerScene& scene) {
             learned(scene);
             ASSERT_EQ(scene.maker.save({}).outcome, authoring::MakerSaveOutcome::Saved);
         },
         SaveAnswer::Cancel, std::nullopt, MakerClose::Close},
        {"an entry saved, then relabelled",
         [&](testing::MakerScene& scene) {
             learned(scene);
             ASSERT_EQ(scene.maker.save({}).outcome, authoring::MakerSaveOutcome::Saved);
             scene.maker.relabel(0, "Leap");
         },
         SaveAnswer::Cancel, question, MakerClose::Stay},
        {"an entry, Keyvane.ini kept",
         [&](testing::MakerScene& scene) {
             learned(scene);
             scene.folder.write("Keyvane.ini", "[Settings]\nCount=1\n");
             ASSERT_EQ(scene.maker.save([](const UserMessage&) { return false; }).outcome,
                       authoring::MakerSaveOutcome::Kept);
         },
         SaveAnswer::Discard, question, MakerClose::Close},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        testing::MakerScene scene;
        each.state(scene);
        std::vector<UserMessage> asked;
        const MakerClose close = scene.maker.closeRequested([&](const UserMessage& message) {
            asked.push_back(message);
            return each.answer;
        });
        EXPECT_EQ(close, each.close);
        EXPECT_EQ(scene.maker.hasUnsavedEntries(), each.question.has_value());
        ASSERT_EQ(asked.size(), each.question ? 1U : 0U);
        if (each.question) {
            EXPECT_EQ(asked[0].text, *each.question);
            EXPECT_EQ(asked[0].buttons, MessageButtons::SaveDiscardCancel);
            EXPECT_EQ(asked[0].caption, "Make a Keyvane.ini");
        }
    }
}

// The entry selected is the one "Remove the entry" takes; after it, the entry below.
TEST_F(Save, TheSelectedEntryIsRemovedAndTheNextSelected)
{
    startOn(Settings);
    learn(withByte(Settings, 4, '\x24'), "Jump");
    learn(withByte(withByte(Settings, 4, '\x24'), 0, '\xC8'), "Forward");
    learn(withByte(withByte(withByte(Settings, 4, '\x24'), 0, '\xC8'), 1, '\x2D'), "Back");
    EXPECT_FALSE(maker.view().selectedEntry) << "none selected yet";
    EXPECT_THROW(maker.removeSelectedEntry(), std::logic_error);
    EXPECT_THROW(maker.selectEntry(3), std::out_of_range);

    const auto labels = [this] {
        std::vector<std::string> shown;
        for (const authoring::EntryRow& row : maker.entryRows()) {
            shown.push_back(row.label);
        }
        return shown;
    };
    maker.selectEntry(1);
    maker.removeSelectedEntry();
    EXPECT_EQ(labels(), (std::vector<std::string>{"Jump", "Back"}));
    EXPECT_EQ(maker.view().selectedEntry, 1U) << "the entry below";
    maker.removeSelectedEntry();
    EXPECT_EQ(labels(), std::vector<std::string>{"Jump"});
    EXPECT_EQ(maker.view().selectedEntry, 0U) << "the last one went: the one above";
    maker.removeSelectedEntry();
    EXPECT_TRUE(labels().empty());
    EXPECT_FALSE(maker.view().selectedEntry);
}

// Learned entries come before the table's: a selected entry of the table stays selected
// when one is learned.
TEST_F(Save, AnEntryLearnedKeepsTheSelectionOnItsEntry)
{
    std::string file = Settings + std::string("\xC8\xD0\xCB\xCD", 4); // Up Down Left Right at 6
    startOn(file);
    maker.chooseWay(authoring::MakerWay::Scan);
    pressInTurn({keyCalled("Up"), keyCalled("Down"), keyCalled("Left"), keyCalled("Right")});
    maker.findTables();
    ASSERT_FALSE(maker.useSelectedTable());
    maker.selectEntry(2);
    ASSERT_EQ(maker.entryRows()[2].label, "Key3");
    learn(withByte(file, 4, '\x24'), "Jump");
    ASSERT_EQ(maker.view().selectedEntry, 3U);
    EXPECT_EQ(maker.entryRows()[3].label, "Key3");

    maker.chooseWay(authoring::MakerWay::Scan);
    ASSERT_FALSE(maker.useSelectedTable());
    EXPECT_FALSE(maker.view().selectedEntry) << "the table's entries are new ones";
}

} // namespace
} // namespace keyvane
