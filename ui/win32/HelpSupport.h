#pragma once

// The Help / Support dialog, THelpSupport: the author, two contact links and the accounts
// through which the author may be supported, built from the content both programs share.

#include "ui/win32/framework/Control.h"
#include "ui/win32/framework/Form.h"
#include "ui/win32/framework/SystemControls.h"

#include "help/HelpDialogContent.h"

#include <map>
#include <string_view>

namespace keyvane::win32 {

class THelpSupport final : public TForm {
  public:
    explicit THelpSupport(TApplication& application);
    THelpSupport(const THelpSupport&) = delete;
    THelpSupport& operator=(const THelpSupport&) = delete;

    // The dialog's OK button: hides the dialog and ends its modal loop.
    void Button1Click(TButton& sender);

  private:
    TControl* makeControl(const help::HelpControl& control, HWND parent);

    UniqueFont authorFont_;
    std::map<std::string_view, TControl*> controlsByRole_;
};

// The main window's Button3: a new dialog, owned by the application until the program
// ends, shown modally.
void ShowHelpSupport(TApplication& application);

} // namespace keyvane::win32
