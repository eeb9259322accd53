/*
 * Checks the reading of a byte range from an open file. A range that runs past the end gives the
 * bytes there are, possibly none, while a negative start throws. The fake file system records each
 * read as offset and size, which shows what the file was asked for.
 */
#include "core/FileRange.h"

#include "core/Errors.h"
#include "tests/support/FakeFileSystem.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

using testing::FakeFileSystem;

// Fills byte i with i * 7 + 3, so the data starts 3, 10, 17. Neighbouring bytes differ, and a read
// from the wrong place shows.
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
    std::int32_t count;
    // Must not exceed fileSize, because substr throws beyond the end. This is why the case that
    // starts at 500 expects position 11 and size 0.
    std::size_t expectedStart;
    std::size_t expectedSize;
};

class ReadRangeCase : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadRangeCase, ReturnsTheBytesAsked)
{
    FakeFileSystem files;
    const std::string content = numbered(GetParam().fileSize);
    files.files["f"] = content;
    const auto file = files.openExclusive("f", FileMode::Read);
    EXPECT_EQ(readRange(*file, GetParam().start, GetParam().count),
              content.substr(GetParam().expectedStart, GetParam().expectedSize));
}

// In shortRead, 4 bytes are asked from offset 8 of 11, so just the 3 bytes at 8, 9 and 10 come
// back.
INSTANTIATE_TEST_SUITE_P(Ranges, ReadRangeCase,
                         ::testing::Values(ReadCase{"oneByte", 11, 10, 1, 10, 1}, ReadCase{"fourBytes", 11, 2, 4, 2, 4},
                                           ReadCase{"lastBytes", 11, 7, 4, 7, 4}, ReadCase{"atEnd", 11, 11, 1, 11, 0},
                                           ReadCase{"pastEnd", 11, 500, 1, 11, 0},
                                           ReadCase{"shortRead", 11, 8, 4, 8, 3}, ReadCase{"nothing", 11, 3, 0, 3, 0},
                                           ReadCase{"emptyFile", 0, 0, 1, 0, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A load reads each binding on its own: one request of the binding's width, not more.
TEST(ReadRange, AsksTheFileOnceForTheRange)
{
    FakeFileSystem files;
    files.files["f"] = numbered(11);
    const auto file = files.openExclusive("f", FileMode::Read);
    (void)readRange(*file, 8, 4);
    // The request isn't clipped to the file: it asks for 4 bytes at 8 although only 3 are left.
    const std::vector<std::pair<std::int64_t, std::size_t>> expected{{8, 4}};
    EXPECT_EQ(files.reads, expected);
}

TEST(ReadRange, RefusesAnOffsetBeforeTheFile)
{
    FakeFileSystem files;
    files.files["f"] = "abc";
    const auto file = files.openExclusive("f", FileMode::Read);
    EXPECT_THROW((void)readRange(*file, -1, 1), FileIoError);
    // The offset is refused before the file is asked for anything.
    EXPECT_TRUE(files.reads.empty());
}

} // namespace
} // namespace keyvane
