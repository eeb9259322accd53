#include "ui/qt/HelpDialog.h"
#include "help/MakerDetails.h"
#include "ui/qt/ClassicLook.h"
#include "ui/qt/LinkLabel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("content");

    QTest::newRow("author") << "Label1" << QRect(49, 10, 147, 24) << "Author: " + text(keyvane::help::AuthorName);
    QTest::newRow("contact box") << "GroupBox1" << QRect(7, 33, 234, 59) << "Contact Info: ";
    QTest::newRow("e-mail") << "RzURLLabel1" << QRect(11, 14, 84, 13) << text(keyvane::help::AuthorEmail);
    QTest::newRow("web") << "RzURLLabel2" << QRect(11, 33, 103, 13) << text(keyvane::help::AuthorWebAddress);
    QTest::newRow("support box") << "GroupBox2" << QRect(7, 98, 234, 182) << "Financially support of Author: ";
    QTest::newRow("support text") << "RzLabel1" << QRect(7, 20, 161, 26)
                                  << "You can support Author financially\nBank Numbers:";
    QTest::newRow("USD") << "RzEdit5" << QRect(7, 52, 221, 24) << "USD number: " + text(keyvane::help::UsdAccount);
    QTest::newRow("rubles") << "RzEdit6" << QRect(7, 78, 221, 24)
                            << "Rubles number: " + text(keyvane::help::RublesAccount);
    QTest::newRow("purses") << "RzLabel2" << QRect(7, 105, 92, 13) << "WebMoney purses:";
    QTest::newRow("R purse") << "RzEdit1" << QRect(7, 124, 104, 24) << text(keyvane::help::PurseR);
    QTest::newRow("Z purse") << "RzEdit2" << QRect(124, 124, 104, 24) << text(keyvane::help::PurseZ);
    QTest::newRow("U purse") << "RzEdit4" << QRect(7, 150, 104, 24) << text(keyvane::help::PurseU);
    QTest::newRow("E purse") << "RzEdit3" << QRect(124, 150, 104, 24) << text(keyvane::help::PurseE);
    QTest::newRow("OK") << "Button1" << QRect(88, 287, 65, 19) << "OK";
    QTest::newRow("icon") << "Image1" << QRect(8, 0, 32, 32) << "";
}

void HelpDialogTest::showsTheMakersDetailsInPlace()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, content);

    HelpDialog dialog(nullptr, [](const QUrl&) { return true; });
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Help / Support"));
    QCOMPARE(dialog.size(), QSize(249, 312));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    auto* widget = dialog.findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A label keeps its place and height and grows to fit its text.
        QCOMPARE(label->pos(), geometry.topLeft());
        QCOMPARE(label->height(), geometry.height());
        QCOMPARE(label->width(), std::max(geometry.width(), label->sizeHint().width()));
        shown = label->text();
        if (name == u"Image1") {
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
    QCOMPARE(shown, content);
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
    auto* email = dialog.findChild<LinkLabel*>(QStringLiteral("RzURLLabel1"));
    auto* web = dialog.findChild<LinkLabel*>(QStringLiteral("RzURLLabel2"));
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
    QCOMPARE(web->palette().color(QPalette::WindowText), QColor(keyvane::qt::VisitedLinkColour));
}

void HelpDialogTest::aLinkThatDoesNotOpenStaysAsItWas()
{
    HelpDialog dialog(nullptr, [](const QUrl&) { return false; });
    dialog.show();
    auto* web = dialog.findChild<LinkLabel*>(QStringLiteral("RzURLLabel2"));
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
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int{QDialog::Accepted});
}

QTEST_MAIN(HelpDialogTest)
#include "HelpDialogTest.moc"
