#pragma once

#include "ui/win32/framework/Control.h"
#include "ui/win32/framework/Fonts.h"

#include <string>

namespace keyvane::win32 {

class TForm;

// A hyperlink label: its text in the highlight colour, underlined, purple once visited,
// a hand cursor over it; a click hands URL to the shell's "Open" verb.
class TLinkLabel final : public TControl {
  public:
    TLinkLabel(TForm& form, HWND parent, int characterHeight);
    std::string URL;
    [[nodiscard]] HFONT LinkFont() const noexcept { return linkFont_.get(); }

  private:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paint() const;
    void click();

    TForm& form_;
    UniqueFont linkFont_;
    bool visited_ = false;
};

} // namespace keyvane::win32
