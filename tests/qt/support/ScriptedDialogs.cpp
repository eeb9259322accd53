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

SaveAnswer ScriptedDialogs::askToSave(QWidget* /*parent*/, const UserMessage& question)
{
    messages.push_back(question);
    return saveAnswer;
}

QString ScriptedDialogs::chooseFile(const QString& title, const QStringList& nameFilters)
{
    fileRequests.push_back({title, nameFilters});
    if (!chosenFiles.empty()) {
        const QString chosen = chosenFiles.front();
        chosenFiles.erase(chosenFiles.begin());
        return chosen;
    }
    return chosenFile;
}

qsizetype ScriptedDialogs::chooseAnswer(QWidget* /*parent*/, const QString& caption, const QString& text,
                                        const QStringList& answers)
{
    questions.push_back({caption, text, answers});
    const qsizetype chosen = answers.indexOf(answer);
    return chosen < 0 ? answers.size() - 1 : chosen;
}

} // namespace keyvane::qt::testing
