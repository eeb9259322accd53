/*
 * Turns a stored value into upper-case hexadecimal of whole bytes: 0 gives "00", 5 gives "05", 110
 * hex gives "0110".
 */
#include "tests/cli/games/GameFile.h"

namespace keyvane::testing::games {

std::string hexValue(GameValue value)
{
    static constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), Digits[value % 16]);
        value /= 16;
    } while (value != 0);
    return text.size() % 2 == 0 ? text : "0" + text;
}

} // namespace keyvane::testing::games
