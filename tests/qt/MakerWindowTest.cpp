// The window "Make a Keyvane.ini" as a user meets it: what it shows and what clicks, typing
// and key presses do. The rules behind it are the session's, tested in tests/authoring.
#include "ui/qt/MakerWindow.h"

#include "core/platform/FileSystem.h"
#include "core/platform/ProfileReader.h"
#include "tests/qt/support/GameFolder.h"
#include "tests/qt/support/KeyPresses.h"
#include "tests/qt/support/ScriptedDialogs.h"
#include "tests/support/FakePlatform.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using namespace keyvane;
using namespace keyvane::qt;
using namespace keyvane::qt::testing;

namespace {

// W S A D Space Ctrl, a difficulty stored as the digit keys' scan codes ("1"), a flag byte.
const QByteArray Settings("\x11\x1F\x1E\x20\x39\x1D\x02\xEE", 8);

QByteArray changed(QByteArray bytes, std::initializer_list<std::pair<int, char>> changes)
{
    for (const auto& [offset, value] : changes) {
        bytes[offset] = value;
    }
    return bytes;
}

// The window on a game folder, shown, with its dialogs answered in advance.
struct MakerRun {
    MakerRun()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    template <typename Widget = QPushButton> Widget* find(const QString& name)
    {
        auto* widget = window.findChild<Widget*>(name);
        if (widget == nullptr) {
            qFatal("no control %s", qPrintable(name));
        }
        return widget;
    }
    void click(const QString& name) { QTest::mouseClick(find(name), Qt::LeftButton); }
    [[nodiscard]] QString text(const QString& name) { return find<QLabel>(name)->text(); }
    [[nodiscard]] QStringList lines(const QString& list)
    {
        QStringList shown;
        for (int row = 0; row < find<QListWidget>(list)->count(); ++row) {
            shown.push_back(find<QListWidget>(list)->item(row)->text());
        }
        return shown;
    }
    [[nodiscard]] QStringList entry(int row)
    {
        auto* table = find<QTableWidget>(QStringLiteral("Entries"));
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            cells.push_back(table->item(row, column)->text());
        }
        return cells;
    }
    // The game saves its file, as a player's change of a key makes it.
    void gameSaves(const QByteArray& bytes) const { folder.writeGame(bytes); }
    void pickGameFile()
    {
        dialogs.chosenFile = folder.path() + QStringLiteral("/game.dat");
        click(QStringLiteral("BrowseButton"));
    }
    // The learn way: a compare, the action named and added.
    void learn(const QByteArray& save, const QString& action)
    {
        gameSaves(save);
        click(QStringLiteral("CompareButton"));
        QTest::keyClicks(find<QLineEdit>(QStringLiteral("ActionEdit")), action);
        click(QStringLiteral("AddButton"));
    }
    [[nodiscard]] QString savedIni() const
    {
        QFile ini(folder.path() + QStringLiteral("/Keyvane.ini"));
        return ini.open(QIODevice::ReadOnly) ? QString::fromUtf8(ini.readAll()) : QString();
    }

    GameFolder folder;
    ScriptedDialogs dialogs;
    keyvane::testing::UsKeyNames names;
    MakerWindow window{dialogs, systemFileSystem(), systemProfileReader(), names};
};

} // namespace

class MakerWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void theGamesFileIsPickedAndACopyKept();
    void aFileThatCannotBeTheGamesIsRefusedInWords();
    void theLearnWayFindsActionsAndTheKeySetSettlesAnAmbiguity();
    void aCaptureTakesTheNextKeyWhateverItIsAndHandsBackTheFocus();
    void theScanWayTakesTheKeysInOrderAndListsTheTables();
    void saveWritesBesideTheGameAsksBeforeReplacingAndShowsFindings();
    void everyControlHasANameForScreenReaders();
    void addAKeyTakesSixKeysAfterOneClickAndEveryOneIsInView();
    void aClickEndsTheKeysTakenInTurnAndIsForNoControl();
    void aLabelIsEditedWhereverItsRowWasClicked();
    void escapeAsksFirstWithUnsavedEntries();
};

void MakerWindowTest::theGamesFileIsPickedAndACopyKept()
{
    MakerRun run;
    run.folder.writeGame(Settings);
    QVERIFY(!run.find(QStringLiteral("CompareButton"))->isEnabled());
    QVERIFY(!run.find(QStringLiteral("SaveButton"))->isEnabled());

    run.pickGameFile();
    QCOMPARE(run.dialogs.fileRequests.size(), std::size_t{1});
    QCOMPARE(run.dialogs.fileRequests[0].title, QStringLiteral("Pick the game's file"));
    // A program without an extension is listed too.
    QCOMPARE(run.dialogs.fileRequests[0].nameFilters, QStringList{"All files (*)"});
    QCOMPARE(run.find<QLineEdit>(QStringLiteral("GameFileEdit"))->text(), run.folder.path() + "/game.dat");
    QVERIFY(run.text(QStringLiteral("LearnStatus")).startsWith("Keyvane has kept a copy of game.dat."));
    QVERIFY(run.find(QStringLiteral("CompareButton"))->isEnabled());
    // The captions start as Keyvane's defaults, the open dialog's filter on the game's kind of file.
    QCOMPARE(run.find<QLineEdit>(QStringLiteral("CaptionFormName"))->text(), QStringLiteral("Keyvane"));
    QCOMPARE(run.find<QLineEdit>(QStringLiteral("CaptionFilterName"))->text(),
             QStringLiteral("Game files (*.dat)|*.dat|All files (*.*)|*.*"));
}

void MakerWindowTest::aFileThatCannotBeTheGamesIsRefusedInWords()
{
    MakerRun run;
    run.folder.writeGame({});
    run.pickGameFile();
    QCOMPARE(run.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(run.dialogs.messages[0].caption, "Make a Keyvane.ini");
    QVERIFY2(run.dialogs.messages[0].text.ends_with("is empty: no game keeps its keys there."),
             run.dialogs.messages[0].text.c_str());
    QVERIFY(run.find<QLineEdit>(QStringLiteral("GameFileEdit"))->text().isEmpty());
    QVERIFY(!run.find(QStringLiteral("SaveButton"))->isEnabled());
}

void MakerWindowTest::theLearnWayFindsActionsAndTheKeySetSettlesAnAmbiguity()
{
    MakerRun run;
    run.folder.writeGame(Settings);
    run.pickGameFile();

    // One key changed: one place, named and added.
    run.gameSaves(changed(Settings, {{4, '\x24'}}));
    run.click(QStringLiteral("CompareButton"));
    QCOMPARE(run.lines(QStringLiteral("Candidates")),
             QStringList{"offset $00000004: was Space, now J (1 byte, scan codes)"});
    QVERIFY2(!run.find(QStringLiteral("AddButton"))->isEnabled(), "the action is named first");
    QTest::keyClicks(run.find<QLineEdit>(QStringLiteral("ActionEdit")), QStringLiteral("Jump"));
    QVERIFY(run.find(QStringLiteral("AddButton"))->isEnabled());
    run.click(QStringLiteral("AddButton"));
    QCOMPARE(run.entry(0), (QStringList{"Jump", "$00000004", "1 byte, scan codes", "J"}));
    QVERIFY(run.text(QStringLiteral("LearnStatus")).startsWith("Added \"Jump\". Keyvane has kept a copy"));
    QVERIFY(run.find<QLineEdit>(QStringLiteral("ActionEdit"))->text().isEmpty());

    // Two places changed: Keyvane cannot tell, and the key set in the game settles it.
    run.gameSaves(changed(Settings, {{4, '\x24'}, {5, '\x2E'}, {6, '\x03'}}));
    run.click(QStringLiteral("CompareButton"));
    QCOMPARE(run.lines(QStringLiteral("Candidates")).size(), 2);
    QVERIFY(run.text(QStringLiteral("LearnStatus")).contains("press the key you set in the game"));
    QVERIFY(!run.find(QStringLiteral("AddButton"))->isEnabled());
    run.click(QStringLiteral("KeySetButton"));
    QCOMPARE(run.find(QStringLiteral("KeySetButton"))->text(), QStringLiteral("???"));
    pressKey(&run.window, xkey::C);
    QCOMPARE(run.find(QStringLiteral("KeySetButton"))->text(), QStringLiteral("C"));
    QCOMPARE(run.lines(QStringLiteral("Candidates")),
             QStringList{"offset $00000005: was Ctrl, now C (1 byte, scan codes)"});
    QTest::keyClicks(run.find<QLineEdit>(QStringLiteral("ActionEdit")), QStringLiteral("Fire"));
    run.click(QStringLiteral("AddButton"));
    QCOMPARE(run.entry(1), (QStringList{"Fire", "$00000005", "1 byte, scan codes", "C"}));

    // A label is edited in the table.
    run.find<QTableWidget>(QStringLiteral("Entries"))->item(1, 0)->setText(QStringLiteral("Shoot"));
    QCOMPARE(run.window.session().entryRows()[1].label, "Shoot");
}

// The key that ends a capture is the key set, Escape and Tab included: it neither closes the
// window nor moves on, and the focus is back on the button that asked for it.
void MakerWindowTest::aCaptureTakesTheNextKeyWhateverItIsAndHandsBackTheFocus()
{
    const std::pair<XKey, QString> cases[] = {{xkey::Escape, QStringLiteral("Esc")},
                                              {xkey::Tab, QStringLiteral("Tab")},
                                              {xkey::Return, QStringLiteral("Enter")},
                                              {xkey::Space, QStringLiteral("Space")}};
    for (const auto& [key, name] : cases) {
        MakerRun run;
        run.folder.writeGame(Settings);
        run.pickGameFile();
        run.gameSaves(changed(Settings, {{5, '\x2E'}, {6, '\x03'}}));
        run.click(QStringLiteral("CompareButton"));
        QPushButton* keySet = run.find(QStringLiteral("KeySetButton"));
        keySet->setFocus();
        QTest::keyClick(keySet, Qt::Key_Space); // as a keyboard user starts it
        QCOMPARE(keySet->text(), QStringLiteral("???"));
        QVERIFY2(!run.find(QStringLiteral("CompareButton"))->isEnabled(), "nothing else takes clicks");
        typeKey(&run.window, key);
        QVERIFY2(run.window.isVisible(), qPrintable(name));
        QCOMPARE(keySet->text(), name);
        QCOMPARE(QApplication::focusWidget(), keySet);
        QVERIFY(run.find(QStringLiteral("CompareButton"))->isEnabled());
    }
}

void MakerWindowTest::theScanWayTakesTheKeysInOrderAndListsTheTables()
{
    MakerRun run;
    // Up Down Left Right as scan codes at 16, among bytes that hold none of them.
    QByteArray program(32, '\x07');
    program.replace(16, 4, QByteArray("\xC8\xD0\xCB\xCD", 4));
    run.folder.writeGame(program);
    run.pickGameFile();
    run.find<QRadioButton>(QStringLiteral("ScanWay"))->click();
    QVERIFY(run.find<QWidget>(QStringLiteral("ScanBox"))->isVisible());
    QVERIFY(!run.find<QWidget>(QStringLiteral("LearnBox"))->isVisible());
    QVERIFY(!run.find(QStringLiteral("FindButton"))->isEnabled());

    // Space on "Add a key" takes every key pressed in turn, until Done.
    QPushButton* addKey = run.find(QStringLiteral("AddKeyButton"));
    addKey->setFocus();
    QTest::keyClick(addKey, Qt::Key_Space);
    for (const XKey key : {xkey::Up, xkey::Right, xkey::Left, xkey::Right}) {
        typeKey(&run.window, key);
        QCOMPARE(QApplication::focusWidget(), addKey);
    }
    QCOMPARE(addKey->text(), QStringLiteral("Done"));
    run.click(QStringLiteral("AddKeyButton"));
    QCOMPARE(addKey->text(), QStringLiteral("Add a &key"));
    QCOMPARE(run.find(QStringLiteral("ScanKeyButton2"))->text(), QStringLiteral("Right"));
    // The second was wrong: corrected on its own button, which Shift+Tab reaches from "Add a key".
    addKey->setFocus();
    for (int back = 0; back < 3; ++back) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    }
    QCOMPARE(QApplication::focusWidget(), run.find(QStringLiteral("ScanKeyButton2")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    typeKey(&run.window, xkey::Down);
    QStringList shown;
    for (int i = 1; i <= 4; ++i) {
        shown.push_back(run.find(QStringLiteral("ScanKeyButton%1").arg(i))->accessibleName());
    }
    QCOMPARE(shown, (QStringList{"Key 1: Up", "Key 2: Down", "Key 3: Left", "Key 4: Right"}));

    run.click(QStringLiteral("FindButton"));
    QCOMPARE(run.text(QStringLiteral("ScanStatus")),
             QStringLiteral("Table 1 holds the keys best: use it, or pick another."));
    QCOMPARE(run.lines(QStringLiteral("Tables")).size(), 1);
    QVERIFY(run.lines(QStringLiteral("Tables"))[0].startsWith("At $00000010: every key in order, side by side"));
    run.click(QStringLiteral("UseTableButton"));
    QCOMPARE(run.entry(0), (QStringList{"Key1", "$00000010", "1 byte, scan codes", "Up"}));
    QCOMPARE(run.entry(3), (QStringList{"Key4", "$00000013", "1 byte, scan codes", "Right"}));
}

void MakerWindowTest::saveWritesBesideTheGameAsksBeforeReplacingAndShowsFindings()
{
    MakerRun run;
    run.folder.writeGame(Settings);
    run.pickGameFile();
    run.click(QStringLiteral("SaveButton"));
    QCOMPARE(run.dialogs.messages.size(), std::size_t{1});
    QVERIFY(run.dialogs.messages[0].text.starts_with("There is no entry to save yet"));

    run.learn(changed(Settings, {{4, '\x24'}}), QStringLiteral("Jump"));
    QLineEdit* title = run.find<QLineEdit>(QStringLiteral("CaptionFormName"));
    title->selectAll();
    QTest::keyClicks(title, QStringLiteral("Tunnel"));

    // A Keyvane.ini there already: No keeps it and the window.
    run.folder.writeIni("[Settings]\nCount=1\n");
    run.dialogs.answerYes = false;
    run.click(QStringLiteral("SaveButton"));
    QCOMPARE(run.dialogs.messages.back().buttons, MessageButtons::YesNo);
    QCOMPARE(run.savedIni(), QStringLiteral("[Settings]\nCount=1\n"));
    QVERIFY(run.window.isVisible());

    run.dialogs.answerYes = true;
    run.click(QStringLiteral("SaveButton"));
    QVERIFY(!run.window.isVisible());
    QCOMPARE(run.window.result(), int(QDialog::Accepted));
    const QString ini = run.savedIni();
    QVERIFY2(ini.contains("FormName=Tunnel\r\n") || ini.contains("FormName=Tunnel\n"), qPrintable(ini));
    QVERIFY2(ini.contains(QRegularExpression("Lbl1=Jump\r?\nAdress1=4\r?\n")), qPrintable(ini));
    // No findings, so no message after the question.
    QCOMPARE(run.dialogs.messages.back().buttons, MessageButtons::YesNo);
}

void MakerWindowTest::everyControlHasANameForScreenReaders()
{
    MakerRun run;
    run.folder.writeGame(Settings);
    run.pickGameFile();
    run.gameSaves(changed(Settings, {{5, '\x2E'}, {6, '\x03'}}));
    run.click(QStringLiteral("CompareButton"));
    for (QWidget* widget : run.window.findChildren<QWidget*>()) {
        if (widget->focusPolicy() & Qt::TabFocus && widget->isVisibleTo(&run.window) &&
            qobject_cast<QAbstractButton*>(widget) == nullptr) {
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
    }
    QCOMPARE(run.find<QLineEdit>(QStringLiteral("ActionEdit"))->accessibleName(), QStringLiteral("Action"));
    QCOMPARE(run.find(QStringLiteral("KeySetButton"))->accessibleName(), QStringLiteral("Key you set: none"));
    run.click(QStringLiteral("KeySetButton"));
    QCOMPARE(run.find(QStringLiteral("KeySetButton"))->accessibleName(),
             QStringLiteral("Key you set: waiting for a key"));
}

// After one click, the arrows, Space and Tab are keys of the game, not moves of the focus
// or clicks; each key's button is in view, the rows wrapped.
void MakerWindowTest::addAKeyTakesSixKeysAfterOneClickAndEveryOneIsInView()
{
    MakerRun run;
    run.folder.writeGame(QByteArray(32, '\x07'));
    run.pickGameFile();
    run.find<QRadioButton>(QStringLiteral("ScanWay"))->click();
    QPushButton* addKey = run.find(QStringLiteral("AddKeyButton"));
    run.click(QStringLiteral("AddKeyButton"));
    QCOMPARE(addKey->text(), QStringLiteral("Done"));
    QVERIFY(!run.find(QStringLiteral("AddUnknownButton"))->isEnabled());
    const std::pair<XKey, QString> keys[] = {{xkey::Up, "Up"},       {xkey::Down, "Down"},   {xkey::Left, "Left"},
                                             {xkey::Right, "Right"}, {xkey::Space, "Space"}, {xkey::Tab, "Tab"}};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        typeKey(&run.window, keys[i].first);
        QCOMPARE(QApplication::focusWidget(), addKey);
        QCOMPARE(addKey->accessibleName(), QStringLiteral("Key %1: %2. Done").arg(i + 1).arg(keys[i].second));
    }
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        QCOMPARE(run.find(QStringLiteral("ScanKeyButton%1").arg(i + 1))->text(), keys[i].second);
    }
    QCOMPARE(run.find(QStringLiteral("ScanKeyButton7"))->text(), QStringLiteral("???"));

    // Six keys of longer names: twelve keys, none out of view.
    for (const XKey key :
         {xkey::RightCtrl, xkey::KeypadEnter, xkey::PageDown, xkey::Print, xkey::NumLock, xkey::Pause}) {
        typeKey(&run.window, key);
    }
    QApplication::processEvents(); // the layouts follow
    QWidget* view = run.find<QScrollArea>(QStringLiteral("ScanKeys"))->viewport();
    for (int i = 1; i <= 12; ++i) {
        QPushButton* key = run.find(QStringLiteral("ScanKeyButton%1").arg(i));
        const QRect inView(key->mapTo(view, QPoint(0, 0)), key->size());
        QVERIFY2(view->rect().contains(inView), qPrintable(key->objectName()));
    }
}

void MakerWindowTest::aClickEndsTheKeysTakenInTurnAndIsForNoControl()
{
    MakerRun run;
    run.folder.writeGame(QByteArray(32, '\x07'));
    run.pickGameFile();
    run.find<QRadioButton>(QStringLiteral("ScanWay"))->click();
    for (const QString& end : {QStringLiteral("AddKeyButton"), QStringLiteral("AddUnknownButton")}) {
        run.click(QStringLiteral("AddKeyButton"));
        typeKey(&run.window, xkey::W);
        run.click(end);
        QVERIFY2(!run.window.session().capture(), qPrintable(end));
        QCOMPARE(run.find(QStringLiteral("AddKeyButton"))->text(), QStringLiteral("Add a &key"));
    }
    // Two keys, no "?": neither click was a click on its button.
    QCOMPARE(run.window.session().scanView().keys.size(), std::size_t{2});
    QVERIFY(!run.find(QStringLiteral("ScanKeyButton3"))->isVisible());
}

// F2, and typing, edit the label of the row selected, whichever cell of it was clicked.
void MakerWindowTest::aLabelIsEditedWhereverItsRowWasClicked()
{
    for (int column = 0; column < 4; ++column) {
        for (const bool typed : {false, true}) {
            MakerRun run;
            run.folder.writeGame(Settings);
            run.pickGameFile();
            run.learn(changed(Settings, {{4, '\x24'}}), QStringLiteral("Jump"));
            run.learn(changed(Settings, {{4, '\x24'}, {5, '\x2E'}}), QStringLiteral("Fire"));
            auto* table = run.find<QTableWidget>(QStringLiteral("Entries"));
            const QRect cell = table->visualRect(table->model()->index(1, column));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
            if (typed) {
                QTest::keyClick(table, 'S');
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("hoot"));
            } else {
                QTest::keyClick(table, Qt::Key_F2);
                auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                QVERIFY2(editor != nullptr, qPrintable(QStringLiteral("column %1").arg(column)));
                editor->selectAll();
                QTest::keyClicks(editor, QStringLiteral("Shoot"));
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // The editor hands its text over after the key.
            QTRY_COMPARE(run.window.session().entryRows()[1].label, "Shoot");
            QCOMPARE(run.window.session().view().selectedEntry, std::optional<std::size_t>(1));
        }
    }
}

// Esc asks first where entries would be lost: Cancel keeps the window, Discard closes it,
// Save saves and opens the main window; with nothing learned it closes at once.
void MakerWindowTest::escapeAsksFirstWithUnsavedEntries()
{
    struct Case {
        const char* name;
        bool learned;
        SaveAnswer answer;
        bool asked;
        bool open;
        bool saved;
    };
    const Case cases[] = {
        {"nothing learned", false, SaveAnswer::Cancel, false, false, false},
        {"Cancel", true, SaveAnswer::Cancel, true, true, false},
        {"Discard", true, SaveAnswer::Discard, true, false, false},
        {"Save", true, SaveAnswer::Save, true, false, true},
    };
    for (const Case& each : cases) {
        MakerRun run;
        run.folder.writeGame(Settings);
        run.pickGameFile();
        if (each.learned) {
            run.learn(changed(Settings, {{4, '\x24'}}), QStringLiteral("Jump"));
        }
        run.dialogs.saveAnswer = each.answer;
        typeKey(&run.window, xkey::Escape);
        const bool asked =
            !run.dialogs.messages.empty() && run.dialogs.messages.back().buttons == MessageButtons::SaveDiscardCancel;
        QVERIFY2(asked == each.asked, each.name);
        QVERIFY2(run.window.isVisible() == each.open, each.name);
        QVERIFY2(run.savedIni().contains(QStringLiteral("Lbl1=Jump")) == each.saved, each.name);
        if (each.saved) {
            QCOMPARE(run.window.result(), int(QDialog::Accepted));
        }
    }
}

QTEST_MAIN(MakerWindowTest)
#include "MakerWindowTest.moc"
