/*
 * Writes the block of default high scores and skips a block of the same size, so that a reader can
 * reach the fields behind it without parsing any score.
 */
#include "tests/cli/games/WolfFields.h"

#include <array>
#include <string_view>

namespace keyvane::testing::games {
namespace {

constexpr std::size_t MaxHighName = 57;
constexpr std::array<std::string_view, 7> Names{"id software-'92", "Adrian Carmack", "John Carmack", "Kevin Cloud",
                                                "Tom Hall",        "John Romero",    "Jay Wilbur"};
// 57 + 1 + 4 + 2 + 2 = 66 bytes per score, so seven names make a block of 462 bytes.
constexpr std::size_t HighScoreSize = MaxHighName + 1 + 4 + 2 + 2;

} // namespace

void writeWolfHighScores(FieldWriter& file)
{
    for (const std::string_view name : Names) {
        file.text(name, MaxHighName + 1);
        file.integer<std::int32_t>(10000);
        file.integer<std::uint16_t>(1); // completed
        file.integer<std::uint16_t>(0); // episode
    }
}

void skipWolfHighScores(FieldReader& file)
{
    file.skip(Names.size() * HighScoreSize);
}

} // namespace keyvane::testing::games
