#include "ui/win32/framework/Edit.h"

#include "ui/win32/framework/Form.h"

namespace keyvane::win32 {

TEdit::TEdit(TForm& form, HWND parent)
    : TControl(parent, "EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE)
{
    SetFont(form.Font());
}

void TEdit::Command(WORD notification)
{
    if (notification == EN_CHANGE && OnChange) {
        OnChange(*this);
    }
}

} // namespace keyvane::win32
