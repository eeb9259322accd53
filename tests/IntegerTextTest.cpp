#include "core/IntegerText.h"
#include "core/Errors.h"
#include "tests/support/ExpectThrow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace keyvane {
namespace {

struct IntegerCase {
    std::string text;
    std::optional<std::int32_t> expected;
};

class IntegerText : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerText, ConvertsOrFails)
{
    EXPECT_EQ(tryParseInteger(GetParam().text), GetParam().expected) << "text: '" << GetParam().text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, IntegerText,
    ::testing::Values(
        // decimal, signs and leading spaces
        IntegerCase{"0", 0}, IntegerCase{"42", 42}, IntegerCase{"+42", 42}, IntegerCase{"-42", -42},
        IntegerCase{"   7", 7}, IntegerCase{"007", 7}, IntegerCase{"2147483647", 2147483647},
        IntegerCase{"-2147483648", INT32_MIN}, IntegerCase{"2147483648", std::nullopt},
        IntegerCase{"-2147483649", std::nullopt}, IntegerCase{"99999999999999999999", std::nullopt},
        // every hexadecimal prefix, after a sign too
        IntegerCase{"$1F", 31}, IntegerCase{"$1f", 31}, IntegerCase{"x1F", 31}, IntegerCase{"X1F", 31},
        IntegerCase{"0x1F", 31}, IntegerCase{"0X1F", 31}, IntegerCase{"-$10", -16}, IntegerCase{"+0x10", 16},
        // eight significant digits, wrapping from $80000000 on; leading zeros do not count
        IntegerCase{"$7FFFFFFF", 2147483647}, IntegerCase{"$80000000", INT32_MIN}, IntegerCase{"$FFFFFFFF", -1},
        IntegerCase{"$00000001F", 31}, IntegerCase{"$0000000000FFFFFFFF", -1}, IntegerCase{"$100000000", std::nullopt},
        // failures
        IntegerCase{"", std::nullopt}, IntegerCase{"   ", std::nullopt}, IntegerCase{"-", std::nullopt},
        IntegerCase{"$", std::nullopt}, IntegerCase{"0x", std::nullopt}, IntegerCase{"3 ", std::nullopt},
        IntegerCase{"\t3", std::nullopt}, IntegerCase{"ten", std::nullopt}, IntegerCase{"$0x1F", std::nullopt},
        IntegerCase{"$xyz", std::nullopt}, IntegerCase{"1F", std::nullopt}, IntegerCase{"--1", std::nullopt},
        IntegerCase{"- 1", std::nullopt}, IntegerCase{"$$1", std::nullopt},
        IntegerCase{std::string("1\0", 2), std::nullopt}));

TEST(IntegerTextError, NamesTheTextConverted)
{
    EXPECT_EQ(testing::thrownMessage<ConversionError>([] { (void)parseInteger("$xyz"); }),
              "'$xyz' is not a valid integer value");
    EXPECT_EQ(parseInteger("$1F"), 31);
}

} // namespace
} // namespace keyvane
