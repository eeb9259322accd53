#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace keyvane {

// What becomes of an entry whose key another entry takes. Some games' own menus leave the
// action that held the key without one and play on; others refuse the key.
enum class TakenKeyRule : std::uint8_t {
    Refuse, // the entry has lost its key, and nothing is written until it has one again
    Unbind, // the entry is left unbound: it holds the game's "no key" value, which is written
};

inline constexpr std::array AllTakenKeyRules{TakenKeyRule::Refuse, TakenKeyRule::Unbind};

// The name "Keyvane.ini" gives a rule ("Unbind").
[[nodiscard]] std::string_view nameOf(TakenKeyRule rule) noexcept;
// The rule of a name, matched without regard to case.
[[nodiscard]] std::optional<TakenKeyRule> takenKeyRuleNamed(std::string_view name) noexcept;

} // namespace keyvane
