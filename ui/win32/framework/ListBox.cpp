#include "ui/win32/framework/ListBox.h"

#include "ui/win32/framework/DeviceContext.h"
#include "ui/win32/framework/Form.h"

#include <algorithm>

namespace keyvane::win32 {

TListBox::TListBox(TForm& form, HWND parent)
    : TControl(parent, "LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP,
               WS_EX_CLIENTEDGE)
{
    SetFont(form.Font());
}

void TListBox::SetItems(const std::vector<std::string>& items)
{
    if (items == items_) {
        return;
    }
    items_ = items;
    SendMessageA(Handle(), LB_RESETCONTENT, 0, 0);
    LONG widest = 0;
    const WindowDC window(Handle());
    const SelectedObject font(window.dc(), reinterpret_cast<HFONT>(SendMessageA(Handle(), WM_GETFONT, 0, 0)));
    for (const std::string& item : items_) {
        SendMessageA(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        SIZE extent{};
        GetTextExtentPoint32A(window.dc(), item.c_str(), static_cast<int>(item.size()), &extent);
        widest = std::max(widest, extent.cx);
    }
    // A little room after the longest line, so that its last letter shows whole.
    SendMessageA(Handle(), LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 4), 0);
}

std::optional<std::size_t> TListBox::Selected() const
{
    const LRESULT selected = SendMessageA(Handle(), LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(selected);
}

void TListBox::Select(std::optional<std::size_t> item) const
{
    SendMessageA(Handle(), LB_SETCURSEL, item ? static_cast<WPARAM>(*item) : static_cast<WPARAM>(-1), 0);
}

void TListBox::Command(WORD notification)
{
    if (notification == LBN_SELCHANGE && OnSelect) {
        OnSelect(*this);
    } else if (notification == LBN_DBLCLK && OnDoubleClick) {
        OnDoubleClick(*this);
    }
}

} // namespace keyvane::win32
