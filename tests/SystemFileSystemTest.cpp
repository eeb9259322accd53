#include "core/BinFileModule.h"
#include "core/Errors.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace keyvane {
namespace {

using testing::readWholeFile;
using testing::TempDir;

TEST(SystemFileSystem, ReadsAndWritesInPlace)
{
    const TempDir folder;
    const auto path = folder.write("game.dat", "0123456789abcdef");
    EXPECT_EQ(ReadBinFile(systemFileSystem(), path, 10, 1), "a");
    EXPECT_EQ(ReadBinFile(systemFileSystem(), path, 0, -1), "0123456789abcdef");
    EXPECT_EQ(ReadBinFile(systemFileSystem(), path, 16, 1), "");
    WriteBinFile(systemFileSystem(), path, "\xC5", 5);
    EXPECT_EQ(readWholeFile(path), "01234\xC5"
                                   "6789abcdef");
}

TEST(SystemFileSystem, OpenErrorNamesTheFullPathAndTheReason)
{
    const TempDir folder;
    const auto missing = (folder.path() / "absent.dat").string();
    try {
        (void)ReadBinFile(systemFileSystem(), missing, 0, 1);
        FAIL() << "no error";
    } catch (const FileOpenError& error) {
        const std::string expectedStart = "Cannot open file \"" + missing + "\". ";
        const std::string message = error.what();
        EXPECT_EQ(message.substr(0, expectedStart.size()), expectedStart);
        EXPECT_GT(message.size(), expectedStart.size()) << "the system's error text follows";
    }
    EXPECT_FALSE(std::filesystem::exists(missing)) << "an open never creates the file";
}

TEST(SystemFileSystem, AHeldFileCannotBeOpenedAgain)
{
    const TempDir folder;
    const auto path = folder.write("game.dat", "abc");
    {
        const auto held = systemFileSystem().openExclusive(path, FileMode::Read);
        EXPECT_THROW((void)systemFileSystem().openExclusive(path, FileMode::ReadWrite), FileOpenError);
        EXPECT_THROW((void)ReadBinFile(systemFileSystem(), path, 0, 1), FileOpenError);
    }
    EXPECT_EQ(ReadBinFile(systemFileSystem(), path, 0, 1), "a") << "released when the holder goes";
}

TEST(SystemFileSystem, ADirectoryIsNoTarget)
{
    const TempDir folder;
    EXPECT_THROW((void)systemFileSystem().openExclusive(folder.path().string(), FileMode::Read), FileOpenError);
}

TEST(SystemFileSystem, WriteModeNeverTruncates)
{
    const TempDir folder;
    const auto path = folder.write("game.dat", "abcdef");
    (void)systemFileSystem().openExclusive(path, FileMode::Write);
    EXPECT_EQ(readWholeFile(path), "abcdef");
}

} // namespace
} // namespace keyvane
