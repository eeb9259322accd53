// The one table of encodings against the README's table of them.
#include "core/KeyEncodings.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace keyvane {
namespace {

// The rows of the README's table of encodings: each row's first cell, without its backticks,
// and the whole row.
std::vector<std::pair<std::string, std::string>> readmeEncodingRows()
{
    std::istringstream readme(testing::readWholeFile(std::string(KEYVANE_SOURCE_DIR) + "/README.md"));
    std::string line;
    while (std::getline(readme, line) && !line.starts_with("| `Encoding` | What it stores |")) {
    }
    std::getline(readme, line); // |---|---|...
    std::vector<std::pair<std::string, std::string>> rows;
    while (std::getline(readme, line) && line.starts_with("| `")) {
        const std::size_t close = line.find('`', 3);
        rows.emplace_back(line.substr(3, close - 3), line);
    }
    return rows;
}

TEST(KeyEncodings, AreTheReadmesInItsOrderWithTheWidthTheyNeed)
{
    const auto rows = readmeEncodingRows();
    ASSERT_EQ(rows.size(), EncodingTable.size()) << "README.md's table of encodings";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EncodingFacts& encoding = EncodingTable[i];
        EXPECT_EQ(rows[i].first, encoding.name);
        const bool saysWidth =
            rows[i].second.find("needs `Bytes=" + std::to_string(encoding.smallestWidth) + "`") != std::string::npos;
        EXPECT_EQ(saysWidth, encoding.smallestWidth > 1) << rows[i].second;
    }
}

TEST(KeyEncodings, EachHasWordsOfItsOwn)
{
    std::set<std::string_view> words;
    for (const EncodingFacts& encoding : EncodingTable) {
        EXPECT_FALSE(encoding.words.empty()) << encoding.name;
        EXPECT_TRUE(words.insert(encoding.words).second) << encoding.name << " shares its words";
    }
}

} // namespace
} // namespace keyvane
