// The window "Make a Keyvane.ini" when the files fail it: a Keyvane.ini survives a Save
// that cannot finish, a copy that cannot be kept says why, and a game's file that vanishes
// is no save.
#include "tests/authoring/MakerSession.h"

#include "core/Errors.h"
#include "tests/support/ExpectThrow.h"

#include <filesystem>
#include <string>

namespace keyvane {
namespace {

using testing::expectThrowWithMessage;

const std::string Settings("\x11\x1F\x1E\x20\x39\x1D", 6); // W S A D Space Ctrl
const std::string Jumped("\x11\x1F\x1E\x20\x24\x1D", 6);   // Space became J

class FileFaults : public testing::MakerSession {
  protected:
    // The names in the folder of the game's file.
    [[nodiscard]] std::size_t filesBesideTheGame() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder.path()), {}));
    }

    // Afresh, whatever was learned before.
    void learnOneAction()
    {
        ASSERT_FALSE(maker.chooseGameFile(folder.write("other.dat", Settings)));
        startOn(Settings);
        learn(Jumped, "Jump");
    }
};

TEST_F(FileFaults, ASaveThatCannotFinishKeepsTheKeyvaneIniThatWasThere)
{
    struct Case {
        const char* fault;
        void (*plant)(testing::FakeFileSystem&);
        const char* said;
    };
    const Case cases[]{
        {"the disk fills while writing", [](testing::FakeFileSystem& fake) { fake.failWriteAfter = fake.writes; },
         "Keyvane cannot write"},
        {"the flush fails", [](testing::FakeFileSystem& fake) { fake.failFlushOnce = true; }, "Keyvane cannot flush"},
        {"the new file cannot take the name", [](testing::FakeFileSystem& fake) { fake.failRenameOnce = true; },
         "Keyvane cannot replace"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fault);
        learnOneAction();
        const std::string ini = folder.write("Keyvane.ini", "[Settings]\nCount=1\nLbl1=Fire\nAdress1=2\n");
        const std::size_t before = filesBesideTheGame();
        each.plant(files);

        expectThrowWithMessage<FileIoError>([&] { (void)maker.save([](const UserMessage&) { return true; }); },
                                            each.said);
        EXPECT_EQ(testing::readWholeFile(ini), "[Settings]\nCount=1\nLbl1=Fire\nAdress1=2\n");
        EXPECT_EQ(filesBesideTheGame(), before) << "the unfinished new file is not left beside it";

        const auto again = maker.save([](const UserMessage&) { return true; });
        EXPECT_EQ(again.outcome, authoring::MakerSaveOutcome::Saved) << "the work is kept for another try";
        EXPECT_EQ(testing::readWholeFile(ini), maker.draft());
    }
}

TEST_F(FileFaults, ACopyThatCannotBeKeptSaysWhyAndLeavesNothing)
{
    maker.chooseWay(authoring::MakerWay::Scan); // no copy yet
    startOn(Settings);
    const std::string temporary = files.temporaryFolder();
    const auto copiesKept = [&] {
        std::size_t copies = 0;
        for (const auto& entry : std::filesystem::directory_iterator(temporary)) {
            copies += entry.path().filename().string().starts_with("keyvane-learn-") ? 1U : 0U;
        }
        return copies;
    };
    const std::size_t before = copiesKept();
    files.failWriteAfter = files.writes;
    expectThrowWithMessage<FileIoError>([&] { maker.chooseWay(authoring::MakerWay::Learn); },
                                        "There is not enough space on the disk.");
    EXPECT_EQ(copiesKept(), before);
    EXPECT_TRUE(maker.learnView().status.empty()) << "the learn way has not started";
    EXPECT_EQ(maker.way(), authoring::MakerWay::Scan) << "to be chosen again";

    maker.chooseWay(authoring::MakerWay::Learn);
    EXPECT_EQ(copiesKept(), before + 1) << "a second try keeps the copy";
}

TEST_F(FileFaults, AGameFileThatVanishesIsNoSaveAndACompareSaysSo)
{
    learnOneAction();
    std::filesystem::remove(game);
    EXPECT_FALSE(maker.pollGameFile());
    EXPECT_FALSE(maker.pollGameFile()) << "a missing file is no save, however long it is missing";
    expectThrowWithMessage<FileOpenError>([&] { maker.compare(); }, "game.dat");
    EXPECT_EQ(maker.entryRows().size(), 1U) << "what was learned stays";

    saveGame(Jumped);
    EXPECT_FALSE(maker.pollGameFile());
    EXPECT_TRUE(maker.pollGameFile()) << "the game's file is back, with a change, and is compared";
}

} // namespace
} // namespace keyvane
