#pragma once

#include "ui/win32/framework/Control.h"

#include <optional>

namespace keyvane::win32 {

class TForm;

// A text label. Its background is the parent's own colour until a colour is set; the
// colour fills the label while visual styles are off, and the label is transparent while
// they are on.
class TLabel final : public TControl {
  public:
    TLabel(TForm& form, HWND parent);
    void SetColor(std::optional<COLORREF> color);

  private:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paint() const;

    std::optional<COLORREF> color_;
    HFONT font_ = nullptr;
};

} // namespace keyvane::win32
