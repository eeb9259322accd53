#include "ui/win32/MakerWindow.h"

#include "ui/win32/ControlIds.h"
#include "ui/win32/DialogTexts.h"
#include "ui/win32/MessageBoxes.h"
#include "ui/win32/PassToTable.h"
#include "ui/win32/QueuedKeys.h"

#include "ui/win32/framework/WindowClasses.h"

#include "authoring/maker/MakerTexts.h"
#include "core/platform/Paths.h"

#include "core/platform/win32/WideText.h"
#include "design/Dpi.h"
#include "design/Look.h"

#include <array>
#include <utility>

namespace keyvane::win32 {
namespace {

namespace words = authoring::maker_words;
using authoring::KeyCapture;
using authoring::KeyField;
using authoring::MakerControl;
using authoring::MakerWay;

// The window's parts, in pixels of the 96-DPI design: two columns, the finding on the
// left, what was found on the right. Places inside a group box are the box's own.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

constexpr int ClientWidth = 880;
constexpr int ClientHeight = 648;
constexpr int LeftColumn = 8;
constexpr int RightColumn = 450;
constexpr int ColumnWidth = 422;
constexpr int InBox = 10;       // a box's parts from its left edge
constexpr int BoxWidth = 430;   // the left column's boxes
constexpr int InBoxWidth = 410; // their parts' width
constexpr int ButtonHeight = 25;
constexpr int EditHeight = 23;
constexpr int LineHeight = 18;

constexpr Place GameFileHelpPlace{LeftColumn, 8, BoxWidth, 44};
constexpr Place GameFileLabelPlace{LeftColumn, 60, 90, LineHeight};
constexpr Place GameFileEditPlace{100, 57, 240, EditHeight};
constexpr Place BrowsePlace{346, 56, 92, ButtonHeight};
constexpr Place WayBoxPlace{LeftColumn, 88, BoxWidth, 66};
constexpr Place LearnWayPlace{InBox, 18, InBoxWidth, 20};
constexpr Place ScanWayPlace{InBox, 40, InBoxWidth, 20};
constexpr Place WayPartPlace{LeftColumn, 160, BoxWidth, 480};

constexpr Place LearnStatusPlace{InBox, 20, InBoxWidth, 62};
constexpr Place LearnWarningsPlace{InBox, 84, InBoxWidth, 44};
constexpr Place ComparePlace{InBox, 132, 110, ButtonHeight};
constexpr Place SkipPlace{128, 132, 130, ButtonHeight};
constexpr Place CandidatesLabelPlace{InBox, 166, InBoxWidth, LineHeight};
constexpr Place CandidatesPlace{InBox, 186, InBoxWidth, 110};
constexpr Place ActionLabelPlace{InBox, 308, 100, LineHeight};
constexpr Place ActionEditPlace{112, 305, 200, EditHeight};
constexpr Place KeySetLabelPlace{InBox, 340, 100, LineHeight};
constexpr Place KeySetPlace{112, 337, 120, ButtonHeight};
constexpr Place AddPlace{InBox, 374, 110, ButtonHeight};

constexpr Place ScanHelpPlace{InBox, 20, InBoxWidth, 76};
constexpr Place ScanKeysPlace{InBox, 100, InBoxWidth, 92};
constexpr int ScanKeysPerLine = 5;
constexpr int ScanKeyWidth = 76;
constexpr int ScanKeyPitch = 80;
constexpr int ScanKeyLine = 29;
constexpr Place AddKeyPlace{InBox, 198, 130, ButtonHeight};
constexpr Place AddUnknownPlace{146, 198, 180, ButtonHeight};
constexpr Place RemoveKeyPlace{InBox, 228, 160, ButtonHeight};
constexpr Place FindPlace{176, 228, 100, ButtonHeight};
constexpr Place ScanStatusPlace{InBox, 260, InBoxWidth, 62};
constexpr Place TablesLabelPlace{InBox, 326, InBoxWidth, LineHeight};
constexpr Place TablesPlace{InBox, 346, InBoxWidth, 80};
constexpr Place UseTablePlace{InBox, 432, 150, ButtonHeight};

constexpr Place EntriesHelpPlace{RightColumn, 8, ColumnWidth, 58};
constexpr Place EntriesLabelPlace{RightColumn, 70, ColumnWidth, LineHeight};
constexpr Place EntriesPlace{RightColumn, 90, ColumnWidth, 220};
constexpr std::array EntryColumnWidths{150, 90, 120, 58};
constexpr Place RemoveEntryPlace{RightColumn, 316, 150, ButtonHeight};
constexpr int CaptionsTop = 350;
constexpr int CaptionPitch = 42;
constexpr Place SavePlace{RightColumn + ColumnWidth - 100, 616, 100, ButtonHeight};

// The timer that watches the game's file for a save.
constexpr UINT_PTR WatchTimerId = 1;

void place(const TControl& control, const Dpi& dpi, const Place& at)
{
    control.SetBounds(dpi.scale(at.left), dpi.scale(at.top), dpi.scale(at.width), dpi.scale(at.height));
}

UniqueFont windowFont(const TForm& form)
{
    return CreateSansSerifFont(Dpi(form.DotsPerInch()).scale(WindowFontHeight));
}

std::string lines(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts) {
        joined += (joined.empty() ? "" : "\n") + text;
    }
    return joined;
}

void showCaption(const TControl& control, const std::string& caption)
{
    if (control.Caption() != caption) {
        control.SetCaption(caption);
    }
}

void showEnabled(const TControl& control, bool enabled)
{
    if (control.Enabled() != enabled) {
        control.SetEnabled(enabled);
    }
}

} // namespace

TMakeIniForm::TMakeIniForm(TApplication& application, FileSystem& files, const ProfileReader& profiles,
                           const KeyboardLayout& keyboardLayout)
    : TForm(application, MakeIniWindowClass), maker_(files, profiles, keyboardLayout), gameFileDialog_(application)
{
    SetFont(windowFont(*this));
    SetCaption(std::string(words::WindowTitle));
    SetPosition(Position::ScreenCenter);
    // Made in the order Tab goes through them.
    createGameFilePart();
    createLearnPart();
    createScanPart();
    createEntriesPart();
    arrange();
}

TButton* TMakeIniForm::button(HWND parent, std::string_view caption, std::function<void()> onClick)
{
    TButton* created = Create<TButton>(parent);
    created->SetCaption(std::string(caption));
    created->SetTabStop(true);
    created->OnClick = [this, onClick = std::move(onClick)](TButton& /*sender*/) { act(onClick); };
    return created;
}

TStaticText* TMakeIniForm::text(HWND parent, std::string_view caption, bool mnemonic)
{
    TStaticText* created = Create<TStaticText>(parent, mnemonic);
    created->SetCaption(std::string(caption));
    return created;
}

void TMakeIniForm::governed(MakerControl which, const TControl* control)
{
    governed_.emplace_back(which, control);
}

void TMakeIniForm::createGameFilePart()
{
    gameFileHelp_ = text(Handle(), words::GameFileHelp, false);
    gameFileLabel_ = text(Handle(), words::GameFileLabel, true);
    gameFileEdit_ = Create<TReadOnlyEdit>(Handle());
    gameFileEdit_->SetId(GameFileEditId);
    browseButton_ = button(Handle(), words::BrowseButton, [this] { BrowseClick(); });
    governed(MakerControl::Browse, browseButton_);
    wayBox_ = Create<TGroupBox>();
    wayBox_->SetCaption(std::string(words::WayPage));
    learnWay_ = Create<TRadioButton>(wayBox_->Handle(), true);
    learnWay_->SetCaption(std::string(words::LearnWay));
    learnWay_->SetChecked(true);
    learnWay_->OnClick = [this](TRadioButton& /*sender*/) { act([this] { maker_.chooseWay(MakerWay::Learn); }); };
    governed(MakerControl::LearnWay, learnWay_);
    scanWay_ = Create<TRadioButton>(wayBox_->Handle(), false);
    scanWay_->SetCaption(std::string(words::ScanWay));
    scanWay_->OnClick = [this](TRadioButton& /*sender*/) { act([this] { maker_.chooseWay(MakerWay::Scan); }); };
    governed(MakerControl::ScanWay, scanWay_);
}

void TMakeIniForm::createLearnPart()
{
    learnBox_ = Create<TGroupBox>();
    learnBox_->SetCaption(std::string(words::LearnPage));
    const HWND box = learnBox_->Handle();
    learnStatus_ = Create<TStaticText>(box, false);
    learnWarnings_ = Create<TStaticText>(box, false);
    compareButton_ = button(box, words::CompareButton, [this] { maker_.compare(); });
    governed(MakerControl::Compare, compareButton_);
    skipButton_ = button(box, words::SkipButton, [this] { maker_.skipSave(); });
    governed(MakerControl::Skip, skipButton_);
    candidatesLabel_ = text(box, words::CandidatesLabel, true);
    candidates_ = Create<TListBox>(box);
    candidates_->SetId(CandidatesListId);
    candidates_->OnSelect = [this](TListBox& sender) {
        if (const auto chosen = sender.Selected(); chosen && !showing_) {
            act([this, candidate = *chosen] { maker_.chooseCandidate(candidate); });
        }
    };
    governed(MakerControl::Candidates, candidates_);
    actionLabel_ = text(box, words::ActionLabel, true);
    actionEdit_ = Create<TEdit>(box);
    actionEdit_->SetId(ActionEditId);
    actionEdit_->OnChange = [this](TEdit& sender) {
        if (sender.Caption() != maker_.actionLabel()) {
            act([this, label = sender.Caption()] { maker_.setActionLabel(label); });
        }
    };
    governed(MakerControl::Action, actionEdit_);
    keySetLabel_ = text(box, words::KeySetLabel, true);
    keySetButton_ = button(box, "", [this] { maker_.startCapture({KeyField::KeySet, 0}); });
    keySetButton_->SetId(KeySetButtonId);
    governed(MakerControl::KeySet, keySetButton_);
    addButton_ = button(box, words::AddButton, [this] { AddClick(); });
    governed(MakerControl::Add, addButton_);
}

void TMakeIniForm::createScanPart()
{
    scanBox_ = Create<TGroupBox>();
    scanBox_->SetCaption(std::string(words::ScanPage));
    const HWND box = scanBox_->Handle();
    scanHelp_ = text(box, words::ScanHelp, false);
    scanKeysView_ = Create<TScrollBox>(box, ScanKeyLine);
    scanKeysView_->SetId(ScanKeysViewId);
    addKeyButton_ = button(box, words::AddKeyButton, [this] { maker_.addKeys(); });
    governed(MakerControl::AddKey, addKeyButton_);
    addUnknownButton_ = button(box, words::AddUnknownButton, [this] { maker_.addUnknownKey(); });
    governed(MakerControl::AddUnknownKey, addUnknownButton_);
    removeKeyButton_ = button(box, words::RemoveKeyButton, [this] { maker_.removeLastScanKey(); });
    governed(MakerControl::RemoveKey, removeKeyButton_);
    findButton_ = button(box, words::FindButton, [this] { maker_.findTables(); });
    governed(MakerControl::Find, findButton_);
    scanStatus_ = Create<TStaticText>(box, false);
    tablesLabel_ = text(box, words::TablesLabel, true);
    tables_ = Create<TListBox>(box);
    tables_->SetId(TablesListId);
    tables_->OnSelect = [this](TListBox& sender) {
        if (!showing_) {
            act([this, table = sender.Selected()] { maker_.selectTable(table); });
        }
    };
    tables_->OnDoubleClick = [this](TListBox& /*sender*/) { act([this] { UseTableClick(); }); };
    governed(MakerControl::Tables, tables_);
    useTableButton_ = button(box, words::UseTableButton, [this] { UseTableClick(); });
    governed(MakerControl::UseTable, useTableButton_);
}

void TMakeIniForm::createEntriesPart()
{
    entriesHelp_ = text(Handle(), words::EntriesHelp, false);
    entriesLabel_ = text(Handle(), words::EntriesLabel, true);
    entries_ = Create<TListView>(Handle(), true);
    entries_->SetId(EntriesViewId);
    entries_->OnEdited = [this](TListView& /*sender*/, std::size_t row, const std::string& label) {
        act([this, row, label] { maker_.relabel(row, label); });
    };
    entries_->OnSelect = [this](TListView& sender) {
        if (!showing_) {
            act([this, entry = sender.Selected()] { maker_.selectEntry(entry); });
        }
    };
    governed(MakerControl::Entries, entries_);
    removeEntryButton_ = button(Handle(), words::RemoveEntryButton, [this] { maker_.removeSelectedEntry(); });
    governed(MakerControl::RemoveEntry, removeEntryButton_);
    const auto& captions = maker_.captions();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        TStaticText* label = text(Handle(), captions[i].label, false);
        TEdit* edit = Create<TEdit>(Handle());
        edit->SetId(captionEditId(i));
        edit->OnChange = [this, i](TEdit& sender) {
            if (sender.Caption() != maker_.captions()[i].value) {
                act([this, i, value = sender.Caption()] { maker_.setCaption(i, value); });
            }
        };
        governed(MakerControl::Captions, edit);
        captionLabels_.push_back(label);
        captionEdits_.push_back(edit);
    }
    saveButton_ = button(Handle(), words::SaveButton, [this] { SaveClick(); });
    governed(MakerControl::Save, saveButton_);
}

void TMakeIniForm::arrange()
{
    const Dpi dpi(DotsPerInch());
    SetClientSize(dpi.scale(ClientWidth), dpi.scale(ClientHeight));
    place(*gameFileHelp_, dpi, GameFileHelpPlace);
    place(*gameFileLabel_, dpi, GameFileLabelPlace);
    place(*gameFileEdit_, dpi, GameFileEditPlace);
    place(*browseButton_, dpi, BrowsePlace);
    place(*wayBox_, dpi, WayBoxPlace);
    place(*learnWay_, dpi, LearnWayPlace);
    place(*scanWay_, dpi, ScanWayPlace);

    place(*learnBox_, dpi, WayPartPlace);
    place(*learnStatus_, dpi, LearnStatusPlace);
    place(*learnWarnings_, dpi, LearnWarningsPlace);
    place(*compareButton_, dpi, ComparePlace);
    place(*skipButton_, dpi, SkipPlace);
    place(*candidatesLabel_, dpi, CandidatesLabelPlace);
    place(*candidates_, dpi, CandidatesPlace);
    place(*actionLabel_, dpi, ActionLabelPlace);
    place(*actionEdit_, dpi, ActionEditPlace);
    place(*keySetLabel_, dpi, KeySetLabelPlace);
    place(*keySetButton_, dpi, KeySetPlace);
    place(*addButton_, dpi, AddPlace);

    place(*scanBox_, dpi, WayPartPlace);
    place(*scanHelp_, dpi, ScanHelpPlace);
    place(*scanKeysView_, dpi, ScanKeysPlace);
    scanKeysView_->SetLineHeight(dpi.scale(ScanKeyLine));
    for (std::size_t i = 0; i < scanKeyButtons_.size(); ++i) {
        const auto line = static_cast<int>(i) / ScanKeysPerLine;
        const auto column = static_cast<int>(i) % ScanKeysPerLine;
        place(*scanKeyButtons_[i], dpi, {column * ScanKeyPitch, line * ScanKeyLine, ScanKeyWidth, ButtonHeight});
    }
    const auto keyLines = (static_cast<int>(scanKeyButtons_.size()) + ScanKeysPerLine - 1) / ScanKeysPerLine;
    scanKeysView_->ScrollToTop();
    scanKeysView_->SetContentHeight(dpi.scale(keyLines * ScanKeyLine));
    place(*addKeyButton_, dpi, AddKeyPlace);
    place(*addUnknownButton_, dpi, AddUnknownPlace);
    place(*removeKeyButton_, dpi, RemoveKeyPlace);
    place(*findButton_, dpi, FindPlace);
    place(*scanStatus_, dpi, ScanStatusPlace);
    place(*tablesLabel_, dpi, TablesLabelPlace);
    place(*tables_, dpi, TablesPlace);
    place(*useTableButton_, dpi, UseTablePlace);

    place(*entriesHelp_, dpi, EntriesHelpPlace);
    place(*entriesLabel_, dpi, EntriesLabelPlace);
    place(*entries_, dpi, EntriesPlace);
    std::vector<TListView::Column> columns;
    for (std::size_t i = 0; i < words::EntryColumns.size(); ++i) {
        columns.push_back({std::string(words::EntryColumns[i]), dpi.scale(EntryColumnWidths[i])});
    }
    entries_->SetColumns(columns);
    place(*removeEntryButton_, dpi, RemoveEntryPlace);
    for (std::size_t i = 0; i < captionEdits_.size(); ++i) {
        const int top = CaptionsTop + static_cast<int>(i) * CaptionPitch;
        place(*captionLabels_[i], dpi, {RightColumn, top, ColumnWidth, LineHeight - 2});
        place(*captionEdits_[i], dpi, {RightColumn, top + LineHeight - 1, ColumnWidth, EditHeight - 1});
    }
    place(*saveButton_, dpi, SavePlace);
}

void TMakeIniForm::FormDpiChanged()
{
    SetFont(windowFont(*this));
    arrange();
}

std::optional<MadeIni> TMakeIniForm::Execute(const std::optional<std::string>& gameFile)
{
    made_.reset();
    if (gameFile) {
        chooseGameFile(*gameFile);
    }
    ShowSession();
    // Key presses go to the session while a capture waits, and to the dialog keys otherwise.
    TApplication& application = Application();
    auto before =
        std::exchange(application.OnMessage, [this](MSG& message, bool& handled) { AppMessage(message, handled); });
    StartTimer(WatchTimerId, static_cast<UINT>(authoring::IniMaker::WatchInterval.count()), [this] {
        if (maker_.pollGameFile()) {
            ShowSession();
        }
    });
    (void)ShowModal();
    StopTimer(WatchTimerId);
    application.OnMessage = std::move(before);
    return made_;
}

void TMakeIniForm::FormShow()
{
    SetForegroundWindow(Handle());
    SetFocus(browseButton_->Handle());
}

bool TMakeIniForm::FormCloseQuery()
{
    switch (maker_.closeRequested([this](const UserMessage& question) { return askToSave(Application(), question); })) {
    case authoring::MakerClose::Close:
        return true;
    case authoring::MakerClose::Save:
        act([this] { SaveClick(); });
        // Saved, the window closes as after a click on Save; kept, it stays open.
        return ModalResult == mrOk;
    case authoring::MakerClose::Stay:
        break;
    }
    return false;
}

void TMakeIniForm::say(const UserMessage& message) const
{
    (void)showUserMessage(Application(), message);
}

void TMakeIniForm::AppMessage(MSG& message, bool& handled)
{
    const auto waiting = maker_.capture();
    const bool mine = message.hwnd == Handle() || IsChild(Handle(), message.hwnd) != 0;
    if (waiting && mine &&
        (message.message == WM_LBUTTONDOWN || message.message == WM_RBUTTONDOWN || message.message == WM_MBUTTONDOWN)) {
        // The click ends the capture and is for no control: a click on "Done" would start
        // the next run of keys.
        handled = true;
        act([this] { maker_.clickWhileCapturing(); });
        return;
    }
    if (waiting && (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN)) {
        // The key is the capture's: it reaches no control.
        handled = true;
        const KeyInQueue keys = keyInQueue(message);
        if (const auto key = pressedKey(keys.current, keys.nextOrNull())) {
            act([this, key = *key] { (void)maker_.keyDown(key); });
        }
        return;
    }
    handled = DialogKey(message);
}

void TMakeIniForm::BrowseClick()
{
    setDialogTexts(gameFileDialog_, std::string(words::PickGameFileTitle), std::string(words::PickGameFileFilter));
    // The dialog's own result is not looked at: an empty name is Cancel.
    (void)gameFileDialog_.Execute(Handle());
    if (!gameFileDialog_.FileName.empty()) {
        chooseGameFile(utf8FromWide(gameFileDialog_.FileName));
    }
}

void TMakeIniForm::chooseGameFile(const std::string& path)
{
    if (const auto problem = maker_.chooseGameFile(path)) {
        say(authoring::gameFileProblemMessage(*problem));
    }
}

void TMakeIniForm::AddClick()
{
    maker_.addLearnedEntry();
    SetFocus(actionEdit_->Handle());
}

void TMakeIniForm::UseTableClick()
{
    if (const auto refusal = maker_.useSelectedTable()) {
        say(*refusal);
    }
}

void TMakeIniForm::SaveClick()
{
    const authoring::MakerSaveResult result =
        maker_.save([this](const UserMessage& question) { return showUserMessage(Application(), question); });
    if (result.message) {
        say(*result.message);
    }
    if (result.outcome == authoring::MakerSaveOutcome::Saved) {
        made_ = MadeIni{result.iniPath, *maker_.gameFile()};
        ModalResult = mrOk;
    }
}

void TMakeIniForm::act(const std::function<void()>& event)
{
    try {
        event();
    } catch (...) {
        ShowSession();
        throw;
    }
    ShowSession();
    // The button that waits keeps the focus: its name tells a screen reader each key taken.
    if (const auto waiting = maker_.capture()) {
        if (TControl* taker = captureButton(*waiting); GetFocus() != taker->Handle()) {
            SetFocus(taker->Handle());
        }
    }
}

TButton* TMakeIniForm::scanKeyButton(std::size_t index)
{
    while (scanKeyButtons_.size() <= index) {
        const std::size_t key = scanKeyButtons_.size();
        TButton* keyButton = button(scanKeysView_->Handle(), "", [this, key] {
            maker_.startCapture({KeyField::ScanKey, key});
        });
        keyButton->SetId(scanKeyButtonId(key));
        scanKeyButtons_.push_back(keyButton);
        arrange();
    }
    return scanKeyButtons_[index];
}

TControl* TMakeIniForm::captureButton(const KeyCapture& capture)
{
    if (capture.field == KeyField::KeySet) {
        return keySetButton_;
    }
    // A run of new keys waits on "Done".
    return maker_.takingKeysInTurn() ? static_cast<TControl*>(addKeyButton_) : scanKeyButton(capture.index);
}

void TMakeIniForm::ShowSession()
{
    const authoring::MakerView view = maker_.view();
    showing_ = true;
    learnWay_->SetChecked(view.way == MakerWay::Learn);
    scanWay_->SetChecked(view.way == MakerWay::Scan);
    learnBox_->SetVisible(view.way == MakerWay::Learn);
    scanBox_->SetVisible(view.way == MakerWay::Scan);
    showCaption(*gameFileEdit_, view.gameFile);
    showLearnView(view.learn);
    showScanView(view.scan);
    showEntries(view);
    for (std::size_t i = 0; i < captionEdits_.size() && i < view.captions.size(); ++i) {
        showCaption(*captionEdits_[i], view.captions[i].value);
    }
    for (const auto& [which, control] : governed_) {
        showEnabled(*control, view.takesClicks(which));
    }
    showing_ = false;
}

void TMakeIniForm::showLearnView(const authoring::LearnView& view)
{
    showCaption(*learnStatus_, view.status);
    showCaption(*learnWarnings_, lines(view.warnings));
    candidates_->SetItems(view.candidates);
    if (view.chosen != candidates_->Selected()) {
        candidates_->Select(view.chosen);
    }
    showCaption(*actionEdit_, maker_.actionLabel());
    showCaption(*keySetButton_, view.keySet.caption);
    accessibleNames_.Set(keySetButton_->Handle(), wideFromAnsi(view.keySet.accessibleName));
}

void TMakeIniForm::showScanView(const authoring::ScanView& view)
{
    for (std::size_t i = 0; i < view.keys.size(); ++i) {
        TButton* keyButton = scanKeyButton(i);
        showCaption(*keyButton, view.keys[i].caption);
        accessibleNames_.Set(keyButton->Handle(), wideFromAnsi(view.keys[i].accessibleName));
        showEnabled(*keyButton, view.keys[i].takesClicks);
        keyButton->SetVisible(true);
    }
    for (std::size_t i = view.keys.size(); i < scanKeyButtons_.size(); ++i) {
        scanKeyButtons_[i]->SetVisible(false);
    }
    if (!view.keys.empty()) {
        scanKeysView_->ScrollIntoView(scanKeyButtons_[view.keys.size() - 1]->Handle());
    }
    showCaption(*addKeyButton_, view.addKey.caption);
    accessibleNames_.Set(addKeyButton_->Handle(), wideFromAnsi(view.addKey.accessibleName));
    showCaption(*scanStatus_, view.status);
    tables_->SetItems(view.tables);
    if (view.selectedTable != tables_->Selected()) {
        tables_->Select(view.selectedTable);
    }
}

void TMakeIniForm::showEntries(const authoring::MakerView& view)
{
    std::vector<TListView::Row> rows;
    for (const authoring::EntryRow& entry : view.entries) {
        rows.push_back({entry.label, entry.offset, entry.storage, entry.key});
    }
    entries_->SetRows(rows);
    if (view.selectedEntry != entries_->Selected()) {
        entries_->Select(view.selectedEntry);
    }
}

} // namespace keyvane::win32
