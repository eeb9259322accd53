#include "ui/win32/MakerWindow.h"

#include "ui/win32/ControlIds.h"
#include "ui/win32/DialogTexts.h"
#include "ui/win32/MessageBoxes.h"
#include "ui/win32/PassToTable.h"
#include "ui/win32/QueuedKeys.h"

#include "ui/win32/framework/FlowLayout.h"
#include "ui/win32/framework/MeasuredText.h"
#include "ui/win32/framework/WindowClasses.h"

#include "authoring/maker/MakerTexts.h"
#include "core/platform/Paths.h"

#include "core/platform/win32/WideText.h"
#include "design/Dpi.h"
#include "design/Look.h"

#include <algorithm>
#include <array>
#include <utility>

namespace keyvane::win32 {
namespace {

namespace words = authoring::maker_words;
using authoring::KeyCapture;
using authoring::KeyField;
using authoring::MakerControl;
using authoring::MakerWay;

// The window's design, in pixels at 96 DPI; the rest is measured from its texts at the
// window's DPI. The game's file across the top, then two columns: the ways of finding the
// keys on the left, what was found on the right.
constexpr int ClientWidth = 880;
constexpr int Margin = 8; // from the window's edges
constexpr int LeftColumnWidth = 430;
constexpr int ColumnGap = 12;
constexpr int Gap = 8;      // between neighbours in a row
constexpr int RowGap = 6;   // between rows
constexpr int LabelGap = 2; // between a text and the field below it that it names
constexpr int InBox = 10;   // a box's parts from its sides and its bottom
constexpr int MinButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int EditHeight = 23;
constexpr int RadioHeight = 20;
constexpr int ActionEditWidth = 200;
constexpr int KeyButtonWidth = 120;
constexpr int CandidatesHeight = 110;
constexpr int TablesHeight = 80;
constexpr int MinEntriesHeight = 150;
constexpr std::array EntryColumnWidths{150, 90, 120, 58};
// Texts that change keep room for this many lines.
constexpr int StatusLines = 4;
constexpr int WarningLines = 3;
// The scan way's keys: buttons in lines of five, in a view three lines tall.
constexpr int ScanKeysPerLine = 5;
constexpr int ScanKeyWidth = 76;
constexpr int ScanKeyPitch = 80;
constexpr int ScanKeyLine = 29;
constexpr int ScanKeysHeight = 92;

// The spaces of the window's rows at its DPI.
FlowLayout::Spacing spacing(const Dpi& dpi)
{
    return {.betweenParts = dpi.scale(Gap), .betweenRows = dpi.scale(RowGap), .belowLabel = dpi.scale(LabelGap)};
}

// The timer that watches the game's file for a save.
constexpr UINT_PTR WatchTimerId = 1;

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
        TStaticText* label = text(Handle(), captions[i].label, true);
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

int TMakeIniForm::buttonWidth(const TButton& button) const
{
    return std::max(Dpi(DotsPerInch()).scale(MinButtonWidth), button.FittingWidth());
}

void TMakeIniForm::arrange()
{
    const Dpi dpi(DotsPerInch());
    const int margin = dpi.scale(Margin);
    const int width = dpi.scale(ClientWidth);
    const int line = LineHeight(Font());
    FlowLayout top(margin, width - 2 * margin, margin, spacing(dpi), line);
    top.Place(*gameFileHelp_);
    const int browseWidth = buttonWidth(*browseButton_);
    const int labelWidth = gameFileLabel_->FittingWidth();
    browseButton_->SetBounds(width - margin - browseWidth, top.Top(), browseWidth, dpi.scale(ButtonHeight));
    // The field takes what the label and Browse leave, for the whole of a long path.
    top.PlaceLabelled(*gameFileLabel_, labelWidth, *gameFileEdit_,
                      top.Width() - labelWidth - browseWidth - 2 * dpi.scale(Gap), dpi.scale(EditHeight),
                      dpi.scale(ButtonHeight));

    const int leftWidth = dpi.scale(LeftColumnWidth);
    FlowLayout left(margin, leftWidth, top.Top(), spacing(dpi), line);
    FlowLayout ways(dpi.scale(InBox), leftWidth - 2 * dpi.scale(InBox), wayBox_->ContentTop() + dpi.scale(RowGap),
                    spacing(dpi), line);
    ways.Place(*learnWay_, dpi.scale(RadioHeight));
    ways.Place(*scanWay_, dpi.scale(RadioHeight));
    left.Place(*wayBox_, ways.Bottom() + dpi.scale(InBox) / 2);
    const int wayPartTop = left.Top();
    const int wayPartHeight = std::max(arrangeLearnPart(dpi, leftWidth), arrangeScanPart(dpi, leftWidth));

    const int rightLeft = margin + leftWidth + dpi.scale(ColumnGap);
    const int rightWidth = width - margin - rightLeft;
    const int minEntries = dpi.scale(MinEntriesHeight);
    const int entriesBottom = arrangeEntriesPart(dpi, rightLeft, rightWidth, top.Top(), minEntries);
    const int bottom = std::max(wayPartTop + wayPartHeight, entriesBottom);
    // The entries' list takes what room the left column leaves.
    (void)arrangeEntriesPart(dpi, rightLeft, rightWidth, top.Top(), minEntries + bottom - entriesBottom);
    learnBox_->SetBounds(margin, wayPartTop, leftWidth, bottom - wayPartTop);
    scanBox_->SetBounds(margin, wayPartTop, leftWidth, bottom - wayPartTop);
    SetClientSize(width, bottom + margin);
}

int TMakeIniForm::arrangeLearnPart(const Dpi& dpi, int boxWidth)
{
    const int line = LineHeight(Font());
    const int inBox = dpi.scale(InBox);
    const int buttonHeight = dpi.scale(ButtonHeight);
    FlowLayout learn(inBox, boxWidth - 2 * inBox, learnBox_->ContentTop() + dpi.scale(RowGap), spacing(dpi), line);
    learn.Place(*learnStatus_, StatusLines * line);
    learn.Place(*learnWarnings_, WarningLines * line);
    learn.PlaceRow({{*compareButton_, buttonWidth(*compareButton_)}, {*skipButton_, buttonWidth(*skipButton_)}},
                   buttonHeight);
    learn.PlaceLabel(*candidatesLabel_);
    learn.Place(*candidates_, dpi.scale(CandidatesHeight));
    const int labelWidth = std::max(actionLabel_->FittingWidth(), keySetLabel_->FittingWidth());
    learn.PlaceLabelled(*actionLabel_, labelWidth, *actionEdit_, dpi.scale(ActionEditWidth), dpi.scale(EditHeight));
    learn.PlaceLabelled(*keySetLabel_, labelWidth, *keySetButton_, dpi.scale(KeyButtonWidth), buttonHeight);
    learn.PlaceRow({{*addButton_, buttonWidth(*addButton_)}}, buttonHeight);
    return learn.Bottom() + inBox;
}

int TMakeIniForm::arrangeScanPart(const Dpi& dpi, int boxWidth)
{
    const int line = LineHeight(Font());
    const int inBox = dpi.scale(InBox);
    const int buttonHeight = dpi.scale(ButtonHeight);
    FlowLayout scan(inBox, boxWidth - 2 * inBox, scanBox_->ContentTop() + dpi.scale(RowGap), spacing(dpi), line);
    scan.Place(*scanHelp_);
    scan.Place(*scanKeysView_, dpi.scale(ScanKeysHeight));
    scanKeysView_->SetLineHeight(dpi.scale(ScanKeyLine));
    for (std::size_t i = 0; i < scanKeyButtons_.size(); ++i) {
        const auto keyLine = static_cast<int>(i) / ScanKeysPerLine;
        const auto column = static_cast<int>(i) % ScanKeysPerLine;
        scanKeyButtons_[i]->SetBounds(dpi.scale(column * ScanKeyPitch), dpi.scale(keyLine * ScanKeyLine),
                                      dpi.scale(ScanKeyWidth), buttonHeight);
    }
    const auto keyLines = (static_cast<int>(scanKeyButtons_.size()) + ScanKeysPerLine - 1) / ScanKeysPerLine;
    scanKeysView_->ScrollToTop();
    scanKeysView_->SetContentHeight(dpi.scale(keyLines * ScanKeyLine));
    scan.PlaceRow(
        {{*addKeyButton_, buttonWidth(*addKeyButton_)}, {*addUnknownButton_, buttonWidth(*addUnknownButton_)}},
        buttonHeight);
    scan.PlaceRow({{*removeKeyButton_, buttonWidth(*removeKeyButton_)}, {*findButton_, buttonWidth(*findButton_)}},
                  buttonHeight);
    scan.Place(*scanStatus_, StatusLines * line);
    scan.PlaceLabel(*tablesLabel_);
    scan.Place(*tables_, dpi.scale(TablesHeight));
    scan.PlaceRow({{*useTableButton_, buttonWidth(*useTableButton_)}}, buttonHeight);
    return scan.Bottom() + inBox;
}

int TMakeIniForm::arrangeEntriesPart(const Dpi& dpi, int left, int width, int top, int listHeight)
{
    const int buttonHeight = dpi.scale(ButtonHeight);
    FlowLayout entries(left, width, top, spacing(dpi), LineHeight(Font()));
    entries.Place(*entriesHelp_);
    entries.PlaceLabel(*entriesLabel_);
    entries.Place(*entries_, listHeight);
    std::vector<TListView::Column> columns;
    for (std::size_t i = 0; i < words::EntryColumns.size(); ++i) {
        columns.push_back({std::string(words::EntryColumns[i]), dpi.scale(EntryColumnWidths[i])});
    }
    entries_->SetColumns(columns);
    entries.PlaceRow({{*removeEntryButton_, buttonWidth(*removeEntryButton_)}}, buttonHeight);
    for (std::size_t i = 0; i < captionEdits_.size(); ++i) {
        entries.PlaceLabel(*captionLabels_[i]);
        entries.Place(*captionEdits_[i], dpi.scale(EditHeight));
    }
    const int saveWidth = buttonWidth(*saveButton_);
    saveButton_->SetBounds(left + width - saveWidth, entries.Top(), saveWidth, buttonHeight);
    return entries.Top() + buttonHeight;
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
