#include "ui/qt/HelpDialog.h"
#include "help/HelpDialogContent.h"
#include "help/MakerDetails.h"
#include "ui/qt/ClassicLook.h"
#include "ui/qt/LinkLabel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using keyvane::help::HelpControl;
using keyvane::help::HelpControlKind;
using keyvane::qt::HelpDialog;
using keyvane::qt::LinkLabel;

namespace {

QString text(std::string_view detail)
{
    return QString::fromUtf8(detail.data(), static_cast<qsizetype>(detail.size()));
}

} // namespace

class HelpDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void showsTheMakersDetailsInPlace_data();
    void showsTheMakersDetailsInPlace();
    void fieldsAreReadOnlyWithTheScrollBarColour();
    void linksOpenWithAnExplicitSchemeAndTurnPurple();
    void aLinkThatDoesNotOpenStaysAsItWas();
    void okHidesTheDialog();
};

void HelpDialogTest::showsTheMakersDetailsInPlace_data()
{
    QTest::addColumn<QString>("role");
    for (const HelpControl& control : keyvane::help::helpDialogControls()) {
        QTest::newRow(std::string(control.role).c_str()) << text(control.role);
    }
}

void HelpDialogTest::showsTheMakersDetailsInPlace()
{
    QFETCH(QString, role);
    const HelpControl& control = keyvane::help::helpControl(role.toStdString());
    const QRect geometry(control.place.left, control.place.top, control.place.width, control.place.height);

    HelpDialog dialog(nullptr, [](const QUrl&) { return true; });
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Help / Support"));
    QCOMPARE(dialog.size(), QSize(249, 312));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    auto* widget = dialog.findChild<QWidget*>(role);
    QVERIFY(widget != nullptr);
    const QString holder = control.parent.empty() ? QString() : text(control.parent);
    QCOMPARE(widget->parentWidget()->objectName(), holder.isEmpty() ? dialog.objectName() : holder);
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A label keeps its place and height and grows to fit its text.
        QCOMPARE(label->pos(), geometry.topLeft());
        QCOMPARE(label->height(), geometry.height());
        QCOMPARE(label->width(), std::max(geometry.width(), label->sizeHint().width()));
        shown = label->text();
        if (control.kind == HelpControlKind::Icon) {
            QVERIFY(!label->pixmap().isNull());
        }
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
    if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        shown = box->title();
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        shown = field->text();
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        shown = button->text();
    }
    QCOMPARE(shown, text(control.text));
    if (control.kind == HelpControlKind::AuthorLabel) {
        QVERIFY(widget->font().bold());
        QCOMPARE(widget->font().pixelSize(), keyvane::help::AuthorFontHeight);
    }
}

void HelpDialogTest::fieldsAreReadOnlyWithTheScrollBarColour()
{
    HelpDialog dialog(nullptr, [](const QUrl&) { return true; });
    const auto fields = dialog.findChildren<QLineEdit*>();
    QCOMPARE(fields.size(), 6);
    for (const QLineEdit* field : fields) {
        QVERIFY(field->isReadOnly());
        QCOMPARE(field->palette().color(QPalette::Active, QPalette::Base), QColor(keyvane::qt::ScrollBarColour));
        QCOMPARE(field->palette().color(QPalette::Inactive, QPalette::Base), QColor(keyvane::qt::ScrollBarColour));
    }
}

void HelpDialogTest::linksOpenWithAnExplicitSchemeAndTurnPurple()
{
    std::vector<QUrl> opened;
    HelpDialog dialog(nullptr, [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    dialog.show();
    auto* email = dialog.findChild<LinkLabel*>(QStringLiteral("EmailLink"));
    auto* web = dialog.findChild<LinkLabel*>(QStringLiteral("WebLink"));
    QVERIFY(email != nullptr && web != nullptr);
    QCOMPARE(web->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(web->font().underline());
    QCOMPARE(web->palette().color(QPalette::WindowText), dialog.palette().color(QPalette::Highlight));

    QTest::mouseClick(web, Qt::LeftButton);
    QTest::mouseClick(email, Qt::LeftButton);
    QCOMPARE(opened.size(), std::size_t{2});
    QCOMPARE(opened[0].toString(), "https://" + text(keyvane::help::AuthorWebAddress));
    QCOMPARE(opened[0].scheme(), QStringLiteral("https"));
    QCOMPARE(opened[1].toString(), "mailto:" + text(keyvane::help::AuthorEmail));
    QVERIFY(web->visited());
    QCOMPARE(web->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x80));
}

void HelpDialogTest::aLinkThatDoesNotOpenStaysAsItWas()
{
    HelpDialog dialog(nullptr, [](const QUrl&) { return false; });
    dialog.show();
    auto* web = dialog.findChild<LinkLabel*>(QStringLiteral("WebLink"));
    QVERIFY(web != nullptr);
    const QColor before = web->palette().color(QPalette::WindowText);
    QTest::mouseClick(web, Qt::LeftButton);
    QVERIFY(!web->visited());
    QCOMPARE(web->palette().color(QPalette::WindowText), before);
}

void HelpDialogTest::okHidesTheDialog()
{
    HelpDialog dialog(nullptr, [](const QUrl&) { return true; });
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int{QDialog::Accepted});
}

QTEST_MAIN(HelpDialogTest)
#include "HelpDialogTest.moc"
