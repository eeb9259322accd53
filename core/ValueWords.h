#pragma once

#include "core/KeyCodec.h"
#include "core/KeyStorage.h"

#include <cstdint>
#include <string>

namespace keyvane {

// What a stored value stands for, by the one rule that the windows, their questions and
// keyvane-cli all follow.
enum class ValueMeaning : std::uint8_t {
    Unbound, // the game's "no key" value
    Key,     // a key Keyvane knows
    Unknown, // neither (KeyCodec::isUnknownValue): most often read at a wrong offset
};

[[nodiscard]] ValueMeaning meaningOf(const KeyCodec& codec, std::uint32_t value, const KeyStorage& storage);

// The words for a value of no key that is not the "no key" value either: "unknown value
// 7F", its bytes as the file holds them and a hex editor shows them.
[[nodiscard]] std::string unknownValueWords(std::uint32_t value, const KeyStorage& storage);

// A stored value in words: "unbound", the name of its key in the layout in use ("a key
// without a name" where the layout has none) or the words for an unknown value.
[[nodiscard]] std::string valueWords(const KeyCodec& codec, std::uint32_t value, const KeyStorage& storage);

} // namespace keyvane
