#include "core/IntegerText.h"

#include "core/Errors.h"

#include <string>

namespace keyvane {
namespace {

std::optional<unsigned> digitValue(char c, unsigned base) noexcept
{
    unsigned value = 0;
    if (c >= '0' && c <= '9') {
        value = static_cast<unsigned>(c - '0');
    } else if (base == 16 && c >= 'a' && c <= 'f') {
        value = static_cast<unsigned>(c - 'a' + 10);
    } else if (base == 16 && c >= 'A' && c <= 'F') {
        value = static_cast<unsigned>(c - 'A' + 10);
    } else {
        return std::nullopt;
    }
    return value;
}

bool startsWith(std::string_view text, std::string_view prefix) noexcept
{
    return text.substr(0, prefix.size()) == prefix;
}

// Strips a hexadecimal prefix and reports whether there was one.
bool takeHexPrefix(std::string_view& text) noexcept
{
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (startsWith(text, prefix)) {
            text.remove_prefix(prefix.size());
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<std::int32_t> tryParseInteger(std::string_view text) noexcept
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const unsigned base = takeHexPrefix(text) ? 16 : 10;
    if (text.empty()) {
        return std::nullopt;
    }

    // Hexadecimal keeps 32 bits (eight significant digits); decimal keeps up to 2^31,
    // the magnitude of the most negative value.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    std::uint64_t magnitude = 0;
    for (char c : text) {
        const auto digit = digitValue(c, base);
        if (!digit) {
            return std::nullopt;
        }
        magnitude = magnitude * base + *digit;
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    auto bits = static_cast<std::uint32_t>(magnitude);
    if (negative) {
        bits = 0u - bits;
    }
    return static_cast<std::int32_t>(bits);
}

std::int32_t parseInteger(std::string_view text)
{
    if (const auto value = tryParseInteger(text)) {
        return *value;
    }
    throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

} // namespace keyvane
