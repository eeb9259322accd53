#include "core/HexText.h"

#include <cstdio>

namespace keyvane {

std::string hexDigits(std::uint64_t value, int width)
{
    char digits[24] = {};
    std::snprintf(digits, sizeof digits, "%0*llX", width, static_cast<unsigned long long>(value));
    return digits;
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
        char digits[4] = {};
        std::snprintf(digits, sizeof digits, "%s%02X", text.empty() ? "" : " ",
                      unsigned{static_cast<std::uint8_t>(byte)});
        text += digits;
    }
    return text;
}

} // namespace keyvane
