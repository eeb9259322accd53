#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace keyvane::win32 {

// The object behind one window of the program: the application window, a form or a
// control. The window's user data points to it; that tie is how the framework finds the
// object of a window, both for its own window classes, whose procedure hands every message
// to the object, and for the system's controls, whose notifications the form hands on.
class WindowObject {
  public:
    WindowObject(const WindowObject&) = delete;
    WindowObject& operator=(const WindowObject&) = delete;

    [[nodiscard]] HWND Handle() const noexcept { return handle_; }

    // The object tied to a window, or null.
    [[nodiscard]] static WindowObject* Of(HWND window) noexcept;

    // The window procedure of the framework's own window classes. A message that comes
    // before the tie (while the window is being created) or after it goes to the default
    // procedure.
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  protected:
    WindowObject() = default;
    // Unties the window, which the object no longer answers for.
    virtual ~WindowObject();

    void Tie(HWND window) noexcept;
    // Unties the window and returns it; the default procedure takes its messages from now on.
    HWND Untie() noexcept;

    virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    HWND handle_ = nullptr;
};

} // namespace keyvane::win32
