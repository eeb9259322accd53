#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace keyvane::win32 {

// A question in a box of the system's (a task dialog) with a button for each answer, each
// caption with "&" before the letter that Alt takes, the first button the default one. Esc
// and the box's close button press the button `cancelButton`. The index of the button
// pressed.
[[nodiscard]] std::size_t AskChoice(HWND owner, const std::wstring& caption, const std::wstring& text,
                                    const std::vector<std::wstring>& buttons, std::size_t cancelButton);

} // namespace keyvane::win32
