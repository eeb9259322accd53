#include "ui/win32/framework/SystemControls.h"

#include "ui/win32/framework/DeviceContext.h"
#include "ui/win32/framework/Form.h"
#include "ui/win32/framework/MeasuredText.h"

#include <string>

namespace keyvane::win32 {

// ---------------------------------------------------------------------------------------
// TButton

TButton::TButton(TForm& form) : TButton(form, form.Handle()) {}

TButton::TButton(TForm& form, HWND parent) : TControl(parent, "BUTTON", BS_PUSHBUTTON)
{
    SetFont(form.Font());
}

int TButton::FittingWidth() const
{
    return ButtonWidthFor(Font(), Caption());
}

void TButton::Command(WORD notification)
{
    if (notification == BN_CLICKED && OnClick) {
        OnClick(*this);
    }
}

// ---------------------------------------------------------------------------------------
// TRadioButton

TRadioButton::TRadioButton(TForm& form, HWND parent, bool firstOfGroup)
    : TControl(parent, "BUTTON", BS_AUTORADIOBUTTON | WS_TABSTOP | (firstOfGroup ? WS_GROUP : 0))
{
    SetFont(form.Font());
}

void TRadioButton::Command(WORD notification)
{
    if (notification == BN_CLICKED && OnClick) {
        OnClick(*this);
    }
}

bool TRadioButton::Checked() const
{
    return SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TRadioButton::SetChecked(bool checked) const
{
    SendMessageA(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// ---------------------------------------------------------------------------------------
// Drawn texts

namespace {

// Whether the mnemonics' letters are underlined now: Windows can hide them until Alt is
// pressed.
bool underlinesMnemonics(HWND control)
{
    return (SendMessageA(control, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) == 0;
}

} // namespace

// ---------------------------------------------------------------------------------------
// TStaticText

TStaticText::TStaticText(TForm& form, HWND parent, bool mnemonic)
    : TSubclassedControl(parent, "STATIC", static_cast<DWORD>(SS_LEFT | (mnemonic ? 0 : SS_NOPREFIX))),
      mnemonic_(mnemonic)
{
    SetFont(form.Font());
}

int TStaticText::FittingHeight(int width) const
{
    return static_cast<int>(MeasureText(Font(), Caption(), {.wrap = true, .mnemonic = mnemonic_}, width).cy);
}

int TStaticText::FittingWidth() const
{
    return static_cast<int>(MeasureText(Font(), Caption(), {.mnemonic = mnemonic_}).cx);
}

bool TStaticText::shownEnabled() const
{
    if (!Enabled()) {
        return false;
    }
    const HWND named = GetWindow(Handle(), GW_HWNDNEXT);
    return !mnemonic_ || named == nullptr || IsWindowEnabled(named) != 0;
}

void TStaticText::NeighbourEnabledChanged()
{
    if (mnemonic_) {
        InvalidateRect(Handle(), nullptr, TRUE);
    }
}

void TStaticText::paint() const
{
    const PaintScope painting(Handle());
    const HDC dc = painting.dc();
    // The colours the parent gives a static control, as the system's static asks for them.
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageA(
        GetParent(Handle()), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(Handle())));
    FillRect(dc, &painting.client(), brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
    if (!shownEnabled()) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    SetBkMode(dc, TRANSPARENT);
    const SelectedObject font(dc, Font());
    DrawMeasuredText(dc, Caption(), painting.client(), {.wrap = true, .mnemonic = mnemonic_},
                     mnemonic_ && underlinesMnemonics(Handle()));
}

LRESULT TStaticText::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SelfDrawnProcedure(message, wParam, lParam, [this] { paint(); });
}

// ---------------------------------------------------------------------------------------
// TGroupBox

// A control parent: the dialog keys move the focus into what it holds.
TGroupBox::TGroupBox(TForm& form)
    : TSubclassedControl(form.Handle(), "BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT)
{
    SetFont(form.Font());
}

int TGroupBox::ContentTop() const
{
    return LineHeight(Font());
}

bool TGroupBox::shownEnabled() const
{
    if (!Enabled()) {
        return false;
    }
    bool takesInput = false;
    for (HWND child = GetWindow(Handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const auto style = static_cast<DWORD>(GetWindowLongPtrA(child, GWL_STYLE));
        if ((style & WS_TABSTOP) != 0 && IsWindowVisible(child) != 0) {
            if (IsWindowEnabled(child) != 0) {
                return true;
            }
            takesInput = true;
        }
    }
    // A box of texts alone is shown enabled.
    return !takesInput;
}

void TGroupBox::NeighbourEnabledChanged()
{
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TGroupBox::paint() const
{
    const PaintScope painting(Handle());
    const HDC dc = painting.dc();
    // The form does not paint beneath its children; the box fills its own inside.
    FillRect(dc, &painting.client(), GetSysColorBrush(COLOR_BTNFACE));
    const SelectedObject font(dc, Font());
    const int line = LineHeight(Font());
    RECT frame = painting.client();
    frame.top += line / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    const std::string caption = Caption();
    if (caption.empty()) {
        return;
    }
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    const int inset = metrics.tmAveCharWidth * 3 / 2;
    const int space = metrics.tmAveCharWidth / 2;
    const auto width = static_cast<int>(MeasureText(Font(), caption, {.mnemonic = true}).cx);
    // The frame's line stops a space before the caption and goes on a space after it.
    const RECT gap{inset - space, 0, inset + width + space, line};
    FillRect(dc, &gap, GetSysColorBrush(COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(shownEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    const RECT area{inset, 0, inset + width, line};
    DrawMeasuredText(dc, caption, area, {.mnemonic = true}, underlinesMnemonics(Handle()));
}

LRESULT TGroupBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const auto passed = PassChildMessageUp(message, wParam, lParam)) {
        return *passed;
    }
    return SelfDrawnProcedure(message, wParam, lParam, [this] { paint(); });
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

TImage::TImage(TForm& form, int iconId, int size)
    : TControl(form.Handle(), "STATIC", SS_ICON),
      icon_(static_cast<HICON>(
          LoadImageA(form.Application().Instance(), MAKEINTRESOURCEA(iconId), IMAGE_ICON, size, size, 0)))
{
    SendMessageA(Handle(), STM_SETICON, reinterpret_cast<WPARAM>(icon_ ? icon_.get() : form.Application().Icon()), 0);
}

} // namespace keyvane::win32
