#include "ui/qt/DisplayCheck.h"

#include <QTest>

#include <map>
#include <set>

class DisplayCheckTest : public QObject {
    Q_OBJECT

  private slots:
    void findsADisplay_data();
    void findsADisplay();
};

using Environment = std::map<std::string, std::string>;
using Paths = std::set<std::string>;
Q_DECLARE_METATYPE(Environment)
Q_DECLARE_METATYPE(Paths)

void DisplayCheckTest::findsADisplay_data()
{
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<Paths>("paths");
    QTest::addColumn<bool>("displayFound");

    QTest::newRow("nothing set") << Environment{} << Paths{} << false;
    QTest::newRow("local X server") << Environment{{"DISPLAY", ":0"}} << Paths{"/tmp/.X11-unix/X0"} << true;
    QTest::newRow("local X server with a screen")
        << Environment{{"DISPLAY", "unix:12.0"}} << Paths{"/tmp/.X11-unix/X12"} << true;
    QTest::newRow("X server gone") << Environment{{"DISPLAY", ":99"}} << Paths{"/tmp/.X11-unix/X0"} << false;
    QTest::newRow("empty DISPLAY") << Environment{{"DISPLAY", ""}} << Paths{} << false;
    QTest::newRow("remote X server") << Environment{{"DISPLAY", "localhost:10.0"}} << Paths{} << true;
    QTest::newRow("Wayland") << Environment{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1"}}
                             << Paths{"/run/user/1/wayland-0"} << true;
    QTest::newRow("Wayland socket gone") << Environment{{"WAYLAND_DISPLAY", "wayland-0"},
                                                        {"XDG_RUNTIME_DIR", "/run/user/1"}}
                                         << Paths{} << false;
    QTest::newRow("Wayland by full path") << Environment{{"WAYLAND_DISPLAY", "/run/w"}} << Paths{"/run/w"} << true;
    QTest::newRow("platform chosen by the user") << Environment{{"QT_QPA_PLATFORM", "offscreen"}} << Paths{} << true;
}

void DisplayCheckTest::findsADisplay()
{
    QFETCH(Environment, environment);
    QFETCH(Paths, paths);
    QFETCH(bool, displayFound);

    const auto message = keyvane::qt::missingDisplayMessage(
        [&](const char* name) -> std::optional<std::string> {
            const auto found = environment.find(name);
            return found == environment.end() ? std::nullopt : std::optional<std::string>(found->second);
        },
        [&](const std::string& path) { return paths.count(path) != 0; });
    QCOMPARE(!message.has_value(), displayFound);
    if (message) {
        QVERIFY(message->find('\n') == std::string::npos);
        QVERIFY(message->find("xvfb-run") != std::string::npos);
    }
}

QTEST_APPLESS_MAIN(DisplayCheckTest)
#include "DisplayCheckTest.moc"
