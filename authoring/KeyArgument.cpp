#include "authoring/KeyArgument.h"

#include "core/IniLines.h"
#include "core/UsKeyNames.h"

#include <array>
#include <charconv>

namespace keyvane::authoring {
namespace {

// The US names by folded name, built once from the names the window programs show; of
// two keys with one name the first slot wins (the main "\" before the 102-key one).
const auto& keysByFoldedName()
{
    static const auto names = [] {
        std::array<std::string, KeySlots> folded;
        for (std::size_t slot = 0; slot < KeySlots; ++slot) {
            folded[slot] = foldIniName(usKeyName(keyInSlot(slot)));
        }
        return folded;
    }();
    return names;
}

std::optional<std::uint32_t> hexValue(std::string_view text)
{
    if (text.starts_with("$")) {
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
    } else {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<Key> usKeyNamed(std::string_view name)
{
    if (name.empty()) {
        return std::nullopt;
    }
    const std::string folded = foldIniName(name);
    const auto& names = keysByFoldedName();
    for (std::size_t slot = 0; slot < KeySlots; ++slot) {
        if (names[slot] == folded) {
            return keyInSlot(slot);
        }
    }
    return std::nullopt;
}

std::optional<KeyArgument> parseKeyArgument(std::string_view text)
{
    if (const auto key = usKeyNamed(text)) {
        return KeyArgument{std::string(text), key, std::nullopt};
    }
    if (const auto value = hexValue(text)) {
        return KeyArgument{std::string(text), std::nullopt, value};
    }
    return std::nullopt;
}

std::optional<std::uint32_t> storedValueOf(const KeyArgument& argument, KeyEncoding encoding, const KeyCodec& codec)
{
    if (argument.value) {
        return argument.value;
    }
    return codec.valueOf(*argument.key, encoding);
}

} // namespace keyvane::authoring
