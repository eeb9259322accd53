#include "ui/qt/MakerWindow.h"

#include "authoring/maker/MakerTexts.h"
#include "core/Errors.h"
#include "core/FileFilter.h"
#include "core/platform/Paths.h"
#include "ui/qt/KeyCaptureFilter.h"
#include "ui/qt/OwnedByParent.h"
#include "ui/qt/QtFileFilters.h"
#include "ui/qt/QtText.h"

#include <QFormLayout>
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

#include <array>
#include <chrono>
#include <memory>
#include <utility>

namespace keyvane::qt {
namespace {

namespace words = authoring::maker_words;

// How often the learn way looks whether the game saved its file.
constexpr std::chrono::milliseconds WatchInterval{400};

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

QPushButton* makeButton(QWidget* parent, const QString& name, std::string_view caption)
{
    auto* button = ownedByParent<QPushButton>(qText(caption), parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::StrongFocus);
    // Enter in a field is no click on a button: a key the user set may well be Enter.
    button->setAutoDefault(false);
    return button;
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
    saveButton_ = makeButton(this, QStringLiteral("SaveButton"), words::SaveButton);
    connect(saveButton_, &QPushButton::clicked, this, [this] { runHandler([this] { SaveClick(); }); });
    bottom->addWidget(saveButton_);
    layout->addLayout(bottom);
    resize(980, 700);

    connect(watchTimer_, &QTimer::timeout, this, [this] { runHandler([this] { WatchGameFile(); }); });
    watchTimer_->start(WatchInterval);
    render();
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
    browseButton_ = makeButton(part, QStringLiteral("BrowseButton"), words::BrowseButton);
    connect(browseButton_, &QPushButton::clicked, this, [this] { runHandler([this] { BrowseClick(); }); });
    fileRow->addWidget(browseButton_);
    layout->addLayout(fileRow);

    auto* wayBox = makeGroup(part, QStringLiteral("WayBox"), words::WayPage);
    auto* wayLayout = ownedByParent<QVBoxLayout>(wayBox);
    learnWay_ = ownedByParent<QRadioButton>(qText(words::LearnWay), wayBox);
    learnWay_->setObjectName(QStringLiteral("LearnWay"));
    learnWay_->setChecked(true);
    scanWay_ = ownedByParent<QRadioButton>(qText(words::ScanWay), wayBox);
    scanWay_->setObjectName(QStringLiteral("ScanWay"));
    for (QRadioButton* way : {learnWay_, scanWay_}) {
        wayLayout->addWidget(way);
        connect(way, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                runHandler([this] { WayClick(); });
            }
        });
    }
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
    compareButton_ = makeButton(box, QStringLiteral("CompareButton"), words::CompareButton);
    skipButton_ = makeButton(box, QStringLiteral("SkipButton"), words::SkipButton);
    connect(compareButton_, &QPushButton::clicked, this, [this] { runHandler([this] { CompareClick(); }); });
    connect(skipButton_, &QPushButton::clicked, this, [this] { runHandler([this] { SkipClick(); }); });
    compareRow->addWidget(compareButton_);
    compareRow->addWidget(skipButton_);
    compareRow->addStretch();
    layout->addLayout(compareRow);

    candidates_ = makeList(box, QStringLiteral("Candidates"));
    layout->addWidget(makeBuddy(box, words::CandidatesLabel, candidates_));
    layout->addWidget(candidates_);
    connect(candidates_, &QListWidget::currentRowChanged, this,
            [this](int row) { runHandler([this, row] { CandidateSelect(row); }); });

    auto* actionRow = ownedByParent<QHBoxLayout>();
    actionEdit_ = ownedByParent<QLineEdit>(box);
    actionEdit_->setObjectName(QStringLiteral("ActionEdit"));
    connect(actionEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        maker_.setActionLabel(toFileName(text));
        render();
    });
    keySetButton_ = makeButton(box, QStringLiteral("KeySetButton"), {});
    connect(keySetButton_, &QPushButton::clicked, this, [this] {
        runHandler([this] { startCapture({authoring::KeyField::KeySet, 0}, keySetButton_); });
    });
    addButton_ = makeButton(box, QStringLiteral("AddButton"), words::AddButton);
    connect(addButton_, &QPushButton::clicked, this, [this] { runHandler([this] { AddClick(); }); });
    actionRow->addWidget(makeBuddy(box, words::ActionLabel, actionEdit_));
    actionRow->addWidget(actionEdit_, 1);
    actionRow->addWidget(makeBuddy(box, words::KeySetLabel, keySetButton_));
    actionRow->addWidget(keySetButton_);
    actionRow->addWidget(addButton_);
    layout->addLayout(actionRow);
    return box;
}

QGroupBox* MakerWindow::makeScanPart()
{
    auto* box = makeGroup(this, QStringLiteral("ScanBox"), words::ScanPage);
    auto* layout = ownedByParent<QVBoxLayout>(box);
    layout->addWidget(makeText(box, QStringLiteral("ScanHelp"), words::ScanHelp));

    auto* keysView = ownedByParent<QScrollArea>(box);
    keysView->setObjectName(QStringLiteral("ScanKeys"));
    keysView->setWidgetResizable(true);
    keysView->setFocusPolicy(Qt::NoFocus);
    keysView->setFixedHeight(44);
    keysView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* keys = ownedByParent<QWidget>(keysView);
    scanKeysRow_ = ownedByParent<QHBoxLayout>(keys);
    scanKeysRow_->setContentsMargins(2, 2, 2, 2);
    scanKeysRow_->addStretch();
    keysView->setWidget(keys);
    layout->addWidget(keysView);

    auto* buttons = ownedByParent<QHBoxLayout>();
    addKeyButton_ = makeButton(box, QStringLiteral("AddKeyButton"), words::AddKeyButton);
    addUnknownButton_ = makeButton(box, QStringLiteral("AddUnknownButton"), words::AddUnknownButton);
    removeKeyButton_ = makeButton(box, QStringLiteral("RemoveKeyButton"), words::RemoveKeyButton);
    findButton_ = makeButton(box, QStringLiteral("FindButton"), words::FindButton);
    connect(addKeyButton_, &QPushButton::clicked, this, [this] {
        runHandler([this] {
            startCapture({authoring::KeyField::ScanKey, maker_.scanView().keys.size()}, addKeyButton_);
        });
    });
    connect(addUnknownButton_, &QPushButton::clicked, this, [this] { runHandler([this] { AddUnknownClick(); }); });
    connect(removeKeyButton_, &QPushButton::clicked, this, [this] { runHandler([this] { RemoveKeyClick(); }); });
    connect(findButton_, &QPushButton::clicked, this, [this] { runHandler([this] { FindClick(); }); });
    for (QPushButton* button : {addKeyButton_, addUnknownButton_, removeKeyButton_, findButton_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);

    scanStatus_ = makeText(box, QStringLiteral("ScanStatus"));
    layout->addWidget(scanStatus_);
    tables_ = makeList(box, QStringLiteral("Tables"));
    layout->addWidget(makeBuddy(box, words::TablesLabel, tables_));
    layout->addWidget(tables_);
    useTableButton_ = makeButton(box, QStringLiteral("UseTableButton"), words::UseTableButton);
    connect(useTableButton_, &QPushButton::clicked, this, [this] { runHandler([this] { UseTableClick(); }); });
    connect(tables_, &QListWidget::currentRowChanged, this, [this] { render(); });
    layout->addWidget(useTableButton_, 0, Qt::AlignLeft);
    return box;
}

QGroupBox* MakerWindow::makeEntriesPart()
{
    auto* box = makeGroup(this, QStringLiteral("EntriesBox"), words::EntriesPage);
    auto* layout = ownedByParent<QVBoxLayout>(box);
    layout->addWidget(makeText(box, QStringLiteral("EntriesHelp"), words::EntriesHelp));

    entries_ = ownedByParent<QTableWidget>(0, static_cast<int>(words::EntryColumns.size()), box);
    entries_->setObjectName(QStringLiteral("Entries"));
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
    connect(entries_, &QTableWidget::cellChanged, this,
            [this](int row, int column) { runHandler([this, row, column] { EntryEdited(row, column); }); });
    connect(entries_, &QTableWidget::currentCellChanged, this, [this] { render(); });
    layout->addWidget(makeBuddy(box, words::EntriesLabel, entries_));
    layout->addWidget(entries_, 1);
    removeEntryButton_ = makeButton(box, QStringLiteral("RemoveEntryButton"), words::RemoveEntryButton);
    connect(removeEntryButton_, &QPushButton::clicked, this, [this] { runHandler([this] { RemoveEntryClick(); }); });
    layout->addWidget(removeEntryButton_, 0, Qt::AlignLeft);

    auto* captionsForm = ownedByParent<QFormLayout>();
    const auto& captions = maker_.captions();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto* edit = ownedByParent<QLineEdit>(box);
        edit->setObjectName(QStringLiteral("Caption") + qText(captions[i].key->name));
        const QString label = toQString(captions[i].label);
        edit->setAccessibleName(label);
        connect(edit, &QLineEdit::textEdited, this,
                [this, i](const QString& text) { maker_.setCaption(i, toFileName(text)); });
        captionsForm->addRow(ownedByParent<QLabel>(label, box));
        captionsForm->addRow(edit);
        captionEdits_.push_back(edit);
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
    exec();
    return made_;
}

bool MakerWindow::event(QEvent* event)
{
    // The key that ended a capture was meant for the session: rather than its usual effect
    // here (Escape would close the window, Tab move on), the focus goes back to its button.
    if (event->type() == QEvent::KeyPress && focusAfterCapture_ != nullptr) {
        std::exchange(focusAfterCapture_, nullptr)->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (event->type() == QEvent::KeyPress && maker_.capture()) {
        return true;
    }
    return QDialog::event(event);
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
        return;
    }
    gameFileEdit_->setText(toQString(shownFileName(path)));
    for (std::size_t i = 0; i < captionEdits_.size(); ++i) {
        showText(*captionEdits_[i], maker_.captions()[i].value);
    }
    WayClick();
}

void MakerWindow::WayClick()
{
    // The learn way keeps its copy of the game's file from the moment it is chosen.
    if (learnWay_->isChecked() && maker_.gameFile()) {
        maker_.startLearning();
    }
    render();
}

void MakerWindow::WatchGameFile()
{
    if (learnWay_->isChecked() && maker_.controlsEnabled() && maker_.gameFileChanged()) {
        maker_.compare();
        render();
    }
}

void MakerWindow::CompareClick()
{
    maker_.compare();
    render();
}

void MakerWindow::CandidateSelect(int row)
{
    if (row >= 0 && maker_.learnView().choosing) {
        maker_.chooseCandidate(static_cast<std::size_t>(row));
        render();
    }
}

void MakerWindow::AddClick()
{
    maker_.addLearnedEntry();
    render();
    actionEdit_->setFocus(Qt::OtherFocusReason);
}

void MakerWindow::SkipClick()
{
    maker_.skipSave();
    render();
}

void MakerWindow::AddUnknownClick()
{
    maker_.setScanKeyUnknown(maker_.scanView().keys.size());
    render();
}

void MakerWindow::RemoveKeyClick()
{
    maker_.removeLastScanKey();
    render();
}

void MakerWindow::FindClick()
{
    maker_.findTables();
    render();
    if (tables_->count() > 0) {
        tables_->setCurrentRow(0);
    }
}

void MakerWindow::UseTableClick()
{
    const int row = tables_->currentRow();
    if (row < 0) {
        return;
    }
    if (const auto refusal = maker_.useTable(static_cast<std::size_t>(row))) {
        say(*refusal);
    }
    render();
}

void MakerWindow::EntryEdited(int row, int column)
{
    if (row >= 0 && column == 0) {
        maker_.relabel(static_cast<std::size_t>(row), toFileName(entries_->item(row, column)->text()));
    }
}

void MakerWindow::RemoveEntryClick()
{
    const int row = entries_->currentRow();
    if (row >= 0) {
        maker_.removeEntry(static_cast<std::size_t>(row));
        render();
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

void MakerWindow::startCapture(authoring::KeyCapture capture, QPushButton* startedBy)
{
    maker_.startCapture(capture);
    captureStartedBy_ = startedBy;
    // The window holds the focus while every other control is disabled, so that the key
    // that ends the capture reaches no button.
    setFocus(Qt::OtherFocusReason);
    render();
}

void MakerWindow::AppMessage(Key key)
{
    if (!maker_.capture()) {
        return;
    }
    runHandler([&] {
        maker_.keyDown(key);
        render();
        // Back to the button that asked for the key: after "Add a key", the next one is
        // added as easily.
        if (focusWidget() == this || focusWidget() == nullptr) {
            focusAfterCapture_ = std::exchange(captureStartedBy_, nullptr);
        }
    });
}

QPushButton* MakerWindow::scanKeyButton(std::size_t index)
{
    while (scanKeyButtons_.size() <= index) {
        const std::size_t at = scanKeyButtons_.size();
        QPushButton* button =
            makeButton(scanKeysRow_->parentWidget(), QStringLiteral("ScanKeyButton%1").arg(at + 1), {});
        connect(button, &QPushButton::clicked, this, [this, at] {
            runHandler([this, at] { startCapture({authoring::KeyField::ScanKey, at}, scanKeyButtons_[at]); });
        });
        scanKeysRow_->insertWidget(static_cast<int>(at), button);
        scanKeyButtons_.push_back(button);
        // Tab reaches the keys in their order, before "Add a key", as the window shows them.
        std::vector<QWidget*> order{scanWay_};
        order.insert(order.end(), scanKeyButtons_.begin(), scanKeyButtons_.end());
        order.insert(order.end(),
                     {addKeyButton_, addUnknownButton_, removeKeyButton_, findButton_, tables_, useTableButton_});
        for (std::size_t i = 1; i < order.size(); ++i) {
            setTabOrder(order[i - 1], order[i]);
        }
    }
    return scanKeyButtons_[index];
}

void MakerWindow::render()
{
    const bool haveFile = maker_.gameFile().has_value();
    const bool enabled = maker_.controlsEnabled();
    learnBox_->setVisible(learnWay_->isChecked());
    scanBox_->setVisible(scanWay_->isChecked());
    learnBox_->setEnabled(haveFile);
    scanBox_->setEnabled(haveFile);
    browseButton_->setEnabled(enabled);
    learnWay_->setEnabled(enabled);
    scanWay_->setEnabled(enabled);
    renderLearnView();
    renderScanView();
    renderEntries();
    for (QLineEdit* edit : captionEdits_) {
        edit->setEnabled(enabled && haveFile);
    }
    saveButton_->setEnabled(enabled && haveFile);
}

void MakerWindow::renderLearnView()
{
    const authoring::LearnView view = maker_.learnView();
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
    const bool enabled = maker_.controlsEnabled();
    candidates_->setEnabled(enabled && view.choosing);
    showText(*actionEdit_, maker_.actionLabel());
    actionEdit_->setEnabled(enabled);
    showKeyButton(*keySetButton_, view.keySet);
    keySetButton_->setEnabled(view.canSetKey ||
                              maker_.capture() == authoring::KeyCapture{authoring::KeyField::KeySet, 0});
    compareButton_->setEnabled(view.canCompare);
    addButton_->setEnabled(view.canAdd);
    skipButton_->setEnabled(view.canSkip);
}

void MakerWindow::renderScanView()
{
    const authoring::ScanView view = maker_.scanView();
    const bool enabled = maker_.controlsEnabled();
    for (std::size_t i = 0; i < view.keys.size(); ++i) {
        QPushButton* button = scanKeyButton(i);
        showKeyButton(*button, view.keys[i]);
        button->setVisible(true);
        button->setEnabled(enabled || maker_.capture() == authoring::KeyCapture{authoring::KeyField::ScanKey, i});
    }
    for (std::size_t i = view.keys.size(); i < scanKeyButtons_.size(); ++i) {
        scanKeyButtons_[i]->setVisible(false);
    }
    addKeyButton_->setEnabled(enabled);
    addUnknownButton_->setEnabled(enabled);
    removeKeyButton_->setEnabled(view.canRemoveKey);
    findButton_->setEnabled(view.canFind);
    scanStatus_->setText(toQString(view.status));
    showLines(*tables_, view.tables);
    tables_->setEnabled(enabled);
    useTableButton_->setEnabled(enabled && tables_->currentRow() >= 0);
}

void MakerWindow::renderEntries()
{
    const std::vector<authoring::EntryRow> rows = maker_.entryRows();
    {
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
    }
    entries_->resizeColumnsToContents();
    const bool enabled = maker_.controlsEnabled();
    entries_->setEnabled(enabled);
    removeEntryButton_->setEnabled(enabled && entries_->currentRow() >= 0 && !rows.empty());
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
