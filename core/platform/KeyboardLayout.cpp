#include "core/platform/KeyboardLayout.h"

namespace keyvane {

std::optional<std::uint8_t> KeyboardLayout::virtualKey(Key key) const
{
    const auto typed = typedCharacter(key);
    if (!typed) {
        return std::nullopt;
    }
    const char32_t c = *typed;
    if (c >= U'a' && c <= U'z') {
        return static_cast<std::uint8_t>(c - U'a' + U'A');
    }
    if ((c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')) {
        return static_cast<std::uint8_t>(c);
    }
    return std::nullopt;
}

} // namespace keyvane
