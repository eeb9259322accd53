#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

namespace keyvane::win32 {

class TControl;
class TForm;

// A tooltip window of a form: a text shown over each control it is given. The form's
// window owns it and destroys it with itself, as it does the controls.
class TToolTip {
  public:
    explicit TToolTip(const TForm& form);
    TToolTip(const TToolTip&) = delete;
    TToolTip& operator=(const TToolTip&) = delete;

    // From now on, the text shows over the control.
    void Add(const TControl& control, const std::string& text) const;
    // A new text for a control already added.
    void SetText(const TControl& control, const std::string& text) const;

  private:
    HWND handle_ = nullptr;
};

} // namespace keyvane::win32
