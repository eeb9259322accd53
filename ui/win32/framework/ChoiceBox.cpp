#include "ui/win32/framework/ChoiceBox.h"

#include "ui/win32/framework/MeasuredText.h"

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace keyvane::win32 {
namespace {

// The buttons' ids from here on, but the cancel button's: a task dialog takes Esc as a press
// of the button whose id is IDCANCEL (2), and of no other.
constexpr int FirstButtonId = 100;

// An HRESULT as the system's documents write it: 0x80070057.
std::string hexResult(unsigned long result)
{
    constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "0x";
    for (int shift = 28; shift >= 0; shift -= 4) {
        text += digits[(result >> static_cast<unsigned>(shift)) & 0xFU];
    }
    return text;
}

struct PlacedButton {
    HWND window;
    RECT place; // in the box's client area
};

// The buttons, by the top of their row, each row from left to right.
std::map<LONG, std::vector<PlacedButton>> buttonRows(HWND box, const std::vector<int>& ids)
{
    std::map<LONG, std::vector<PlacedButton>> rows;
    for (const int id : ids) {
        if (const HWND window = GetDlgItem(box, id)) {
            RECT place{};
            GetWindowRect(window, &place);
            MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
            rows[place.top].push_back({window, place});
        }
    }
    for (auto& row : rows) {
        std::sort(row.second.begin(), row.second.end(),
                  [](const PlacedButton& a, const PlacedButton& b) { return a.place.left < b.place.left; });
    }
    return rows;
}

// Widens each button narrower than its caption needs, keeping each row of buttons against
// the box's right side with the spaces between them, and widens the box where a row no
// longer fits: Wine makes the buttons as wide as their captions' bare measure, and its
// drawing then cuts them. (Windows draws the buttons itself, in no child windows.)
void fitButtons(HWND box, const std::vector<int>& ids)
{
    LONG widening = 0;
    auto rows = buttonRows(box, ids);
    for (auto& [top, row] : rows) {
        const LONG space = row.size() > 1 ? row[1].place.left - row[0].place.right : 0;
        // The margin on the left as wide as the spaces between the buttons.
        const LONG margin = row.size() > 1 ? space : row.front().place.left;
        LONG right = row.back().place.right;
        for (auto button = row.rbegin(); button != row.rend(); ++button) {
            char caption[256] = {};
            GetWindowTextA(button->window, caption, static_cast<int>(sizeof caption));
            const auto font = reinterpret_cast<HFONT>(SendMessageA(button->window, WM_GETFONT, 0, 0));
            const LONG width = std::max<LONG>(button->place.right - button->place.left, ButtonWidthFor(font, caption));
            button->place.right = right;
            button->place.left = right - width;
            right = button->place.left - space;
        }
        widening = std::max(widening, margin - row.front().place.left);
    }
    if (widening > 0) {
        RECT outer{};
        GetWindowRect(box, &outer);
        SetWindowPos(box, nullptr, outer.left - widening / 2, outer.top, outer.right - outer.left + widening,
                     outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (const auto& [top, row] : rows) {
        for (const PlacedButton& button : row) {
            SetWindowPos(button.window, nullptr, button.place.left + widening, button.place.top,
                         button.place.right - button.place.left, button.place.bottom - button.place.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

HRESULT CALLBACK onBoxEvent(HWND box, UINT notification, WPARAM /*wParam*/, LPARAM /*lParam*/, LONG_PTR buttonIds)
{
    if (notification == TDN_CREATED) {
        fitButtons(box, *reinterpret_cast<const std::vector<int>*>(buttonIds));
    }
    return S_OK;
}

} // namespace

std::size_t AskChoice(HWND owner, const std::wstring& caption, const std::wstring& text,
                      const std::vector<std::wstring>& buttons, std::size_t cancelButton)
{
    std::vector<int> ids;
    std::vector<TASKDIALOG_BUTTON> answers;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ids.push_back(i == cancelButton ? IDCANCEL : FirstButtonId + static_cast<int>(i));
        answers.push_back({ids.back(), buttons[i].c_str()});
    }
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszWindowTitle = caption.c_str();
    config.pszContent = text.c_str();
    config.cButtons = static_cast<UINT>(answers.size());
    config.pButtons = answers.data();
    config.nDefaultButton = ids.empty() ? 0 : ids.front();
    config.pfCallback = &onBoxEvent;
    config.lpCallbackData = reinterpret_cast<LONG_PTR>(&ids);
    int chosen = IDCANCEL;
    const HRESULT shown = TaskDialogIndirect(&config, &chosen, nullptr, nullptr);
    if (FAILED(shown)) {
        throw std::runtime_error("The question box cannot be shown: the system answered " +
                                 hexResult(static_cast<unsigned long>(shown)) + ".");
    }
    const auto pressed = std::find(ids.begin(), ids.end(), chosen);
    return pressed == ids.end() ? cancelButton : static_cast<std::size_t>(pressed - ids.begin());
}

} // namespace keyvane::win32
