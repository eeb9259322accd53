#include "ui/win32/framework/ScrollBox.h"

#include "ui/win32/framework/Form.h"
#include "ui/win32/framework/WindowClasses.h"

#include <algorithm>

namespace keyvane::win32 {

TScrollBox::TScrollBox(TForm& form, int lineHeight) : TScrollBox(form, form.Handle(), lineHeight) {}

TScrollBox::TScrollBox(TForm& /*form*/, HWND parent, int lineHeight)
    : TControl(parent,
               registerWindowClass(InstanceOf(parent), ScrollBoxClass, {.background = GetSysColorBrush(COLOR_BTNFACE)}),
               WS_VSCROLL | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT),
      lineHeight_(lineHeight)
{
}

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

void TScrollBox::ScrollIntoView(HWND child)
{
    RECT place{};
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&place), 2);
    if (place.top < 0) {
        scrollTo(position_ + place.top);
    } else if (place.bottom > pageHeight()) {
        scrollTo(position_ + place.bottom - pageHeight());
    }
}

void TScrollBox::scroll(WORD request)
{
    switch (request) {
    case SB_LINEUP:
        scrollTo(position_ - lineHeight_);
        break;
    case SB_LINEDOWN:
        scrollTo(position_ + lineHeight_);
        break;
    case SB_PAGEUP:
        scrollTo(position_ - pageHeight());
        break;
    case SB_PAGEDOWN:
        scrollTo(position_ + pageHeight());
        break;
    case SB_TOP:
        scrollTo(0);
        break;
    case SB_BOTTOM:
        scrollTo(contentHeight_);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(Handle(), SB_VERT, &info);
        scrollTo(info.nTrackPos);
        break;
    }
    default:
        break;
    }
}

LRESULT TScrollBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const auto passed = PassChildMessageUp(message, wParam, lParam)) {
        return *passed;
    }
    switch (message) {
    case WM_VSCROLL:
        scroll(LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL: {
        // Three lines a notch, as the system's default wheel setting scrolls three lines.
        wheelRemainder_ += GET_WHEEL_DELTA_WPARAM(wParam);
        const int notches = wheelRemainder_ / WHEEL_DELTA;
        wheelRemainder_ -= notches * WHEEL_DELTA;
        scrollTo(position_ - notches * 3 * lineHeight_);
        return 0;
    }
    default:
        return WindowObject::WndProc(message, wParam, lParam);
    }
}

} // namespace keyvane::win32
