#pragma once

#include "ui/win32/framework/Control.h"

#include <functional>

namespace keyvane::win32 {

class TForm;

// A box of one line of text that the user types in.
class TEdit final : public TControl {
  public:
    TEdit(TForm& form, HWND parent);
    // After each change of the text, the user's or SetCaption's.
    std::function<void(TEdit& sender)> OnChange;
    void Command(WORD notification) override;
};

} // namespace keyvane::win32
