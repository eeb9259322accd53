#include "ui/win32/MainWindow.h"

#include "ui/win32/ControlIds.h"
#include "ui/win32/HelpSupport.h"
#include "ui/win32/MessageBoxes.h"
#include "ui/win32/PassToTable.h"
#include "ui/win32/QueuedKeys.h"

#include "ui/win32/framework/ScreenDpi.h"
#include "ui/win32/framework/WindowClasses.h"

#include "core/MainWindowLayout.h"
#include "core/RowView.h"
#include "core/platform/win32/WideText.h"

#include <algorithm>

namespace keyvane::win32 {
namespace {

void place(const TControl& control, const Rect& rect)
{
    control.SetBounds(rect.left, rect.top, rect.width, rect.height);
}

// The client height the work area leaves inside the form's frame, and a scroll bar's
// width, for a table taller than the screen.
ScreenRoom screenRoom(const TForm& form)
{
    RECT workArea{};
    if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0) == 0) {
        workArea = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    return {static_cast<int>(workArea.bottom - workArea.top) - form.FrameSize().cy,
            SystemMetric(SM_CXVSCROLL, form.DotsPerInch())};
}

UniqueFont windowFont(const TForm& form)
{
    return CreateSansSerifFont(Dpi(form.DotsPerInch()).scale(WindowFontHeight));
}

} // namespace

std::optional<COLORREF> colorOf(const std::optional<RgbColour>& rgb)
{
    if (!rgb) {
        return std::nullopt;
    }
    return RGB(rgb->red, rgb->green, rgb->blue);
}

TForm1::TForm1(TApplication& application, FileSystem& files, const KeyboardLayout& keyboardLayout)
    : TForm(application, MainWindowClass), OpenDialog1(application), KeyHints(*this), table_(files, keyboardLayout)
{
    SetFont(windowFont(*this));
    SetCaption("Form1");
    Button1 = Create<TButton>();
    Button1->SetId(Button1Id);
    Button1->SetCaption("Button1");
    Button1->OnClick = [this](TButton& sender) { Button1Click(sender); };
    Button2 = Create<TButton>();
    Button2->SetId(Button2Id);
    Button2->SetCaption("Button2");
    Button2->OnClick = [this](TButton& sender) { Button2Click(sender); };
    Button3 = Create<TButton>();
    Button3->SetId(Button3Id);
    Button3->SetCaption("Button3");
    Button3->OnClick = [this](TButton& sender) { Button3Click(sender); };
    OpenDialog1.OnShow = [this](TOpenDialog& sender, HWND dialog) { OpenDialog1Show(sender, dialog); };
}

void TForm1::FormCreate()
{
    Application().OnMessage = [this](MSG& message, bool& handled) { AppMessage(message, handled); };
}

LRESULT TForm1::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The wheel turned over the window or its bottom row scrolls the rows.
    if (message == WM_MOUSEWHEEL && rowsView_ != nullptr) {
        return SendMessageA(rowsView_->Handle(), message, wParam, lParam);
    }
    return TForm::WndProc(message, wParam, lParam);
}

void TForm1::FormShow()
{
    SetForegroundWindow(Handle());
    // The edit starts from the keyboard as well as from the mouse.
    if (!keyButtons_.empty()) {
        SetFocus(keyButtons_.front()->Handle());
    }
}

void TForm1::OpenDialog1Show(TOpenDialog& /*sender*/, HWND dialog)
{
    SetForegroundWindow(dialog);
}

void TForm1::RunModule(const Configuration& configuration, const std::string& targetFileName)
{
    SetCaption(configuration.formName());
    table_.load(configuration, targetFileName);

    const MainWindowLayout layout = currentLayout();
    HWND rowsParent = Handle();
    if (layout.scrolls) {
        rowsView_ = Create<TScrollBox>(layout.rowHeight);
        rowsView_->SetId(RowsViewId);
        rowsParent = rowsView_->Handle();
    }
    keyLabels_.clear();
    keyButtons_.clear();
    for (std::size_t row = 0; row < table_.entryCount(); ++row) {
        // Ids count entries as users do, from 1.
        const auto n = static_cast<std::int32_t>(row + 1);
        const RowView view = rowView(table_, row);
        TLabel* label = Create<TLabel>(rowsParent);
        label->SetId(keyLabelId(n));
        label->SetCaption(view.label);
        TButton* button = Create<TButton>(rowsParent);
        button->SetId(keyButtonId(n));
        button->SetCaption(view.caption);
        button->OnClick = [this, row](TButton& /*sender*/) { BtnClick(row); };
        button->SetTabStop(true);
        accessibleNames_.Set(button->Handle(), wideFromAnsi(view.accessibleName));
        KeyHints.Add(*button, view.tooltip);
        keyLabels_.push_back(label);
        keyButtons_.push_back(button);
    }

    Button3->SetTabStop(true);
    Button1->SetTabStop(true);
    Button2->SetTabStop(true);
    Button1->SetCaption(configuration.cancelCaption());
    Button2->SetCaption(configuration.writeCaption());
    Button3->SetCaption(configuration.helpCaption());
    arrange(layout);
}

MainWindowLayout TForm1::currentLayout() const
{
    return layoutMainWindow(static_cast<int>(table_.entryCount()), screenRoom(*this), Dpi(DotsPerInch()));
}

void TForm1::arrange(const MainWindowLayout& layout)
{
    SetClientSize(layout.clientWidth, layout.clientHeight);
    if (rowsView_ != nullptr) {
        // A line of the scroll bar is a row.
        rowsView_->SetLineHeight(layout.rowHeight);
        rowsView_->ScrollToTop();
        rowsView_->SetBounds(0, 0, layout.clientWidth, layout.rowsViewHeight);
        rowsView_->SetContentHeight(layout.rowsHeight);
    }
    for (std::size_t row = 0; row < keyButtons_.size(); ++row) {
        place(*keyLabels_[row], layout.labels[row]);
        place(*keyButtons_[row], layout.keyButtons[row]);
    }
    place(*Button3, layout.helpButton);
    place(*Button1, layout.cancelButton);
    place(*Button2, layout.writeButton);
}

void TForm1::FormDpiChanged()
{
    SetFont(windowFont(*this));
    arrange(currentLayout());
}

void TForm1::ShowEntries()
{
    const bool enabled = table_.buttonsEnabled();
    for (std::size_t row = 0; row < keyButtons_.size(); ++row) {
        const RowView view = rowView(table_, row);
        if (keyButtons_[row]->Caption() != view.caption) {
            keyButtons_[row]->SetCaption(view.caption);
        }
        KeyHints.SetText(*keyButtons_[row], view.tooltip);
        accessibleNames_.Set(keyButtons_[row]->Handle(), wideFromAnsi(view.accessibleName));
        keyLabels_[row]->SetColor(colorOf(view.colour));
        if (keyButtons_[row]->Enabled() != view.enabled) {
            keyButtons_[row]->SetEnabled(view.enabled);
        }
    }
    for (const TButton* button : {Button1, Button2, Button3}) {
        if (button->Enabled() != enabled) {
            button->SetEnabled(enabled);
        }
    }
}

void TForm1::MoveFocus(bool backwards)
{
    std::vector<HWND> ring;
    for (const TButton* button : keyButtons_) {
        ring.push_back(button->Handle());
    }
    for (const TButton* button : {Button3, Button1, Button2}) {
        ring.push_back(button->Handle());
    }
    std::erase_if(ring, [](HWND window) { return IsWindowEnabled(window) == 0; });
    if (ring.empty()) {
        return;
    }
    const auto focused = std::find(ring.begin(), ring.end(), GetFocus());
    std::size_t next = 0;
    if (focused != ring.end()) {
        const auto at = static_cast<std::size_t>(focused - ring.begin());
        next = backwards ? (at + ring.size() - 1) % ring.size() : (at + 1) % ring.size();
    } else if (backwards) {
        next = ring.size() - 1;
    }
    SetFocus(ring[next]);
    if (rowsView_ != nullptr && GetParent(ring[next]) == rowsView_->Handle()) {
        rowsView_->ScrollIntoView(ring[next]);
    }
}

void TForm1::BtnClick(std::size_t row)
{
    // The clicked button gives the focus back to the window before it is disabled.
    SetFocus(Handle());
    table_.startCapture(row);
    ShowEntries();
}

// `handled` stays false for a captured key: it goes on to its dispatch after its capture,
// so a system key keeps its usual effect in the window.
void TForm1::AppMessage(MSG& message, bool& handled)
{
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) {
        return;
    }
    const auto waiting = table_.captureIndex();
    // The loop has no dialog manager: Tab moves the focus here, unless it is the key a
    // capture waits for.
    if (!waiting && message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
        MoveFocus((GetKeyState(VK_SHIFT) & 0x8000) != 0);
        handled = true;
        return;
    }
    const KeyInQueue keys = keyInQueue(message);
    const auto refusal = passToTable(table_, keys.current, keys.nextOrNull());
    ShowEntries();
    // The window held the focus while the buttons were disabled; once the capture has
    // ended, it goes back to the row's button. The key itself still reaches the window,
    // so a Space that ended the capture does not click that button on its key-up.
    if (waiting && !table_.captureIndex()) {
        SetFocus(keyButtons_[*waiting]->Handle());
    }
    if (refusal) {
        showUserMessage(Application(), *refusal);
    }
}

void TForm1::Button1Click(TButton& /*sender*/)
{
    Close();
}

void TForm1::Button2Click(TButton& /*sender*/)
{
    const WriteResult result =
        table_.save([this](const UserMessage& question) { return showUserMessage(Application(), question); });
    if (result.message) {
        showUserMessage(Application(), *result.message);
    }
    if (result.outcome == WriteOutcome::Written) {
        Close();
    }
}

void TForm1::Button3Click(TButton& /*sender*/)
{
    ShowHelpSupport(Application());
}

} // namespace keyvane::win32
