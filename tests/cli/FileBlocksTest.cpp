// Files read in step, block by block, as find and scan read them: each window holds the
// files' own bytes with its margin, the blocks cover every byte the files share, and each
// window lies at its file position's place within a page, as a cached page is copied fastest.
#include "authoring/FileBlocks.h"
#include "tests/cli/PlantedTable.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string_view>

namespace keyvane {
namespace {

using authoring::FileBlocks;

TEST(FileBlocks, HoldsEachFilesBytesAroundEveryBlockAtTheirPlaceWithinAPage)
{
    struct Case {
        const char* what;
        std::vector<std::size_t> sizes;
        std::size_t blockSize;
        std::int64_t margin;
    };
    const Case cases[] = {
        {"blocks of a page, a value's margin", {5 * 4096 + 17}, 4096, FileBlocks::ValueMargin},
        {"blocks that are no whole pages, files of two sizes", {10000, 12345}, 1000, FileBlocks::ValueMargin},
        {"a margin wider than the block, as scan's", {9 * 4096 + 5}, 4096, 5000},
        {"three files, one block longer than them", {300, 301, 302}, 4096, FileBlocks::ValueMargin},
        {"an empty file among them", {0, 4096}, 4096, FileBlocks::ValueMargin},
    };
    std::mt19937 random{2026};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        testing::TempDir folder{"file-blocks"};
        std::vector<std::string> contents;
        std::vector<std::string> paths;
        for (const std::size_t size : each.sizes) {
            contents.push_back(testing::randomBytes(random, size));
            paths.push_back(folder.write("file" + std::to_string(paths.size()), contents.back()));
        }
        const auto shortest = static_cast<std::int64_t>(*std::ranges::min_element(each.sizes));

        FileBlocks blocks(systemFileSystem(), paths, each.blockSize, each.margin);
        EXPECT_EQ(blocks.commonSize(), shortest);
        std::int64_t covered = 0;
        while (blocks.next()) {
            ASSERT_EQ(blocks.blockStart(), covered);
            covered = blocks.blockEnd();
            ASSERT_EQ(blocks.windowStart(), std::max<std::int64_t>(0, blocks.blockStart() - each.margin));
            ASSERT_EQ(blocks.windowEnd(), std::min(shortest, blocks.blockEnd() + each.margin));
            const auto start = static_cast<std::size_t>(blocks.windowStart());
            const auto length = static_cast<std::size_t>(blocks.windowEnd() - blocks.windowStart());
            for (std::size_t file = 0; file < paths.size(); ++file) {
                ASSERT_EQ(std::string_view(blocks.from(file, blocks.windowStart()), length),
                          std::string_view(contents[file]).substr(start, length))
                    << "file " << file << ", block at " << blocks.blockStart();
                EXPECT_EQ(blocks.at(file, blocks.windowEnd() - 1),
                          static_cast<unsigned char>(contents[file][start + length - 1]));
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks.from(file, blocks.windowStart())) %
                              FileBlocks::PageSize,
                          static_cast<std::uintptr_t>(blocks.windowStart() % FileBlocks::PageSize))
                    << "file " << file << ", block at " << blocks.blockStart();
            }
        }
        EXPECT_EQ(covered, shortest);
    }
}

} // namespace
} // namespace keyvane
