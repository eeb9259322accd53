// The integer conversion against a slow reference that follows the rules literally:
// every way of reading a prefix is tried, and digit strings of any length are compared
// as text instead of accumulated.
#include "core/Errors.h"
#include "core/IntegerText.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Runs each input through a reference and through both library conversions, and aborts at the
// first disagreement. The reference strips leading spaces and at most one sign, then offers the
// rest to a decimal and a hexadecimal reader, which accept the whole of what they are given or
// nothing. A trailing space or a second sign therefore makes a text invalid. No state is carried
// from one input to the next.
[[noreturn]] void failure(const char* what, std::string_view text)
{
    std::fprintf(stderr, "%s for the text \"", what);
    for (const char c : text) {
        // The cast keeps a byte above 0x7F from being sign-extended where char is signed: 0x80
        // prints as \x80, not \xFFFFFF80.
        std::fprintf(stderr, "\\x%02X", static_cast<unsigned char>(c));
    }
    std::fprintf(stderr, "\"\n");
    std::abort();
}

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::int64_t hexDigitValue(char c)
{
    if (isDecimalDigit(c)) {
        return c - '0';
    }
    // Expects a character isHexDigit has accepted. Lower-case letters follow upper-case ones in
    // ASCII, so one comparison tells them apart.
    return (c >= 'a' ? c - 'a' : c - 'A') + 10;
}

std::string_view withoutLeadingZeros(std::string_view digits)
{
    // The last digit stays even if it is zero, so "000" becomes "0" and not an empty text.
    while (digits.size() > 1 && digits.front() == '0') {
        digits.remove_prefix(1);
    }
    return digits;
}

// The two's complement of a value in 32 bits.
std::int32_t wrapTo32Bits(std::int64_t value)
{
    const auto low = static_cast<std::uint64_t>(value) & 0xFFFFFFFFu;
    // For example, 0xFFFFFFFF becomes 4294967295 - 4294967296 = -1.
    return low >= 0x80000000u ? static_cast<std::int32_t>(static_cast<std::int64_t>(low) - 0x100000000LL)
                              : static_cast<std::int32_t>(low);
}

std::optional<std::int32_t> decimalValue(std::string_view digits, bool negative)
{
    if (digits.empty()) {
        return std::nullopt;
    }
    for (const char c : digits) {
        if (!isDecimalDigit(c)) {
            return std::nullopt;
        }
    }
    const std::string_view significant = withoutLeadingZeros(digits);
    // Ten digits of equal length compare as text exactly as they compare as numbers.
    const std::string_view largest = negative ? "2147483648" : "2147483647";
    // Length decides first, because as text "9" would sort above "2147483647".
    if (significant.size() > largest.size() || (significant.size() == largest.size() && significant > largest)) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : significant) {
        value = value * 10 + (c - '0');
    }
    // At most ten digits get here, so 64 bits cannot overflow. Negating before narrowing lets
    // 2147483648 become -2147483648, whose positive counterpart has no 32-bit form.
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::optional<std::int32_t> hexadecimalValue(std::string_view digits, bool negative)
{
    if (digits.empty()) {
        return std::nullopt;
    }
    for (const char c : digits) {
        if (!isHexDigit(c)) {
            return std::nullopt;
        }
    }
    const std::string_view significant = withoutLeadingZeros(digits);
    // Eight digits fill 32 bits. Leading zeros do not count: "$0000000001" is 1, while
    // "$100000000" is refused.
    if (significant.size() > 8) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : significant) {
        value = value * 16 + hexDigitValue(c);
    }
    const std::int32_t wrapped = wrapTo32Bits(value);
    // The second wrap is for -$80000000: the digits wrap to -2147483648, whose negation needs 33
    // bits and wraps back to the same value. -$FFFFFFFF gives 1.
    return wrapTo32Bits(negative ? -static_cast<std::int64_t>(wrapped) : wrapped);
}

std::optional<std::int32_t> reference(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::string_view rest = text.substr(at);

    // Every reading of the optional prefix; the rules are unambiguous when at most one
    // of them gives a number.
    std::vector<std::int32_t> readings;
    if (const auto value = decimalValue(rest, negative)) {
        readings.push_back(*value);
    }
    // "0x1F" matches just "0x" here, since it does not start with "x", and decimalValue has
    // already refused it at the "x".
    for (const std::string_view prefix : std::array<std::string_view, 5>{"$", "x", "X", "0x", "0X"}) {
        if (rest.substr(0, prefix.size()) == prefix) {
            if (const auto value = hexadecimalValue(rest.substr(prefix.size()), negative)) {
                readings.push_back(*value);
            }
        }
    }
    if (readings.size() > 1) {
        failure("the rules allow two readings", text);
    }
    return readings.empty() ? std::nullopt : std::optional(readings.front());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto expected = reference(text);
    // Comparing the optionals covers acceptance as well as value: both must be empty or hold the
    // same number.
    const auto got = keyvane::tryParseInteger(text);
    if (got != expected) {
        failure("the conversion disagrees with the reference", text);
    }

    // parseInteger must accept exactly the same texts. An exception of another type is not caught
    // and ends the run.
    try {
        const std::int32_t value = keyvane::parseInteger(text);
        if (!expected || value != *expected) {
            failure("parseInteger returned a value the reference refuses", text);
        }
    } catch (const keyvane::ConversionError& error) {
        if (expected) {
            failure("parseInteger threw for a valid text", text);
        }
        // what() is a C string: a NUL in the text ends the message there.
        const std::string message = "'" + text + "' is not a valid integer value";
        if (std::string(error.what()) != message.c_str()) {
            failure("the conversion error does not name the text", text);
        }
    }
    return 0;
}
