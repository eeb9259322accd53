#include "core/platform/win32/KeyMessage.h"

#include "core/KeyTable.h"

namespace keyvane {
namespace {

constexpr std::uint32_t ExtendedFlag = 0x01000000u;
constexpr std::uint8_t NumLockOrPause = keyCalled("Num Lock").scanCode;
static_assert(keyCalled("Pause") == Key{NumLockOrPause, true});

} // namespace

Key keyOfKeyMessage(std::int32_t lParam) noexcept
{
    const auto bits = static_cast<std::uint32_t>(lParam);
    const auto scanCode = static_cast<std::uint8_t>(bits >> 16);
    const bool extended = (bits & ExtendedFlag) != 0;
    return {scanCode, scanCode == NumLockOrPause ? !extended : extended};
}

std::int32_t keyMessageParam(Key key) noexcept
{
    const bool extended = key.scanCode == NumLockOrPause ? !key.extended : key.extended;
    return static_cast<std::int32_t>((extended ? ExtendedFlag : 0u) | (std::uint32_t{key.scanCode} << 16));
}

} // namespace keyvane
