#include "ui/qt/MainWindow.h"
#include "core/Configuration.h"
#include "core/MainWindowLayout.h"
#include "core/RowView.h"
#include "core/platform/FileSystem.h"
#include "core/platform/ProfileReader.h"
#include "tests/qt/support/GameFolder.h"
#include "tests/qt/support/KeyPresses.h"
#include "tests/qt/support/ScriptedDialogs.h"
#include "tests/support/FakePlatform.h"
#include "ui/qt/HelpDialog.h"
#include "ui/qt/KeyCaptureFilter.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

using namespace keyvane;
using namespace keyvane::qt;
using namespace keyvane::qt::testing;

Q_DECLARE_METATYPE(keyvane::qt::testing::XKey)

namespace {

QRect qRect(const Rect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

// Four bindings: W, S, Right Ctrl, and a byte no key is named by (an unbound action), which
// shows an empty caption.
const QByteArray FourBindings = "[Settings]\nFormName=Test Game\nButton1=Quit\nButton2=Write\nButton3=About\n"
                                "Count=4\nLbl1=Forward\nAdress1=2\nLbl2=Back\nAdress2=3\nLbl3=Fire\nAdress3=4\n"
                                "Lbl4=Unused\nAdress4=5\n";
const QByteArray FourKeys("\xEE\xEE\x11\x1F\x9D\x00\xEE", 7);

const QColor Lime(0, 255, 0);
const QColor SkyBlue(166, 202, 240);
const QColor Red(255, 0, 0);

// One run of the main window on a game folder.
struct Session {
    Session(const QByteArray& ini, const QByteArray& game, Dialogs* realDialogs = nullptr)
    {
        folder.writeIni(ini);
        folder.writeGame(game);
        window = std::make_unique<MainWindow>(table, realDialogs != nullptr ? *realDialogs : dialogs,
                                              [this](const QUrl& url) {
                                                  openedLinks.push_back(url);
                                                  return true;
                                              });
        window->RunModule(Configuration(systemProfileReader(), folder.iniPath()), folder.gamePath());
        window->show();
    }

    [[nodiscard]] QPushButton* button(const QString& name) const
    {
        auto* found = window->findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
        if (found == nullptr) {
            throw std::logic_error("no button " + name.toStdString());
        }
        return found;
    }
    [[nodiscard]] QPushButton* keyButton(int n) const
    {
        // In the window itself, or in its scrolled view of the rows.
        auto* found = window->findChild<QPushButton*>(QStringLiteral("KeyButton%1").arg(n));
        if (found == nullptr) {
            throw std::logic_error("no key button " + std::to_string(n));
        }
        return found;
    }
    [[nodiscard]] QLabel* keyLabel(int n) const
    {
        return window->findChild<QLabel*>(QStringLiteral("KeyLabel%1").arg(n));
    }
    [[nodiscard]] QString caption(int n) const { return keyButton(n)->text(); }
    [[nodiscard]] QColor colour(int n) const { return keyLabel(n)->palette().color(QPalette::Window); }
    [[nodiscard]] QColor windowColour() const { return window->palette().color(QPalette::Window); }
    [[nodiscard]] std::vector<QPushButton*> allButtons() const
    {
        std::vector<QPushButton*> buttons{button("Button1"), button("Button2"), button("Button3")};
        for (std::size_t row = 0; row < table.entryCount(); ++row) {
            buttons.push_back(keyButton(static_cast<int>(row) + 1));
        }
        return buttons;
    }

    void capture(int entry, XKey key, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false)
    {
        QTest::mouseClick(keyButton(entry), Qt::LeftButton);
        pressKey(window.get(), key, modifiers, autoRepeat);
    }

    GameFolder folder;
    ScriptedDialogs dialogs;
    std::vector<QUrl> openedLinks;
    keyvane::testing::UsKeyNames names; // the captions below are a US keyboard's
    BindingTable table{systemFileSystem(), names};
    std::unique_ptr<MainWindow> window;
};

QByteArray rows(int count)
{
    QByteArray ini = "[Settings]\nCount=" + QByteArray::number(count) + "\n";
    for (int n = 1; n <= count; ++n) {
        ini += "Lbl" + QByteArray::number(n) + "=Row " + QByteArray::number(n) + "\nAdress" + QByteArray::number(n) +
               "=" + QByteArray::number(n - 1, 16) + "\n";
    }
    return ini;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void rowsAndBottomButtonsArePlacedByTheLayout_data();
    void rowsAndBottomButtonsArePlacedByTheLayout();
    void captionsComeFromTheConfiguration();
    void missingCaptionsTakeTheirDefaults();
    void windowsMadeConfigurationsShowTheirText_data();
    void windowsMadeConfigurationsShowTheirText();
    void tabVisitsTheRowsThenTheBottomRowAsItReads();
    void keyButtonsAreNamedForScreenReaders();
    void keyboardAloneEditsAndWrites();
    void theKeyThatEndsACaptureLeavesTheFocusOnTheRow_data();
    void theKeyThatEndsACaptureLeavesTheFocusOnTheRow();
    void captureCycleWithRealScanCodes_data();
    void captureCycleWithRealScanCodes();
    void capturedKeyIsSweptFromTheEntryThatShowedIt();
    void keyButtonsTellTheirOffsetAndByte();
    void writeIsRefusedWhileAnEntryHasNoKey();
    void keysAreStoredInTheEntrysEncodingAndWidth();
    void aKeyTheEntryCannotStoreIsRefusedInAMessageBox();
    void writeStoresTheNewKeysAndCloses();
    void cancelClosesWithoutWriting();
    void failedWriteShowsTheErrorBoxAndGoesOn();
    void keysOfAMessageBoxDoNotReachTheTable();
    void helpDialogSeesKeysAndClosesWithOk();
    void eachPressIsHandedOnOnce();
    void aTableTallerThanTheScreenScrollsWithTheBottomRowInView();
    void tabScrollsTheFocusedRowIntoView();
    void aFileThatDoesNotFitIsWrittenOnlyAfterAYes();
    void aTakenKeyLeavesTheOtherRowUnboundAndWritten();
    void rightCtrlIsCapturedAsCtrlWhereTheGameMergesSides();
};

void MainWindowTest::rowsAndBottomButtonsArePlacedByTheLayout_data()
{
    QTest::addColumn<int>("count");

    QTest::newRow("one entry") << 1;
    QTest::newRow("three entries") << 3;
}

void MainWindowTest::rowsAndBottomButtonsArePlacedByTheLayout()
{
    QFETCH(int, count);
    const MainWindowLayout layout = layoutMainWindow(count);
    const QSize clientSize(layout.clientWidth, layout.clientHeight);

    Session session(rows(count), QByteArray(8, '\x1E'));
    QCOMPARE(session.window->size(), clientSize);
    QCOMPARE(session.window->minimumSize(), clientSize);
    QCOMPARE(session.window->maximumSize(), clientSize);
    for (int n = 1; n <= count; ++n) {
        QCOMPARE(session.keyLabel(n)->geometry(), qRect(layout.labels[static_cast<std::size_t>(n - 1)]));
        QCOMPARE(session.keyButton(n)->geometry(), qRect(layout.keyButtons[static_cast<std::size_t>(n - 1)]));
    }
    QCOMPARE(session.button("Button3")->geometry(), qRect(layout.helpButton));
    QCOMPARE(session.button("Button1")->geometry(), qRect(layout.cancelButton));
    QCOMPARE(session.button("Button2")->geometry(), qRect(layout.writeButton));
    QVERIFY(!session.window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(session.window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    // What a user sees: every button and label inside the window, no two buttons over each other.
    const auto placeInWindow = [&](const QWidget* control) {
        return QRect(control->mapTo(session.window.get(), QPoint(0, 0)), control->size());
    };
    const QRect window(QPoint(0, 0), clientSize);
    for (const QLabel* label : session.window->findChildren<QLabel*>()) {
        QVERIFY2(window.contains(placeInWindow(label)), qPrintable(label->text()));
    }
    const QList<QPushButton*> buttons = session.window->findChildren<QPushButton*>();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QVERIFY2(window.contains(placeInWindow(buttons[i])), qPrintable(buttons[i]->objectName()));
        for (qsizetype j = i + 1; j < buttons.size(); ++j) {
            QVERIFY2(!placeInWindow(buttons[i]).intersects(placeInWindow(buttons[j])),
                     qPrintable(buttons[i]->objectName() + " and " + buttons[j]->objectName()));
        }
    }
}

void MainWindowTest::captionsComeFromTheConfiguration()
{
    Session session(FourBindings, FourKeys);
    QCOMPARE(session.window->windowTitle(), QStringLiteral("Test Game"));
    QCOMPARE(session.button("Button1")->text(), QStringLiteral("Quit"));
    QCOMPARE(session.button("Button2")->text(), QStringLiteral("Write"));
    QCOMPARE(session.button("Button3")->text(), QStringLiteral("About"));
    const QStringList labels{"Forward", "Back", "Fire", "Unused"};
    const QStringList keys{"W", "S", "Right Ctrl", ""};
    for (int n = 1; n <= 4; ++n) {
        QCOMPARE(session.keyLabel(n)->text(), labels[n - 1]);
        QCOMPARE(session.caption(n), keys[n - 1]);
        QCOMPARE(session.colour(n), session.windowColour());
        QVERIFY(session.keyButton(n)->isEnabled());
    }
}

void MainWindowTest::windowsMadeConfigurationsShowTheirText_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");

    QTest::newRow("Windows-1252") << QByteArray("[Settings]\r\nFormName=\x93Tunnel\x94 \x96 Controls\r\nCount=1\r\n"
                                                "Lbl1=Fire \x80 5\r\nAdress1=0\r\n")
                                  << QString::fromUtf16(u"\u201CTunnel\u201D \u2013 Controls")
                                  << QString::fromUtf16(u"Fire \u20AC 5");
    const QString unicode = QString::fromUtf16(u"[Settings]\r\nFormName=\u041F\u0440\u044B\u0436\u043E\u043A\r\n"
                                               u"Count=1\r\nLbl1=\u30B8\u30E3\u30F3\u30D7\r\nAdress1=0\r\n");
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : unicode) {
        utf16 += static_cast<char>(c.unicode() & 0xFF);
        utf16 += static_cast<char>(c.unicode() >> 8);
    }
    QTest::newRow("UTF-16 little-endian") << utf16 << QString::fromUtf16(u"\u041F\u0440\u044B\u0436\u043E\u043A")
                                          << QString::fromUtf16(u"\u30B8\u30E3\u30F3\u30D7");
    QTest::newRow("a lone CR") << QByteArray("[Settings]\r\nFormName=Old Mac\rCount=1\r\nLbl1=x\rAdress1=0\n")
                               << QStringLiteral("Old Mac") << QStringLiteral("x");
}

void MainWindowTest::windowsMadeConfigurationsShowTheirText()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, title);
    QFETCH(QString, label);
    Session session(ini, FourKeys);
    QCOMPARE(session.window->windowTitle(), title);
    QCOMPARE(session.table.entryCount(), std::size_t{1});
    QCOMPARE(session.keyLabel(1)->text(), label);
}

void MainWindowTest::missingCaptionsTakeTheirDefaults()
{
    Session session("[Settings]\nCount=1\nLbl1=\n", QByteArray(1, '\x01'));
    QCOMPARE(session.window->windowTitle(), QStringLiteral("Keyvane"));
    QCOMPARE(session.button("Button1")->text(), QStringLiteral("Cancel"));
    QCOMPARE(session.button("Button2")->text(), QStringLiteral("OK"));
    QCOMPARE(session.button("Button3")->text(), QStringLiteral("Help / Support"));
    QCOMPARE(session.keyLabel(1)->text(), QString());
    QCOMPARE(session.caption(1), QStringLiteral("Esc"));
}

void MainWindowTest::tabVisitsTheRowsThenTheBottomRowAsItReads()
{
    Session session(FourBindings, FourKeys);
    QVERIFY(QTest::qWaitForWindowActive(session.window.get()));
    QCOMPARE(QApplication::focusWidget(), session.keyButton(1)); // as the window opens
    QStringList visited;
    for (int press = 0; press < 7; ++press) {
        typeKey(session.window.get(), xkey::Tab);
        visited << session.window->focusWidget()->objectName();
    }
    QCOMPARE(visited,
             (QStringList{"KeyButton2", "KeyButton3", "KeyButton4", "Button3", "Button1", "Button2", "KeyButton1"}));
    typeKey(session.window.get(), xkey::Tab, Qt::ShiftModifier);
    QCOMPARE(session.window->focusWidget(), session.button("Button2"));
    QVERIFY(session.table.captureIndex() == std::nullopt); // moving about arms nothing
}

void MainWindowTest::keyButtonsAreNamedForScreenReaders()
{
    Session session(FourBindings, FourKeys);
    // What the accessibility bridge hands a screen reader.
    const auto names = [&session] {
        QStringList spoken;
        for (int n = 1; n <= 4; ++n) {
            spoken << QAccessible::queryAccessibleInterface(session.keyButton(n))->text(QAccessible::Name);
        }
        return spoken;
    };
    QCOMPARE(names(), (QStringList{"Forward: W", "Back: S", "Fire: Right Ctrl", "Unused: unbound"}));
    QTest::mouseClick(session.keyButton(2), Qt::LeftButton);
    QCOMPARE(names(), (QStringList{"Forward: W", "Back: waiting for a key", "Fire: Right Ctrl", "Unused: unbound"}));
    pressKey(session.window.get(), xkey::RightCtrl, Qt::ControlModifier);
    QCOMPARE(names(), (QStringList{"Forward: W", "Back: Right Ctrl", "Fire: no key", "Unused: unbound"}));
}

void MainWindowTest::keyboardAloneEditsAndWrites()
{
    Session session(FourBindings, FourKeys);
    QVERIFY(QTest::qWaitForWindowActive(session.window.get()));
    typeKey(session.window.get(), xkey::Tab);
    QCOMPARE(session.window->focusWidget(), session.keyButton(2));

    // Space clicks on its release: its press is no key for the capture it arms.
    pressKey(session.window.get(), xkey::Space);
    QCOMPARE(session.caption(2), QStringLiteral("S"));
    releaseKey(session.window.get(), xkey::Space);
    QCOMPARE(session.caption(2), QStringLiteral("???"));
    // Held by the window, not passed along the disabled buttons.
    QCOMPARE(session.window->focusWidget(), session.window.get());

    typeKey(session.window.get(), xkey::Up);
    QCOMPARE(session.caption(2), QStringLiteral("Up"));
    QCOMPARE(session.window->focusWidget(), session.keyButton(2));

    for (int press = 0; press < 5; ++press) { // rows 3 and 4, help, cancel, write
        typeKey(session.window.get(), xkey::Tab);
    }
    QCOMPARE(session.window->focusWidget(), session.button("Button2"));
    typeKey(session.window.get(), xkey::Space);
    QCOMPARE(session.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(session.dialogs.messages[0].caption, "Success!!!");
    QCOMPARE(session.folder.gameBytes(), QByteArray("\xEE\xEE\x11\xC8\x9D\x00\xEE", 7));
    QVERIFY(!session.window->isVisible());
}

void MainWindowTest::theKeyThatEndsACaptureLeavesTheFocusOnTheRow_data()
{
    QTest::addColumn<XKey>("key");
    QTest::addColumn<QString>("caption");

    // Keys a focused button acts on: it would click, or move the focus on.
    QTest::newRow("Space") << xkey::Space << QStringLiteral("Space");
    QTest::newRow("Tab") << xkey::Tab << QStringLiteral("Tab");
    QTest::newRow("Right") << xkey::Right << QStringLiteral("Right");
    QTest::newRow("Return") << xkey::Return << QStringLiteral("Enter");
}

void MainWindowTest::theKeyThatEndsACaptureLeavesTheFocusOnTheRow()
{
    QFETCH(XKey, key);
    QFETCH(QString, caption);

    Session session(FourBindings, FourKeys);
    session.keyButton(3)->setFocus();
    typeKey(session.window.get(), xkey::Space);
    QCOMPARE(session.table.captureIndex(), std::optional<std::size_t>(2));

    typeKey(session.window.get(), key);
    QCOMPARE(session.caption(3), caption);
    QCOMPARE(session.table.captureIndex(), std::nullopt);
    QCOMPARE(session.window->focusWidget(), session.keyButton(3));

    // The next key is the button's again.
    typeKey(session.window.get(), xkey::Tab);
    QCOMPARE(session.window->focusWidget(), session.keyButton(4));
}

void MainWindowTest::captureCycleWithRealScanCodes_data()
{
    QTest::addColumn<XKey>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<uint>("scanCode");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<char>("keyByte");

    const auto row = [](const char* name, XKey key, Qt::KeyboardModifiers modifiers, bool autoRepeat,
                        const char* caption, Key captured, char keyByte) {
        QTest::newRow(name) << key << modifiers << autoRepeat << QString::fromUtf8(caption) << uint{captured.scanCode}
                            << captured.extended << keyByte;
    };
    row("plain", xkey::A, {}, false, "A", {0x1E, false}, '\x1E');
    row("extended", xkey::Up, {}, false, "Up", {0x48, true}, '\xC8');
    row("keypad", xkey::Keypad2, {}, false, "Num 2", {0x50, false}, '\x50');
    row("with Alt", xkey::A, Qt::AltModifier, false, "A", {0x1E, false}, '\x1E');
    row("Alt itself", xkey::LeftAlt, {}, false, "Alt", {0x38, false}, '\x38');
    row("auto-repeat", xkey::KeypadEnter, {}, true, "Num Enter", {0x1C, true}, '\x9C');
    row("Num Lock", xkey::NumLock, {}, false, "Num Lock", {0x45, false}, '\x45');
    row("Pause", xkey::Pause, {}, false, "Pause", {0x45, true}, '\xC5');
    row("Print Screen", xkey::Print, {}, false, "Prnt Scrn", {0x37, true}, '\xB7');
}

void MainWindowTest::captureCycleWithRealScanCodes()
{
    QFETCH(XKey, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(QString, caption);
    QFETCH(uint, scanCode);
    QFETCH(bool, extended);
    QFETCH(char, keyByte);

    Session session(FourBindings, FourKeys);
    QTest::mouseClick(session.keyButton(2), Qt::LeftButton);
    QCOMPARE(session.caption(2), QStringLiteral("???"));
    QCOMPARE(session.colour(2), Lime);
    for (QPushButton* button : session.allButtons()) {
        QVERIFY(!button->isEnabled());
    }
    QCOMPARE(session.window->focusWidget(), session.window.get());

    pressKey(session.window.get(), key, modifiers, autoRepeat);
    QCOMPARE(session.caption(2), caption);
    QCOMPARE(session.colour(2), SkyBlue);
    const BindingEntry& captured = session.table.entry(1);
    QCOMPARE(captured.value, std::uint32_t{static_cast<std::uint8_t>(keyByte)});
    QCOMPARE(session.table.keyOf(captured), (Key{static_cast<std::uint8_t>(scanCode), extended}));
    for (QPushButton* button : session.allButtons()) {
        QVERIFY(button->isEnabled());
    }

    QTest::mouseClick(session.button("Button2"), Qt::LeftButton);
    QByteArray expected = FourKeys;
    expected[3] = keyByte;
    QCOMPARE(session.folder.gameBytes(), expected);
}

void MainWindowTest::capturedKeyIsSweptFromTheEntryThatShowedIt()
{
    Session session(FourBindings, FourKeys);
    session.capture(1, xkey::RightCtrl, Qt::ControlModifier);
    QCOMPARE(session.caption(1), QStringLiteral("Right Ctrl"));
    QCOMPARE(session.caption(3), QStringLiteral("No Key"));
    QCOMPARE(session.colour(3), Red);
    QCOMPARE(session.caption(2), QStringLiteral("S"));
    QCOMPARE(session.colour(2), session.windowColour());

    // A key-down without a capture changes nothing, the unbound entry included.
    pressKey(session.window.get(), xkey::W);
    pressKey(session.window.get(), xkey::Tab);
    QCOMPARE(session.caption(4), QString());
    QCOMPARE(session.colour(4), session.windowColour());
    QCOMPARE(session.caption(1), QStringLiteral("Right Ctrl"));
}

void MainWindowTest::keyButtonsTellTheirOffsetAndByte()
{
    Session session(FourBindings, FourKeys);
    const QStringList loaded{"offset $00000002, byte 11: scan code 11", "offset $00000003, byte 1F: scan code 1F",
                             "offset $00000004, byte 9D: scan code 1D, extended", "offset $00000005, byte 00: unbound"};
    for (int n = 1; n <= 4; ++n) {
        QCOMPARE(session.keyButton(n)->toolTip(), loaded[n - 1]);
    }

    session.capture(2, xkey::Up);
    QCOMPARE(session.keyButton(2)->toolTip(), QStringLiteral("offset $00000003, byte C8: scan code 48, extended"));
    session.capture(1, xkey::Up);
    QCOMPARE(session.keyButton(1)->toolTip(), QStringLiteral("offset $00000002, byte C8: scan code 48, extended"));
    QCOMPARE(session.caption(2), QStringLiteral("No Key"));
    QCOMPARE(session.keyButton(2)->toolTip(), QStringLiteral("offset $00000003, byte C8: scan code 48, extended"));
}

void MainWindowTest::writeIsRefusedWhileAnEntryHasNoKey()
{
    Session session(FourBindings, FourKeys);
    session.capture(1, xkey::S);
    QTest::mouseClick(session.button("Button2"), Qt::LeftButton);

    QCOMPARE(session.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(session.dialogs.messages[0].text, "You have \"No Key\". Write not possible!!!");
    QCOMPARE(session.dialogs.messages[0].caption, "Warning!!!");
    QCOMPARE(session.dialogs.messages[0].icon, MessageIcon::Warning);
    QCOMPARE(session.folder.gameBytes(), FourKeys);
    QVERIFY(session.window->isVisible());

    // Once the swept entry has a key again, the write goes through.
    session.capture(2, xkey::A);
    session.capture(4, xkey::LeftCtrl, Qt::ControlModifier);
    QTest::mouseClick(session.button("Button2"), Qt::LeftButton);
    QCOMPARE(session.dialogs.messages.back().caption, "Success!!!");
    QCOMPARE(session.folder.gameBytes(), QByteArray("\xEE\xEE\x1F\x1E\x9D\x1D\xEE", 7));
}

void MainWindowTest::keysAreStoredInTheEntrysEncodingAndWidth()
{
    // An SDL 2 game's 4-byte HID usages next to a byte of the default encoding.
    Session session("[Settings]\nCount=2\nLbl1=Jump\nAdress1=0\nEncoding1=HidUsage\nBytes1=4\n"
                    "Lbl2=Fire\nAdress2=4\n",
                    QByteArray("\x2C\x00\x00\x00\x1D\xEE", 6));
    QCOMPARE(session.caption(1), QStringLiteral("Space"));
    QCOMPARE(session.caption(2), QStringLiteral("Ctrl"));
    QCOMPARE(session.keyButton(1)->toolTip(), QStringLiteral("offset $00000000, bytes 2C 00 00 00 (HidUsage): Space"));

    session.capture(1, xkey::Up);
    QCOMPARE(session.caption(1), QStringLiteral("Up"));
    QCOMPARE(session.keyButton(1)->toolTip(), QStringLiteral("offset $00000000, bytes 52 00 00 00 (HidUsage): Up"));
    // Left Ctrl stores E0 here and 1D there: no clash across encodings.
    session.capture(1, xkey::LeftCtrl, Qt::ControlModifier);
    QCOMPARE(session.caption(2), QStringLiteral("Ctrl"));
    session.capture(2, xkey::Up);
    QTest::mouseClick(session.button("Button2"), Qt::LeftButton);
    QCOMPARE(session.dialogs.messages.back().caption, "Success!!!");
    QCOMPARE(session.folder.gameBytes(), QByteArray("\xE0\x00\x00\x00\xC8\xEE", 6));
}

void MainWindowTest::aKeyTheEntryCannotStoreIsRefusedInAMessageBox()
{
    // SDL 1.2 has no code for F17.
    Session session("[Settings]\nCount=1\nLbl1=Look\nAdress1=0\nEncoding=Sdl1Key\nBytes=2\n",
                    QByteArray("\x20\x00", 2));
    session.dialogs.whileShown = [&](const UserMessage&) {
        QCOMPARE(session.caption(1), QStringLiteral("Space")); // the box comes after the row shows its key again
    };
    session.capture(1, xkey::F17);

    QCOMPARE(session.dialogs.messages.size(), std::size_t{1});
    const UserMessage& box = session.dialogs.messages[0];
    QCOMPARE(box.icon, MessageIcon::Warning);
    QVERIFY2(box.text.find("\"Look\"") != std::string::npos && box.text.find("Sdl1Key") != std::string::npos,
             box.text.c_str());
    QCOMPARE(session.caption(1), QStringLiteral("Space"));
    QCOMPARE(session.colour(1), session.windowColour());
    QVERIFY(session.button("Button2")->isEnabled());
    QTest::mouseClick(session.button("Button2"), Qt::LeftButton);
    QCOMPARE(session.folder.gameBytes(), QByteArray("\x20\x00", 2));
}

void MainWindowTest::writeStoresTheNewKeysAndCloses()
{
    Session session(FourBindings, FourKeys);
    session.capture(4, xkey::Up);
    session.dialogs.whileShown = [&](const UserMessage&) {
        QVERIFY(session.window->isVisible()); // the box comes before the window closes
    };
    QTest::mouseClick(session.button("Button2"), Qt::LeftButton);

    QCOMPARE(session.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(session.dialogs.messages[0].text, "Successfully writed. Play the Game!!!");
    QCOMPARE(session.dialogs.messages[0].caption, "Success!!!");
    QCOMPARE(session.dialogs.messages[0].icon, MessageIcon::Information);
    QCOMPARE(session.folder.gameBytes(), QByteArray("\xEE\xEE\x11\x1F\x9D\xC8\xEE", 7));
    QVERIFY(!session.window->isVisible());
}

void MainWindowTest::cancelClosesWithoutWriting()
{
    Session session(FourBindings, FourKeys);
    session.capture(1, xkey::Up);
    QTest::mouseClick(session.button("Button1"), Qt::LeftButton);
    QVERIFY(!session.window->isVisible());
    QVERIFY(session.dialogs.messages.empty());
    QCOMPARE(session.folder.gameBytes(), FourKeys);
}

void MainWindowTest::failedWriteShowsTheErrorBoxAndGoesOn()
{
    Session session(FourBindings, FourKeys);
    session.capture(1, xkey::Up);
    QVERIFY(QFile::remove(QString::fromStdString(session.folder.gamePath())));
    QTest::mouseClick(session.button("Button2"), Qt::LeftButton);

    QCOMPARE(session.dialogs.messages.size(), std::size_t{1});
    const UserMessage& box = session.dialogs.messages[0];
    QCOMPARE(box.caption, "Keyvane");
    QCOMPARE(box.icon, MessageIcon::Error);
    QVERIFY2(box.text.starts_with("Cannot open file \"" + session.folder.gamePath() + "\"."), box.text.c_str());
    QVERIFY(box.text.ends_with("."));
    QVERIFY(session.window->isVisible());
    QVERIFY(session.button("Button2")->isEnabled());
    QCOMPARE(session.caption(1), QStringLiteral("Up"));
}

void MainWindowTest::keysOfAMessageBoxDoNotReachTheTable()
{
    SystemDialogs realDialogs;
    Session session(FourBindings, FourKeys, &realDialogs);
    session.capture(1, xkey::S); // entry 2 loses its key, so the write is refused
    // Armed on the table alone, so the write button still takes the click: a key that
    // reached the table would end this capture.
    session.table.startCapture(3);

    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box != nullptr) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            pressKey(box, xkey::Return); // closes the box
        }
    });
    QTest::mouseClick(session.button("Button2"), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Warning!!!"));
    QCOMPARE(text, QStringLiteral("You have \"No Key\". Write not possible!!!"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(session.table.captureIndex(), std::optional<std::size_t>(3)); // the Return was no key-down for the table
}

void MainWindowTest::helpDialogSeesKeysAndClosesWithOk()
{
    Session session(FourBindings, FourKeys);
    session.table.startCapture(3); // on the table alone, so the help button still takes the click
    QPointer<HelpDialog> shown;
    bool closedByOk = false;
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<HelpDialog*>(QApplication::activeModalWidget());
        if (shown == nullptr) {
            return;
        }
        pressKey(shown, xkey::W);
        if (auto* ok = shown->findChild<QPushButton*>(QStringLiteral("OkButton")); ok != nullptr) {
            QTest::mouseClick(ok, Qt::LeftButton);
            closedByOk = !shown->isVisible();
        }
        shown->reject(); // never left open, whatever went wrong
    });
    QTest::mouseClick(session.button("Button3"), Qt::LeftButton);
    QVERIFY(shown != nullptr);
    QVERIFY(closedByOk);
    QCOMPARE(shown->parentWidget(), session.window.get());
    QVERIFY(!shown->isVisible());
    QCOMPARE(rowView(session.table, 3).caption, "W"); // the key-down in the dialog reached the table
    QVERIFY(session.window->isVisible());
}

void MainWindowTest::eachPressIsHandedOnOnce()
{
    // An application-wide filter is shown each press twice: for the window and for the
    // focused widget.
    QWidget window;
    auto* focused = new QPushButton(QStringLiteral("focus"), &window); // owned by the window
    std::vector<Key> handedOn;
    KeyCaptureFilter filter([&](Key key) { handedOn.push_back(key); });
    filter.watch(&window);
    window.show();
    focused->setFocus();

    pressKey(&window, xkey::W);
    pressKey(&window, xkey::RightCtrl, Qt::ControlModifier);
    QCOMPARE(handedOn, (std::vector<Key>{{0x11, false}, {0x1D, true}}));
}

void MainWindowTest::aTableTallerThanTheScreenScrollsWithTheBottomRowInView()
{
    constexpr int Count = 300;
    Session session(rows(Count), QByteArray(Count, '\x1E'));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(session.window->frameGeometry().height() <= screen.height());
    QVERIFY(screen.contains(session.window->geometry()));

    auto* view = session.window->findChild<QScrollArea*>(QStringLiteral("RowsView"));
    QVERIFY(view != nullptr);
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
    for (const char* name : {"Button1", "Button2", "Button3"}) {
        QPushButton* bottom = session.button(name);
        QVERIFY(session.window->rect().contains(bottom->geometry()));
        QVERIFY(bottom->geometry().top() >= view->geometry().bottom()); // below the rows, never covered
    }

    // The last row, scrolled into view by the scroll bar, takes a capture.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QPushButton* last = session.keyButton(Count);
    const QPoint lastInView = last->mapTo(view->viewport(), QPoint(0, 0));
    QVERIFY(view->viewport()->rect().contains(QRect(lastInView, last->size())));
    session.capture(Count, xkey::Up);
    QCOMPARE(session.caption(Count), QStringLiteral("Up"));

    // The wheel scrolls back to the top, and the first row takes a key.
    for (int turn = 0; turn < Count; ++turn) {
        QWheelEvent wheel(QPointF(10, 10), view->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
    }
    QCOMPARE(view->verticalScrollBar()->value(), 0);
    session.capture(1, xkey::S);
    QCOMPARE(session.caption(1), QStringLiteral("S"));
    QVERIFY(session.button("Button2")->isEnabled());
    QTest::mouseClick(session.button("Button2"), Qt::LeftButton);
    QCOMPARE(session.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(session.dialogs.messages[0].caption, "Success!!!");
    QByteArray expected(Count, '\x1E');
    expected[0] = '\x1F';
    expected[Count - 1] = '\xC8';
    QCOMPARE(session.folder.gameBytes(), expected);
}

void MainWindowTest::tabScrollsTheFocusedRowIntoView()
{
    constexpr int Count = 300;
    Session session(rows(Count), QByteArray(Count, '\x1E'));
    auto* view = session.window->findChild<QScrollArea*>(QStringLiteral("RowsView"));
    QVERIFY(view != nullptr);
    const auto inView = [view](QWidget* row) {
        return view->viewport()->rect().contains(QRect(row->mapTo(view->viewport(), QPoint(0, 0)), row->size()));
    };
    QVERIFY(!inView(session.keyButton(Count)));

    // Back from the window: write, cancel, help, then the last row.
    for (int press = 0; press < 4; ++press) {
        typeKey(session.window.get(), xkey::Tab, Qt::ShiftModifier);
    }
    QCOMPARE(session.window->focusWidget(), session.keyButton(Count));
    QVERIFY(inView(session.keyButton(Count)));

    // On through help, cancel and write, and round to the first row.
    for (int press = 0; press < 4; ++press) {
        typeKey(session.window.get(), xkey::Tab);
    }
    QCOMPARE(session.window->focusWidget(), session.keyButton(1));
    QVERIFY(inView(session.keyButton(1)));
    // Page Down is the capture's, and scrolls nothing.
    typeKey(session.window.get(), xkey::Space);
    typeKey(session.window.get(), xkey::PageDown);
    QCOMPARE(session.caption(1), QStringLiteral("Page Down"));
    QCOMPARE(view->verticalScrollBar()->value(), 0);
}

void MainWindowTest::aFileThatDoesNotFitIsWrittenOnlyAfterAYes()
{
    // Fire's 80 stands for no key: the table is probably not where Keyvane.ini says.
    Session session("[Settings]\nCount=2\nLbl1=Jump\nAdress1=0\nLbl2=Fire\nAdress2=1\n", QByteArray("\x39\x80", 2));
    session.capture(1, xkey::W);
    session.dialogs.answerYes = false;
    QTest::mouseClick(session.button("Button2"), Qt::LeftButton);
    QCOMPARE(session.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(session.dialogs.messages[0].buttons, MessageButtons::YesNo);
    QVERIFY2(session.dialogs.messages[0].text.find("Entry 2 (\"Fire\"): unknown value 80") != std::string::npos,
             session.dialogs.messages[0].text.c_str());
    QCOMPARE(session.folder.gameBytes(), QByteArray("\x39\x80", 2));
    QVERIFY(session.window->isVisible());

    session.dialogs.answerYes = true;
    QTest::mouseClick(session.button("Button2"), Qt::LeftButton);
    QCOMPARE(session.dialogs.messages.size(), std::size_t{3});
    QCOMPARE(session.dialogs.messages[1].buttons, MessageButtons::YesNo);
    QCOMPARE(session.dialogs.messages[2].caption, "Success!!!");
    QCOMPARE(session.folder.gameBytes(), QByteArray("\x11\x80", 2));
    QVERIFY(!session.window->isVisible());
}

void MainWindowTest::aTakenKeyLeavesTheOtherRowUnboundAndWritten()
{
    Session session("[Settings]\nCount=2\nTaken=Unbind\nUnbound=FF\nLbl1=Jump\nAdress1=0\nLbl2=Fire\nAdress2=1\n",
                    QByteArray("\x39\x11", 2));
    session.capture(1, xkey::W);
    QCOMPARE(session.caption(2), QString());
    QCOMPARE(session.colour(2), Red);
    QCOMPARE(session.keyButton(2)->accessibleName(), QStringLiteral("Fire: unbound"));
    QTest::mouseClick(session.button("Button2"), Qt::LeftButton);
    QCOMPARE(session.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(session.dialogs.messages[0].caption, "Success!!!");
    QCOMPARE(session.folder.gameBytes(), QByteArray("\x11\xFF", 2));
}

void MainWindowTest::rightCtrlIsCapturedAsCtrlWhereTheGameMergesSides()
{
    // SDL 2 scancodes in 4 bytes: Jump holds Space, Fire Ctrl (E0).
    Session session("[Settings]\nCount=2\nEncoding=HidUsage\nBytes=4\nSides=Merged\nLbl1=Jump\nAdress1=0\n"
                    "Lbl2=Fire\nAdress2=4\n",
                    QByteArray("\x2C\x00\x00\x00\xE0\x00\x00\x00", 8));
    session.capture(1, xkey::RightCtrl, Qt::ControlModifier);
    QCOMPARE(session.caption(1), QStringLiteral("Ctrl"));
    QCOMPARE(session.keyButton(1)->toolTip(), QStringLiteral("offset $00000000, bytes E0 00 00 00 (HidUsage): Ctrl"));
    QCOMPARE(session.caption(2), QStringLiteral("No Key"));
    session.capture(2, xkey::Space);
    QTest::mouseClick(session.button("Button2"), Qt::LeftButton);
    QCOMPARE(session.dialogs.messages.back().caption, "Success!!!");
    QCOMPARE(session.folder.gameBytes(), QByteArray("\xE0\x00\x00\x00\x2C\x00\x00\x00", 8));
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
