#pragma once

#include "tests/cli/games/GameFile.h"

#include <array>
#include <optional>
#include <string_view>

namespace keyvane::testing::games {

// A game's name of a key value, as its source spells it.
struct NamedValue {
    GameValue value;
    std::string_view name;
};

template <std::size_t Size>
[[nodiscard]] constexpr std::optional<std::string_view> nameIn(const std::array<NamedValue, Size>& names,
                                                               GameValue value)
{
    for (const NamedValue& named : names) {
        if (named.value == value) {
            return named.name;
        }
    }
    return std::nullopt;
}

} // namespace keyvane::testing::games
