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

// The timer that watches the game's file for a save, and how often it looks.
constexpr UINT_PTR WatchTimerId = 1;
constexpr UINT WatchMilliseconds = 500;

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
        TStaticText* label = text(Handle(), captions[i].label, false);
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
