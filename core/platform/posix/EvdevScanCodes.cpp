#include "core/platform/posix/EvdevScanCodes.h"

#include "core/KeyTable.h"

#include <algorithm>
#include <array>

namespace keyvane {
namespace {

// X and Wayland number keys by the Linux input code plus this.
constexpr std::uint32_t NativeKeyCodeOffset = 8;

constexpr std::uint16_t EvdevCodeLimit = 256;
static_assert(std::ranges::all_of(KeyTable, [](const KeyFacts& facts) { return facts.evdevCode < EvdevCodeLimit; }));

// Indexed by input code, made when compiled; scan code 0 for a code no row has.
constexpr std::array<Key, EvdevCodeLimit> KeyByEvdevCode = [] {
    std::array<Key, EvdevCodeLimit> keys{};
    for (const KeyFacts& facts : KeyTable) {
        if (facts.evdevCode != 0) {
            keys[facts.evdevCode] = facts.key;
        }
    }
    return keys;
}();

} // namespace

std::optional<std::uint32_t> evdevCodeOfNativeKey(std::uint32_t nativeKeyCode) noexcept
{
    if (nativeKeyCode < NativeKeyCodeOffset) {
        return std::nullopt;
    }
    return nativeKeyCode - NativeKeyCodeOffset;
}

Key keyOfEvdev(std::uint32_t evdevCode) noexcept
{
    return evdevCode < KeyByEvdevCode.size() ? KeyByEvdevCode[evdevCode] : Key{};
}

} // namespace keyvane
