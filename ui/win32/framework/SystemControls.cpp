#include "ui/win32/framework/SystemControls.h"

#include "ui/win32/framework/Form.h"

namespace keyvane::win32 {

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
// TStaticText

TStaticText::TStaticText(TForm& form, HWND parent, bool mnemonic)
    : TControl(parent, "STATIC", static_cast<DWORD>(SS_LEFT | (mnemonic ? 0 : SS_NOPREFIX)))
{
    SetFont(form.Font());
}

// ---------------------------------------------------------------------------------------
// TGroupBox

// A control parent: the dialog keys move the focus into what it holds.
TGroupBox::TGroupBox(TForm& form)
    : TControl(form.Handle(), "BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT)
{
    SetFont(form.Font());
    // The box takes its own messages first, to hand its children's on to the form.
    systemProcedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowObject::Procedure)));
}

TGroupBox::~TGroupBox()
{
    if (Handle() != nullptr) {
        SetWindowLongPtrA(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProcedure_));
    }
}

LRESULT TGroupBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const auto passed = PassChildMessageUp(message, wParam, lParam)) {
        return *passed;
    }
    if (message == WM_ERASEBKGND) {
        // The form does not paint beneath its children; the box fills its own inside.
        RECT client{};
        GetClientRect(Handle(), &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProcedure_));
    }
    return CallWindowProcA(systemProcedure_, Handle(), message, wParam, lParam);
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
