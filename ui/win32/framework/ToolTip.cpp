#include "ui/win32/framework/ToolTip.h"

#include "ui/win32/framework/Control.h"
#include "ui/win32/framework/Form.h"

#include <commctrl.h>

namespace keyvane::win32 {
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
                              form.Application().Instance(), nullptr))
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

} // namespace keyvane::win32
