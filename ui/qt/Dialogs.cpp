#include "ui/qt/Dialogs.h"

#include "ui/qt/QtText.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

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

SaveAnswer SystemDialogs::askToSave(QWidget* parent, const UserMessage& question)
{
    QMessageBox box(qtIcon(question.icon), toQString(question.caption), toQString(question.text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

QString SystemDialogs::chooseFile(const QString& title, const QStringList& nameFilters)
{
    QFileDialog dialog(nullptr, title, QDir::currentPath());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(nameFilters);
    // Modal before it is shown: shown first as a window of its own, it would stay blocked
    // behind a modal window that opened it (the window that makes a Keyvane.ini).
    dialog.setWindowModality(Qt::ApplicationModal);
    // At the start nothing else of the program is on the screen: bring the dialog to the front.
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles().value(0);
}

qsizetype SystemDialogs::chooseAnswer(QWidget* parent, const QString& caption, const QString& text,
                                      const QStringList& answers)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    std::vector<QAbstractButton*> buttons;
    for (const QString& answer : answers) {
        // Each answer does something of its own: none is Qt's Yes or No.
        buttons.push_back(box.addButton(answer, QMessageBox::ActionRole));
    }
    if (buttons.empty()) {
        return -1;
    }
    box.setDefaultButton(dynamic_cast<QPushButton*>(buttons.front()));
    box.setEscapeButton(buttons.back());
    // Before any window of the program, as the open dialog is: to the front.
    box.show();
    box.raise();
    box.activateWindow();
    box.exec();
    const auto chosen = std::ranges::find(buttons, box.clickedButton());
    return chosen == buttons.end() ? answers.size() - 1 : chosen - buttons.begin();
}

} // namespace keyvane::qt
