#include "ui/win32/framework/LinkLabel.h"

#include "ui/win32/framework/DeviceContext.h"
#include "ui/win32/framework/Form.h"
#include "ui/win32/framework/WindowClasses.h"

#include <shellapi.h>

namespace keyvane::win32 {
namespace {

constexpr COLORREF Purple = RGB(128, 0, 128);

} // namespace

TLinkLabel::TLinkLabel(TForm& form, HWND parent, int characterHeight)
    : TControl(
          parent,
          registerWindowClass(
              InstanceOf(parent), LinkLabelClass,
              {.style = CS_HREDRAW | CS_VREDRAW, .cursor = IDC_HAND, .background = GetSysColorBrush(COLOR_BTNFACE)}),
          0),
      form_(form), linkFont_(CreateSansSerifFont(characterHeight, false, true))
{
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

LRESULT TLinkLabel::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_LBUTTONUP: {
        RECT client{};
        GetClientRect(Handle(), &client);
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (PtInRect(&client, at) != 0) {
            form_.Application().Guard([this] { click(); });
        }
        return 0;
    }
    case WM_SETTEXT: {
        const LRESULT result = WindowObject::WndProc(message, wParam, lParam);
        InvalidateRect(Handle(), nullptr, TRUE);
        return result;
    }
    default:
        return WindowObject::WndProc(message, wParam, lParam);
    }
}

} // namespace keyvane::win32
