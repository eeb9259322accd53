#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace keyvane::win32 {

// A question in a box of the system's (a task dialog) with a button for each answer, each
// caption with "&" before the letter that Alt takes, the first button the default one. The
// index of the button chosen, or nothing when the box was closed (by Esc or its close box).
[[nodiscard]] std::optional<std::size_t> AskChoice(HWND owner, const std::wstring& caption, const std::wstring& text,
                                                   const std::vector<std::wstring>& buttons);

} // namespace keyvane::win32
