// Faults between the load and the write-back, and during it, on real files: the write-back
// is all or nothing, the file stays byte-for-byte as it was, and the error says why.
#include "core/BindingTable.h"
#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/platform/KeyboardLayout.h"
#include "core/platform/ProfileReader.h"
#include "tests/support/Capture.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/FakeFileSystem.h"
#include "tests/support/FileHolder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace keyvane {
namespace {

namespace fs = std::filesystem;
using testing::FakeFileSystem;
using testing::FileHolder;
using testing::readWholeFile;
using testing::TempDir;

// Three bindings over a 16-byte file, at offsets 2, 5 and 9, loaded through the system's
// profile reader and file system; entries 1 and 3 then get new keys.
class WriteFault : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ini = folder.write("Keyvane.ini", "[Settings]\nCount=3\nLbl1=Fire\nAdress1=2\nLbl2=Use\nAdress2=5\n"
                                          "Lbl3=Jump\nAdress3=9\n");
        target = folder.write("game.dat", original);
    }

    void TearDown() override { makeWritable(); }

    void load() { table.load(Configuration(systemProfileReader(), ini), target); }

    void changeKeys()
    {
        for (const auto& [index, scanCode] : {std::pair<std::size_t, std::uint8_t>{0, 0x2C}, {2, 0x2D}}) {
            ASSERT_EQ(testing::captureKey(table, index, Key{scanCode}), std::nullopt);
        }
    }

    // Expects the write-back to fail with `Error`, naming the target, and returns the message.
    template <typename Error> std::string expectWriteFails()
    {
        const std::string message = testing::thrownMessage<Error>([&] { (void)table.save(); });
        EXPECT_NE(message.find("game.dat"), std::string::npos) << message;
        return message;
    }

    // Puts the original file back and checks that the same table still writes.
    void expectWriteSucceedsOnceRepaired()
    {
        makeWritable();
        std::error_code ignored;
        fs::remove_all(target, ignored);
        (void)folder.write("game.dat", original);
        ASSERT_EQ(table.save().outcome, WriteOutcome::Written);
        EXPECT_EQ(readWholeFile(target), changed);
    }

    void makeWritable() const
    {
        std::error_code ignored;
        if (fs::is_regular_file(target, ignored)) {
            fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, ignored);
        }
    }

    const std::string original = "0123456789abcdef";
    const std::string changed = "01,345678-abcdef"; // Z (0x2C) and X (0x2D) at offsets 2 and 9
    TempDir folder;
    std::string ini;
    std::string target;
    FakeFileSystem files{FakeFileSystem::Storage::System};
    BindingTable table{files, systemKeyboardLayout()};
};

struct ChangeCase {
    const char* name;
    std::function<void(const std::string& target)> change;
    std::function<void(const std::string& target, const std::string& original)> expectUntouched;
    bool sizeError; // a FileIoError about the size, else the open fails
};

class TargetChangedBeforeWrite : public WriteFault, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(TargetChangedBeforeWrite, FailsCleanlyAndLeavesItAsFound)
{
    load();
    changeKeys();
    GetParam().change(target);

    // An administrator may open a read-only file for writing on POSIX; the refusal that
    // everyone else gets is then injected.
    if (fs::is_regular_file(target) && (fs::status(target).permissions() & fs::perms::owner_write) == fs::perms::none) {
        try {
            (void)systemFileSystem().openExclusive(target, FileMode::ReadWrite);
            files.refuseWritesToReadOnlyFiles = true;
        } catch (const FileOpenError&) {
            // Refused as for everyone: the real refusal is what the write meets.
        }
    }

    if (GetParam().sizeError) {
        const std::string message = expectWriteFails<FileIoError>();
        EXPECT_NE(message.find("Entry 3 (\"Jump\")"), std::string::npos) << message;
        EXPECT_NE(message.find("nothing was written"), std::string::npos) << message;
    } else {
        const std::string message = expectWriteFails<FileOpenError>();
        EXPECT_EQ(message.rfind("Cannot open file \"", 0), 0u) << message;
    }
    GetParam().expectUntouched(target, original);
    EXPECT_EQ(files.writes, 0);
    EXPECT_EQ(table.captureIndex(), std::nullopt) << "the table stays as it was";
    expectWriteSucceedsOnceRepaired();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TargetChangedBeforeWrite,
    ::testing::Values(ChangeCase{"becameReadOnly",
                                 [](const std::string& target) {
                                     fs::permissions(target,
                                                     fs::perms::owner_write | fs::perms::group_write |
                                                         fs::perms::others_write,
                                                     fs::perm_options::remove);
                                 },
                                 [](const std::string& target, const std::string& original) {
                                     EXPECT_EQ(readWholeFile(target), original);
                                 },
                                 false},
                      ChangeCase{"wasDeleted", [](const std::string& target) { fs::remove(target); },
                                 [](const std::string& target, const std::string&) {
                                     EXPECT_FALSE(fs::exists(target)) << "never created again";
                                 },
                                 false},
                      ChangeCase{"becameADirectory",
                                 [](const std::string& target) {
                                     fs::remove(target);
                                     fs::create_directory(target);
                                 },
                                 [](const std::string& target, const std::string&) {
                                     EXPECT_TRUE(fs::is_directory(target));
                                     EXPECT_TRUE(fs::is_empty(target));
                                 },
                                 false},
                      ChangeCase{"shrankBelowAnOffset", [](const std::string& target) { fs::resize_file(target, 9); },
                                 [](const std::string& target, const std::string& original) {
                                     EXPECT_EQ(readWholeFile(target), original.substr(0, 9)) << "never extended";
                                 },
                                 true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(WriteFault, FileHeldByAnotherProcessAtLoadAndAtWrite)
{
    {
        const FileHolder other(target);
        const std::string message = testing::thrownMessage<FileOpenError>([&] { load(); });
        EXPECT_TRUE(message.starts_with("Cannot open file \"")) << message;
        EXPECT_EQ(table.entryCount(), 0) << "a failed load leaves the table empty";
    }
    load();
    changeKeys();
    {
        const FileHolder other(target);
        (void)expectWriteFails<FileOpenError>();
    }
    EXPECT_EQ(readWholeFile(target), original);
    ASSERT_EQ(table.save().outcome, WriteOutcome::Written);
    EXPECT_EQ(readWholeFile(target), changed);
}

// What the benchmark's floor assumes: one open, one size check, one read of each original
// byte, one write call per byte and one flush, however many entries there are.
TEST_F(WriteFault, WriteBackTouchesTheFileOnlyAsNeeded)
{
    load();
    changeKeys();
    files = FakeFileSystem{FakeFileSystem::Storage::System};
    ASSERT_EQ(table.save().outcome, WriteOutcome::Written);
    EXPECT_EQ(files.opens, 1);
    EXPECT_EQ(files.sizeQueries, 1);
    EXPECT_EQ(files.reads.size(), 3u);
    EXPECT_EQ(files.writes, 3);
    EXPECT_EQ(files.flushes, 1);
}

// A full disk in the middle of the write-back on a real file: what was written is undone.
class FailureDuringWrite : public WriteFault, public ::testing::WithParamInterface<int> {};

TEST_P(FailureDuringWrite, RestoresEveryByte)
{
    load();
    changeKeys();
    const int failingWrite = GetParam();
    if (failingWrite < 0) {
        files.failFlushOnce = true;
    } else {
        files.failWriteAfter = failingWrite;
    }
    const std::string message = expectWriteFails<FileIoError>();
    EXPECT_NE(message.find("not enough space"), std::string::npos) << message;
    EXPECT_NE(message.find("nothing was written"), std::string::npos) << message;
    EXPECT_EQ(readWholeFile(target), original);
    expectWriteSucceedsOnceRepaired();
}

// The first, second and last of the three writes, and the flush (-1).
INSTANTIATE_TEST_SUITE_P(Writes, FailureDuringWrite, ::testing::Values(0, 1, 2, -1));

} // namespace
} // namespace keyvane
