#include "ui/qt/HelpDialog.h"

#include "help/HelpLinks.h"
#include "help/MakerDetails.h"
#include "ui/qt/ClassicLook.h"
#include "ui/qt/LinkLabel.h"
#include "ui/qt/OwnedByParent.h"
#include "ui/qt/QtText.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace keyvane::qt {
namespace {

constexpr QSize ClientSize{249, 312};
constexpr int AuthorFontHeight = 19;
constexpr int IconSize = 32;

template <typename Widget, typename... Args>
Widget* place(QWidget* parent, const char* name, QRect geometry, Args&&... args)
{
    auto* widget = ownedByParent<Widget>(std::forward<Args>(args)..., parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

void addReadOnlyField(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    auto* field = place<QLineEdit>(parent, name, geometry, text);
    field->setReadOnly(true);
    // The same colour with or without the focus.
    QPalette fieldPalette = field->palette();
    fieldPalette.setColor(QPalette::Base, QColor::fromRgb(ScrollBarColour));
    field->setPalette(fieldPalette);
    field->setCursorPosition(0);
}

// Labels grow to fit their text, as they size themselves on Windows: the maker's details
// are longer or shorter from one build to the next.
template <typename Label> Label* fitToText(Label* label)
{
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    return label;
}

QString text(std::string_view detail)
{
    return toQString(detail);
}

} // namespace

HelpDialog::HelpDialog(QWidget* parent, const LinkOpener& openLink)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("HelpSupport"));
    setWindowTitle(QStringLiteral("Help / Support"));
    setWindowIcon(keyvaneIcon());
    setFont(classicFont(WindowFontHeight));
    setFixedSize(ClientSize);

    auto* image = place<QLabel>(this, "Image1", {8, 0, IconSize, IconSize});
    image->setPixmap(keyvaneIcon().pixmap(IconSize, IconSize));

    auto* author =
        place<QLabel>(this, "Label1", {49, 10, 147, 24}, QStringLiteral("Author: ") + text(help::AuthorName));
    author->setFont(classicFont(AuthorFontHeight, true));
    fitToText(author);

    auto* contact = place<QGroupBox>(this, "GroupBox1", {7, 33, 234, 59}, QStringLiteral("Contact Info: "));
    const QString email = text(help::AuthorEmail);
    const QString web = text(help::AuthorWebAddress);
    fitToText(place<LinkLabel>(contact, "RzURLLabel1", {11, 14, 84, 13}, email,
                               QUrl(text(help::mailLink(help::AuthorEmail))), openLink));
    fitToText(place<LinkLabel>(contact, "RzURLLabel2", {11, 33, 103, 13}, web,
                               QUrl(text(help::webLink(help::AuthorWebAddress))), openLink));

    auto* support =
        place<QGroupBox>(this, "GroupBox2", {7, 98, 234, 182}, QStringLiteral("Financially support of Author: "));
    fitToText(place<QLabel>(support, "RzLabel1", {7, 20, 161, 26},
                            QStringLiteral("You can support Author financially\nBank Numbers:")));
    addReadOnlyField(support, "RzEdit5", {7, 52, 221, 24}, QStringLiteral("USD number: ") + text(help::UsdAccount));
    addReadOnlyField(support, "RzEdit6", {7, 78, 221, 24},
                     QStringLiteral("Rubles number: ") + text(help::RublesAccount));
    fitToText(place<QLabel>(support, "RzLabel2", {7, 105, 92, 13}, QStringLiteral("WebMoney purses:")));
    addReadOnlyField(support, "RzEdit1", {7, 124, 104, 24}, text(help::PurseR));
    addReadOnlyField(support, "RzEdit2", {124, 124, 104, 24}, text(help::PurseZ));
    addReadOnlyField(support, "RzEdit4", {7, 150, 104, 24}, text(help::PurseU));
    addReadOnlyField(support, "RzEdit3", {124, 150, 104, 24}, text(help::PurseE));

    auto* ok = place<QPushButton>(this, "Button1", {88, 287, 65, 19}, QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace keyvane::qt
