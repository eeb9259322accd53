/*
 * Runs the command line parser over a table of argument lists and compares the action, the path or
 * error line, and the request for a new configuration. Qt Test calls the data function first and
 * then the test function once for each row. Paths are only parsed, so none of the files named need
 * exist.
 */
#include "ui/qt/CommandLine.h"

#include <QTest>

#include <string_view>
#include <vector>

using namespace keyvane::qt;

using Arguments = std::vector<std::string_view>;
// Table columns are stored as QVariant, which needs both types declared as metatypes before the
// first addColumn or QFETCH that uses them.
Q_DECLARE_METATYPE(Arguments)
Q_DECLARE_METATYPE(CommandAction)

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test pairs the two functions by name: the "_data" suffix makes this one fill the table
    // for the other. Both must be slots to be found.
    void readsTheArguments_data();
    void readsTheArguments();
};

void CommandLineTest::readsTheArguments_data()
{
    QTest::addColumn<Arguments>("arguments");
    QTest::addColumn<CommandAction>("action");
    // For a run, a null QString means that no path was given, while "" means a path that is empty.
    // The two rows "nothing" and "an empty path" differ in just that.
    QTest::addColumn<QString>("pathOrError"); // the PATH of a run, the line of a refusal
    QTest::addColumn<bool>("makeIni");

    const auto run = CommandAction::Run;
    const auto refuse = CommandAction::Refuse;
    // Values go in by position, so each row has to follow the order of the columns above.
    QTest::newRow("nothing") << Arguments{} << run << QString() << false;
    QTest::newRow("a folder") << Arguments{"games/tunnel"} << run << "games/tunnel" << false;
    QTest::newRow("a Keyvane.ini") << Arguments{"/g/Keyvane.ini"} << run << "/g/Keyvane.ini" << false;
    QTest::newRow("a lone dash is a path") << Arguments{"-"} << run << "-" << false;
    QTest::newRow("an empty path") << Arguments{""} << run << "" << false;
    // After "--" nothing is an option any more, so "--help" is a path here.
    QTest::newRow("a path after --") << Arguments{"--", "--help"} << run << "--help" << false;
    QTest::newRow("-- alone") << Arguments{"--"} << run << QString() << false;

    QTest::newRow("--help") << Arguments{"--help"} << CommandAction::ShowHelp << QString() << false;
    QTest::newRow("-h") << Arguments{"-h"} << CommandAction::ShowHelp << QString() << false;
    QTest::newRow("--version") << Arguments{"--version"} << CommandAction::ShowVersion << QString() << false;
    // Help is shown although "a" and "b" without it would be refused as two paths: an option that
    // decides comes before the count of paths.
    QTest::newRow("help after paths") << Arguments{"a", "b", "--help"} << CommandAction::ShowHelp << QString() << false;
    QTest::newRow("the first option decides")
        << Arguments{"--version", "--help"} << CommandAction::ShowVersion << QString() << false;

    QTest::newRow("an unknown long option")
        << Arguments{"--verbose"} << refuse << R"(keyvane: unknown option "--verbose"; try "keyvane --help")" << false;
    QTest::newRow("a short option") << Arguments{"-v"} << refuse
                                    << R"(keyvane: unknown option "-v"; try "keyvane --help")" << false;
    QTest::newRow("no option takes a value")
        << Arguments{"--help=all"} << refuse << R"(keyvane: unknown option "--help=all"; try "keyvane --help")"
        << false;
    QTest::newRow("Qt's own options are not taken")
        << Arguments{"-platform", "xcb"} << refuse << R"(keyvane: unknown option "-platform"; try "keyvane --help")"
        << false;
    // Arguments are judged from left to right, so the unknown option is refused before "--help" is
    // reached.
    QTest::newRow("an unknown option before --help")
        << Arguments{"--x", "--help"} << refuse << R"(keyvane: unknown option "--x"; try "keyvane --help")" << false;
    QTest::newRow("two paths") << Arguments{"a", "b"} << refuse
                               << R"(keyvane: one PATH at most, but got 2: "a", "b"; try "keyvane --help")" << false;
    // The "--" is neither counted nor listed, but "-b" behind it is, which makes three.
    QTest::newRow("three paths, one after --")
        << Arguments{"a", "--", "-b", "c"} << refuse
        << R"(keyvane: one PATH at most, but got 3: "a", "-b", "c"; try "keyvane --help")" << false;

    QTest::newRow("--new") << Arguments{"--new"} << run << QString() << true;
    QTest::newRow("--new with the game's file") << Arguments{"--new", "game.dat"} << run << "game.dat" << true;
    QTest::newRow("--new after the file") << Arguments{"game.dat", "--new"} << run << "game.dat" << true;
    // Help clears the request for a new file even though "--new" came first.
    QTest::newRow("--new and help") << Arguments{"--new", "--help"} << CommandAction::ShowHelp << QString() << false;
    // With "--new" the message speaks of a FILE instead of a PATH, and the refusal leaves makeIni
    // false.
    QTest::newRow("--new with two files")
        << Arguments{"--new", "a", "b"} << refuse
        << R"(keyvane: one FILE at most, but got 2: "a", "b"; try "keyvane --help")" << false;
    QTest::newRow("--new takes no value")
        << Arguments{"--new=a"} << refuse << R"(keyvane: unknown option "--new=a"; try "keyvane --help")" << false;
}

void CommandLineTest::readsTheArguments()
{
    // The names and types have to match those given to addColumn, as they are looked up while the
    // test runs.
    QFETCH(Arguments, arguments);
    QFETCH(CommandAction, action);
    QFETCH(QString, pathOrError);
    QFETCH(bool, makeIni);

    const CommandLine commandLine = parseCommandLine(arguments);
    QCOMPARE(commandLine.action, action);
    QCOMPARE(commandLine.makeIni, makeIni);
    // The one text column is read according to the action: as the error line of a refusal, or as
    // the path of a run.
    if (action == CommandAction::Refuse) {
        QCOMPARE(QString::fromStdString(commandLine.error), pathOrError);
        QVERIFY(!commandLine.path);
    } else if (action == CommandAction::Run && !pathOrError.isNull()) {
        // A failed QVERIFY returns from the function, so the next line dereferences the path only
        // when there is one.
        QVERIFY(commandLine.path);
        QCOMPARE(QString::fromStdString(*commandLine.path), pathOrError);
    } else {
        // Help, version and a run without a path all end here, and none may report a path.
        QVERIFY(!commandLine.path);
    }
}

// The tests need no application object, so this main creates none. The class with Q_OBJECT is
// defined in a source file, which is why the generated moc file is included after it.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
