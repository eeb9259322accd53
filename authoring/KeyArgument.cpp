#include "authoring/KeyArgument.h"

#include <charconv>

namespace keyvane::authoring {
namespace {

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

KeyArgument keyArgumentOf(Key key)
{
    return {usKeyName(key), key, std::nullopt};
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

std::optional<std::uint32_t> storedValueOf(const KeyArgument& argument, const KeyStorage& storage,
                                           const KeyCodec& codec)
{
    if (argument.value) {
        return *argument.value <= largestValue(storage.bytes) ? argument.value : std::nullopt;
    }
    return codec.valueOf(*argument.key, storage);
}

} // namespace keyvane::authoring
