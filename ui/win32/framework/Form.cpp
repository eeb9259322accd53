#include "ui/win32/framework/Form.h"

#include "ui/win32/framework/Control.h"
#include "ui/win32/framework/ScreenDpi.h"
#include "ui/win32/framework/WindowClasses.h"

#include <algorithm>

namespace keyvane::win32 {
namespace {

constexpr DWORD FormStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr DWORD FormExStyle = WS_EX_WINDOWEDGE;

} // namespace

TForm::TForm(TApplication& application, const char* className) : application_(application)
{
    registerWindowClass(
        application_.Instance(), className,
        {.style = CS_DBLCLKS, .background = GetSysColorBrush(COLOR_BTNFACE), .icon = application_.Icon()});
    Tie(CreateWindowExA(FormExStyle, className, "", FormStyle, CW_USEDEFAULT, CW_USEDEFAULT, 300, 200,
                        application_.Handle(), nullptr, application_.Instance(), nullptr));
    dotsPerInch_ = WindowDpi(Handle());
    SendMessageA(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(application_.Icon()));
    SendMessageA(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(application_.Icon()));
}

TForm::~TForm()
{
    controls_.clear();
    if (const HWND window = Untie()) {
        DestroyWindow(window);
    }
}

void TForm::Created()
{
    FormCreate();
}

void TForm::SetCaption(const std::string& caption) const
{
    SetWindowTextA(Handle(), caption.c_str());
}

void TForm::SetOuterSize(int width, int height) const
{
    SetWindowPos(Handle(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetClientSize(int width, int height) const
{
    const SIZE frame = FrameSize();
    SetOuterSize(width + frame.cx, height + frame.cy);
}

SIZE TForm::FrameSize() const
{
    return FrameExtent(FormStyle, FormExStyle, dotsPerInch_);
}

void TForm::SetFont(UniqueFont font)
{
    const HFONT before = font_.get();
    for (const auto& control : controls_) {
        if (before != nullptr && reinterpret_cast<HFONT>(SendMessageA(control->Handle(), WM_GETFONT, 0, 0)) == before) {
            control->SetFont(font.get());
        }
    }
    font_ = std::move(font);
}

void TForm::centre() const
{
    RECT own{};
    GetWindowRect(Handle(), &own);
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
    SetWindowPos(Handle(), nullptr, std::max(0, left), std::max(0, top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::StartTimer(UINT_PTR id, UINT milliseconds, std::function<void()> onTick)
{
    timers_[id] = std::move(onTick);
    SetTimer(Handle(), id, milliseconds, nullptr);
}

void TForm::StopTimer(UINT_PTR id)
{
    KillTimer(Handle(), id);
    timers_.erase(id);
}

bool TForm::DialogKey(MSG& message) const
{
    if (message.hwnd != Handle() && IsChild(Handle(), message.hwnd) == 0) {
        return false;
    }
    return IsDialogMessageA(Handle(), &message) != 0;
}

void TForm::Show()
{
    if (!shownOnce_) {
        centre();
        shownOnce_ = true;
    }
    ShowWindow(Handle(), SW_SHOW);
    // The form itself takes the keyboard focus, not any of its controls.
    SetFocus(Handle());
    application_.Guard([this] { FormShow(); });
}

void TForm::Hide() const
{
    ShowWindow(Handle(), SW_HIDE);
}

void TForm::Close()
{
    bool mayClose = false;
    application_.Guard([this, &mayClose] { mayClose = FormCloseQuery(); });
    if (!mayClose) {
        return;
    }
    if (this == application_.MainForm()) {
        DestroyWindow(Handle());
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

void TForm::nextControl(WPARAM wParam, LPARAM lParam) const
{
    const bool given = LOWORD(lParam) != 0;
    HWND from = GetFocus();
    if (from == nullptr || IsChild(Handle(), from) == 0) {
        from = nullptr;
    }
    const HWND next =
        given ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(Handle(), from, wParam != 0 ? TRUE : FALSE);
    if (next == nullptr) {
        return;
    }
    SetFocus(next);
    // A box of text reached by Tab is selected whole, as in a dialog.
    if (!given && (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
        SendMessageA(next, EM_SETSEL, 0, -1);
    }
}

void TForm::clickFocusedButton() const
{
    const HWND focused = GetFocus();
    if (focused != nullptr && IsChild(Handle(), focused) != 0 &&
        (SendMessageA(focused, WM_GETDLGCODE, 0, 0) & (DLGC_UNDEFPUSHBUTTON | DLGC_DEFPUSHBUTTON)) != 0) {
        SendMessageA(focused, BM_CLICK, 0, 0);
    }
}

LRESULT TForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (TControl* control = TControl::From(reinterpret_cast<HWND>(lParam))) {
            const WORD notification = HIWORD(wParam);
            application_.Guard([control, notification] { control->Command(notification); });
            return 0;
        }
        // Enter and Esc through DialogKey, with no default button and no cancel button:
        // Enter clicks the focused button and Esc closes the form, as in a dialog.
        if (lParam == 0 && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDOK) {
            clickFocusedButton();
            return 0;
        }
        if (lParam == 0 && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDCANCEL) {
            Close();
            return 0;
        }
        break;
    case WM_NEXTDLGCTL:
        nextControl(wParam, lParam);
        return 0;
    case WM_ACTIVATE:
        // With no dialog manager, an activated window would take the focus itself: the
        // control that had it when a message box opened gets it back when the box closes.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focused = GetFocus();
            focusBeforeDeactivation_ = focused != nullptr && IsChild(Handle(), focused) != 0 ? focused : nullptr;
        } else if (focusBeforeDeactivation_ != nullptr && IsWindowEnabled(focusBeforeDeactivation_) != 0 &&
                   IsWindowVisible(focusBeforeDeactivation_) != 0 && HIWORD(wParam) == 0) {
            SetFocus(focusBeforeDeactivation_);
            return 0;
        }
        break;
    case WM_NOTIFY: {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        if (TControl* control = TControl::From(header.hwndFrom)) {
            std::optional<LRESULT> answer;
            application_.Guard([control, &header, &answer] { answer = control->Notify(header); });
            if (answer) {
                return *answer;
            }
        }
        break;
    }
    case WM_TIMER:
        if (const auto timer = timers_.find(wParam); timer != timers_.end()) {
            // A copy: the handler may stop or replace its own timer.
            const std::function<void()> onTick = timer->second;
            application_.Guard(onTick);
            return 0;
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
    case WM_DPICHANGED: {
        dotsPerInch_ = HIWORD(wParam);
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                     suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        application_.Guard([this] { FormDpiChanged(); });
        return 0;
    }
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
    return WindowObject::WndProc(message, wParam, lParam);
}

} // namespace keyvane::win32
