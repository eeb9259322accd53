#pragma once

// The controls of the system's own window classes that Keyvane's forms use.

#include "ui/win32/framework/Control.h"

#include <functional>

namespace keyvane::win32 {

class TForm;

class TButton final : public TControl {
  public:
    explicit TButton(TForm& form);
    TButton(TForm& form, HWND parent);
    std::function<void(TButton& sender)> OnClick;
    void Command(WORD notification) override;
};

// A captioned frame that holds other controls.
class TGroupBox final : public TControl {
  public:
    explicit TGroupBox(TForm& form);
    ~TGroupBox() override;

  private:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    WNDPROC systemProcedure_ = nullptr;
};

// A read-only edit painted in the scroll-bar colour, focused or not; its text can be
// selected and copied.
class TReadOnlyEdit final : public TControl {
  public:
    TReadOnlyEdit(TForm& form, HWND parent);
    HBRUSH CtlColor(HDC dc) override;
};

// A picture showing an icon.
class TImage final : public TControl {
  public:
    TImage(TForm& form, HICON icon);
};

} // namespace keyvane::win32
