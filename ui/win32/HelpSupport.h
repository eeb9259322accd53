#pragma once

// The Help / Support dialog, THelpSupport: the author, two contact links and
// the accounts through which the author may be supported.

#include "ui/win32/Controls.h"
#include "ui/win32/Forms.h"

namespace keyvane::win32 {

class THelpSupport final : public TForm {
  public:
    THelpSupport();
    THelpSupport(const THelpSupport&) = delete;
    THelpSupport& operator=(const THelpSupport&) = delete;

    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TRzURLLabel* RzURLLabel1 = nullptr;
    TRzURLLabel* RzURLLabel2 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TLabel* RzLabel1 = nullptr;
    TReadOnlyEdit* RzEdit5 = nullptr;
    TReadOnlyEdit* RzEdit6 = nullptr;
    TLabel* RzLabel2 = nullptr;
    TReadOnlyEdit* RzEdit1 = nullptr;
    TReadOnlyEdit* RzEdit2 = nullptr;
    TReadOnlyEdit* RzEdit4 = nullptr;
    TReadOnlyEdit* RzEdit3 = nullptr;
    TButton* Button1 = nullptr;

    void Button1Click(TButton& sender);

  private:
    UniqueFont authorFont_;
};

// The latest dialog made by ShowHelpSupport.
extern THelpSupport* HelpSupport;

// The main window's Button3: a new dialog, owned by the application, shown modally.
void ShowHelpSupport();

} // namespace keyvane::win32
