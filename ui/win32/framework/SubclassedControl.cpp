#include "ui/win32/framework/SubclassedControl.h"

namespace keyvane::win32 {

TSubclassedControl::TSubclassedControl(HWND parent, const char* windowClass, DWORD style, DWORD exStyle)
    : TControl(parent, windowClass, style, exStyle),
      systemProcedure_(reinterpret_cast<WNDPROC>(
          SetWindowLongPtrA(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowObject::Procedure))))
{
}

TSubclassedControl::~TSubclassedControl()
{
    if (Handle() != nullptr) {
        SetWindowLongPtrA(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProcedure_));
    }
}

LRESULT TSubclassedControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProcedure_));
    }
    return CallWindowProcA(systemProcedure_, Handle(), message, wParam, lParam);
}

LRESULT TSubclassedControl::SelfDrawnProcedure(UINT message, WPARAM wParam, LPARAM lParam,
                                               const std::function<void()>& paint)
{
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // painted with the rest
    case WM_ENABLE:
        InvalidateRect(Handle(), nullptr, TRUE);
        return 0;
    default:
        break;
    }
    const LRESULT result = TSubclassedControl::WndProc(message, wParam, lParam);
    // A new text, font or keyboard cue, which the system may have drawn at once.
    if (message == WM_SETTEXT || message == WM_SETFONT || message == WM_UPDATEUISTATE) {
        InvalidateRect(Handle(), nullptr, TRUE);
    }
    return result;
}

} // namespace keyvane::win32
