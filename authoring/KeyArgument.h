#pragma once

#include "core/Key.h"
#include "core/KeyCodec.h"
#include "core/KeyStorage.h"
#include "core/UsKeyNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace keyvane::authoring {

// A key as a command line gives it: a key's US name ("Right Ctrl", any case) or a stored
// value ("$9D", "0x9D"), which stands for whatever key it stores in each encoding.
struct KeyArgument {
    std::string text;
    std::optional<Key> key;
    std::optional<std::uint32_t> value;
};

// Key arguments name keys as the core does.
using keyvane::usKeyNamed;

// A key pressed, as if given by its name.
[[nodiscard]] KeyArgument keyArgumentOf(Key key);

// Nothing for a text that names no key and is no hexadecimal value.
[[nodiscard]] std::optional<KeyArgument> parseKeyArgument(std::string_view text);

// The value the argument stores in an encoding; nothing where the key has none.
[[nodiscard]] std::optional<std::uint32_t> storedValueOf(const KeyArgument& argument, KeyEncoding encoding,
                                                         const KeyCodec& codec);
// The value the argument stores in a binding stored that way (merged sides applied);
// nothing where the key has none or the value does not fit the binding's bytes.
[[nodiscard]] std::optional<std::uint32_t> storedValueOf(const KeyArgument& argument, const KeyStorage& storage,
                                                         const KeyCodec& codec);

} // namespace keyvane::authoring
