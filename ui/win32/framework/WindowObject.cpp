#include "ui/win32/framework/WindowObject.h"

namespace keyvane::win32 {

WindowObject::~WindowObject()
{
    Untie();
}

WindowObject* WindowObject::Of(HWND window) noexcept
{
    return window == nullptr ? nullptr : reinterpret_cast<WindowObject*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

void WindowObject::Tie(HWND window) noexcept
{
    handle_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

HWND WindowObject::Untie() noexcept
{
    const HWND window = handle_;
    // A system control's window may be gone already, destroyed with its parent.
    if (window != nullptr && Of(window) == this) {
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    }
    handle_ = nullptr;
    return window;
}

LRESULT WindowObject::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(handle_, message, wParam, lParam);
}

LRESULT CALLBACK WindowObject::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowObject* object = Of(window);
    if (object == nullptr) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    const LRESULT result = object->WndProc(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // The window's last message: the object lives on without it.
        object->Untie();
    }
    return result;
}

} // namespace keyvane::win32
