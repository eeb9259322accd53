#include "ui/qt/CommandLine.h"

#include <QTest>

#include <string_view>
#include <vector>

using namespace keyvane::qt;

using Arguments = std::vector<std::string_view>;
Q_DECLARE_METATYPE(Arguments)
Q_DECLARE_METATYPE(CommandAction)

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void readsTheArguments_data();
    void readsTheArguments();
};

void CommandLineTest::readsTheArguments_data()
{
    QTest::addColumn<Arguments>("arguments");
    QTest::addColumn<CommandAction>("action");
    QTest::addColumn<QString>("pathOrError"); // the PATH of a run, the line of a refusal

    const auto run = CommandAction::Run;
    const auto refuse = CommandAction::Refuse;
    QTest::newRow("nothing") << Arguments{} << run << QString();
    QTest::newRow("a folder") << Arguments{"games/tunnel"} << run << "games/tunnel";
    QTest::newRow("a Keyvane.ini") << Arguments{"/g/Keyvane.ini"} << run << "/g/Keyvane.ini";
    QTest::newRow("a lone dash is a path") << Arguments{"-"} << run << "-";
    QTest::newRow("an empty path") << Arguments{""} << run << "";
    QTest::newRow("a path after --") << Arguments{"--", "--help"} << run << "--help";
    QTest::newRow("-- alone") << Arguments{"--"} << run << QString();

    QTest::newRow("--help") << Arguments{"--help"} << CommandAction::ShowHelp << QString();
    QTest::newRow("-h") << Arguments{"-h"} << CommandAction::ShowHelp << QString();
    QTest::newRow("--version") << Arguments{"--version"} << CommandAction::ShowVersion << QString();
    QTest::newRow("help after paths") << Arguments{"a", "b", "--help"} << CommandAction::ShowHelp << QString();
    QTest::newRow("the first option decides")
        << Arguments{"--version", "--help"} << CommandAction::ShowVersion << QString();

    QTest::newRow("an unknown long option")
        << Arguments{"--verbose"} << refuse << R"(keyvane: unknown option "--verbose"; try "keyvane --help")";
    QTest::newRow("a short option") << Arguments{"-v"} << refuse
                                    << R"(keyvane: unknown option "-v"; try "keyvane --help")";
    QTest::newRow("no option takes a value")
        << Arguments{"--help=all"} << refuse << R"(keyvane: unknown option "--help=all"; try "keyvane --help")";
    QTest::newRow("Qt's own options are not taken")
        << Arguments{"-platform", "xcb"} << refuse << R"(keyvane: unknown option "-platform"; try "keyvane --help")";
    QTest::newRow("an unknown option before --help")
        << Arguments{"--x", "--help"} << refuse << R"(keyvane: unknown option "--x"; try "keyvane --help")";
    QTest::newRow("two paths") << Arguments{"a", "b"} << refuse
                               << R"(keyvane: one PATH at most, but got 2: "a", "b"; try "keyvane --help")";
    QTest::newRow("three paths, one after --")
        << Arguments{"a", "--", "-b", "c"} << refuse
        << R"(keyvane: one PATH at most, but got 3: "a", "-b", "c"; try "keyvane --help")";
}

void CommandLineTest::readsTheArguments()
{
    QFETCH(Arguments, arguments);
    QFETCH(CommandAction, action);
    QFETCH(QString, pathOrError);

    const CommandLine commandLine = parseCommandLine(arguments);
    QCOMPARE(commandLine.action, action);
    if (action == CommandAction::Refuse) {
        QCOMPARE(QString::fromStdString(commandLine.error), pathOrError);
        QVERIFY(!commandLine.path);
    } else if (action == CommandAction::Run && !pathOrError.isNull()) {
        QVERIFY(commandLine.path);
        QCOMPARE(QString::fromStdString(*commandLine.path), pathOrError);
    } else {
        QVERIFY(!commandLine.path);
    }
}

QTEST_APPLESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
