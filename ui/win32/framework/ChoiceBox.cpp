#include "ui/win32/framework/ChoiceBox.h"

#include <commctrl.h>

#include <system_error>

namespace keyvane::win32 {
namespace {

// Button ids from here on; IDCANCEL (2) stays the box closed.
constexpr int FirstButtonId = 100;

} // namespace

std::optional<std::size_t> AskChoice(HWND owner, const std::wstring& caption, const std::wstring& text,
                                     const std::vector<std::wstring>& buttons)
{
    std::vector<TASKDIALOG_BUTTON> answers;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        answers.push_back({FirstButtonId + static_cast<int>(i), buttons[i].c_str()});
    }
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszWindowTitle = caption.c_str();
    config.pszContent = text.c_str();
    config.cButtons = static_cast<UINT>(answers.size());
    config.pButtons = answers.data();
    config.nDefaultButton = FirstButtonId;
    int chosen = IDCANCEL;
    const HRESULT shown = TaskDialogIndirect(&config, &chosen, nullptr, nullptr);
    if (FAILED(shown)) {
        throw std::system_error(static_cast<int>(shown), std::system_category(), "the question box cannot be shown");
    }
    if (chosen < FirstButtonId || chosen >= FirstButtonId + static_cast<int>(buttons.size())) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(chosen - FirstButtonId);
}

} // namespace keyvane::win32
