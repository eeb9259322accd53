#pragma once

// The window "Make a Keyvane.ini": the game's file, the learn and the scan ways of finding
// its keys, the entries found with the captions, and Save. The session (IniMaker) keeps
// every rule and makes every text; the window renders its view and hands it each click,
// edit, key press and tick of the timer in one call.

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
#include <utility>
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
    // Esc and the close box: the session says whether unsaved entries are asked about.
    bool FormCloseQuery() override;

  private:
    void createGameFilePart();
    void createLearnPart();
    void createScanPart();
    void createEntriesPart();
    // A button on `parent` that Tab reaches, with its caption and its event for the session.
    [[nodiscard]] TButton* button(HWND parent, std::string_view caption, std::function<void()> onClick);
    // A text on `parent`; one with a mnemonic names the control made after it.
    [[nodiscard]] TStaticText* text(HWND parent, std::string_view caption, bool mnemonic);
    // `control` takes clicks as the session's view says of `which`.
    void governed(authoring::MakerControl which, const TControl* control);

    // Key presses and clicks while a capture waits are the session's.
    void AppMessage(MSG& message, bool& handled);
    void BrowseClick();
    void chooseGameFile(const std::string& path);
    void AddClick();
    void UseTableClick();
    void SaveClick();

    // Hands one event to the session and shows its state after it; a key button that waits
    // for a key afterwards has the focus.
    void act(const std::function<void()>& event);
    // Shows the session's view: texts, lists, and which controls take clicks.
    void ShowSession();
    void showLearnView(const authoring::LearnView& view);
    void showScanView(const authoring::ScanView& view);
    void showEntries(const authoring::MakerView& view);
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
    // While the view is shown, the lists' selection changes are the view's, not the user's.
    bool showing_ = false;
    std::vector<std::pair<authoring::MakerControl, const TControl*>> governed_;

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
