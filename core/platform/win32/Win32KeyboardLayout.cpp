#include "core/platform/KeyboardLayout.h"
#include "core/platform/win32/KeyMessage.h"

#include <windows.h>

namespace keyvane {
namespace {

// The layout of the program's thread, asked at each call: Windows lets the user switch it.
class Win32KeyboardLayout final : public KeyboardLayout {
  public:
    [[nodiscard]] std::string keyName(Key key) const override
    {
        char buffer[256] = {};
        const int length = GetKeyNameTextA(keyMessageParam(key), buffer, sizeof buffer);
        return {buffer, length > 0 ? static_cast<std::size_t>(length) : 0};
    }

    [[nodiscard]] std::optional<char32_t> typedCharacter(Key key) const override
    {
        const UINT virtualKeyCode = plainVirtualKey(key);
        // A dead key comes back with the top bit set.
        const UINT typed = virtualKeyCode != 0 ? MapVirtualKeyExW(virtualKeyCode, MAPVK_VK_TO_CHAR, layout()) : 0;
        if (typed == 0 || (typed & 0x80000000u) != 0) {
            return std::nullopt;
        }
        return static_cast<char32_t>(typed & 0xFFFFu);
    }

    // Asked of plain keys only: Wine's mapping ignores the extended prefix.
    [[nodiscard]] std::optional<std::uint8_t> virtualKey(Key key) const override
    {
        const UINT virtualKeyCode = plainVirtualKey(key);
        if (virtualKeyCode == 0 || virtualKeyCode > 0xFF) {
            return std::nullopt;
        }
        return static_cast<std::uint8_t>(virtualKeyCode);
    }

  private:
    static HKL layout() { return GetKeyboardLayout(0); }

    static UINT plainVirtualKey(Key key)
    {
        return key.extended ? 0 : MapVirtualKeyExW(key.scanCode, MAPVK_VSC_TO_VK, layout());
    }
};

} // namespace

const KeyboardLayout& systemKeyboardLayout()
{
    static const Win32KeyboardLayout layout;
    return layout;
}

} // namespace keyvane
