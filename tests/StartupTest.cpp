/*
 * Runs the whole start-up sequence, runStartup, in real temporary folders with the system's
 * profile reader, while a scripted shell stands in for the windows. A run finds Keyvane.ini in the
 * current folder, or asks about it, lets one be picked or has one made; it then settles the game's
 * file, builds the main window and returns the loop's exit code. The shell answers from preset
 * fields and records each call, so tests check what was not shown as well as what was. The current
 * folder is shared by the whole process, and runs may move it, so tests that start several runs
 * depend on where the last one ended.
 */
#include "core/Startup.h"
#include "core/RowView.h"

#include "core/BindingTable.h"
#include "core/Errors.h"
#include "core/platform/FileSystem.h"
#include "tests/support/CurrentFolder.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/FileHolder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keyvane {
namespace {

using testing::TempDir;
using testing::UsKeyNames;

// A program whose windows are scripted: it answers the open dialog as told, notes every
// box, and builds its main window by loading a real binding table.
class ScriptedShell final : public StartupShell {
  public:
    // Given for each dialog that does not carry PickIniTitle. Empty stands for a cancelled dialog.
    std::optional<std::string> answer;
    int exitCodeOfLoop = 0;
    // Where there is no Keyvane.ini: the answer to the question, the name picked in the
    // dialog that picks one, and what the window that makes one does before it closes.
    MissingIniAnswer missingIniAnswer = MissingIniAnswer::Decline;
    std::optional<std::string> pickedIni;
    // By default it returns nothing, as a window closed without saving does.
    std::function<std::optional<MadeIni>()> maker = [] { return std::nullopt; };

    std::vector<MissingIniQuestion> questions;
    std::vector<std::optional<std::string>> makerRuns; // the game's file each was given

    std::vector<UserMessage> messages;
    std::vector<std::pair<std::string, std::string>> dialogs; // title, filter
    std::vector<std::string> fatalErrors;                     // class: message
    // Set before the table is loaded, whereas windowTitle is set after it, so a load that throws
    // leaves a name here but no title.
    std::optional<std::string> builtFor;
    std::optional<std::string> windowTitle;
    bool loopRan = false;

    void showMessage(const UserMessage& message) override { messages.push_back(message); }

    std::optional<std::string> chooseTarget(const std::string& title, const std::string& filter) override
    {
        dialogs.emplace_back(title, filter);
        // Both dialogs arrive through this one method, and the title alone tells which answer is
        // due.
        return title == PickIniTitle ? pickedIni : answer;
    }

    MissingIniAnswer askAboutMissingIni(const MissingIniQuestion& question) override
    {
        questions.push_back(question);
        return missingIniAnswer;
    }

    std::optional<MadeIni> makeIni(const std::optional<std::string>& gameFile) override
    {
        makerRuns.push_back(gameFile);
        return maker();
    }

    void buildMainWindow(const Configuration& configuration, const std::string& targetFileName) override
    {
        builtFor = targetFileName;
        // A load error is not caught here. It passes up to runStartup, which reports it through
        // showFatalError.
        table.load(configuration, targetFileName);
        windowTitle = configuration.formName();
    }

    void showFatalError(const std::exception& error) override
    {
        // The class name goes in front so that a test can check the kind of error and its text in
        // one comparison.
        fatalErrors.push_back(errorClassName(error) + ": " + error.what());
    }

    int runMainWindow() override
    {
        loopRan = true;
        return exitCodeOfLoop;
    }

    // Must stay above table: members are built in the order they are declared, and table's
    // initializer uses names.
    UsKeyNames names;
    BindingTable table{systemFileSystem(), names};
};

void writeFile(const std::filesystem::path& file, std::string_view content)
{
    // Binary mode keeps \r\n and zero bytes as given, and the length comes from the view, so a
    // zero byte does not end the content. The stream is a temporary that closes at the end of the
    // statement, so the file is complete on return.
    std::ofstream(file, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

// Runs in a game folder of its own, as the program is started from one.
class StartupTest : public ::testing::Test {
  protected:
    int run() { return runStartup(shell, systemProfileReader()); }

    // The one binding is at offset 1. With a game.dat holding the bytes 00 39, it reads 39, the
    // scan code of Space, which is why the tests that load such a file expect the caption "Space".
    static constexpr const char* OneBinding = "[Settings]\r\nOpenName=Pick the game\r\n"
                                              "FilterName=Game (*.dat)|*.dat\r\nFormName=Started\r\n"
                                              "Count=1\r\nLbl1=Jump\r\nAdress1=1\r\n";

    TempDir folder;
    // Declared after folder because it enters that folder. Members are destroyed in reverse order,
    // so this one goes first, while the folder still exists.
    testing::CurrentFolder inFolder{folder.path()};
    ScriptedShell shell;
};

TEST_F(StartupTest, WithoutTheConfigurationDecliningToMakeOrPickOneShowsOnlyNotFound)
{
    folder.write("game.dat", "xy");
    // An ini file under another name is present, so the run also shows that it is not taken in
    // place of Keyvane.ini.
    folder.write("elsewhere.ini", OneBinding);

    // Declining is an ordinary end, so the exit code is 0 and not FatalExitCode.
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(shell.questions.size(), 1U);
    const MissingIniQuestion& question = shell.questions[0];
    EXPECT_EQ(question.text, "There is no Keyvane.ini here. Keyvane learns from it where a game keeps its keys.\n\n"
                             "Make a Keyvane.ini for your game now, or pick the Keyvane.ini of a game?");
    EXPECT_EQ(question.answers,
              (std::vector<std::pair<MissingIniAnswer, std::string>>{{MissingIniAnswer::Make, "&Make a Keyvane.ini..."},
                                                                     {MissingIniAnswer::Pick, "&Pick a Keyvane.ini..."},
                                                                     {MissingIniAnswer::Decline, "Cancel"}}));
    ASSERT_EQ(shell.messages.size(), 1U);
    EXPECT_EQ(shell.messages[0].text, "File Keyvane.ini not found.");
    EXPECT_EQ(shell.messages[0].caption, "Error");
    EXPECT_EQ(shell.messages[0].icon, MessageIcon::None);
    EXPECT_TRUE(shell.dialogs.empty()) << "no dialog opens";
    EXPECT_TRUE(shell.makerRuns.empty());
    EXPECT_FALSE(shell.loopRan);
}

// Another game's folder, with its own Keyvane.ini and game file.
class StartupElsewhereTest : public StartupTest {
  protected:
    // game is initialized before this body runs, although it is declared further down, and folder
    // belongs to the base class, so both paths are ready here.
    StartupElsewhereTest()
    {
        std::filesystem::create_directories(game);
        writeFile(game / "Keyvane.ini", "[Settings]\r\nOpenName=Open the tunnel\r\nFormName=Tunnel\r\nCount=1\r\n"
                                        "Lbl1=Jump\r\nAdress1=1\r\n");
        // The length is given because the content starts with a zero byte: built from the literal
        // alone, the string would be empty.
        writeFile(game / "game.dat", std::string("\x00\x39", 2));
    }

    [[nodiscard]] static std::filesystem::path here() { return std::filesystem::current_path(); }

    std::filesystem::path game = folder.path() / "games" / "tunnel";
};

TEST_F(StartupElsewhereTest, APickedKeyvaneIniIsWorkedFrom)
{
    shell.missingIniAnswer = MissingIniAnswer::Pick;
    shell.pickedIni = (game / "Keyvane.ini").string();
    shell.answer = "game.dat"; // found in the game's folder only

    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(shell.messages.empty());
    // The order matters: first the dialog that picks Keyvane.ini, then the one for the game's
    // file, which takes its title from the picked configuration.
    ASSERT_EQ(shell.dialogs.size(), 2U);
    EXPECT_EQ(shell.dialogs[0],
              std::make_pair(std::string(PickIniTitle), std::string("Keyvane.ini files|Keyvane.ini")));
    EXPECT_EQ(shell.dialogs[1].first, "Open the tunnel");
    // Both sides are made canonical because a temporary folder can be reached through a link, and
    // the same folder would then compare as two different names.
    EXPECT_EQ(std::filesystem::canonical(here()), std::filesystem::canonical(game));
    EXPECT_EQ(shell.windowTitle, "Tunnel");
    EXPECT_TRUE(shell.loopRan);
}

// A pick that names no Keyvane.ini leaves the folder as it was and ends as not found.
TEST_F(StartupElsewhereTest, APickOfNoKeyvaneIniEndsAsNotFound)
{
    // The picks are, in order: a cancelled dialog, a file that exists under another name, a near
    // miss of the name, the right name where no such file exists, and a folder.
    for (const std::optional<std::string>& picked :
         {std::optional<std::string>(), std::optional((game / "game.dat").string()),
          std::optional((game / "Keyvane.in").string()), std::optional((folder.path() / "Keyvane.ini").string()),
          std::optional(game.string())}) {
        SCOPED_TRACE(picked.value_or("(cancelled)"));
        // A new shell for each pick keeps the counts below from adding up over the rounds.
        ScriptedShell picking;
        picking.missingIniAnswer = MissingIniAnswer::Pick;
        picking.pickedIni = picked;

        EXPECT_EQ(runStartup(picking, systemProfileReader()), 0);
        EXPECT_EQ(std::filesystem::canonical(here()), std::filesystem::canonical(folder.path()));
        // The single dialog is the one that picks Keyvane.ini; the run ends before it asks for the
        // game's file.
        EXPECT_EQ(picking.dialogs.size(), 1U);
        ASSERT_EQ(picking.messages.size(), 1U);
        EXPECT_EQ(picking.messages[0].text, "File Keyvane.ini not found.");
        EXPECT_FALSE(picking.loopRan);
    }
}

// The window that makes one returns it with the game's file, named from where the program
// started: the main window opens on that file, from the folder of the new Keyvane.ini.
TEST_F(StartupElsewhereTest, AKeyvaneIniMadeInTheWindowOpensOnItsGame)
{
    shell.missingIniAnswer = MissingIniAnswer::Make;
    // Both names are relative to the folder the program started in. Once the run has moved to
    // games/tunnel, "games/tunnel/game.dat" would no longer lead to the file, so runStartup has to
    // carry the name over to the new folder.
    shell.maker = [] { return MadeIni{"games/tunnel/Keyvane.ini", "games/tunnel/game.dat"}; };

    EXPECT_EQ(run(), 0);
    // The single empty entry shows that the window was opened once and without a game's file, as
    // the request named none.
    EXPECT_EQ(shell.makerRuns, (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_TRUE(shell.dialogs.empty()) << "the game's file is known";
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(std::filesystem::canonical(here()), std::filesystem::canonical(game));
    ASSERT_TRUE(shell.builtFor);
    // The name is resolved from the folder the run ended in, so this holds only if it still leads
    // to the game's file after the move.
    EXPECT_EQ(std::filesystem::canonical(*shell.builtFor), std::filesystem::canonical(game / "game.dat"));
    EXPECT_EQ(rowView(shell.table, 0).caption, "Space");
    EXPECT_TRUE(shell.loopRan);
}

TEST_F(StartupElsewhereTest, TheWindowThatMakesOneClosedWithoutSavingEndsAsNotFound)
{
    // maker keeps its default, so the window returns nothing and the run ends with the same
    // message as a declined question.
    shell.missingIniAnswer = MissingIniAnswer::Make;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(shell.makerRuns.size(), 1U);
    ASSERT_EQ(shell.messages.size(), 1U);
    EXPECT_EQ(shell.messages[0].text, "File Keyvane.ini not found.");
    EXPECT_FALSE(shell.loopRan);
}

// Asked to make one (keyvane --new, Keyvane.exe /new): the window comes first, with the game's
// file given, even where a Keyvane.ini is found; closed without saving, the program ends quietly.
TEST_F(StartupElsewhereTest, AskedToMakeOneTheWindowComesFirst)
{
    // This configuration names its window "Started". The title "Tunnel" below therefore proves
    // that the run used the newly made file and not the one found here.
    folder.write("Keyvane.ini", OneBinding);
    for (const bool saves : {false, true}) {
        SCOPED_TRACE(saves);
        ScriptedShell making;
        if (saves) {
            making.maker = [] { return MadeIni{"games/tunnel/Keyvane.ini", "games/tunnel/game.dat"}; };
        }
        EXPECT_EQ(runStartup(making, systemProfileReader(), StartupRequest{true, "games/tunnel/game.dat"}), 0);
        // The game's file reaches the window exactly as it was requested, still relative to the
        // starting folder.
        EXPECT_EQ(making.makerRuns, (std::vector<std::optional<std::string>>{"games/tunnel/game.dat"}));
        EXPECT_TRUE(making.questions.empty());
        EXPECT_TRUE(making.messages.empty());
        EXPECT_TRUE(making.dialogs.empty());
        // Without a save there is no title at all: the run does not fall back to the Keyvane.ini
        // that is present.
        EXPECT_EQ(making.windowTitle, saves ? std::optional<std::string>("Tunnel") : std::nullopt);
        EXPECT_EQ(making.loopRan, saves);
        // A run that saves ends in games/tunnel. Going back keeps the relative names valid for any
        // round that follows.
        std::filesystem::current_path(folder.path());
    }
}

TEST_F(StartupElsewhereTest, AKeyvaneIniIsANameOfThatFileThatIsThere)
{
    // Appending an empty name to a path adds a trailing separator, so file names can be joined on
    // directly. Used by itself as the last case, the string names a folder.
    const std::string inGame = (game / "").string();
    // A bare "Keyvane.ini" is false here because the current folder holds none: the right name is
    // not enough, the file must exist too.
    const std::pair<std::string, bool> cases[] = {
        {inGame + "Keyvane.ini", true},   {inGame + "KEYVANE.INI", false}, {inGame + "game.dat", false},
        {inGame + "xKeyvane.ini", false}, {"Keyvane.ini", false},          {inGame, false},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        // The file system itself is asked: if KEYVANE.INI is found although the file was written
        // as Keyvane.ini, case is ignored here and the name has to count.
        const bool onWindows = std::filesystem::exists(path) && path.ends_with("KEYVANE.INI");
        EXPECT_EQ(namesIniFile(path), expected || onWindows) << "Windows finds a name in any case";
    }
}

TEST_F(StartupTest, CancelOrANameThatIsNoFileEndsQuietly)
{
    folder.write("Keyvane.ini", OneBinding);
    folder.write("game.dat", "xy");
    // A folder exists under the name "saves", so this answer shows that the name must lead to a
    // file and not merely to something that exists.
    std::filesystem::create_directory(folder.path() / "saves");

    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(), std::optional<std::string>("missing.dat"),
          std::optional<std::string>("saves")}) {
        SCOPED_TRACE(answer.value_or("(cancelled)"));
        ScriptedShell cancelled;
        cancelled.answer = answer;

        EXPECT_EQ(runStartup(cancelled, systemProfileReader()), 0);
        // A missing or unsuitable game file gives no message, unlike a missing Keyvane.ini.
        EXPECT_TRUE(cancelled.messages.empty());
        EXPECT_TRUE(cancelled.fatalErrors.empty());
        ASSERT_EQ(cancelled.dialogs.size(), 1U);
        EXPECT_EQ(cancelled.dialogs[0],
                  std::make_pair(std::string("Pick the game"), std::string("Game (*.dat)|*.dat")));
        EXPECT_FALSE(cancelled.builtFor.has_value());
        EXPECT_FALSE(cancelled.loopRan);
    }
}

TEST_F(StartupTest, TheDialogTakesItsDefaultsWhenTheConfigurationNamesNone)
{
    // Neither OpenName nor FilterName is set. The shell has no answer either, so the run ends at
    // the dialog, once its title and filter are recorded.
    folder.write("Keyvane.ini", "[Settings]\r\nCount=1\r\n");
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(shell.dialogs.size(), 1U);
    EXPECT_EQ(shell.dialogs[0], std::make_pair(std::string("Open file"), std::string("*.*|*.*")));
}

TEST_F(StartupTest, ALoadErrorIsFatalAndTheLoopNeverRuns)
{
    // The first address is valid and the second is not, so the error arises while the table is
    // loading. The $ in the expected message is put in front of the text from the file.
    folder.write("Keyvane.ini", "[Settings]\r\nCount=2\r\nAdress1=0\r\nAdress2=xyz\r\n");
    folder.write("game.dat", "xy");
    shell.answer = "game.dat";

    EXPECT_EQ(run(), FatalExitCode);
    EXPECT_EQ(shell.fatalErrors, std::vector<std::string>{"ConversionError: '$xyz' is not a valid integer value"});
    // The error goes through showFatalError alone, so the user does not get a second box about it.
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_FALSE(shell.loopRan);
}

TEST_F(StartupTest, TheChosenFileIsLoadedAndTheLoopGivesTheExitCode)
{
    folder.write("Keyvane.ini", OneBinding);
    folder.write("game.dat", std::string("\x00\x39", 2));
    shell.answer = "game.dat";
    // Any value other than 0 and FatalExitCode would do; it shows that the result comes from the
    // loop.
    shell.exitCodeOfLoop = 7;

    EXPECT_EQ(run(), 7);
    // The name is passed on as the dialog gave it, not turned into a full path.
    EXPECT_EQ(shell.builtFor, "game.dat");
    EXPECT_EQ(shell.windowTitle, "Started");
    EXPECT_EQ(rowView(shell.table, 0).caption, "Space");
    EXPECT_TRUE(shell.loopRan);
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_TRUE(shell.fatalErrors.empty());
}

TEST_F(StartupTest, TheConfigurationIsReadFromWhereItWasFoundAfterTheDialogMovesTheFolder)
{
    folder.write("Keyvane.ini", OneBinding);
    folder.write("game.dat", std::string("\x00\x39", 2));
    // A full path, because the dialog below changes the current folder and "game.dat" alone would
    // not be found from there.
    const std::string target = (folder.path() / "game.dat").string();
    std::filesystem::create_directory(folder.path() / "other");

    // The dialog leaves the program in another folder, as a file dialog may.
    class MovingShell final : public StartupShell {
      public:
        explicit MovingShell(std::string target) : target_(std::move(target)) {}
        void showMessage(const UserMessage& /*message*/) override {}
        std::optional<std::string> chooseTarget(const std::string& /*title*/, const std::string& /*filter*/) override
        {
            // Moves the process while runStartup is waiting for the answer, so whatever it reads
            // afterwards must not depend on the current folder.
            std::filesystem::current_path("other");
            return target_;
        }
        void buildMainWindow(const Configuration& configuration, const std::string& /*targetFileName*/) override
        {
            // Asked for after the move. The folder "other" holds no Keyvane.ini, so "Started" can
            // only come from the file found at the start.
            title = configuration.formName();
        }
        void showFatalError(const std::exception& /*error*/) override {}
        int runMainWindow() override { return 0; }
        MissingIniAnswer askAboutMissingIni(const MissingIniQuestion& /*question*/) override
        {
            return MissingIniAnswer::Decline;
        }
        std::optional<MadeIni> makeIni(const std::optional<std::string>& /*gameFile*/) override { return std::nullopt; }
        std::string title;

      private:
        std::string target_;
    } moving(target);

    EXPECT_EQ(runStartup(moving, systemProfileReader()), 0);
    EXPECT_EQ(moving.title, "Started");
}

// Folders whose names the ANSI code page of a Western system cannot spell.
TEST_F(StartupTest, AConfigurationInAFolderNamedInAnyAlphabetIsRead)
{
    for (const std::u8string& name : {std::u8string(u8"игра"), std::u8string(u8"ゲーム")}) {
        // A path built from a u8string is read as UTF-8 on every platform, whatever the system's
        // code page is.
        const std::filesystem::path game = folder.path() / name;
        // The trace takes plain char text, and char8_t strings do not convert to it. The cast
        // passes on the same UTF-8 bytes.
        SCOPED_TRACE(reinterpret_cast<const char*>(name.c_str()));
        std::filesystem::create_directory(game);
        writeFile(game / "Keyvane.ini", OneBinding);
        writeFile(game / "game.dat", std::string("\x00\x39", 2));
        // The run looks for Keyvane.ini in the current folder, and "game.dat" is relative to it as
        // well, so the folder has to be entered first.
        std::filesystem::current_path(game);

        ScriptedShell inGame;
        inGame.answer = "game.dat";
        EXPECT_EQ(runStartup(inGame, systemProfileReader()), 0);
        EXPECT_TRUE(inGame.messages.empty()) << "Keyvane.ini is found";
        ASSERT_EQ(inGame.dialogs.size(), 1U);
        EXPECT_EQ(inGame.dialogs[0].first, "Pick the game") << "and read, not taken for all defaults";
        EXPECT_EQ(inGame.windowTitle, "Started");
        EXPECT_EQ(rowView(inGame.table, 0).caption, "Space");
        std::filesystem::current_path(folder.path());
    }
}

TEST_F(StartupTest, AConfigurationThatIsThereButCannotBeReadIsFatal)
{
    folder.write("Keyvane.ini", OneBinding);
    folder.write("game.dat", "xy");
    // Held by another program with no sharing (which keeps readers out on Windows) and
    // without read permission (which keeps them out on POSIX, unless the user is root).
    const std::filesystem::path ini = folder.path() / "Keyvane.ini";
    const testing::FileHolder holder(ini.string());
    std::filesystem::permissions(ini, std::filesystem::perms::none);
    // Tries the file out instead of testing for a platform or user: root can read it in spite of
    // its permissions, and then there is no failure to provoke.
    const bool keptOut = !std::ifstream(ini).is_open();
    // Given back before the possible skip, so that a skipped test leaves an ordinary file behind.
    std::filesystem::permissions(ini, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    if (!keptOut) {
        GTEST_SKIP() << "nothing keeps this user from reading a file here";
    }
    // Taken away again for the run itself, now that the attempt has shown that this keeps the user
    // out.
    std::filesystem::permissions(ini, std::filesystem::perms::none);
    shell.answer = "game.dat";

    EXPECT_EQ(run(), FatalExitCode);
    ASSERT_EQ(shell.fatalErrors.size(), 1U);
    // The file exists, so this is reported as a read error and not as "not found", and the run
    // stops before any dialog could open with default texts.
    EXPECT_TRUE(shell.fatalErrors[0].starts_with("ConfigurationError: Cannot read \"")) << shell.fatalErrors[0];
    EXPECT_NE(shell.fatalErrors[0].find("Keyvane.ini"), std::string::npos) << shell.fatalErrors[0];
    EXPECT_TRUE(shell.dialogs.empty()) << "no dialog titled with defaults";
    std::filesystem::permissions(ini, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

} // namespace
} // namespace keyvane
