#include "tests/support/Utf16Text.h"

namespace keyvane::testing {

std::string utf16LittleEndian(std::u16string_view text, std::string_view mark)
{
    std::string bytes(mark);
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string utf16BigEndian(std::u16string_view text)
{
    std::string bytes = "\xFE\xFF";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit >> 8);
        bytes += static_cast<char>(unit & 0xFF);
    }
    return bytes;
}

} // namespace keyvane::testing
