#pragma once

#include "ui/win32/framework/Control.h"

namespace keyvane::win32 {

class TForm;

// A child window whose children scroll up and down under a vertical scroll bar, by the
// bar or the mouse wheel, a line of `lineHeight` pixels at a time. It passes its
// children's notifications on to the form, and the dialog keys move the focus into it.
class TScrollBox final : public TControl {
  public:
    TScrollBox(TForm& form, int lineHeight);
    TScrollBox(TForm& form, HWND parent, int lineHeight);
    void SetLineHeight(int lineHeight) noexcept { lineHeight_ = lineHeight; }
    // Back to the top, where the children's places are those in the content.
    void ScrollToTop() { scrollTo(0); }
    // The height of what scrolls, in pixels from the box's top.
    void SetContentHeight(int height);
    // Scrolls as little as brings the child window whole into view.
    void ScrollIntoView(HWND child);

  private:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void scrollTo(int position);
    void scroll(WORD request);
    [[nodiscard]] int pageHeight() const;

    int lineHeight_;
    int contentHeight_ = 0;
    int position_ = 0;
    int wheelRemainder_ = 0;
};

} // namespace keyvane::win32
