#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace keyvane {

// A value of "Keyvane.ini" that is one of a few names ("Merged", "HidUsage"): each enum
// gives its choices in an array and their names by nameOf.

// The choice named `name`, matched without regard to case.
template <typename Choice, std::size_t Count>
[[nodiscard]] std::optional<Choice> choiceNamed(const std::array<Choice, Count>& choices,
                                                std::string_view name) noexcept
{
    const auto sameLetters = [name](Choice choice) {
        return std::ranges::equal(nameOf(choice), name, [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    const auto* found = std::ranges::find_if(choices, sameLetters);
    return found == choices.end() ? std::nullopt : std::optional(*found);
}

// The choices' names as a list: "Apart or Merged", "A, B or C"; "A, B, C" with ", " last.
template <typename Choice, std::size_t Count>
[[nodiscard]] std::string choiceList(const std::array<Choice, Count>& choices, std::string_view last = " or ")
{
    std::string list;
    for (std::size_t i = 0; i < Count; ++i) {
        list += std::string(i == 0 ? "" : i + 1 == Count ? last : ", ") + std::string(nameOf(choices[i]));
    }
    return list;
}

} // namespace keyvane
