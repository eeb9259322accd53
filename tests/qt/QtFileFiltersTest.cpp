/*
 * Sends filter texts, in which descriptions and patterns alternate between | signs, through
 * parseFileFilter and qtNameFilters, and compares the resulting list of Qt name filters.
 */
#include "ui/qt/QtFileFilters.h"

#include <QTest>

class QtFileFiltersTest : public QObject {
    Q_OBJECT

  private slots:
    void filtersInQtForm_data();
    void filtersInQtForm();
};

void QtFileFiltersTest::filtersInQtForm_data()
{
    QTest::addColumn<QString>("filterName");
    QTest::addColumn<QStringList>("nameFilters");

    // The pattern *.* turns into *, because Qt would take *.* literally and leave out names
    // without a dot. The description keeps its own *.* as plain text.
    QTest::newRow("the default") << "*.*|*.*" << QStringList{"*.* (*)"};
    QTest::newRow("described patterns are not listed twice")
        << "Controls (*.dat)|*.dat|All files (*.*)|*.*" << QStringList{"Controls (*.dat)", "All files (*)"};
    QTest::newRow("a bare description gets its patterns")
        << "Game data|*.dat|All files|*.*" << QStringList{"Game data (*.dat)", "All files (*)"};
    QTest::newRow("several patterns") << "Saves|*.sav;*.bak" << QStringList{"Saves (*.sav *.bak)"};
    // The patterns in the description are recognised although they use semicolons, and come out
    // once, separated by spaces.
    QTest::newRow("several patterns already described")
        << "Saves (*.sav;*.bak)|*.sav;*.bak" << QStringList{"Saves (*.sav *.bak)"};
    // Brackets that don't hold the pattern belong to the description and stay.
    QTest::newRow("other patterns in the description") << "Data (old)|*.dat" << QStringList{"Data (old) (*.dat)"};
    // Without a | the text serves as both description and pattern.
    QTest::newRow("a description alone") << "*.exe" << QStringList{"*.exe (*.exe)"};
    // A lone semicolon holds no pattern, so the filter falls back to every file.
    QTest::newRow("empty pattern") << "Everything|;" << QStringList{"Everything (*)"};
    QTest::newRow("none") << "" << QStringList{};
}

void QtFileFiltersTest::filtersInQtForm()
{
    QFETCH(QString, filterName);
    QFETCH(QStringList, nameFilters);
    QCOMPARE(keyvane::qt::qtNameFilters(keyvane::parseFileFilter(filterName.toStdString())), nameFilters);
}

QTEST_APPLESS_MAIN(QtFileFiltersTest)
#include "QtFileFiltersTest.moc"
