#include "ui/qt/ConfigurationFolder.h"
#include "tests/qt/support/ProgramStart.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>

using namespace keyvane;
using namespace keyvane::qt;
using namespace keyvane::qt::testing;

namespace {

const QString PickAnswer = QStringLiteral("&Pick a Keyvane.ini...");

} // namespace

// Folders below a temporary base, which is the current folder when each test starts:
// game/ holds a configuration and its game file, empty/ nothing, lower/ a "keyvane.ini"
// spelled in lower case, and odd/Keyvane.ini/ is a folder of that name.
class ConfigurationFolderTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void entersTheFolderOfAConfiguration_data();
    void entersTheFolderOfAConfiguration();
    void refusesAPathThatNamesNoConfiguration_data();
    void refusesAPathThatNamesNoConfiguration();
    void theChosenConfigurationIsWorkedFrom();
    void cancelOrAChoiceThatIsNoConfigurationEndsAsNotFound_data();
    void cancelOrAChoiceThatIsNoConfigurationEndsAsNotFound();
    void aConfigurationInTheCurrentFolderIsNotAskedFor();

  private:
    [[nodiscard]] QString at(const QString& relative) const { return QDir(start->folder.path()).filePath(relative); }
    [[nodiscard]] static QString currentFolder() { return QDir::current().canonicalPath(); }
    [[nodiscard]] QString folder(const QString& relative) const { return QDir(at(relative)).canonicalPath(); }
    void write(const QString& relative, const QByteArray& bytes) const;

    std::optional<ProgramStart> start;
};

void ConfigurationFolderTest::write(const QString& relative, const QByteArray& bytes) const
{
    QFile file(at(relative));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void ConfigurationFolderTest::init()
{
    start.emplace();
    for (const char* name : {"game", "empty", "lower", "odd/Keyvane.ini"}) {
        QVERIFY(QDir(start->folder.path()).mkpath(QLatin1String(name)));
    }
    write("game/Keyvane.ini", "[Settings]\nOpenName=Open the tunnel\nCount=1\nAdress1=0\n");
    write("game/game.dat", "x");
    write("lower/keyvane.ini", "[Settings]\nCount=1\n");
}

void ConfigurationFolderTest::cleanup()
{
    start.reset();
}

void ConfigurationFolderTest::entersTheFolderOfAConfiguration_data()
{
    QTest::addColumn<QString>("path"); // absolute when it starts with "/", else from the base
    QTest::addColumn<QString>("expectedFolder");

    QTest::newRow("the folder") << "/game"
                                << "game";
    QTest::newRow("the folder, relative") << "game"
                                          << "game";
    QTest::newRow("the folder with a slash") << "game/"
                                             << "game";
    QTest::newRow("the Keyvane.ini") << "/game/Keyvane.ini"
                                     << "game";
    QTest::newRow("the Keyvane.ini, relative") << "game/Keyvane.ini"
                                               << "game";
    QTest::newRow("through a detour") << "empty/../game/./Keyvane.ini"
                                      << "game";
}

void ConfigurationFolderTest::entersTheFolderOfAConfiguration()
{
    QFETCH(QString, path);
    QFETCH(QString, expectedFolder);
    const QString given = path.startsWith('/') ? at(path.mid(1)) : path;

    const auto problem = workFromConfiguration(given.toStdString());
    QVERIFY2(!problem, problem ? problem->c_str() : "");
    QCOMPARE(currentFolder(), folder(expectedFolder));
}

void ConfigurationFolderTest::refusesAPathThatNamesNoConfiguration_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expectedLine");

    QTest::newRow("a folder without one") << "empty"
                                          << R"(keyvane: no Keyvane.ini in the folder "empty")";
    QTest::newRow("a folder named Keyvane.ini") << "odd/Keyvane.ini"
                                                << R"(keyvane: no Keyvane.ini in the folder "odd/Keyvane.ini")";
    QTest::newRow("another file beside one")
        << "game/game.dat"
        << R"(keyvane: "game/game.dat" is not a Keyvane.ini file; give a Keyvane.ini or the folder that holds one)";
    QTest::newRow("the name in lower case")
        << "lower/keyvane.ini"
        << R"(keyvane: "lower/keyvane.ini" is not a Keyvane.ini file; give a Keyvane.ini or the folder that holds one)";
    QTest::newRow("nothing there") << "game/missing"
                                   << R"(keyvane: no file or folder "game/missing")";
    QTest::newRow("a Keyvane.ini that is not there") << "empty/Keyvane.ini"
                                                     << R"(keyvane: no file or folder "empty/Keyvane.ini")";
    QTest::newRow("an empty path") << ""
                                   << R"(keyvane: no file or folder "")";
}

void ConfigurationFolderTest::refusesAPathThatNamesNoConfiguration()
{
    QFETCH(QString, path);
    QFETCH(QString, expectedLine);

    const auto problem = workFromConfiguration(path.toStdString());
    QVERIFY(problem);
    QCOMPARE(QString::fromStdString(*problem), expectedLine);
    QCOMPARE(currentFolder(), folder("."));
}

// Where there is no Keyvane.ini, the answer that picks one opens the dialog that does.
void ConfigurationFolderTest::theChosenConfigurationIsWorkedFrom()
{
    QVERIFY(QDir::setCurrent(at("empty")));
    start->dialogs.answer = PickAnswer;
    start->dialogs.chosenFiles = {at("game/Keyvane.ini")};
    start->dialogs.chosenFile.clear(); // the game's own open dialog, cancelled

    QCOMPARE(start->run(), 0);
    QCOMPARE(start->dialogs.questions.size(), std::size_t{1});
    QCOMPARE(start->dialogs.questions[0].answers,
             (QStringList{"&Make a Keyvane.ini...", PickAnswer, QStringLiteral("Cancel")}));
    QCOMPARE(start->dialogs.fileRequests.size(), std::size_t{2});
    QCOMPARE(start->dialogs.fileRequests[0].title, QStringLiteral("Open the game's Keyvane.ini"));
    QCOMPARE(start->dialogs.fileRequests[0].nameFilters, QStringList{"Keyvane.ini files (Keyvane.ini)"});
    QCOMPARE(currentFolder(), folder("game"));

    // The start goes on from there: the game's own open dialog comes next.
    QVERIFY(start->dialogs.messages.empty());
    QCOMPARE(start->dialogs.fileRequests[1].title, QStringLiteral("Open the tunnel"));
}

void ConfigurationFolderTest::cancelOrAChoiceThatIsNoConfigurationEndsAsNotFound_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("cancel") << PickAnswer << QString();
    QTest::newRow("another file") << PickAnswer << "/game/game.dat";
    QTest::newRow("a typed name that is no file") << PickAnswer << "/game/Keyvane.in";
    QTest::newRow("a folder without one") << PickAnswer << "/lower";
    QTest::newRow("a name in other letters") << PickAnswer << "/lower/keyvane.ini";
    QTest::newRow("neither made nor picked") << QStringLiteral("Cancel") << "/game/Keyvane.ini";
    QTest::newRow("the question closed") << QString() << "/game/Keyvane.ini";
}

void ConfigurationFolderTest::cancelOrAChoiceThatIsNoConfigurationEndsAsNotFound()
{
    QFETCH(QString, answer);
    QFETCH(QString, chosen);
    QVERIFY(QDir::setCurrent(at("empty")));
    start->dialogs.answer = answer;
    start->dialogs.chosenFile = chosen.isEmpty() ? chosen : at(chosen.mid(1));

    QCOMPARE(start->run(), 0);
    QCOMPARE(currentFolder(), folder("empty"));
    QCOMPARE(start->dialogs.fileRequests.size(), static_cast<std::size_t>(answer == PickAnswer ? 1 : 0));
    QCOMPARE(start->dialogs.messages.size(), std::size_t{1});
    QCOMPARE(start->dialogs.messages[0].text, "File Keyvane.ini not found.");
    QCOMPARE(start->dialogs.messages[0].caption, "Error");
}

void ConfigurationFolderTest::aConfigurationInTheCurrentFolderIsNotAskedFor()
{
    QVERIFY(QDir::setCurrent(at("game")));
    start->dialogs.answer = PickAnswer;
    start->dialogs.chosenFile.clear(); // the game's open dialog, cancelled
    QCOMPARE(start->run(), 0);
    QVERIFY(start->dialogs.questions.empty());
    QCOMPARE(start->dialogs.fileRequests.size(), std::size_t{1});
    QCOMPARE(start->dialogs.fileRequests[0].title, QStringLiteral("Open the tunnel"));
    QCOMPARE(currentFolder(), folder("game"));
}

QTEST_MAIN(ConfigurationFolderTest)
#include "ConfigurationFolderTest.moc"
