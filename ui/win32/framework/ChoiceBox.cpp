#include "ui/win32/framework/ChoiceBox.h"

#include <commctrl.h>

#include <stdexcept>
#include <string>

namespace keyvane::win32 {
namespace {

// Button ids from here on; IDCANCEL (2) stays the box closed.
constexpr int FirstButtonId = 100;

// An HRESULT as the system's documents write it: 0x80070057.
std::string hexResult(unsigned long result)
{
    constexpr char Digits[] = "0123456789ABCDEF";
    std::string text = "0x";
    for (int shift = 28; shift >= 0; shift -= 4) {
        text += Digits[(result >> static_cast<unsigned>(shift)) & 0xFU];
    }
    return text;
}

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
        throw std::runtime_error("The question box cannot be shown: the system answered " +
                                 hexResult(static_cast<unsigned long>(shown)) + ".");
    }
    if (chosen < FirstButtonId || chosen >= FirstButtonId + static_cast<int>(buttons.size())) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(chosen - FirstButtonId);
}

} // namespace keyvane::win32
