#pragma once

// The main window, TForm1: one row per binding (a label and a key button), made at run
// time by RunModule, and the three fixed buttons at the bottom.

#include "ui/win32/Controls.h"
#include "ui/win32/Forms.h"

#include "core/BindingTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace keyvane::win32 {

class TForm1 final : public TForm {
public:
    TForm1();

    // Designed parts. XPManifest1 is the common-controls version 6 manifest in the
    // program's resources (resources/win32/Keyvane.manifest.in).
    TOpenDialog OpenDialog1;
    TButton* Button1 = nullptr; // cancel
    TButton* Button2 = nullptr; // write
    TButton* Button3 = nullptr; // help

    // Builds the rows from "Keyvane.ini" and the target file, and sizes the window.
    void RunModule();

    void AppMessage(MSG& message, bool& handled);
    void BtnClick(TButton& sender);
    void Button1Click(TButton& sender);
    void Button2Click(TButton& sender);
    void Button3Click(TButton& sender);
    void OpenDialog1Show(TOpenDialog& sender, HWND dialog);

protected:
    void FormCreate() override;
    void FormShow() override;

private:
    // Shows the binding table's entries in the rows: captions, label colours, and
    // whether the buttons take clicks.
    void ShowEntries() const;
};

extern TForm1* Form1;

// Unit-level state (Parts 1.1, 1.4 and 2.2).
extern std::string IniFileName;
extern std::string IniFilePath;
extern std::string TargetFileName;
extern BindingTable Table;
// The rows' controls, indexed from 1 to EntryCount; element 0 is unused.
extern std::vector<TLabel*> KeyLabels;
extern std::vector<TButton*> KeyButtons;

// The label colour of a state colour: nothing for the window's own colour.
[[nodiscard]] std::optional<COLORREF> colorOf(StateColour colour);

} // namespace keyvane::win32
