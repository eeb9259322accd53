#include "ui/win32/framework/Label.h"

#include "ui/win32/framework/DeviceContext.h"
#include "ui/win32/framework/Form.h"
#include "ui/win32/framework/WindowClasses.h"

#include <shlwapi.h>

namespace keyvane::win32 {
namespace {

// True while the system draws controls with visual styles (the manifest's common controls
// version 6 in use, and the theme active).
bool themesEnabled()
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

} // namespace

TLabel::TLabel(TForm& form, HWND parent)
    : TControl(parent, registerWindowClass(InstanceOf(parent), LabelClass, {.style = CS_HREDRAW | CS_VREDRAW}),
               WS_CLIPSIBLINGS)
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
    const COLORREF background = color_ && !themesEnabled() ? *color_ : GetSysColor(COLOR_BTNFACE);
    SetBkColor(dc, background);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
    const SelectedObject font(dc, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc, GetSysColor(IsWindowEnabled(Handle()) != 0 ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    const std::string text = Caption();
    // Not wrapped: a long text is cut at the label's edge.
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &client, DT_LEFT | DT_TOP | DT_EXPANDTABS);
}

LRESULT TLabel::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // painted with the text
    case WM_PAINT:
        paint();
        return 0;
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0) {
            InvalidateRect(Handle(), nullptr, TRUE);
        }
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_SETTEXT: {
        const LRESULT result = WindowObject::WndProc(message, wParam, lParam);
        InvalidateRect(Handle(), nullptr, TRUE);
        return result;
    }
    case WM_NCHITTEST:
        return HTTRANSPARENT; // clicks go to the form, as on a graphic label
    default:
        return WindowObject::WndProc(message, wParam, lParam);
    }
}

} // namespace keyvane::win32
