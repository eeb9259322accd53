#include "core/KeyStorage.h"

#include "core/NamedChoice.h"

#include <algorithm>

namespace keyvane {

std::string_view nameOf(KeySides sides) noexcept
{
    switch (sides) {
    case KeySides::Apart:
        return "Apart";
    case KeySides::Merged:
        return "Merged";
    }
    return {};
}

std::optional<KeySides> keySidesNamed(std::string_view name) noexcept
{
    return choiceNamed(AllKeySides, name);
}

std::uint32_t littleEndianValue(std::string_view bytes) noexcept
{
    std::uint32_t value = 0;
    for (std::size_t i = std::min<std::size_t>(bytes.size(), 4); i-- > 0;) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[i]);
    }
    return value;
}

std::string littleEndianBytes(std::uint32_t value, int bytes)
{
    std::string text(static_cast<std::size_t>(bytes), '\0');
    for (char& byte : text) {
        byte = static_cast<char>(value & 0xFFu);
        value >>= 8;
    }
    return text;
}

std::uint32_t largestValue(int bytes) noexcept
{
    return bytes >= 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1u;
}

} // namespace keyvane
