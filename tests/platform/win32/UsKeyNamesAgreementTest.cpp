// Keyvane's US key names against Windows' own, as GetKeyNameText gives them on a US
// layout. Under Wine this test runs without an X display: with one, Wine names many keys
// after X's key symbols ("Control", "KP_Up"); without one, from its copy of Windows' US
// layout, which names every key as Windows does.
#include "core/KeyTable.h"
#include "core/UsKeyNames.h"
#include "core/platform/win32/KeyMessage.h"
#include "core/platform/win32/WideText.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace keyvane {
namespace {

std::string windowsNameAt(std::int32_t keyMessage)
{
    wchar_t name[64] = {};
    const int length = GetKeyNameTextW(keyMessage, name, static_cast<int>(std::size(name)));
    const std::wstring_view text(name, length > 0 ? static_cast<std::size_t>(length) : 0);
    // Wine gives some keys without a name a lone NUL.
    return utf8FromWide(text.substr(0, text.find(L'\0')));
}

// Windows' US layout lists the names of F13 to F24 under their virtual-key codes (7C-87),
// not under the scan codes the keys send (64-6E and 76), which it maps to those virtual
// keys; so a key it names nothing at its own scan code is looked up there.
std::string windowsName(const KeyFacts& row)
{
    const std::string name = windowsNameAt(keyMessageParam(row.key));
    if (!name.empty() || row.virtualKey == 0) {
        return name;
    }
    return windowsNameAt(keyMessageParam(Key{row.virtualKey, false}));
}

TEST(UsKeyNamesAgreement, EveryKeyIsNamedAsWindowsNamesIt)
{
    const auto layout = reinterpret_cast<std::uintptr_t>(GetKeyboardLayout(0));
    ASSERT_EQ(LOWORD(layout), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)) << "the names are a US layout's";
    for (const KeyFacts& row : KeyTable) {
        // Windows names some media keys after the letter whose scan code they share (Mute
        // "D"): Keyvane leaves them unnamed, so that no two keys share a name.
        if (row.naming == KeyNaming::None) {
            continue;
        }
        const std::string windows = windowsName(row);
        EXPECT_FALSE(windows.empty());
        EXPECT_EQ(usKeyName(row.key), windows) << std::hex << int{row.key.scanCode} << (row.key.extended ? " E0" : "");
    }
}

} // namespace
} // namespace keyvane
