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

// The timer that watches the game's file for a save, and how often it looks.
constexpr UINT_PTR WatchTimerId = 1;
constexpr UINT WatchMilliseconds = 500;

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
    created->OnClick = [onClick = std::move(onClick)](TButton& /*sender*/) { onClick(); };
    return created;
}

TStaticText* TMakeIniForm::text(HWND parent, std::string_view caption, bool mnemonic)
{
    TStaticText* created = Create<TStaticText>(parent, mnemonic);
    created->SetCaption(std::string(caption));
    return created;
}

void TMakeIniForm::createGameFilePart()
{
    gameFileHelp_ = text(Handle(), words::GameFileHelp, false);
    gameFileLabel_ = text(Handle(), words::GameFileLabel, true);
    gameFileEdit_ = Create<TReadOnlyEdit>(Handle());
    gameFileEdit_->SetId(GameFileEditId);
    browseButton_ = button(Handle(), words::BrowseButton, [this] { BrowseClick(); });
    wayBox_ = Create<TGroupBox>();
    wayBox_->SetCaption(std::string(words::WayPage));
    learnWay_ = Create<TRadioButton>(wayBox_->Handle(), true);
    learnWay_->SetCaption(std::string(words::LearnWay));
    learnWay_->SetChecked(true);
    learnWay_->OnClick = [this](TRadioButton& /*sender*/) { WayClick(); };
    scanWay_ = Create<TRadioButton>(wayBox_->Handle(), false);
    scanWay_->SetCaption(std::string(words::ScanWay));
    scanWay_->OnClick = [this](TRadioButton& /*sender*/) { WayClick(); };
}

void TMakeIniForm::createLearnPart()
{
    learnBox_ = Create<TGroupBox>();
    learnBox_->SetCaption(std::string(words::LearnPage));
    const HWND box = learnBox_->Handle();
    learnStatus_ = Create<TStaticText>(box, false);
    learnWarnings_ = Create<TStaticText>(box, false);
    compareButton_ = button(box, words::CompareButton, [this] { CompareClick(); });
    skipButton_ = button(box, words::SkipButton, [this] { SkipClick(); });
    candidatesLabel_ = text(box, words::CandidatesLabel, true);
    candidates_ = Create<TListBox>(box);
    candidates_->SetId(CandidatesListId);
    candidates_->OnSelect = [this](TListBox& sender) {
        if (const auto chosen = sender.Selected()) {
            maker_.chooseCandidate(*chosen);
        }
        ShowSession();
    };
    actionLabel_ = text(box, words::ActionLabel, true);
    actionEdit_ = Create<TEdit>(box);
    actionEdit_->SetId(ActionEditId);
    actionEdit_->OnChange = [this](TEdit& sender) {
        if (sender.Caption() != maker_.actionLabel()) {
            maker_.setActionLabel(sender.Caption());
            ShowSession();
        }
    };
    keySetLabel_ = text(box, words::KeySetLabel, true);
    keySetButton_ = button(box, "", [this] { KeySetClick(); });
    keySetButton_->SetId(KeySetButtonId);
    addButton_ = button(box, words::AddButton, [this] { AddClick(); });
}

void TMakeIniForm::createScanPart()
{
    scanBox_ = Create<TGroupBox>();
    scanBox_->SetCaption(std::string(words::ScanPage));
    const HWND box = scanBox_->Handle();
    scanHelp_ = text(box, words::ScanHelp, false);
    scanKeysView_ = Create<TScrollBox>(box, ScanKeyLine);
    scanKeysView_->SetId(ScanKeysViewId);
    addKeyButton_ = button(box, words::AddKeyButton, [this] { ScanKeyClick(maker_.scanView().keys.size()); });
    addUnknownButton_ = button(box, words::AddUnknownButton, [this] { AddUnknownClick(); });
    removeKeyButton_ = button(box, words::RemoveKeyButton, [this] { RemoveKeyClick(); });
    findButton_ = button(box, words::FindButton, [this] { FindClick(); });
    scanStatus_ = Create<TStaticText>(box, false);
    tablesLabel_ = text(box, words::TablesLabel, true);
    tables_ = Create<TListBox>(box);
    tables_->SetId(TablesListId);
    tables_->OnSelect = [this](TListBox& /*sender*/) { ShowSession(); };
    tables_->OnDoubleClick = [this](TListBox& /*sender*/) { UseTableClick(); };
    useTableButton_ = button(box, words::UseTableButton, [this] { UseTableClick(); });
}

void TMakeIniForm::createEntriesPart()
{
    entriesHelp_ = text(Handle(), words::EntriesHelp, false);
    entriesLabel_ = text(Handle(), words::EntriesLabel, true);
    entries_ = Create<TListView>(Handle(), true);
    entries_->SetId(EntriesViewId);
    entries_->OnEdited = [this](TListView& /*sender*/, std::size_t row, const std::string& label) {
        maker_.relabel(row, label);
        ShowSession();
    };
    entries_->OnSelect = [this](TListView& /*sender*/) { ShowSession(); };
    removeEntryButton_ = button(Handle(), words::RemoveEntryButton, [this] { RemoveEntryClick(); });
    const auto& captions = maker_.captions();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        TStaticText* label = text(Handle(), captions[i].label, true);
        TEdit* edit = Create<TEdit>(Handle());
        edit->SetId(captionEditId(i));
        edit->OnChange = [this, i](TEdit& sender) {
            if (sender.Caption() != maker_.captions()[i].value) {
                maker_.setCaption(i, sender.Caption());
            }
        };
        captionLabels_.push_back(label);
        captionEdits_.push_back(edit);
    }
    saveButton_ = button(Handle(), words::SaveButton, [this] { SaveClick(); });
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
    StartTimer(WatchTimerId, WatchMilliseconds, [this] { WatchGameFile(); });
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

void TMakeIniForm::say(const UserMessage& message) const
{
    (void)showUserMessage(Application(), message);
}

void TMakeIniForm::AppMessage(MSG& message, bool& handled)
{
    const bool keyDown = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    if (const auto waiting = maker_.capture(); waiting && keyDown) {
        // The key is the capture's: it reaches no control.
        handled = true;
        const KeyInQueue keys = keyInQueue(message);
        if (const auto key = pressedKey(keys.current, keys.nextOrNull())) {
            maker_.keyDown(*key);
            ShowSession();
            // The focus goes back to the button that took the key.
            if (TControl* taker = captureButton(*waiting)) {
                SetFocus(taker->Handle());
            }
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
    ShowSession();
}

void TMakeIniForm::chooseGameFile(const std::string& path)
{
    if (const auto problem = maker_.chooseGameFile(path)) {
        say(authoring::gameFileProblemMessage(*problem));
        return;
    }
    showCaption(*gameFileEdit_, shownFileName(path));
    for (std::size_t i = 0; i < captionEdits_.size(); ++i) {
        showCaption(*captionEdits_[i], maker_.captions()[i].value);
    }
    WayClick();
}

void TMakeIniForm::WayClick()
{
    // The learn way keeps its copy of the game's file from the moment it is chosen.
    if (learnWay_->Checked() && maker_.gameFile()) {
        maker_.startLearning();
    }
    ShowSession();
}

void TMakeIniForm::CompareClick()
{
    maker_.compare();
    ShowSession();
}

void TMakeIniForm::WatchGameFile()
{
    if (learnWay_->Checked() && maker_.controlsEnabled() && maker_.gameFileChanged()) {
        maker_.compare();
        ShowSession();
    }
}

void TMakeIniForm::AddClick()
{
    maker_.addLearnedEntry();
    ShowSession();
    SetFocus(actionEdit_->Handle());
}

void TMakeIniForm::SkipClick()
{
    maker_.skipSave();
    ShowSession();
}

void TMakeIniForm::startCapture(KeyCapture capture)
{
    // The clicked button gives the focus to the window before it is disabled.
    SetFocus(Handle());
    maker_.startCapture(capture);
    ShowSession();
}

void TMakeIniForm::KeySetClick()
{
    startCapture({KeyField::KeySet, 0});
}

void TMakeIniForm::ScanKeyClick(std::size_t index)
{
    startCapture({KeyField::ScanKey, index});
}

void TMakeIniForm::AddUnknownClick()
{
    maker_.setScanKeyUnknown(maker_.scanView().keys.size());
    ShowSession();
}

void TMakeIniForm::RemoveKeyClick()
{
    maker_.removeLastScanKey();
    ShowSession();
}

void TMakeIniForm::FindClick()
{
    maker_.findTables();
    ShowSession();
    if (!maker_.scanView().tables.empty()) {
        tables_->Select(0);
        ShowSession();
    }
}

void TMakeIniForm::UseTableClick()
{
    if (const auto table = tables_->Selected()) {
        if (const auto refusal = maker_.useTable(*table)) {
            say(*refusal);
        }
    }
    ShowSession();
}

void TMakeIniForm::RemoveEntryClick()
{
    if (const auto entry = entries_->Selected()) {
        maker_.removeEntry(*entry);
    }
    ShowSession();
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

TButton* TMakeIniForm::scanKeyButton(std::size_t index)
{
    while (scanKeyButtons_.size() <= index) {
        const std::size_t key = scanKeyButtons_.size();
        TButton* keyButton = button(scanKeysView_->Handle(), "", [this, key] { ScanKeyClick(key); });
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
    return capture.index < maker_.scanView().keys.size() ? scanKeyButton(capture.index) : addKeyButton_;
}

void TMakeIniForm::ShowSession()
{
    const bool enabled = maker_.controlsEnabled();
    const bool chosen = maker_.gameFile().has_value();
    showEnabled(*browseButton_, enabled);
    showEnabled(*learnWay_, enabled && chosen);
    showEnabled(*scanWay_, enabled && chosen);
    learnBox_->SetVisible(learnWay_->Checked());
    scanBox_->SetVisible(scanWay_->Checked());
    showLearnView();
    showScanView();
    showEntries();
    for (const TEdit* edit : captionEdits_) {
        showEnabled(*edit, enabled && chosen);
    }
    showEnabled(*saveButton_, enabled && chosen);
}

void TMakeIniForm::showLearnView()
{
    const authoring::LearnView view = maker_.learnView();
    showCaption(*learnStatus_, view.status);
    showCaption(*learnWarnings_, lines(view.warnings));
    candidates_->SetItems(view.candidates);
    if (view.chosen != candidates_->Selected()) {
        candidates_->Select(view.chosen);
    }
    showEnabled(*candidates_, view.choosing && maker_.controlsEnabled());
    if (actionEdit_->Caption() != maker_.actionLabel()) {
        actionEdit_->SetCaption(maker_.actionLabel());
    }
    showEnabled(*actionEdit_, maker_.controlsEnabled() && maker_.gameFile().has_value());
    showCaption(*keySetButton_, view.keySet.caption);
    accessibleNames_.Set(keySetButton_->Handle(), wideFromAnsi(view.keySet.accessibleName));
    showEnabled(*keySetButton_, view.canSetKey || maker_.capture() == KeyCapture{KeyField::KeySet, 0});
    const bool learning = maker_.gameFile() && learnWay_->Checked();
    showEnabled(*compareButton_, view.canCompare && learning);
    showEnabled(*skipButton_, view.canSkip && learning);
    showEnabled(*addButton_, view.canAdd);
}

void TMakeIniForm::showScanView()
{
    const authoring::ScanView view = maker_.scanView();
    const bool enabled = maker_.controlsEnabled() && maker_.gameFile().has_value();
    for (std::size_t i = 0; i < view.keys.size(); ++i) {
        TButton* keyButton = scanKeyButton(i);
        showCaption(*keyButton, view.keys[i].caption);
        accessibleNames_.Set(keyButton->Handle(), wideFromAnsi(view.keys[i].accessibleName));
        const bool waiting = maker_.capture() == KeyCapture{KeyField::ScanKey, i};
        showEnabled(*keyButton, enabled || waiting);
        keyButton->SetVisible(true);
    }
    for (std::size_t i = view.keys.size(); i < scanKeyButtons_.size(); ++i) {
        scanKeyButtons_[i]->SetVisible(false);
    }
    if (!view.keys.empty()) {
        scanKeysView_->ScrollIntoView(scanKeyButtons_[view.keys.size() - 1]->Handle());
    }
    showEnabled(*addKeyButton_, enabled);
    showEnabled(*addUnknownButton_, enabled);
    showEnabled(*removeKeyButton_, view.canRemoveKey);
    showEnabled(*findButton_, view.canFind);
    showCaption(*scanStatus_, view.status);
    tables_->SetItems(view.tables);
    showEnabled(*tables_, enabled && !view.tables.empty());
    showEnabled(*useTableButton_, enabled && tables_->Selected().has_value());
}

void TMakeIniForm::showEntries()
{
    std::vector<TListView::Row> rows;
    for (const authoring::EntryRow& entry : maker_.entryRows()) {
        rows.push_back({entry.label, entry.offset, entry.storage, entry.key});
    }
    entries_->SetRows(rows);
    const bool enabled = maker_.controlsEnabled();
    showEnabled(*entries_, enabled && !rows.empty());
    showEnabled(*removeEntryButton_, enabled && entries_->Selected().has_value());
}

} // namespace keyvane::win32
