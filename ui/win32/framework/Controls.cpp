#include "ui/win32/framework/Controls.h"
#include "ui/win32/framework/DeviceContext.h"
#include "ui/win32/framework/WindowClasses.h"

#include "core/FileFilter.h"
#include "core/platform/win32/WideText.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include <algorithm>

namespace keyvane::win32 {
namespace {

constexpr const char* ControlProperty = "Keyvane.Control";
constexpr const char* GroupBoxProcedure = "Keyvane.GroupBoxProc";
constexpr const char* OpenDialogProperty = "Keyvane.OpenDialog";
constexpr COLORREF Purple = RGB(128, 0, 128);

// A group box passes its children's notifications and colour requests on to the form.
LRESULT CALLBACK groupBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto previous = reinterpret_cast<WNDPROC>(GetPropA(window, GroupBoxProcedure));
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        return SendMessageA(GetParent(window), message, wParam, lParam);
    case WM_ERASEBKGND: {
        // The form does not paint beneath its children; the box fills its own inside.
        RECT client{};
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    case WM_NCDESTROY:
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        RemovePropA(window, GroupBoxProcedure);
        break;
    default:
        break;
    }
    return CallWindowProcA(previous, window, message, wParam, lParam);
}

} // namespace

// ---------------------------------------------------------------------------------------
// TControl

TControl::TControl(HWND parent, const char* windowClass, DWORD style, DWORD exStyle)
{
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE));
    handle_ = CreateWindowExA(exStyle, windowClass, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent, nullptr,
                              instance, nullptr);
    SetPropA(handle_, ControlProperty, this);
}

TControl* TControl::From(HWND window) noexcept
{
    return window == nullptr ? nullptr : static_cast<TControl*>(GetPropA(window, ControlProperty));
}

void TControl::SetBounds(int left, int top, int width, int height) const
{
    SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TControl::SetCaption(const std::string& caption) const
{
    SetWindowTextA(handle_, caption.c_str());
}

std::string TControl::Caption() const
{
    const int length = GetWindowTextLengthA(handle_);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int got = GetWindowTextA(handle_, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return text;
}

void TControl::SetEnabled(bool enabled) const
{
    EnableWindow(handle_, enabled ? TRUE : FALSE);
}

bool TControl::Enabled() const
{
    return IsWindowEnabled(handle_) != 0;
}

void TControl::SetFont(HFONT font) const
{
    SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void TControl::SetTabStop(bool tabStop) const
{
    auto style = static_cast<DWORD>(GetWindowLongPtrA(handle_, GWL_STYLE));
    style = tabStop ? (style | WS_TABSTOP) : (style & ~static_cast<DWORD>(WS_TABSTOP));
    SetWindowLongPtrA(handle_, GWL_STYLE, static_cast<LONG_PTR>(style));
}

HBRUSH TControl::CtlColor(HDC /*dc*/)
{
    return nullptr;
}

void TControl::Command(WORD /*notification*/) {}

// ---------------------------------------------------------------------------------------
// TButton

TButton::TButton(TForm& form) : TButton(form, form.Handle()) {}

TButton::TButton(TForm& form, HWND parent) : TControl(parent, "BUTTON", BS_PUSHBUTTON)
{
    SetFont(form.Font());
}

void TButton::Command(WORD notification)
{
    if (notification == BN_CLICKED && OnClick) {
        OnClick(*this);
    }
}

// ---------------------------------------------------------------------------------------
// TLabel

void TLabel::RegisterClass(HINSTANCE instance)
{
    registerWindowClass(instance, LabelClass, WindowProc, {.style = CS_HREDRAW | CS_VREDRAW});
}

TLabel::TLabel(TForm& form) : TLabel(form, form.Handle()) {}

TLabel::TLabel(TForm& form, HWND parent) : TControl(parent, LabelClass, WS_CLIPSIBLINGS)
{
    SetFont(form.Font());
    // Beneath every windowed control, as a graphic label is: where a label and a button
    // overlap, the button shows.
    SetWindowPos(Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TLabel::SetColor(std::optional<COLORREF> color)
{
    if (color == color_) {
        return;
    }
    color_ = color;
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TLabel::paint() const
{
    const PaintScope painting(Handle());
    const HDC dc = painting.dc();
    RECT client = painting.client();
    // Opaque in its colour while visual styles are off; transparent over the form's own
    // colour while they are on, so that a state colour does not show then.
    const COLORREF background = color_ && !ThemesEnabled() ? *color_ : GetSysColor(COLOR_BTNFACE);
    SetBkColor(dc, background);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
    const SelectedObject font(dc, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc, GetSysColor(IsWindowEnabled(Handle()) != 0 ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    const std::string text = Caption();
    // Not wrapped: a long text is cut at the label's edge.
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &client, DT_LEFT | DT_TOP | DT_EXPANDTABS);
}

LRESULT CALLBACK TLabel::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* label = dynamic_cast<TLabel*>(TControl::From(window));
    if (label == nullptr) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // painted with the text
    case WM_PAINT:
        label->paint();
        return 0;
    case WM_SETFONT:
        label->font_ = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0) {
            InvalidateRect(window, nullptr, TRUE);
        }
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(label->font_);
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
        InvalidateRect(window, nullptr, TRUE);
        return result;
    }
    case WM_NCHITTEST:
        return HTTRANSPARENT; // clicks go to the form, as on a graphic label
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

// ---------------------------------------------------------------------------------------
// TGroupBox

TGroupBox::TGroupBox(TForm& form) : TControl(form.Handle(), "BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN)
{
    SetFont(form.Font());
    const auto previous = SetWindowLongPtrA(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&groupBoxProc));
    SetPropA(Handle(), GroupBoxProcedure, reinterpret_cast<HANDLE>(previous));
}

// ---------------------------------------------------------------------------------------
// TScrollBox

namespace {

constexpr int ScrollLine = 16; // one row

} // namespace

void TScrollBox::RegisterClass(HINSTANCE instance)
{
    registerWindowClass(instance, ScrollBoxClass, WindowProc, {.background = GetSysColorBrush(COLOR_BTNFACE)});
}

TScrollBox::TScrollBox(TForm& form) : TControl(form.Handle(), ScrollBoxClass, WS_VSCROLL | WS_CLIPCHILDREN) {}

int TScrollBox::pageHeight() const
{
    RECT client{};
    GetClientRect(Handle(), &client);
    return client.bottom - client.top;
}

void TScrollBox::SetContentHeight(int height)
{
    contentHeight_ = height;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    info.nMax = height - 1;
    info.nPage = static_cast<UINT>(pageHeight());
    info.nPos = position_;
    SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
}

void TScrollBox::scrollTo(int position)
{
    const int last = std::max(0, contentHeight_ - pageHeight());
    position = std::clamp(position, 0, last);
    if (position == position_) {
        return;
    }
    ScrollWindowEx(Handle(), 0, position_ - position, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    position_ = position;
    SetScrollPos(Handle(), SB_VERT, position_, TRUE);
    UpdateWindow(Handle());
}

void TScrollBox::ScrollIntoView(int top, int height)
{
    if (top < position_) {
        scrollTo(top);
    } else if (top + height > position_ + pageHeight()) {
        scrollTo(top + height - pageHeight());
    }
}

LRESULT CALLBACK TScrollBox::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* box = dynamic_cast<TScrollBox*>(TControl::From(window));
    if (box == nullptr) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_VSCROLL: {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        GetScrollInfo(window, SB_VERT, &info);
        const int page = box->pageHeight();
        switch (LOWORD(wParam)) {
        case SB_LINEUP:
            box->scrollTo(box->position_ - ScrollLine);
            break;
        case SB_LINEDOWN:
            box->scrollTo(box->position_ + ScrollLine);
            break;
        case SB_PAGEUP:
            box->scrollTo(box->position_ - page);
            break;
        case SB_PAGEDOWN:
            box->scrollTo(box->position_ + page);
            break;
        case SB_TOP:
            box->scrollTo(0);
            break;
        case SB_BOTTOM:
            box->scrollTo(box->contentHeight_);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            box->scrollTo(info.nTrackPos);
            break;
        default:
            break;
        }
        return 0;
    }
    case WM_MOUSEWHEEL: {
        // Three rows a notch, as the system's default wheel setting scrolls three lines.
        box->wheelRemainder_ += GET_WHEEL_DELTA_WPARAM(wParam);
        const int notches = box->wheelRemainder_ / WHEEL_DELTA;
        box->wheelRemainder_ -= notches * WHEEL_DELTA;
        box->scrollTo(box->position_ - notches * 3 * ScrollLine);
        return 0;
    }
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        return SendMessageA(GetParent(window), message, wParam, lParam);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

// ---------------------------------------------------------------------------------------
// TReadOnlyEdit

TReadOnlyEdit::TReadOnlyEdit(TForm& form, HWND parent)
    : TControl(parent, "EDIT", ES_LEFT | ES_AUTOHSCROLL | ES_READONLY | WS_TABSTOP, WS_EX_CLIENTEDGE)
{
    SetFont(form.Font());
}

HBRUSH TReadOnlyEdit::CtlColor(HDC dc)
{
    // A read-only edit asks as a static control; the colour is the same with the focus.
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_SCROLLBAR));
    return GetSysColorBrush(COLOR_SCROLLBAR);
}

// ---------------------------------------------------------------------------------------
// TImage

TImage::TImage(TForm& form, HICON icon) : TControl(form.Handle(), "STATIC", SS_ICON)
{
    SendMessageA(Handle(), STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
}

// ---------------------------------------------------------------------------------------
// TToolTip

namespace {

TTTOOLINFOA toolOf(const TControl& control, const std::string& text)
{
    TTTOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    // The control itself is the tool: its whole window, its mouse moves relayed.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control.Handle());
    tool.uId = reinterpret_cast<UINT_PTR>(control.Handle());
    tool.lpszText = const_cast<char*>(text.c_str());
    return tool;
}

} // namespace

TToolTip::TToolTip(const TForm& form)
    : handle_(CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form.Handle(), nullptr,
                              reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(form.Handle(), GWLP_HINSTANCE)), nullptr))
{
}

void TToolTip::Add(const TControl& control, const std::string& text) const
{
    TTTOOLINFOA tool = toolOf(control, text);
    SendMessageA(handle_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void TToolTip::SetText(const TControl& control, const std::string& text) const
{
    TTTOOLINFOA tool = toolOf(control, text);
    SendMessageA(handle_, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
}

// ---------------------------------------------------------------------------------------
// TLinkLabel

void TLinkLabel::RegisterClass(HINSTANCE instance)
{
    registerWindowClass(
        instance, LinkLabelClass, WindowProc,
        {.style = CS_HREDRAW | CS_VREDRAW, .cursor = IDC_HAND, .background = GetSysColorBrush(COLOR_BTNFACE)});
}

TLinkLabel::TLinkLabel(TForm& form, HWND parent) : TControl(parent, LinkLabelClass, 0), form_(form)
{
    SetCharacterHeight(12);
}

void TLinkLabel::SetCharacterHeight(int height)
{
    linkFont_ = CreateSansSerifFont(height, false, true);
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TLinkLabel::paint() const
{
    const PaintScope painting(Handle());
    const HDC dc = painting.dc();
    RECT client = painting.client();
    const SelectedObject font(dc, linkFont_.get());
    SetTextColor(dc, visited_ ? Purple : GetSysColor(COLOR_HIGHLIGHT));
    SetBkMode(dc, TRANSPARENT);
    const std::string text = Caption();
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &client, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

void TLinkLabel::click()
{
    SHELLEXECUTEINFOA execute{};
    execute.cbSize = sizeof execute;
    execute.fMask = SEE_MASK_FLAG_NO_UI; // a failure shows nothing
    execute.lpVerb = "Open";
    execute.lpFile = URL.c_str();
    execute.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExA(&execute) != 0) {
        visited_ = true;
        InvalidateRect(Handle(), nullptr, TRUE);
    }
}

LRESULT CALLBACK TLinkLabel::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* label = dynamic_cast<TLinkLabel*>(TControl::From(window));
    if (label == nullptr) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_PAINT:
        label->paint();
        return 0;
    case WM_LBUTTONUP: {
        RECT client{};
        GetClientRect(window, &client);
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (PtInRect(&client, at) != 0) {
            label->form_.Application().Guard([label] { label->click(); });
        }
        return 0;
    }
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
        InvalidateRect(window, nullptr, TRUE);
        return result;
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

// ---------------------------------------------------------------------------------------
// TOpenDialog

bool TOpenDialog::Execute(HWND owner)
{
    // The wide dialog, so that a name in any alphabet comes back whole; the title and the
    // filter are texts of "Keyvane.ini", in the ANSI code page.
    std::string filter;
    for (const FileFilter& entry : parseFileFilter(Filter)) {
        filter += entry.description;
        filter += '\0';
        filter += entry.pattern;
        filter += '\0';
    }
    filter += '\0';
    const std::wstring wideFilter = wideFromAnsi(filter);
    const std::wstring wideTitle = wideFromAnsi(Title);

    std::wstring file = wideFromUtf8(FileName);
    file.resize(std::max<std::size_t>(file.size() + 1, 32768), L'\0');

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.hInstance = application_.Instance();
    dialog.lpstrFilter = wideFilter.size() > 1 ? wideFilter.c_str() : nullptr;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrTitle = wideTitle.empty() ? nullptr : wideTitle.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING | OFN_HIDEREADONLY;
    dialog.lpfnHook = &TOpenDialog::Hook;
    dialog.lCustData = reinterpret_cast<LPARAM>(this);

    const bool chosen = GetOpenFileNameW(&dialog) != 0;
    FileName = chosen ? utf8FromWide(file.c_str()) : std::string();
    return chosen;
}

UINT_PTR CALLBACK TOpenDialog::Hook(HWND dialog, UINT message, WPARAM /*wParam*/, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        const auto* settings = reinterpret_cast<const OPENFILENAMEW*>(lParam);
        SetPropA(dialog, OpenDialogProperty, reinterpret_cast<HANDLE>(settings->lCustData));
        return 0;
    }
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == CDN_INITDONE) {
        // The hook's dialog is a child of the real one, which opens in the middle of the
        // screen: its owner, the application window, has no size to place it by.
        const HWND shown = GetParent(dialog);
        RECT outer{};
        GetWindowRect(shown, &outer);
        const int left = (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2;
        const int top = (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2;
        SetWindowPos(shown, nullptr, left > 0 ? left : 0, top > 0 ? top : 0, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        auto* self = static_cast<TOpenDialog*>(GetPropA(dialog, OpenDialogProperty));
        if (self != nullptr && self->OnShow) {
            self->application_.Guard([self, shown] { self->OnShow(*self, shown); });
        }
        return 0;
    }
    if (message == WM_DESTROY) {
        RemovePropA(dialog, OpenDialogProperty);
    }
    return 0;
}

} // namespace keyvane::win32
