/*
 * Runs the whole program start against scripted dialogs and checks its exit code and what it
 * showed. A test first puts files in the folder and answers in the dialogs, then starts the
 * program, and afterwards reads the messages, questions and file requests the dialogs recorded.
 * The start returns only when it is over, so a test that expects a real window queues a timer
 * beforehand, which inspects and closes the window from within the running event loop.
 */
#include "tests/qt/support/ProgramStart.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

#include <sys/stat.h>

using namespace keyvane;
using namespace keyvane::qt;
using namespace keyvane::qt::testing;

namespace {

// One binding, Jump, whose key is the byte at offset 1, the second byte of the game file.
const QByteArray OneBinding = "[Settings]\nOpenName=Pick the game\nFilterName=Game (*.dat)|*.dat\n"
                              "FormName=Started\nCount=1\nLbl1=Jump\nAdress1=1\n";

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void theOpenDialogShowsTheConfigurationsTitleAndFilter();
    void aBadAddressIsFatal();
    void aPipeChosenAsTheGameIsFatal();
    void theChosenFileOpensInTheMainWindow();
    void theWindowThatMakesOneClosedWithoutSavingEndsAsNotFound();
    void askedToMakeOneTheWindowOpensWithTheGamesFile();

  private:
    // Optional so that it can be built anew for each test. While it holds a value, the process has
    // the temporary folder as its current folder.
    std::optional<ProgramStart> start;
};

void StartupTest::init()
{
    start.emplace();
}

void StartupTest::cleanup()
{
    // QTest calls cleanup after a failed test as well, so the current folder is restored and the
    // files go before the next test starts.
    start.reset();
}

// Which answers end the start quietly is the core's; here, what the open dialog shows.
void StartupTest::theOpenDialogShowsTheConfigurationsTitleAndFilter()
{
    start->folder.writeIni(OneBinding);
    start->folder.writeGame("xy");
    start->dialogs.chosenFile = QString(); // cancelled

    QCOMPARE(start->run(), 0);
    QVERIFY(start->dialogs.messages.empty());
    // The count comes before the index: QCOMPARE leaves the test when it fails, so the lines below
    // don't reach into an empty list.
    QCOMPARE(start->dialogs.fileRequests.size(), std::size_t{1});
    QCOMPARE(start->dialogs.fileRequests[0].title, QStringLiteral("Pick the game"));
    QCOMPARE(start->dialogs.fileRequests[0].nameFilters, QStringList{"Game (*.dat)"});
}

void StartupTest::aBadAddressIsFatal()
{
    // The first address is valid, so the failure comes from the second. Addresses are read as
    // hexadecimal, which is why the message below quotes xyz with a $ in front.
    start->folder.writeIni("[Settings]\nCount=2\nAdress1=0\nAdress2=xyz\n");
    start->folder.writeGame("xy");
    // A bare name is enough because the start runs with the test's folder as the current one.
    start->dialogs.chosenFile = QStringLiteral("game.dat");

    QCOMPARE(start->run(), 1);
    QCOMPARE(start->dialogs.messages.size(), std::size_t{1});
    const UserMessage& box = start->dialogs.messages[0];
    QCOMPARE(box.caption, "Application Error");
    QCOMPARE(box.icon, MessageIcon::Error);
    QVERIFY2(box.text.starts_with("Exception ConversionError in module StartupTest"), box.text.c_str());
    QVERIFY2(box.text.ends_with("\n'$xyz' is not a valid integer value."), box.text.c_str());
}

void StartupTest::aPipeChosenAsTheGameIsFatal()
{
    start->folder.writeIni(OneBinding);
    const QString pipe = start->folder.path() + QStringLiteral("/game.dat");
    // Opening a pipe for reading normally waits until something opens it for writing. A start that
    // failed to turn the pipe away could therefore hang here instead of failing.
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    start->dialogs.chosenFile = QStringLiteral("game.dat");

    QCOMPARE(start->run(), 1);
    QCOMPARE(start->dialogs.messages.size(), std::size_t{1});
    const std::string& text = start->dialogs.messages[0].text;
    QVERIFY2(text.starts_with("Exception FileOpenError in module StartupTest"), text.c_str());
    QVERIFY2(
        text.ends_with("game.dat\". It is a pipe, not a regular file: Keyvane reads and writes regular files only."),
        text.c_str());
}

void StartupTest::theChosenFileOpensInTheMainWindow()
{
    start->folder.writeIni(OneBinding);
    // The length is passed because the data begins with a zero byte, at which a C string would
    // end. Offset 1 then holds 0x39, the scan code of the space bar, so the button must read
    // Space.
    start->folder.writeGame(QByteArray("\x00\x39", 2));
    start->dialogs.chosenFile = QStringLiteral("game.dat");

    QString shownTitle;
    QString shownKey;
    // Queued before run(), which blocks until the window closes; the timer fires once an event
    // loop is running. Capturing by reference works because the locals outlive run().
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == u"Form1" && window->isVisible()) {
                shownTitle = window->windowTitle();
                if (auto* key = window->findChild<QPushButton*>(QStringLiteral("KeyButton1")); key != nullptr) {
                    shownKey = key->text();
                }
                if (auto* cancel = window->findChild<QPushButton*>(QStringLiteral("Button1")); cancel != nullptr) {
                    QTest::mouseClick(cancel, Qt::LeftButton);
                    // Leaves before the exit below, so that the program ends through its own
                    // Cancel button and its result is the one compared.
                    return;
                }
            }
        }
        QApplication::exit(2); // no window to close: end the loop all the same
    });
    QCOMPARE(start->run(), 0);
    QCOMPARE(shownTitle, QStringLiteral("Started"));
    QCOMPARE(shownKey, QStringLiteral("Space"));
    QVERIFY(start->dialogs.messages.empty());
}

// Closes the window "Make a Keyvane.ini" once it runs, after `look` has seen it.
void closeTheMakerWindow(const std::function<void(QWidget&)>& look)
{
    // Call this before the start, since it only queues the work. `look` is copied because the
    // parameter is gone when the timer fires; whatever it captured by reference must still exist
    // then.
    QTimer::singleShot(0, [look] {
        QWidget* maker = QApplication::activeModalWidget();
        if (maker == nullptr || maker->objectName() != u"MakeIniForm") {
            // QFAIL records the failure and returns from this lambda only, which keeps a null
            // `maker` from being used below. The calling test carries on to its own checks.
            QFAIL("the window \"Make a Keyvane.ini\" is not open");
        }
        look(*maker);
        maker->close();
    });
}

void StartupTest::theWindowThatMakesOneClosedWithoutSavingEndsAsNotFound()
{
    // No Keyvane.ini is written in this test, so the start has to ask what to do, and this answer
    // picks the button that opens the window.
    start->dialogs.answer = QStringLiteral("&Make a Keyvane.ini...");
    QString title;
    closeTheMakerWindow([&](QWidget& maker) { title = maker.windowTitle(); });

    // Giving up in the window counts as a normal end: the result is 0 although a message appears,
    // unlike the fatal cases, which return 1.
    QCOMPARE(start->run(), 0);
    QCOMPARE(title, QStringLiteral("Make a Keyvane.ini"));
    QCOMPARE(start->dialogs.questions.size(), std::size_t{1});
    QCOMPARE(start->dialogs.questions[0].caption, QStringLiteral("Keyvane"));
    QCOMPARE(start->dialogs.messages.size(), std::size_t{1});
    QCOMPARE(start->dialogs.messages[0].text, "File Keyvane.ini not found.");
}

void StartupTest::askedToMakeOneTheWindowOpensWithTheGamesFile()
{
    start->folder.writeIni(OneBinding); // not asked about: the window comes first
    start->folder.writeGame("xy");
    QString shownFile;
    closeTheMakerWindow([&](QWidget& maker) {
        if (const auto* file = maker.findChild<QLineEdit*>(QStringLiteral("GameFileEdit")); file != nullptr) {
            shownFile = file->text();
        }
    });

    // Calls runKeyvane directly because run() passes no request. The file name in the request must
    // reach the window's edit field without a question or a file dialog on the way.
    QCOMPARE(runKeyvane(start->services, StartupRequest{true, "game.dat"}), 0);
    QCOMPARE(shownFile, QStringLiteral("game.dat"));
    QVERIFY(start->dialogs.questions.empty());
    QVERIFY(start->dialogs.fileRequests.empty());
    QVERIFY(start->dialogs.messages.empty());
}

// Creates the QApplication that the real windows in these tests need.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
