#pragma once

#include "ui/win32/framework/Control.h"

#include <functional>

namespace keyvane::win32 {

// A control of a system window class whose messages come to its object first: WndProc
// handles what it draws or passes on itself and hands the rest to the system's procedure.
class TSubclassedControl : public TControl {
  public:
    ~TSubclassedControl() override;

  protected:
    TSubclassedControl(HWND parent, const char* windowClass, DWORD style, DWORD exStyle = 0);

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // WndProc for a control that draws itself with `paint`: the messages on which the
    // system would draw it (over what `paint` drew) are taken from the system's procedure.
    LRESULT SelfDrawnProcedure(UINT message, WPARAM wParam, LPARAM lParam, const std::function<void()>& paint);

  private:
    WNDPROC systemProcedure_ = nullptr;
};

} // namespace keyvane::win32
