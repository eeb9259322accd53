#include "tests/qt/support/ScriptedDialogs.h"

namespace keyvane::qt::testing {

bool ScriptedDialogs::showMessage(QWidget* /*parent*/, const UserMessage& message)
{
    messages.push_back(message);
    if (whileShown) {
        whileShown(message);
    }
    return message.buttons == MessageButtons::Ok || answerYes;
}

QString ScriptedDialogs::chooseFile(const QString& title, const QStringList& nameFilters)
{
    fileRequests.push_back({title, nameFilters});
    return chosenFile;
}

} // namespace keyvane::qt::testing
