#include "ui/win32/framework/Application.h"

#include "ui/win32/framework/Form.h"
#include "ui/win32/framework/WindowClasses.h"

#include <commctrl.h>
#include <objbase.h>

namespace keyvane::win32 {

TApplication::~TApplication()
{
    forms_.clear();
    if (const HWND window = Untie()) {
        DestroyWindow(window);
    }
}

void TApplication::Initialize(HINSTANCE instance)
{
    instance_ = instance;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    // The shell's "Open" verb, used by the help dialog's links, wants COM on the thread.
    (void)CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);

    icon_ = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(MainIconId), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    if (icon_ == nullptr) {
        icon_ = LoadIcon(nullptr, IDI_APPLICATION);
    }

    // A window of no size in the middle of the screen: it carries the program's taskbar
    // button, and every form is owned by it.
    Tie(CreateWindowExA(0, registerWindowClass(instance, ApplicationWindowClass, {.icon = icon_}), title_.c_str(),
                        WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                        GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr,
                        instance, nullptr));
}

void TApplication::SetTitle(const std::string& title)
{
    title_ = title;
    if (Handle() != nullptr) {
        SetWindowTextA(Handle(), title_.c_str());
    }
}

void TApplication::adopt(std::unique_ptr<TForm> form)
{
    if (mainForm_ == nullptr) {
        mainForm_ = form.get();
    }
    forms_.push_back(std::move(form));
}

void TApplication::Run()
{
    if (mainForm_ == nullptr) {
        return;
    }
    ShowWindow(Handle(), SW_SHOWNORMAL);
    mainForm_->Show();
    while (!terminated_) {
        HandleMessage();
    }
}

void TApplication::HandleMessage()
{
    MSG message{};
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) {
        terminated_ = true;
        return;
    }
    bool handled = false;
    if (OnMessage) {
        Guard([&] { OnMessage(message, handled); });
    }
    if (!handled) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void TApplication::Terminate() noexcept
{
    PostQuitMessage(0);
}

HWND TApplication::activeFormHandle() const noexcept
{
    const HWND active = GetActiveWindow();
    if (active != nullptr && active != Handle() && IsWindowVisible(active) != 0) {
        return active;
    }
    if (mainForm_ != nullptr && mainForm_->Handle() != nullptr && IsWindowVisible(mainForm_->Handle()) != 0) {
        return mainForm_->Handle();
    }
    return nullptr;
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, UINT flags) const
{
    return ::MessageBoxA(activeFormHandle(), text.c_str(), caption.c_str(), flags);
}

void TApplication::HandleException(const std::exception& error) const
{
    if (OnException) {
        OnException(error);
    } else {
        MessageBox(error.what(), title_, MB_OK | MB_ICONERROR);
    }
}

void TApplication::Guard(const std::function<void()>& handler) const
{
    try {
        handler();
    } catch (const std::exception& error) {
        HandleException(error);
    }
}

LRESULT TApplication::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS: {
        // The taskbar button activates the application window; the form takes over.
        const HWND form = activeFormHandle();
        if (form != nullptr && IsWindowEnabled(form) != 0) {
            SetFocus(form);
        }
        return 0;
    }
    case WM_CLOSE:
        if (mainForm_ != nullptr) {
            mainForm_->Close();
        }
        return 0;
    default:
        return WindowObject::WndProc(message, wParam, lParam);
    }
}

} // namespace keyvane::win32
