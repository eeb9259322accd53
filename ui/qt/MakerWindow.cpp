#include "ui/qt/MakerWindow.h"

#include "authoring/maker/MakerTexts.h"
#include "core/Errors.h"
#include "core/FileFilter.h"
#include "core/platform/Paths.h"
#include "ui/qt/KeyCaptureFilter.h"
#include "ui/qt/OwnedByParent.h"
#include "ui/qt/QtFileFilters.h"
#include "ui/qt/QtText.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace keyvane::qt {
namespace {

namespace words = authoring::maker_words;

using authoring::KeyCapture;
using authoring::KeyField;
using authoring::MakerControl;
using authoring::MakerWay;

// The keys the game uses now, in rows of this many; this many rows in view, the newest
// key scrolled into it.
constexpr int ScanKeysPerRow = 5;
constexpr int ScanKeyRowsShown = 3;

QString qText(std::string_view text)
{
    return toQString(text);
}

// Without the "&" that marks the letter Alt takes: the name a screen reader says.
QString spokenName(std::string_view caption)
{
    QString name = qText(caption);
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    return name;
}

QLabel* makeText(QWidget* parent, const QString& name, std::string_view text = {})
{
    auto* label = ownedByParent<QLabel>(qText(text), parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A field's label, which gives the field its spoken name and its Alt letter.
QLabel* makeBuddy(QWidget* parent, std::string_view caption, QWidget* field)
{
    auto* label = ownedByParent<QLabel>(qText(caption), parent);
    label->setBuddy(field);
    field->setAccessibleName(spokenName(caption));
    return label;
}

QGroupBox* makeGroup(QWidget* parent, const QString& name, std::string_view title)
{
    auto* box = ownedByParent<QGroupBox>(qText(title), parent);
    box->setObjectName(name);
    return box;
}

QListWidget* makeList(QWidget* parent, const QString& name)
{
    auto* list = ownedByParent<QListWidget>(parent);
    list->setObjectName(name);
    list->setWordWrap(true);
    list->setMinimumHeight(72);
    return list;
}

// Changes only what differs, so that a list keeps its place and its current row.
void showLines(QListWidget& list, const std::vector<std::string>& lines)
{
    const QSignalBlocker quiet(&list);
    const auto count = static_cast<int>(lines.size());
    while (list.count() > count) {
        std::unique_ptr<QListWidgetItem> gone(list.takeItem(list.count() - 1));
    }
    for (int row = 0; row < count; ++row) {
        const QString text = toQString(lines[static_cast<std::size_t>(row)]);
        if (row == list.count()) {
            list.addItem(text);
        } else if (list.item(row)->text() != text) {
            list.item(row)->setText(text);
        }
    }
}

void showText(QLineEdit& edit, const std::string& text)
{
    const QString shown = toQString(text);
    if (edit.text() != shown) {
        const QSignalBlocker quiet(&edit);
        edit.setText(shown);
    }
}

void showKeyButton(QPushButton& button, const authoring::KeyButtonView& view)
{
    button.setText(toQString(view.caption));
    button.setAccessibleName(toQString(view.accessibleName));
}

// The item of an entry's cell: the label alone takes edits.
QTableWidgetItem* entryItem(const std::string& text, bool editable)
{
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the table takes it over
    auto* item = new QTableWidgetItem(toQString(text));
    item->setFlags(editable ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

MakerWindow::MakerWindow(Dialogs& dialogs, FileSystem& files, const ProfileReader& profiles,
                         const KeyboardLayout& keyboardLayout)
    : dialogs_(dialogs), maker_(files, profiles, keyboardLayout),
      keyCapture_(ownedByParent<KeyCaptureFilter>([this](Key key) { AppMessage(key); }, this)),
      watchTimer_(ownedByParent<QTimer>(this))
{
    setObjectName(QStringLiteral("MakeIniForm"));
    setWindowTitle(qText(words::WindowTitle));
    keyCapture_->watch(this);
    // After the key filter: the filters installed last see events first, and this one
    // leaves the window's own key presses to it.
    QCoreApplication::instance()->installEventFilter(this);

    auto* layout = ownedByParent<QVBoxLayout>(this);
    layout->addWidget(makeGameFilePart());
    // The way of finding on the left, what it found on the right: both in view at once.
    auto* columns = ownedByParent<QHBoxLayout>();
    auto* ways = ownedByParent<QVBoxLayout>();
    learnBox_ = makeLearnPart();
    scanBox_ = makeScanPart();
    ways->addWidget(learnBox_);
    ways->addWidget(scanBox_);
    ways->addStretch();
    columns->addLayout(ways, 1);
    columns->addWidget(makeEntriesPart(), 1);
    layout->addLayout(columns, 1);
    auto* bottom = ownedByParent<QHBoxLayout>();
    bottom->addStretch();
    bottom->addWidget(
        makeButton(this, QStringLiteral("SaveButton"), words::SaveButton, MakerControl::Save, [this] { SaveClick(); }));
    layout->addLayout(bottom);
    resize(980, 700);

    connect(watchTimer_, &QTimer::timeout, this, [this] {
        runHandler([this] {
            if (maker_.pollGameFile()) {
                render();
            }
        });
    });
    watchTimer_->start(authoring::IniMaker::WatchInterval);
    render();
}

QPushButton* MakerWindow::makeButton(QWidget* parent, const QString& name, std::string_view caption,
                                     MakerControl control, const std::function<void()>& onClick)
{
    auto* button = ownedByParent<QPushButton>(qText(caption), parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::StrongFocus);
    // Enter in a field is no click on a button: a key the user set may well be Enter.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, onClick] { act(onClick); });
    controls_.emplace_back(control, button);
    return button;
}

QWidget* MakerWindow::makeGameFilePart()
{
    auto* part = ownedByParent<QWidget>(this);
    auto* layout = ownedByParent<QVBoxLayout>(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeText(part, QStringLiteral("GameFileHelp"), words::GameFileHelp));

    auto* fileRow = ownedByParent<QHBoxLayout>();
    gameFileEdit_ = ownedByParent<QLineEdit>(part);
    gameFileEdit_->setObjectName(QStringLiteral("GameFileEdit"));
    gameFileEdit_->setReadOnly(true);
    fileRow->addWidget(makeBuddy(part, words::GameFileLabel, gameFileEdit_));
    fileRow->addWidget(gameFileEdit_, 1);
    fileRow->addWidget(makeButton(part, QStringLiteral("BrowseButton"), words::BrowseButton, MakerControl::Browse,
                                  [this] { BrowseClick(); }));
    layout->addLayout(fileRow);

    auto* wayBox = makeGroup(part, QStringLiteral("WayBox"), words::WayPage);
    auto* wayLayout = ownedByParent<QVBoxLayout>(wayBox);
    learnWay_ = ownedByParent<QRadioButton>(qText(words::LearnWay), wayBox);
    learnWay_->setObjectName(QStringLiteral("LearnWay"));
    scanWay_ = ownedByParent<QRadioButton>(qText(words::ScanWay), wayBox);
    scanWay_->setObjectName(QStringLiteral("ScanWay"));
    const auto addWay = [this, wayLayout](QRadioButton* button, MakerControl control, MakerWay way) {
        wayLayout->addWidget(button);
        controls_.emplace_back(control, button);
        connect(button, &QRadioButton::toggled, this, [this, way](bool on) {
            if (on) {
                act([this, way] { maker_.chooseWay(way); });
            }
        });
    };
    addWay(learnWay_, MakerControl::LearnWay, MakerWay::Learn);
    addWay(scanWay_, MakerControl::ScanWay, MakerWay::Scan);
    layout->addWidget(wayBox);
    return part;
}

QGroupBox* MakerWindow::makeLearnPart()
{
    auto* box = makeGroup(this, QStringLiteral("LearnBox"), words::LearnPage);
    auto* layout = ownedByParent<QVBoxLayout>(box);
    learnStatus_ = makeText(box, QStringLiteral("LearnStatus"));
    learnWarnings_ = makeText(box, QStringLiteral("LearnWarnings"));
    layout->addWidget(learnStatus_);
    layout->addWidget(learnWarnings_);

    auto* compareRow = ownedByParent<QHBoxLayout>();
    compareRow->addWidget(makeButton(box, QStringLiteral("CompareButton"), words::CompareButton, MakerControl::Compare,
                                     [this] { maker_.compare(); }));
    compareRow->addWidget(makeButton(box, QStringLiteral("SkipButton"), words::SkipButton, MakerControl::Skip,
                                     [this] { maker_.skipSave(); }));
    compareRow->addStretch();
    layout->addLayout(compareRow);

    candidates_ = makeList(box, QStringLiteral("Candidates"));
    controls_.emplace_back(MakerControl::Candidates, candidates_);
    layout->addWidget(makeBuddy(box, words::CandidatesLabel, candidates_));
    layout->addWidget(candidates_);
    connect(candidates_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            act([this, row] { maker_.chooseCandidate(static_cast<std::size_t>(row)); });
        }
    });

    auto* actionRow = ownedByParent<QHBoxLayout>();
    actionEdit_ = ownedByParent<QLineEdit>(box);
    actionEdit_->setObjectName(QStringLiteral("ActionEdit"));
    controls_.emplace_back(MakerControl::Action, actionEdit_);
    connect(actionEdit_, &QLineEdit::textEdited, this,
            [this](const QString& text) { act([this, label = toFileName(text)] { maker_.setActionLabel(label); }); });
    keySetButton_ = makeButton(box, QStringLiteral("KeySetButton"), {}, MakerControl::KeySet, [this] {
        maker_.startCapture({KeyField::KeySet, 0});
    });
    QPushButton* add =
        makeButton(box, QStringLiteral("AddButton"), words::AddButton, MakerControl::Add, [this] { AddClick(); });
    actionRow->addWidget(makeBuddy(box, words::ActionLabel, actionEdit_));
    actionRow->addWidget(actionEdit_, 1);
    actionRow->addWidget(makeBuddy(box, words::KeySetLabel, keySetButton_));
    actionRow->addWidget(keySetButton_);
    actionRow->addWidget(add);
    layout->addLayout(actionRow);
    return box;
}

QGroupBox* MakerWindow::makeScanPart()
{
    auto* box = makeGroup(this, QStringLiteral("ScanBox"), words::ScanPage);
    auto* layout = ownedByParent<QVBoxLayout>(box);
    layout->addWidget(makeText(box, QStringLiteral("ScanHelp"), words::ScanHelp));

    // The keys in rows that wrap, scrolled up and down: every key is within reach.
    scanKeysView_ = ownedByParent<QScrollArea>(box);
    scanKeysView_->setObjectName(QStringLiteral("ScanKeys"));
    scanKeysView_->setWidgetResizable(true);
    scanKeysView_->setFocusPolicy(Qt::NoFocus);
    scanKeysView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* keys = ownedByParent<QWidget>(scanKeysView_);
    scanKeysGrid_ = ownedByParent<QGridLayout>(keys);
    scanKeysGrid_->setContentsMargins(2, 2, 2, 2);
    scanKeysGrid_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scanKeysView_->setWidget(keys);
    layout->addWidget(scanKeysView_);

    auto* buttons = ownedByParent<QHBoxLayout>();
    addKeyButton_ = makeButton(box, QStringLiteral("AddKeyButton"), words::AddKeyButton, MakerControl::AddKey,
                               [this] { maker_.addKeys(); });
    QPushButton* addUnknown = makeButton(box, QStringLiteral("AddUnknownButton"), words::AddUnknownButton,
                                         MakerControl::AddUnknownKey, [this] { maker_.addUnknownKey(); });
    QPushButton* removeKey = makeButton(box, QStringLiteral("RemoveKeyButton"), words::RemoveKeyButton,
                                        MakerControl::RemoveKey, [this] { maker_.removeLastScanKey(); });
    QPushButton* find = makeButton(box, QStringLiteral("FindButton"), words::FindButton, MakerControl::Find,
                                   [this] { maker_.findTables(); });
    for (QPushButton* button : {addKeyButton_, addUnknown, removeKey, find}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);

    scanStatus_ = makeText(box, QStringLiteral("ScanStatus"));
    layout->addWidget(scanStatus_);
    tables_ = makeList(box, QStringLiteral("Tables"));
    controls_.emplace_back(MakerControl::Tables, tables_);
    layout->addWidget(makeBuddy(box, words::TablesLabel, tables_));
    layout->addWidget(tables_);
    connect(tables_, &QListWidget::currentRowChanged, this, [this](int row) {
        act([this, row] { maker_.selectTable(row < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(row))); });
    });
    QPushButton* useTable = makeButton(box, QStringLiteral("UseTableButton"), words::UseTableButton,
                                       MakerControl::UseTable, [this] { UseTableClick(); });
    layout->addWidget(useTable, 0, Qt::AlignLeft);
    scanTabOrder_ = {scanWay_, addKeyButton_, addUnknown, removeKey, find, tables_, useTable};
    fitScanKeys(0);
    return box;
}

QGroupBox* MakerWindow::makeEntriesPart()
{
    auto* box = makeGroup(this, QStringLiteral("EntriesBox"), words::EntriesPage);
    auto* layout = ownedByParent<QVBoxLayout>(box);
    layout->addWidget(makeText(box, QStringLiteral("EntriesHelp"), words::EntriesHelp));

    entries_ = ownedByParent<QTableWidget>(0, static_cast<int>(words::EntryColumns.size()), box);
    entries_->setObjectName(QStringLiteral("Entries"));
    controls_.emplace_back(MakerControl::Entries, entries_);
    QStringList headers;
    for (const std::string_view column : words::EntryColumns) {
        headers.push_back(qText(column));
    }
    entries_->setHorizontalHeaderLabels(headers);
    entries_->horizontalHeader()->setStretchLastSection(true);
    entries_->setWordWrap(false);
    entries_->setMinimumHeight(180);
    entries_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    entries_->setSelectionBehavior(QAbstractItemView::SelectRows);
    entries_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table, as it leaves every other control; F2 edits a label.
    entries_->setTabKeyNavigation(false);
    entries_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    connect(entries_, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (row >= 0 && column == 0) {
            act([this, row, label = toFileName(entries_->item(row, column)->text())] {
                maker_.relabel(static_cast<std::size_t>(row), label);
            });
        }
    });
    connect(entries_, &QTableWidget::currentCellChanged, this, [this](int row) {
        act([this, row] { maker_.selectEntry(row < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(row))); });
    });
    layout->addWidget(makeBuddy(box, words::EntriesLabel, entries_));
    layout->addWidget(entries_, 1);
    layout->addWidget(makeButton(box, QStringLiteral("RemoveEntryButton"), words::RemoveEntryButton,
                                 MakerControl::RemoveEntry, [this] { maker_.removeSelectedEntry(); }),
                      0, Qt::AlignLeft);

    auto* captionsForm = ownedByParent<QFormLayout>();
    const auto& captions = maker_.captions();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto* edit = ownedByParent<QLineEdit>(box);
        edit->setObjectName(QStringLiteral("Caption") + qText(captions[i].key->name));
        const QString label = toQString(captions[i].label);
        edit->setAccessibleName(label);
        connect(edit, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            act([this, i, value = toFileName(text)] { maker_.setCaption(i, value); });
        });
        captionsForm->addRow(ownedByParent<QLabel>(label, box));
        captionsForm->addRow(edit);
        captionEdits_.push_back(edit);
        controls_.emplace_back(MakerControl::Captions, edit);
    }
    layout->addLayout(captionsForm);
    return box;
}

std::optional<MadeIni> MakerWindow::run(const std::optional<std::string>& gameFile)
{
    made_.reset();
    if (gameFile) {
        chooseGameFile(*gameFile);
    }
    render();
    exec();
    return made_;
}

void MakerWindow::reject()
{
    runHandler([this] {
        const auto ask = [this](const UserMessage& question) { return dialogs_.askToSave(this, question); };
        switch (maker_.closeRequested(ask)) {
        case authoring::MakerClose::Close:
            QDialog::reject();
            break;
        case authoring::MakerClose::Save:
            SaveClick();
            break;
        case authoring::MakerClose::Stay:
            break;
        }
    });
}

bool MakerWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        // Rather than its usual effect here (Escape would close the window, Space click the
        // focused button), the key is the capture's alone.
        return std::exchange(keyTaken_, false);
    }
    if (event->type() == QEvent::MouseButtonPress && maker_.capture()) {
        act([this] { maker_.clickWhileCapturing(); });
        return true;
    }
    return false;
}

void MakerWindow::act(const std::function<void()>& event)
{
    runHandler([&] {
        event();
        render();
    });
}

void MakerWindow::BrowseClick()
{
    const QString chosen = dialogs_.chooseFile(qText(words::PickGameFileTitle),
                                               qtNameFilters(parseFileFilter(std::string(words::PickGameFileFilter))));
    if (!chosen.isEmpty()) {
        chooseGameFile(toFileName(chosen));
    }
}

void MakerWindow::chooseGameFile(const std::string& path)
{
    if (const auto problem = maker_.chooseGameFile(path)) {
        say(authoring::gameFileProblemMessage(*problem));
    }
}

void MakerWindow::AddClick()
{
    maker_.addLearnedEntry();
    actionEdit_->setFocus(Qt::OtherFocusReason);
}

void MakerWindow::UseTableClick()
{
    if (const auto refusal = maker_.useSelectedTable()) {
        say(*refusal);
    }
}

void MakerWindow::SaveClick()
{
    const authoring::MakerSaveResult result =
        maker_.save([this](const UserMessage& question) { return dialogs_.showMessage(this, question); });
    if (result.message) {
        say(*result.message);
    }
    if (result.outcome == authoring::MakerSaveOutcome::Saved) {
        made_ = MadeIni{result.iniPath, *maker_.gameFile()};
        accept();
    }
}

void MakerWindow::AppMessage(Key key)
{
    runHandler([&] {
        keyTaken_ = maker_.keyDown(key);
        if (keyTaken_) {
            render();
        }
    });
}

QPushButton* MakerWindow::scanKeyButton(std::size_t index)
{
    while (scanKeyButtons_.size() <= index) {
        const std::size_t at = scanKeyButtons_.size();
        auto* button = ownedByParent<QPushButton>(scanKeysGrid_->parentWidget());
        button->setObjectName(QStringLiteral("ScanKeyButton%1").arg(at + 1));
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, at] {
            act([this, at] { maker_.startCapture({KeyField::ScanKey, at}); });
        });
        const auto place = static_cast<int>(at);
        scanKeysGrid_->addWidget(button, place / ScanKeysPerRow, place % ScanKeysPerRow);
        scanKeyButtons_.push_back(button);
        // Tab reaches the keys in their order, before "Add a key", as the window shows them.
        std::vector<QWidget*> order{scanTabOrder_.front()};
        order.insert(order.end(), scanKeyButtons_.begin(), scanKeyButtons_.end());
        order.insert(order.end(), scanTabOrder_.begin() + 1, scanTabOrder_.end());
        for (std::size_t i = 1; i < order.size(); ++i) {
            setTabOrder(order[i - 1], order[i]);
        }
    }
    return scanKeyButtons_[index];
}

void MakerWindow::fitScanKeys(std::size_t shown)
{
    const auto rows = std::clamp((static_cast<int>(shown) + ScanKeysPerRow - 1) / ScanKeysPerRow, 1, ScanKeyRowsShown);
    const QMargins margins = scanKeysGrid_->contentsMargins();
    const int rowHeight = addKeyButton_->sizeHint().height() + scanKeysGrid_->verticalSpacing();
    scanKeysView_->setFixedHeight(rows * rowHeight + margins.top() + margins.bottom() +
                                  2 * scanKeysView_->frameWidth());
}

void MakerWindow::render()
{
    const authoring::MakerView view = maker_.view();
    {
        const QSignalBlocker quietLearn(learnWay_);
        const QSignalBlocker quietScan(scanWay_);
        learnWay_->setChecked(view.way == MakerWay::Learn);
        scanWay_->setChecked(view.way == MakerWay::Scan);
    }
    learnBox_->setVisible(view.way == MakerWay::Learn);
    scanBox_->setVisible(view.way == MakerWay::Scan);
    showText(*gameFileEdit_, view.gameFile);
    renderLearnView(view.learn);
    renderScanView(view.scan);
    renderEntries(view);
    for (std::size_t i = 0; i < captionEdits_.size() && i < view.captions.size(); ++i) {
        showText(*captionEdits_[i], view.captions[i].value);
    }
    for (const auto& [control, widget] : controls_) {
        widget->setEnabled(view.takesClicks(control));
    }
}

void MakerWindow::renderLearnView(const authoring::LearnView& view)
{
    learnStatus_->setText(toQString(view.status));
    QString warnings;
    for (const std::string& warning : view.warnings) {
        warnings += (warnings.isEmpty() ? QString() : QStringLiteral("\n")) + toQString(warning);
    }
    learnWarnings_->setText(warnings);
    learnWarnings_->setVisible(!warnings.isEmpty());
    showLines(*candidates_, view.candidates);
    {
        const QSignalBlocker quiet(candidates_);
        candidates_->setCurrentRow(view.chosen ? static_cast<int>(*view.chosen) : -1);
    }
    showText(*actionEdit_, maker_.actionLabel());
    showKeyButton(*keySetButton_, view.keySet);
}

void MakerWindow::renderScanView(const authoring::ScanView& view)
{
    for (std::size_t i = 0; i < view.keys.size(); ++i) {
        QPushButton* button = scanKeyButton(i);
        showKeyButton(*button, view.keys[i]);
        button->setVisible(true);
        button->setEnabled(view.keys[i].takesClicks);
    }
    for (std::size_t i = view.keys.size(); i < scanKeyButtons_.size(); ++i) {
        scanKeyButtons_[i]->setVisible(false);
    }
    fitScanKeys(view.keys.size());
    if (!view.keys.empty()) {
        scanKeysView_->ensureWidgetVisible(scanKeyButtons_[view.keys.size() - 1]);
    }
    showKeyButton(*addKeyButton_, view.addKey);
    scanStatus_->setText(toQString(view.status));
    showLines(*tables_, view.tables);
    {
        const QSignalBlocker quiet(tables_);
        tables_->setCurrentRow(view.selectedTable ? static_cast<int>(*view.selectedTable) : -1);
    }
}

void MakerWindow::renderEntries(const authoring::MakerView& view)
{
    const std::vector<authoring::EntryRow>& rows = view.entries;
    const QSignalBlocker quiet(entries_);
    entries_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto row = static_cast<int>(i);
        const std::array cells{&rows[i].label, &rows[i].offset, &rows[i].storage, &rows[i].key};
        for (std::size_t column = 0; column < cells.size(); ++column) {
            const auto at = static_cast<int>(column);
            const QTableWidgetItem* shown = entries_->item(row, at);
            if (shown == nullptr || shown->text() != toQString(*cells[column])) {
                entries_->setItem(row, at, entryItem(*cells[column], column == 0));
            }
        }
    }
    entries_->resizeColumnsToContents();
    // The current cell is the selected entry's label, wherever its row was clicked: F2, Enter
    // and typing edit the label.
    const int current = view.selectedEntry ? static_cast<int>(*view.selectedEntry) : -1;
    if (entries_->currentRow() != current || (current >= 0 && entries_->currentColumn() != 0)) {
        entries_->setCurrentCell(current, 0);
    }
}

void MakerWindow::say(const UserMessage& message)
{
    dialogs_.showMessage(this, message);
}

void MakerWindow::runHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        render();
        say(errorBoxMessage(error.what()));
    }
}

} // namespace keyvane::qt
