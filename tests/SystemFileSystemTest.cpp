#include "core/Errors.h"
#include "core/FileRange.h"
#include "core/platform/FileSystem.h"
#include "core/platform/Paths.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

namespace keyvane {
namespace {

using testing::readWholeFile;
using testing::TempDir;

// `count` bytes at `start` of the file at `path`, read as a load reads them.
std::string readFrom(const std::string& path, std::int32_t start, std::int32_t count)
{
    const auto file = systemFileSystem().openExclusive(path, FileMode::Read);
    return readRange(*file, start, count);
}

TEST(SystemFileSystem, ReadsTheBytesAsked)
{
    const TempDir folder;
    const auto path = folder.write("game.dat", "0123456789abcdef");
    EXPECT_EQ(readFrom(path, 10, 1), "a");
    EXPECT_EQ(readFrom(path, 0, 16), "0123456789abcdef");
    EXPECT_EQ(readFrom(path, 14, 5), "ef");
    EXPECT_EQ(readFrom(path, 16, 1), "");
    EXPECT_EQ(readFrom(path, 500, 1), "");
}

// Writes `bytes` at `offset` of the file at `path` and closes it again: Windows lets no
// one else read the file while it is held.
void writeTo(const std::string& path, std::int64_t offset, std::string_view bytes)
{
    const auto file = systemFileSystem().openExclusive(path, FileMode::ReadWrite);
    file->writeAt(offset, bytes);
    file->flush();
}

TEST(SystemFileSystem, WritesExactlyTheBytesGivenInPlace)
{
    const TempDir folder;
    std::string expected = "0123456789abcdef";
    const auto path = folder.write("game.dat", expected);

    writeTo(path, 5, "\xC5");
    expected[5] = '\xC5';
    EXPECT_EQ(readWholeFile(path), expected) << "one byte changed, the rest as it was";

    const std::string last("\0\xFF\x01", 3);
    writeTo(path, 13, last);
    expected.replace(13, 3, last);
    EXPECT_EQ(readWholeFile(path), expected) << "the last bytes changed, the size as it was";
}

TEST(SystemFileSystem, OpenErrorNamesTheFullPathAndTheReason)
{
    const TempDir folder;
    const auto missing = (folder.path() / "absent.dat").string();
    const std::string message =
        testing::thrownMessage<FileOpenError>([&] { (void)systemFileSystem().openExclusive(missing, FileMode::Read); });
    const std::string expectedStart = "Cannot open file \"" + missing + "\". ";
    EXPECT_EQ(message.substr(0, expectedStart.size()), expectedStart);
    EXPECT_GT(message.size(), expectedStart.size()) << "the system's error text follows";
    EXPECT_FALSE(std::filesystem::exists(missing)) << "an open never creates the file";
}

TEST(SystemFileSystem, ANameInAnyAlphabetIsCarriedWhole)
{
    const TempDir folder;
    // Cyrillic and Japanese: no ANSI code page spells both.
    const std::filesystem::path games =
        folder.path() / std::filesystem::path(u8"\u0418\u0433\u0440\u044B \u30B2\u30FC\u30E0");
    std::filesystem::create_directories(games);
    const std::filesystem::path file =
        games / std::filesystem::path(u8"\u043A\u043B\u0430\u0432\u0438\u0448\u0438.dat");
    std::ofstream(file, std::ios::binary) << "0123456789";
    const std::u8string utf8 = file.u8string();
    const std::string name(utf8.begin(), utf8.end());

    EXPECT_TRUE(isExistingFile(name));
    EXPECT_EQ(fullPathOf(name), name);
    EXPECT_EQ(readFrom(name, 3, 1), "3");
    writeTo(name, 4, "\x1D");
    std::ifstream written(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "0123\x1D"
                                                                        "56789");

    const std::string missing = name + ".bak";
    EXPECT_FALSE(isExistingFile(missing));
    const std::string message =
        testing::thrownMessage<FileOpenError>([&] { (void)systemFileSystem().openExclusive(missing, FileMode::Read); });
    EXPECT_TRUE(message.starts_with("Cannot open file \"" + shownFileName(missing) + "\". ")) << message;
}

TEST(SystemFileSystem, AHeldFileCannotBeOpenedAgain)
{
    const TempDir folder;
    const auto path = folder.write("game.dat", "abc");
    {
        const auto held = systemFileSystem().openExclusive(path, FileMode::Read);
        EXPECT_THROW((void)systemFileSystem().openExclusive(path, FileMode::ReadWrite), FileOpenError);
        EXPECT_THROW((void)readFrom(path, 0, 1), FileOpenError);
    }
    EXPECT_EQ(readFrom(path, 0, 1), "a") << "released when the holder goes";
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

TEST(SystemFileSystem, AStampTellsAChangeOfSizeTimeOrBytesAndAMissingFile)
{
    const TempDir folder;
    FileSystem& files = systemFileSystem();
    const std::string path = folder.write("game.dat", "abcd");
    const FileStamp first = files.stampOf(path);
    EXPECT_TRUE(first.exists);
    EXPECT_EQ(first.size, 4);
    EXPECT_EQ(files.stampOf(path), first);

    const auto written = std::filesystem::last_write_time(path);
    std::filesystem::last_write_time(path, written + std::chrono::seconds(2));
    EXPECT_NE(files.stampOf(path), first) << "a later time";
    folder.write("game.dat", "abce");
    std::filesystem::last_write_time(path, written);
    EXPECT_NE(files.stampOf(path), first) << "the same size and time, other bytes";
    folder.write("game.dat", "abcde");
    EXPECT_EQ(files.stampOf(path).size, 5);
    std::filesystem::remove(path);
    EXPECT_FALSE(files.stampOf(path).exists);
    EXPECT_FALSE(files.stampOf(folder.path().string()).exists) << "a folder is no file";
}

TEST(SystemFileSystem, ReplaceWholeMakesOrReplacesAFileAndLeavesNothingBeside)
{
    const TempDir folder;
    FileSystem& files = systemFileSystem();
    const std::string path = (folder.path() / "Keyvane.ini").string();
    files.replaceWhole(path, "[Settings]\nCount=1\n");
    EXPECT_EQ(readWholeFile(path), "[Settings]\nCount=1\n");
    files.replaceWhole(path, "short");
    EXPECT_EQ(readWholeFile(path), "short") << "nothing of the longer file stays";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(SystemFileSystem, ReplaceWholeThatCannotFinishKeepsTheOldFile)
{
    const TempDir folder;
    FileSystem& files = systemFileSystem();
    const std::string path = folder.write("Keyvane.ini", "old");
    // A folder where the file must go: the new file is written, but cannot take the name.
    const std::string held = (folder.path() / "held").string();
    std::filesystem::create_directory(held);
    testing::expectThrowWithMessage<FileIoError>([&] { files.replaceWhole(held, "new"); }, "Keyvane cannot replace");
    EXPECT_TRUE(std::filesystem::is_directory(held));
    EXPECT_EQ(readWholeFile(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2) << "no sibling left";
}

#ifndef _WIN32
TEST(SystemFileSystem, AReplacedFileKeepsItsAccessRights)
{
    const TempDir folder;
    const std::string path = folder.write("Keyvane.ini", "old");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    systemFileSystem().replaceWhole(path, "new");
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}
#endif

TEST(SystemFileSystem, ACopyInATemporaryFileIsTheSourceByteForByteAndGoesWhenRemoved)
{
    const TempDir folder;
    FileSystem& files = systemFileSystem();
    std::string bytes(3 * 1024 * 1024 + 17, '\0'); // more than one block
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 7 % 251);
    }
    const std::string source = folder.write("game.dat", bytes);
    const std::string copy = files.createTemporaryFile("keyvane-test-");
    EXPECT_NE(copy, files.createTemporaryFile("keyvane-test-")) << "each one new";
    EXPECT_EQ(readWholeFile(copy), "");
    files.copy(source, copy);
    EXPECT_EQ(readWholeFile(copy), bytes);
    EXPECT_TRUE(files.remove(copy));
    EXPECT_FALSE(files.isFile(copy));
    EXPECT_FALSE(files.remove(copy)) << "nothing left to remove";
    testing::expectThrowWithMessage<FileOpenError>([&] { files.copy((folder.path() / "gone.dat").string(), copy); },
                                                   "Cannot open file");
}

TEST(SystemFileSystem, ASharedReadTakesAFileAnotherHoldsForWriting)
{
    const TempDir folder;
    const std::string path = folder.write("game.dat", "abcd");
    const auto held = systemFileSystem().openShared(path);
    const auto again = systemFileSystem().openShared(path);
    std::string bytes(4, '\0');
    EXPECT_EQ(again->readAt(0, bytes), 4U);
    EXPECT_EQ(bytes, "abcd");
}

} // namespace
} // namespace keyvane
