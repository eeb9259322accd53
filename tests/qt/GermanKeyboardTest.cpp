// Run on an X server whose keyboard is German (tests/qt/e2e/german-keyboard.sh), with
// the xcb platform: the key names come from the server's keymap.
#include "core/platform/FileSystem.h"
#include "core/platform/ProfileReader.h"
#include "tests/qt/support/GameFolder.h"
#include "tests/qt/support/ScriptedDialogs.h"
#include "ui/qt/DisplayKeyboardLayout.h"
#include "ui/qt/MainWindow.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace keyvane;
using namespace keyvane::qt;
using namespace keyvane::qt::testing;

namespace {

QString nameOf(const KeyboardLayout& layout, std::uint8_t scanCode, bool extended = false)
{
    return QString::fromStdString(layout.keyName(Key{scanCode, extended}));
}

// A real key press through the X server, by the key symbol the server's keymap types.
void pressOnTheServer(const QString& keysym)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), keysym});
    QVERIFY2(xdotool.waitForFinished(10000), "xdotool did not end");
    QCOMPARE(xdotool.exitCode(), 0);
}

} // namespace

class GermanKeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void keysAreNamedAsTheServersKeyboardTypesThem();
    void keyButtonsShowGermanNamesAndCapturesTakeThem();

  private:
    std::unique_ptr<KeyboardLayout> layout;
};

void GermanKeyboardTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    layout = displayKeyboardLayout();
    QVERIFY(layout != nullptr);
}

void GermanKeyboardTest::keysAreNamedAsTheServersKeyboardTypesThem()
{
    QCOMPARE(nameOf(*layout, 0x1A), QStringLiteral("Ü"));
    QCOMPARE(nameOf(*layout, 0x15), QStringLiteral("Z"));
    QCOMPARE(nameOf(*layout, 0x2C), QStringLiteral("Y"));
    QCOMPARE(nameOf(*layout, 0x0C), QStringLiteral("ß"));
    QCOMPARE(nameOf(*layout, 0x29), QStringLiteral("^"));
    QCOMPARE(nameOf(*layout, 0x1D, true), QStringLiteral("Right Ctrl"));
}

void GermanKeyboardTest::keyButtonsShowGermanNamesAndCapturesTakeThem()
{
    GameFolder folder;
    folder.writeIni("[Settings]\nFormName=German\nCount=2\nLbl1=Jump\nAdress1=0\nLbl2=Duck\nAdress2=1\n");
    folder.writeGame(QByteArray("\x1A\x15", 2));
    ScriptedDialogs dialogs;
    BindingTable table(systemFileSystem(), *layout);
    MainWindow window(table, dialogs, [](const QUrl&) { return true; });
    window.RunModule(Configuration(systemProfileReader(), folder.iniPath()), folder.gamePath());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    auto* jump = window.findChild<QPushButton*>(QStringLiteral("KeyButton1"));
    auto* duck = window.findChild<QPushButton*>(QStringLiteral("KeyButton2"));
    QCOMPARE(jump->text(), QStringLiteral("Ü"));
    QCOMPARE(duck->text(), QStringLiteral("Z"));

    // The key left of U types z here; Y is bottom left. Taken, Z leaves the Duck row.
    QTest::mouseClick(jump, Qt::LeftButton);
    pressOnTheServer(QStringLiteral("z"));
    QTRY_COMPARE(jump->text(), QStringLiteral("Z"));
    QCOMPARE(duck->text(), QStringLiteral("No Key"));
    QTest::mouseClick(duck, Qt::LeftButton);
    pressOnTheServer(QStringLiteral("y"));
    QTRY_COMPARE(duck->text(), QStringLiteral("Y"));

    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    QCOMPARE(folder.gameBytes(), QByteArray("\x15\x2C", 2));
}

QTEST_MAIN(GermanKeyboardTest)
#include "GermanKeyboardTest.moc"
