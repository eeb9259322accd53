#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace keyvane::win32 {

// The DPI functions of Windows 10 and later, looked up at run time: older Windows, and
// Wine's older versions, lack some of them, and then the system-wide DPI answers.

// The dots per inch of the screen the window is on.
[[nodiscard]] int WindowDpi(HWND window);
// What a frame of that style adds to a client size at a DPI.
[[nodiscard]] SIZE FrameExtent(DWORD style, DWORD exStyle, int dpi);
// A system metric (SM_CXVSCROLL, SM_CXICON ...) at a DPI.
[[nodiscard]] int SystemMetric(int index, int dpi);

} // namespace keyvane::win32
