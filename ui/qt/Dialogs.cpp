#include "ui/qt/Dialogs.h"

#include "ui/qt/QtText.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace keyvane::qt {
namespace {

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

bool SystemDialogs::showMessage(QWidget* parent, const UserMessage& message)
{
    const bool question = message.buttons == MessageButtons::YesNo;
    QMessageBox box(qtIcon(message.icon), toQString(message.caption), toQString(message.text),
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    const int answer = box.exec();
    return !question || answer == QMessageBox::Yes;
}

QString SystemDialogs::chooseFile(const QString& title, const QStringList& nameFilters)
{
    QFileDialog dialog(nullptr, title, QDir::currentPath());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(nameFilters);
    // Nothing else of the program is on the screen yet: bring the dialog to the front.
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles().value(0);
}

} // namespace keyvane::qt
