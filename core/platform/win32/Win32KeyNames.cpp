/*
 * Asks Windows for the name of the key that a keyboard message's lParam describes, through one
 * shared object without state.
 */
#include "core/platform/KeyNameSource.h"

#include <windows.h>

namespace keyvane {
namespace {

class Win32KeyNameSource final : public KeyNameSource {
  public:
    [[nodiscard]] std::string keyName(std::int32_t keyValue) const override
    {
        char buffer[256] = {};
        const int length = GetKeyNameTextA(keyValue, buffer, sizeof buffer);
        // A length of 0, for a key without a name, gives an empty string.
        return {buffer, length > 0 ? static_cast<std::size_t>(length) : 0};
    }
};

} // namespace

const KeyNameSource& systemKeyNames()
{
    static const Win32KeyNameSource names;
    return names;
}

} // namespace keyvane
