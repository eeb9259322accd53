#include "ui/win32/framework/OpenDialog.h"

#include "ui/win32/framework/Application.h"

#include <commdlg.h>

#include <algorithm>

namespace keyvane::win32 {

bool TOpenDialog::Execute(HWND owner)
{
    std::wstring filter;
    for (const FileType& type : Filter) {
        filter += type.description;
        filter += L'\0';
        filter += type.pattern;
        filter += L'\0';
    }
    filter += L'\0';

    std::wstring file = FileName;
    file.resize(std::max<std::size_t>(file.size() + 1, 32768), L'\0');

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.hInstance = application_.Instance();
    dialog.lpstrFilter = Filter.empty() ? nullptr : filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrTitle = Title.empty() ? nullptr : Title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING | OFN_HIDEREADONLY;
    dialog.lpfnHook = &TOpenDialog::Hook;
    dialog.lCustData = reinterpret_cast<LPARAM>(this);

    const bool chosen = GetOpenFileNameW(&dialog) != 0;
    FileName = chosen ? std::wstring(file.c_str()) : std::wstring();
    return chosen;
}

UINT_PTR CALLBACK TOpenDialog::Hook(HWND dialog, UINT message, WPARAM /*wParam*/, LPARAM lParam)
{
    if (message != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lParam)->code != CDN_INITDONE) {
        return 0;
    }
    // The hook's dialog is a child of the real one, which opens in the middle of the
    // screen: its owner, the application window, has no size to place it by.
    const HWND shown = GetParent(dialog);
    RECT outer{};
    GetWindowRect(shown, &outer);
    const int left = (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2;
    SetWindowPos(shown, nullptr, left > 0 ? left : 0, top > 0 ? top : 0, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    auto* self = reinterpret_cast<TOpenDialog*>(reinterpret_cast<const OFNOTIFYW*>(lParam)->lpOFN->lCustData);
    if (self->OnShow) {
        self->application_.Guard([self, shown] { self->OnShow(*self, shown); });
    }
    return 0;
}

} // namespace keyvane::win32
