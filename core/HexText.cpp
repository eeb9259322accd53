#include "core/HexText.h"

#include <string_view>
#include <utility>

namespace keyvane {

std::string hexDigits(std::uint64_t value, int width)
{
    // By hand, not with printf, whose floating-point half would come along with it.
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), digits[value & 0xFU]);
        value >>= 4U;
    } while (value != 0);
    if (std::cmp_less(text.size(), width)) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    }
    return text;
}

std::string offsetText(std::int64_t offset)
{
    const std::uint64_t digits =
        offset < 0 ? std::uint64_t{static_cast<std::uint32_t>(offset)} : static_cast<std::uint64_t>(offset);
    return "$" + hexDigits(digits, 8);
}

std::string hexBytesText(std::string_view bytes)
{
    std::string text;
    for (const char byte : bytes) {
        text += (text.empty() ? "" : " ") + hexDigits(static_cast<std::uint8_t>(byte), 2);
    }
    return text;
}

} // namespace keyvane
