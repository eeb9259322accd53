#include "ui/qt/HelpDialog.h"

#include "help/HelpDialogContent.h"
#include "ui/qt/ClassicLook.h"
#include "ui/qt/LinkLabel.h"
#include "ui/qt/OwnedByParent.h"
#include "ui/qt/QtText.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace keyvane::qt {
namespace {

constexpr int IconSize = 32;

void makeReadOnly(QLineEdit& field)
{
    field.setReadOnly(true);
    // The same colour with or without the focus.
    QPalette fieldPalette = field.palette();
    fieldPalette.setColor(QPalette::Base, QColor::fromRgb(ScrollBarColour));
    field.setPalette(fieldPalette);
    field.setCursorPosition(0);
}

// Labels grow to fit their text, as they size themselves on Windows: the maker's details
// are longer or shorter from one build to the next.
void fitToText(QWidget& label)
{
    label.resize(std::max(label.width(), label.sizeHint().width()), label.height());
}

QWidget* makeControl(const help::HelpControl& control, QWidget* parent, QDialog& dialog, const LinkOpener& openLink)
{
    using enum help::HelpControlKind;
    const QString text = toQString(control.text);
    switch (control.kind) {
    case Icon: {
        auto* image = ownedByParent<QLabel>(parent);
        image->setPixmap(keyvaneIcon().pixmap(IconSize, IconSize));
        return image;
    }
    case AuthorLabel: {
        auto* author = ownedByParent<QLabel>(text, parent);
        author->setFont(classicFont(help::AuthorFontHeight, true));
        return author;
    }
    case Label:
        return ownedByParent<QLabel>(text, parent);
    case GroupBox:
        return ownedByParent<QGroupBox>(text, parent);
    case Link:
        return ownedByParent<LinkLabel>(text, QUrl(toQString(control.link)), openLink, parent);
    case ReadOnlyField: {
        auto* field = ownedByParent<QLineEdit>(text, parent);
        makeReadOnly(*field);
        return field;
    }
    case OkButton: {
        auto* ok = ownedByParent<QPushButton>(text, parent);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        return ok;
    }
    }
    throw std::logic_error("unknown kind of help dialog control");
}

} // namespace

HelpDialog::HelpDialog(QWidget* parent, const LinkOpener& openLink)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("HelpSupport"));
    setWindowTitle(toQString(help::HelpDialogTitle));
    setWindowIcon(keyvaneIcon());
    setFont(classicFont(WindowFontHeight));
    setFixedSize(help::HelpDialogClientWidth, help::HelpDialogClientHeight);

    std::map<std::string_view, QWidget*> boxes;
    for (const help::HelpControl& control : help::helpDialogControls()) {
        QWidget* holder = control.parent.empty() ? this : boxes.at(control.parent);
        QWidget* widget = makeControl(control, holder, *this, openLink);
        widget->setObjectName(toQString(control.role));
        widget->setGeometry(qRectOf(control.place));
        if (control.kind == help::HelpControlKind::GroupBox) {
            boxes.emplace(control.role, widget);
        }
        if (control.kind == help::HelpControlKind::AuthorLabel || control.kind == help::HelpControlKind::Label ||
            control.kind == help::HelpControlKind::Link) {
            fitToText(*widget);
        }
    }
}

} // namespace keyvane::qt
