#pragma once

// The open dialog's title and file types as Keyvane's texts give them.

#include "ui/win32/framework/OpenDialog.h"

#include <string>

namespace keyvane::win32 {

// `title` and `filter` ("FilterName"'s form: description and pattern pairs separated by
// "|") are in the ANSI code page, as "Keyvane.ini" and the program's own texts are.
void setDialogTexts(TOpenDialog& dialog, const std::string& title, const std::string& filter);

} // namespace keyvane::win32
