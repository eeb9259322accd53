#include "ui/win32/DialogTexts.h"

#include "core/FileFilter.h"
#include "core/platform/win32/WideText.h"

namespace keyvane::win32 {

void setDialogTexts(TOpenDialog& dialog, const std::string& title, const std::string& filter)
{
    dialog.Title = wideFromAnsi(title);
    dialog.Filter.clear();
    for (const FileFilter& entry : parseFileFilter(filter)) {
        dialog.Filter.push_back({wideFromAnsi(entry.description), wideFromAnsi(entry.pattern)});
    }
}

} // namespace keyvane::win32
