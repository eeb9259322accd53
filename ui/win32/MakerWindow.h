#pragma once

// The window "Make a Keyvane.ini": the game's file, the learn and the scan ways of finding
// its keys, the entries found with the captions, and Save. The session (IniMaker) keeps
// every rule and makes every text; the window shows its views and hands it the user's
// clicks, edits and key presses.

#include "ui/win32/framework/AccessibleNames.h"
#include "ui/win32/framework/Edit.h"
#include "ui/win32/framework/Form.h"
#include "ui/win32/framework/ListBox.h"
#include "ui/win32/framework/ListView.h"
#include "ui/win32/framework/OpenDialog.h"
#include "ui/win32/framework/ScrollBox.h"
#include "ui/win32/framework/SystemControls.h"

#include "authoring/maker/IniMaker.h"
#include "core/Startup.h"
#include "design/Dpi.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keyvane::win32 {

class TMakeIniForm final : public TForm {
  public:
    TMakeIniForm(TApplication& application, FileSystem& files, const ProfileReader& profiles,
                 const KeyboardLayout& keyboardLayout);

    // Shows the window modally, with the game's file in it when one is given, until it is
    // closed or Save has written a "Keyvane.ini": then what was saved.
    [[nodiscard]] std::optional<MadeIni> Execute(const std::optional<std::string>& gameFile);

  protected:
    void FormShow() override;
    void FormDpiChanged() override;

  private:
    void createGameFilePart();
    void createLearnPart();
    void createScanPart();
    void createEntriesPart();
    // A button on `parent` that Tab reaches, with its caption and what a click does.
    [[nodiscard]] TButton* button(HWND parent, std::string_view caption, std::function<void()> onClick);
    // A text on `parent`; one with a mnemonic names the control made after it.
    [[nodiscard]] TStaticText* text(HWND parent, std::string_view caption, bool mnemonic);

    void AppMessage(MSG& message, bool& handled);
    void BrowseClick();
    void chooseGameFile(const std::string& path);
    void WayClick();
    void CompareClick();
    void AddClick();
    void SkipClick();
    void KeySetClick();
    void ScanKeyClick(std::size_t index);
    void AddUnknownClick();
    void RemoveKeyClick();
    void FindClick();
    void UseTableClick();
    void RemoveEntryClick();
    void SaveClick();
    // The timer's tick: a save of the game noticed is compared at once.
    void WatchGameFile();

    // A key button clicked: the window holds the focus while the capture waits.
    void startCapture(authoring::KeyCapture capture);
    // Shows the session's state: texts, lists, and which controls take clicks.
    void ShowSession();
    void showLearnView();
    void showScanView();
    void showEntries();
    [[nodiscard]] TButton* scanKeyButton(std::size_t index);
    [[nodiscard]] TControl* captureButton(const authoring::KeyCapture& capture);
    void arrange();
    // The parts of the learn and the scan ways in their boxes, `boxWidth` wide, and of the
    // entries and captions from `top` with the entries' list `listHeight` tall: the height
    // each box needs, and where the entries' part ends.
    [[nodiscard]] int arrangeLearnPart(const Dpi& dpi, int boxWidth);
    [[nodiscard]] int arrangeScanPart(const Dpi& dpi, int boxWidth);
    [[nodiscard]] int arrangeEntriesPart(const Dpi& dpi, int left, int width, int top, int listHeight);
    [[nodiscard]] int buttonWidth(const TButton& button) const;
    void say(const UserMessage& message) const;

    authoring::IniMaker maker_;
    TOpenDialog gameFileDialog_;
    AccessibleNames accessibleNames_;
    std::optional<MadeIni> made_;

    TStaticText* gameFileHelp_ = nullptr;
    TStaticText* gameFileLabel_ = nullptr;
    TReadOnlyEdit* gameFileEdit_ = nullptr;
    TButton* browseButton_ = nullptr;
    TGroupBox* wayBox_ = nullptr;
    TRadioButton* learnWay_ = nullptr;
    TRadioButton* scanWay_ = nullptr;

    TGroupBox* learnBox_ = nullptr;
    TStaticText* learnStatus_ = nullptr;
    TStaticText* learnWarnings_ = nullptr;
    TButton* compareButton_ = nullptr;
    TButton* skipButton_ = nullptr;
    TStaticText* candidatesLabel_ = nullptr;
    TListBox* candidates_ = nullptr;
    TStaticText* actionLabel_ = nullptr;
    TEdit* actionEdit_ = nullptr;
    TStaticText* keySetLabel_ = nullptr;
    TButton* keySetButton_ = nullptr;
    TButton* addButton_ = nullptr;

    TGroupBox* scanBox_ = nullptr;
    TStaticText* scanHelp_ = nullptr;
    TScrollBox* scanKeysView_ = nullptr;
    std::vector<TButton*> scanKeyButtons_;
    TButton* addKeyButton_ = nullptr;
    TButton* addUnknownButton_ = nullptr;
    TButton* removeKeyButton_ = nullptr;
    TButton* findButton_ = nullptr;
    TStaticText* scanStatus_ = nullptr;
    TStaticText* tablesLabel_ = nullptr;
    TListBox* tables_ = nullptr;
    TButton* useTableButton_ = nullptr;

    TStaticText* entriesHelp_ = nullptr;
    TStaticText* entriesLabel_ = nullptr;
    TListView* entries_ = nullptr;
    TButton* removeEntryButton_ = nullptr;
    std::vector<TStaticText*> captionLabels_;
    std::vector<TEdit*> captionEdits_;
    TButton* saveButton_ = nullptr;
};

} // namespace keyvane::win32
