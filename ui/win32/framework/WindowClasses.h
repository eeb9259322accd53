#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace keyvane::win32 {

// The names of Keyvane's own window classes. Outside tools (automation and accessibility
// tools, the end-to-end tests) find the program's windows by these names: keep them.
inline constexpr const char* ApplicationWindowClass = "TApplication";
inline constexpr const char* MainWindowClass = "TForm1";
inline constexpr const char* HelpDialogClass = "THelpSupport";
inline constexpr const char* MakeIniWindowClass = "TMakeIni";
inline constexpr const char* LabelClass = "TLabel";
inline constexpr const char* LinkLabelClass = "TRzURLLabel";
inline constexpr const char* ScrollBoxClass = "TScrollBox";

struct WindowClassLook {
    UINT style = 0;
    LPCSTR cursor = IDC_ARROW; // a system cursor
    HBRUSH background = nullptr;
    HICON icon = nullptr;
};

// Registers a class of this module whose windows hand their messages to their objects
// (WindowObject::Procedure), once: a second call for the same name does nothing. Returns
// the name.
const char* registerWindowClass(HINSTANCE instance, const char* name, const WindowClassLook& look);

} // namespace keyvane::win32
