/*
 * Checks how ReadBinFile and WriteBinFile treat ranges, chunks and errors, using a fake file
 * system that holds file contents as strings. The fake also counts writes, lists reads and tracks
 * open files, so the tests can check the calls made as well as the result. Reads past the end give
 * fewer bytes, while writes past the end throw and leave the file as it was.
 */
#include "core/BinFileModule.h"
#include "core/Errors.h"
#include "tests/support/FakeFileSystem.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

using testing::FakeFileSystem;

// Byte i is i * 7 + 3 cut to 8 bits: 3, 10, 17 and so on. As 7 is odd, the pattern repeats only
// after 256 bytes, so data read from a slightly wrong place differs.
std::string numbered(std::size_t size)
{
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        data[i] = static_cast<char>(i * 7 + 3);
    }
    return data;
}

struct ReadCase {
    const char* name;
    std::size_t fileSize;
    std::int32_t start;
    // -1 asks for everything from start to the end of the file.
    std::int32_t count;
    // Must not exceed fileSize, or substr in the test would throw. That is why pastEnd, which
    // starts at 500 in 11 bytes, expects 11 and size 0.
    std::size_t expectedStart;
    std::size_t expectedSize;
};

class ReadBinFileCase : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadBinFileCase, ReturnsTheBytesAsked)
{
    FakeFileSystem files;
    const std::string content = numbered(GetParam().fileSize);
    files.files["f"] = content;
    const std::string got = ReadBinFile(files, "f", GetParam().start, GetParam().count);
    EXPECT_EQ(got, content.substr(GetParam().expectedStart, GetParam().expectedSize));
    // The file must be closed again, also after a read that found nothing.
    EXPECT_EQ(files.openNow, 0);
}

// In shortRead, 10 bytes are asked from offset 8 of 11, and the 3 that exist come back without an
// error.
INSTANTIATE_TEST_SUITE_P(Ranges, ReadBinFileCase,
                         ::testing::Values(ReadCase{"oneByte", 11, 10, 1, 10, 1},
                                           ReadCase{"wholeFile", 50000, 0, -1, 0, 50000},
                                           ReadCase{"restOfFile", 100, 40, -1, 40, 60},
                                           ReadCase{"atEnd", 11, 11, 1, 11, 0}, ReadCase{"pastEnd", 11, 500, 1, 11, 0},
                                           ReadCase{"shortRead", 11, 8, 10, 8, 3}, ReadCase{"nothing", 11, 3, 0, 3, 0},
                                           ReadCase{"emptyFile", 0, 0, -1, 0, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ReadBinFile, ReadsInChunksOfTwentyThousandBytes)
{
    FakeFileSystem files;
    files.files["f"] = numbered(50000);
    EXPECT_EQ(ReadBinFile(files, "f", 0, -1).size(), 50000u);
    // Pairs of offset and size. 50000 bytes take two full chunks and one of 10000, with no further
    // read to find the end.
    const std::vector<std::pair<std::int64_t, std::size_t>> expected{{0, 20000}, {20000, 20000}, {40000, 10000}};
    EXPECT_EQ(files.reads, expected);
}

TEST(ReadBinFile, RefusesAnOffsetBeforeTheFile)
{
    FakeFileSystem files;
    files.files["f"] = "abc";
    EXPECT_THROW((void)ReadBinFile(files, "f", -1, 1), FileIoError);
    EXPECT_EQ(files.openNow, 0);
}

TEST(WriteBinFile, ChangesExactlyTheBytesWritten)
{
    FakeFileSystem files;
    const std::string before = numbered(32);
    files.files["f"] = before;
    WriteBinFile(files, "f", "\x42", 5);
    std::string expected = before;
    expected[5] = '\x42';
    EXPECT_EQ(files.files["f"], expected);

    // The length 3 is given because the data starts with a NUL, which would otherwise end the
    // string at once. Offsets 29 to 31 are the last three of the 32 bytes.
    WriteBinFile(files, "f", std::string("\0\xFF\x01", 3), 29);
    expected.replace(29, 3, std::string("\0\xFF\x01", 3));
    EXPECT_EQ(files.files["f"], expected);
    // One from the first call and three from the second.
    EXPECT_EQ(files.writes, 4) << "one write call per byte";

    WriteBinFile(files, "f", "", 40);
    EXPECT_EQ(files.files["f"], expected) << "empty data writes nothing, even past the end";
}

TEST(WriteBinFile, NeverGrowsTheFile)
{
    FakeFileSystem files;
    files.files["f"] = "abcdef";
    EXPECT_THROW(WriteBinFile(files, "f", "x", 6), FileIoError);
    // The 'x' would still fit at offset 5 but the 'y' would not; the content check below shows
    // that no half of the data stays behind.
    EXPECT_THROW(WriteBinFile(files, "f", "xy", 5), FileIoError);
    EXPECT_THROW(WriteBinFile(files, "f", "x", -1), FileIoError);
    EXPECT_EQ(files.files["f"], "abcdef");
    EXPECT_EQ(files.openNow, 0);
}

TEST(BinFileModule, OpenFailuresReachTheCaller)
{
    FakeFileSystem files;
    EXPECT_THROW((void)ReadBinFile(files, "missing", 0, 1), FileOpenError);
    EXPECT_THROW(WriteBinFile(files, "missing", "x", 0), FileOpenError);
    // Looked up with find, because the [] of a map would itself add the name.
    EXPECT_TRUE(files.files.find("missing") == files.files.end()) << "never created";
}

} // namespace
} // namespace keyvane
