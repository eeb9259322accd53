#pragma once

// The main window, TForm1: one row per binding (a label and a key button), made at run
// time by RunModule, and the three fixed buttons at the bottom. It owns the binding table
// and hands it the clicks and key-downs; the table keeps every rule.

#include "ui/win32/framework/AccessibleNames.h"
#include "ui/win32/framework/Form.h"
#include "ui/win32/framework/Label.h"
#include "ui/win32/framework/OpenDialog.h"
#include "ui/win32/framework/ScrollBox.h"
#include "ui/win32/framework/SystemControls.h"
#include "ui/win32/framework/ToolTip.h"

#include "core/BindingTable.h"
#include "core/Configuration.h"
#include "core/MainWindowLayout.h"
#include "design/Look.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keyvane::win32 {

class TForm1 final : public TForm {
  public:
    TForm1(TApplication& application, FileSystem& files, const KeyboardLayout& keyboardLayout);

    // Designed parts; the common-controls version 6 manifest is in the program's resources.
    TOpenDialog OpenDialog1;
    TButton* Button1 = nullptr; // cancel
    TButton* Button2 = nullptr; // write
    TButton* Button3 = nullptr; // help
    TToolTip KeyHints;          // each key button's offset and key byte

    // Loads the table from the configuration and the target file, builds the rows and
    // sizes the window. Throws what the load throws.
    void RunModule(const Configuration& configuration, const std::string& targetFileName);

    void AppMessage(MSG& message, bool& handled);
    // A key button clicked: the entry's capture starts.
    void BtnClick(std::size_t row);
    void Button1Click(TButton& sender);
    void Button2Click(TButton& sender);
    void Button3Click(TButton& sender);
    void OpenDialog1Show(TOpenDialog& sender, HWND dialog);

  protected:
    void FormCreate() override;
    void FormShow() override;
    void FormDpiChanged() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    // Shows the binding table's entries in the rows: captions, label colours, and
    // whether the buttons take clicks.
    void ShowEntries();
    // The layout for the table at the form's DPI, and the controls and the form put where it says.
    [[nodiscard]] MainWindowLayout currentLayout() const;
    void arrange(const MainWindowLayout& layout);
    // Tab and Shift+Tab with no capture waiting: the focus moves along the buttons that
    // take clicks, the rows from the top, then the bottom row from left to right; a row
    // scrolled out of view comes into it.
    void MoveFocus(bool backwards);

    BindingTable table_;
    TScrollBox* rowsView_ = nullptr; // only for a table taller than the screen
    // The rows' controls.
    std::vector<TLabel*> keyLabels_;
    std::vector<TButton*> keyButtons_;
    // The key buttons' names for screen readers: the action and the key.
    AccessibleNames accessibleNames_;
};

// A label's colour as Windows takes it: nothing for the window's own colour.
[[nodiscard]] std::optional<COLORREF> colorOf(const std::optional<RgbColour>& rgb);

} // namespace keyvane::win32
