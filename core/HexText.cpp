#include "core/HexText.h"

#include <string_view>
#include <utility>

namespace keyvane {

std::string hexDigits(std::uint64_t value, int width)
{
    // By hand, not with printf, whose floating-point half would come along with it.
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), Digits[value & 0xFU]);
        value >>= 4U;
    } while (value != 0);
    if (std::cmp_less(text.size(), width)) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    }
    return text;
}

std::string hexText(std::int32_t value)
{
    return "$" + hexDigits(static_cast<std::uint32_t>(value), 8);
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
