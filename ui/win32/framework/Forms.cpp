#include "ui/win32/framework/Forms.h"

#include "ui/win32/framework/Controls.h"
#include "ui/win32/framework/ThrowSite.h"
#include "ui/win32/framework/WindowClasses.h"

#include "core/Errors.h"
#include "core/UserMessages.h"

#include <commctrl.h>
#include <objbase.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstdint>

namespace keyvane::win32 {

namespace {

constexpr DWORD FormStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr DWORD FormExStyle = WS_EX_WINDOWEDGE;

std::string moduleBaseName()
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string full(path, length);
    const auto slash = full.find_last_of("\\/");
    return slash == std::string::npos ? full : full.substr(slash + 1);
}

} // namespace

// ---------------------------------------------------------------------------------------
// TApplication

TApplication::~TApplication()
{
    forms_.clear();
    if (handle_ != nullptr) {
        DestroyWindow(handle_);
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

    registerWindowClass(instance, ApplicationWindowClass, WindowProc, {.icon = icon_});
    TLabel::RegisterClass(instance);
    TLinkLabel::RegisterClass(instance);
    TScrollBox::RegisterClass(instance);

    // A window of no size in the middle of the screen: it carries the program's taskbar
    // button, and every form is owned by it.
    handle_ = CreateWindowExA(0, ApplicationWindowClass, title_.c_str(),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                              GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                              nullptr, instance, nullptr);
    // The window procedure finds the application through the window.
    SetWindowLongPtrA(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void TApplication::SetTitle(const std::string& title)
{
    title_ = title;
    if (handle_ != nullptr) {
        SetWindowTextA(handle_, title_.c_str());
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
    ShowWindow(handle_, SW_SHOWNORMAL);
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
    if (active != nullptr && active != handle_ && IsWindowVisible(active) != 0) {
        return active;
    }
    if (mainForm_ != nullptr && mainForm_->Handle() != nullptr && IsWindowVisible(mainForm_->Handle()) != 0) {
        return mainForm_->Handle();
    }
    return nullptr;
}

bool TApplication::MessageBox(const UserMessage& message) const
{
    const bool question = message.buttons == MessageButtons::YesNo;
    const int answer =
        showBox(message.text, message.caption, (question ? MB_YESNO : MB_OK) | messageBoxIcon(message.icon));
    return !question || answer == IDYES;
}

int TApplication::showBox(const std::string& text, const std::string& caption, UINT flags) const
{
    return ::MessageBoxA(activeFormHandle(), text.c_str(), caption.c_str(), flags);
}

void TApplication::HandleException(const std::exception& error) const
{
    // Captioned with the application's title, whatever the error's box would say.
    const UserMessage box = errorBoxMessage(error.what());
    showBox(box.text, title_, MB_OK | MB_ICONERROR);
}

void TApplication::Guard(const std::function<void()>& handler) const
{
    try {
        handler();
    } catch (const std::exception& error) {
        HandleException(error);
    }
}

LRESULT CALLBACK TApplication::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* application = reinterpret_cast<TApplication*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (application == nullptr) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_SETFOCUS: {
        // The taskbar button activates the application window; the form takes over.
        const HWND form = application->activeFormHandle();
        if (form != nullptr && IsWindowEnabled(form) != 0) {
            SetFocus(form);
        }
        return 0;
    }
    case WM_CLOSE:
        if (application->mainForm_ != nullptr) {
            application->mainForm_->Close();
        }
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

void ShowFatalException(const std::exception& error)
{
    const auto base = reinterpret_cast<std::uintptr_t>(GetModuleHandleA(nullptr));
    const auto thrownAt = reinterpret_cast<std::uintptr_t>(lastThrowAddress());
    const std::uint32_t address = thrownAt > base ? static_cast<std::uint32_t>(thrownAt - base) : 0;
    const UserMessage box = fatalErrorMessage(errorClassName(error), moduleBaseName(), address, error.what());
    ::MessageBoxA(nullptr, box.text.c_str(), box.caption.c_str(), MB_OK | messageBoxIcon(box.icon) | MB_TASKMODAL);
}

// ---------------------------------------------------------------------------------------
// TForm

TForm::TForm(TApplication& application, const char* className) : application_(application)
{
    // The form's own procedure replaces the default one once the window exists.
    registerWindowClass(
        application_.Instance(), className, DefWindowProcA,
        {.style = CS_DBLCLKS, .background = GetSysColorBrush(COLOR_BTNFACE), .icon = application_.Icon()});
    handle_ = CreateWindowExA(FormExStyle, className, "", FormStyle, CW_USEDEFAULT, CW_USEDEFAULT, 300, 200,
                              application_.Handle(), nullptr, application_.Instance(), nullptr);
    SetWindowLongPtrA(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TForm::WindowProc));
    SendMessageA(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(application_.Icon()));
    SendMessageA(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(application_.Icon()));
}

TForm::~TForm()
{
    controls_.clear();
    if (handle_ != nullptr) {
        SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
}

void TForm::Created()
{
    FormCreate();
}

void TForm::SetCaption(const std::string& caption) const
{
    SetWindowTextA(handle_, caption.c_str());
}

void TForm::SetOuterSize(int width, int height) const
{
    SetWindowPos(handle_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetClientSize(int width, int height) const
{
    RECT outer{0, 0, width, height};
    AdjustWindowRectEx(&outer, FormStyle, FALSE, FormExStyle);
    SetOuterSize(outer.right - outer.left, outer.bottom - outer.top);
}

void TForm::centre() const
{
    RECT own{};
    GetWindowRect(handle_, &own);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const TForm* main = application_.MainForm();
    if (position_ == Position::MainFormCenter && main != nullptr && main != this && main->Handle() != nullptr) {
        GetWindowRect(main->Handle(), &area);
    }
    const int left = area.left + ((area.right - area.left) - width) / 2;
    int top = area.top + ((area.bottom - area.top) - height) / 2;
    // A form as tall as the work area stands in it, above the task bar.
    RECT workArea{};
    if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0) != 0 && top + height > workArea.bottom) {
        top = std::max(workArea.top, workArea.bottom - height);
    }
    SetWindowPos(handle_, nullptr, std::max(0, left), std::max(0, top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::Show()
{
    if (!shownOnce_) {
        centre();
        shownOnce_ = true;
    }
    ShowWindow(handle_, SW_SHOW);
    // The form itself takes the keyboard focus, not any of its controls.
    SetFocus(handle_);
    application_.Guard([this] { FormShow(); });
}

void TForm::Hide() const
{
    ShowWindow(handle_, SW_HIDE);
}

void TForm::Close()
{
    if (this == application_.MainForm()) {
        DestroyWindow(handle_);
        return;
    }
    if (modal_ && ModalResult == mrNone) {
        ModalResult = mrCancel;
    }
    if (!modal_) {
        Hide();
    }
}

int TForm::ShowModal()
{
    ModalResult = mrNone;
    modal_ = true;
    std::vector<HWND> disabled;
    for (const auto& form : application_.forms_) {
        const HWND other = form->Handle();
        if (form.get() != this && other != nullptr && IsWindowVisible(other) != 0 && IsWindowEnabled(other) != 0) {
            EnableWindow(other, FALSE);
            disabled.push_back(other);
        }
    }
    Show();
    while (ModalResult == mrNone) {
        if (application_.Terminated()) {
            ModalResult = mrCancel;
            break;
        }
        application_.HandleMessage();
    }
    for (const HWND other : disabled) {
        if (IsWindow(other) != 0) {
            EnableWindow(other, TRUE);
        }
    }
    Hide();
    if (!disabled.empty() && IsWindow(disabled.front()) != 0) {
        SetActiveWindow(disabled.front());
    }
    modal_ = false;
    return ModalResult;
}

LRESULT TForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (lParam != 0) {
            if (TControl* control = TControl::From(reinterpret_cast<HWND>(lParam))) {
                const WORD notification = HIWORD(wParam);
                application_.Guard([control, notification] { control->Command(notification); });
                return 0;
            }
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        if (TControl* control = TControl::From(reinterpret_cast<HWND>(lParam))) {
            if (HBRUSH brush = control->CtlColor(reinterpret_cast<HDC>(wParam))) {
                return reinterpret_cast<LRESULT>(brush);
            }
        }
        break;
    case WM_CLOSE:
        Close();
        return 0;
    case WM_SYSCOMMAND:
        // The main form minimises the whole application, as its taskbar button stands for it.
        if ((wParam & 0xFFF0u) == SC_MINIMIZE && this == application_.MainForm()) {
            ShowWindow(application_.Handle(), SW_MINIMIZE);
            return 0;
        }
        break;
    case WM_DESTROY:
        if (this == application_.MainForm()) {
            application_.Terminate();
        }
        break;
    default:
        break;
    }
    return DefWindowProcA(handle_, message, wParam, lParam);
}

LRESULT CALLBACK TForm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (form == nullptr) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        form->handle_ = nullptr;
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        return DefWindowProcA(window, message, wParam, lParam);
    }
    return form->WndProc(message, wParam, lParam);
}

// ---------------------------------------------------------------------------------------

UniqueFont CreateSansSerifFont(int characterHeight, bool bold, bool underline)
{
    return UniqueFont(CreateFontA(-characterHeight, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE,
                                  underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif"));
}

UINT messageBoxIcon(MessageIcon icon) noexcept
{
    switch (icon) {
    case MessageIcon::None:
        return 0;
    case MessageIcon::Error:
        return MB_ICONERROR;
    case MessageIcon::Warning:
        return MB_ICONWARNING;
    case MessageIcon::Information:
        return MB_ICONINFORMATION;
    }
    return 0;
}

bool ThemesEnabled()
{
    using ThemeQuery = BOOL(WINAPI*)();
    static const bool commonControls6 = [] {
        const HMODULE comctl = GetModuleHandleA("comctl32.dll");
        if (comctl == nullptr) {
            return false;
        }
        const auto getVersion =
            reinterpret_cast<DLLGETVERSIONPROC>(reinterpret_cast<void*>(GetProcAddress(comctl, "DllGetVersion")));
        DLLVERSIONINFO version{};
        version.cbSize = sizeof version;
        return getVersion != nullptr && SUCCEEDED(getVersion(&version)) && version.dwMajorVersion >= 6;
    }();
    static const HMODULE uxtheme = LoadLibraryA("uxtheme.dll");
    static const auto isAppThemed =
        uxtheme == nullptr
            ? nullptr
            : reinterpret_cast<ThemeQuery>(reinterpret_cast<void*>(GetProcAddress(uxtheme, "IsAppThemed")));
    static const auto isThemeActive =
        uxtheme == nullptr
            ? nullptr
            : reinterpret_cast<ThemeQuery>(reinterpret_cast<void*>(GetProcAddress(uxtheme, "IsThemeActive")));
    return commonControls6 && isAppThemed != nullptr && isThemeActive != nullptr && isAppThemed() != 0 &&
           isThemeActive() != 0;
}

} // namespace keyvane::win32
