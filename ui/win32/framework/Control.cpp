#include "ui/win32/framework/Control.h"

#include <initializer_list>

namespace keyvane::win32 {

TControl::TControl(HWND parent, const char* windowClass, DWORD style, DWORD exStyle)
{
    Tie(CreateWindowExA(exStyle, windowClass, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent, nullptr,
                        InstanceOf(parent), nullptr));
}

HINSTANCE TControl::InstanceOf(HWND window) noexcept
{
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
}

TControl* TControl::From(HWND window) noexcept
{
    return dynamic_cast<TControl*>(WindowObject::Of(window));
}

void TControl::SetBounds(int left, int top, int width, int height) const
{
    SetWindowPos(Handle(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TControl::SetCaption(const std::string& caption) const
{
    SetWindowTextA(Handle(), caption.c_str());
}

std::string TControl::Caption() const
{
    const int length = GetWindowTextLengthA(Handle());
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int got = GetWindowTextA(Handle(), text.data(), length + 1);
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return text;
}

void TControl::SetEnabled(bool enabled) const
{
    if (Enabled() == enabled) {
        return;
    }
    EnableWindow(Handle(), enabled ? TRUE : FALSE);
    // The label made before it and the box that holds it.
    for (const HWND neighbour : {GetWindow(Handle(), GW_HWNDPREV), GetParent(Handle())}) {
        if (TControl* control = From(neighbour)) {
            control->NeighbourEnabledChanged();
        }
    }
}

bool TControl::Enabled() const
{
    return IsWindowEnabled(Handle()) != 0;
}

void TControl::SetVisible(bool visible) const
{
    ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE);
}

void TControl::SetFont(HFONT font) const
{
    SendMessageA(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

HFONT TControl::Font() const
{
    return reinterpret_cast<HFONT>(SendMessageA(Handle(), WM_GETFONT, 0, 0));
}

void TControl::SetTabStop(bool tabStop) const
{
    auto style = static_cast<DWORD>(GetWindowLongPtrA(Handle(), GWL_STYLE));
    style = tabStop ? (style | WS_TABSTOP) : (style & ~static_cast<DWORD>(WS_TABSTOP));
    SetWindowLongPtrA(Handle(), GWL_STYLE, static_cast<LONG_PTR>(style));
}

void TControl::SetId(int id) const
{
    SetWindowLongPtrA(Handle(), GWLP_ID, id);
}

HBRUSH TControl::CtlColor(HDC /*dc*/)
{
    return nullptr;
}

void TControl::Command(WORD /*notification*/) {}

std::optional<LRESULT> TControl::Notify(const NMHDR& /*header*/)
{
    return std::nullopt;
}

std::optional<LRESULT> TControl::PassChildMessageUp(UINT message, WPARAM wParam, LPARAM lParam) const
{
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        return SendMessageA(GetParent(Handle()), message, wParam, lParam);
    default:
        return std::nullopt;
    }
}

} // namespace keyvane::win32
