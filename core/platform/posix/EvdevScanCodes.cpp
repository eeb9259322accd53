#include "core/platform/posix/EvdevScanCodes.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <array>

namespace keyvane {
namespace {

constexpr std::uint32_t NativeKeyCodeOffset = 8;

struct EvdevScanCode {
    std::uint32_t evdev = 0;
    Key key;
};

constexpr EvdevScanCode plain(std::uint32_t evdev, std::uint8_t code)
{
    return {evdev, {code, false}};
}

constexpr EvdevScanCode extended(std::uint32_t evdev, std::uint8_t code)
{
    return {evdev, {code, true}};
}

// Input codes from KEY_ESC to KEY_KPDOT, and F11 and F12, are the set-1 codes themselves.
constexpr bool isSameAsSetOne(std::uint32_t evdev)
{
    return (evdev >= KEY_ESC && evdev <= KEY_KPDOT) || evdev == KEY_102ND || evdev == KEY_F11 || evdev == KEY_F12;
}

// Sorted by input code.
constexpr std::array OtherKeys{
    plain(KEY_ZENKAKUHANKAKU, 0x76),
    plain(KEY_RO, 0x73),
    plain(KEY_KATAKANA, 0x78),
    plain(KEY_HIRAGANA, 0x77),
    plain(KEY_HENKAN, 0x79),
    plain(KEY_KATAKANAHIRAGANA, 0x70),
    plain(KEY_MUHENKAN, 0x7B),
    plain(KEY_KPJPCOMMA, 0x5C),
    extended(KEY_KPENTER, 0x1C),
    extended(KEY_RIGHTCTRL, 0x1D),
    extended(KEY_KPSLASH, 0x35),
    extended(KEY_SYSRQ, 0x37), // Print Screen
    extended(KEY_RIGHTALT, 0x38),
    extended(KEY_HOME, 0x47),
    extended(KEY_UP, 0x48),
    extended(KEY_PAGEUP, 0x49),
    extended(KEY_LEFT, 0x4B),
    extended(KEY_RIGHT, 0x4D),
    extended(KEY_END, 0x4F),
    extended(KEY_DOWN, 0x50),
    extended(KEY_PAGEDOWN, 0x51),
    extended(KEY_INSERT, 0x52),
    extended(KEY_DELETE, 0x53),
    extended(KEY_MUTE, 0x20),
    extended(KEY_VOLUMEDOWN, 0x2E),
    extended(KEY_VOLUMEUP, 0x30),
    extended(KEY_POWER, 0x5E),
    plain(KEY_KPEQUAL, 0x59),
    extended(KEY_PAUSE, 0x45),
    plain(KEY_KPCOMMA, 0x7E),
    // The language keys send a make code only, with the top bit set.
    plain(KEY_HANGEUL, 0x72),
    plain(KEY_HANJA, 0x71),
    plain(KEY_YEN, 0x7D),
    extended(KEY_LEFTMETA, 0x5B),
    extended(KEY_RIGHTMETA, 0x5C),
    extended(KEY_COMPOSE, 0x5D), // the menu key
    extended(KEY_STOP, 0x68),
    extended(KEY_CALC, 0x21),
    extended(KEY_SLEEP, 0x5F),
    extended(KEY_WAKEUP, 0x63),
    extended(KEY_MAIL, 0x6C),
    extended(KEY_BOOKMARKS, 0x66),
    extended(KEY_COMPUTER, 0x6B),
    extended(KEY_BACK, 0x6A),
    extended(KEY_FORWARD, 0x69),
    extended(KEY_NEXTSONG, 0x19),
    extended(KEY_PLAYPAUSE, 0x22),
    extended(KEY_PREVIOUSSONG, 0x10),
    extended(KEY_STOPCD, 0x24),
    extended(KEY_HOMEPAGE, 0x32),
    extended(KEY_REFRESH, 0x67),
    plain(KEY_F13, 0x64),
    plain(KEY_F14, 0x65),
    plain(KEY_F15, 0x66),
    plain(KEY_F16, 0x67),
    plain(KEY_F17, 0x68),
    plain(KEY_F18, 0x69),
    plain(KEY_F19, 0x6A),
    plain(KEY_F20, 0x6B),
    plain(KEY_F21, 0x6C),
    plain(KEY_F22, 0x6D),
    plain(KEY_F23, 0x6E),
    plain(KEY_F24, 0x76),
    extended(KEY_SEARCH, 0x65),
    extended(KEY_MEDIA, 0x6D),
};

static_assert(std::ranges::is_sorted(OtherKeys, {}, &EvdevScanCode::evdev));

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
    if (isSameAsSetOne(evdevCode)) {
        return {static_cast<std::uint8_t>(evdevCode), false};
    }
    const auto* found = std::ranges::lower_bound(OtherKeys, evdevCode, {}, &EvdevScanCode::evdev);
    if (found != OtherKeys.end() && found->evdev == evdevCode) {
        return found->key;
    }
    return {};
}

} // namespace keyvane
