#pragma once

#include "core/UserMessages.h"
#include "ui/qt/Dialogs.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace keyvane::qt::testing {

// Dialogs answered in advance: every message box is recorded and closed at once (a question
// with the answer set here), and the open dialog returns the name set here.
class ScriptedDialogs final : public Dialogs {
  public:
    struct FileRequest {
        QString title;
        QStringList nameFilters;
    };

    struct Question {
        QString caption;
        QString text;
        QStringList answers;
    };

    bool showMessage(QWidget* parent, const UserMessage& message) override;
    [[nodiscard]] SaveAnswer askToSave(QWidget* parent, const UserMessage& question) override;
    [[nodiscard]] QString chooseFile(const QString& title, const QStringList& nameFilters) override;
    [[nodiscard]] qsizetype chooseAnswer(QWidget* parent, const QString& caption, const QString& text,
                                         const QStringList& answers) override;

    QString chosenFile;
    std::vector<UserMessage> messages;
    bool answerYes = true;
    // The answer to a question whether to save, which is recorded with the messages.
    SaveAnswer saveAnswer = SaveAnswer::Cancel;
    std::vector<FileRequest> fileRequests;
    // The open dialog's answers in turn, before chosenFile.
    std::vector<QString> chosenFiles;
    // The answer a question gets, by its button's caption; an empty one closes the box.
    QString answer;
    std::vector<Question> questions;
    // Runs while a message box would be open, to look at the windows behind it.
    std::function<void(const UserMessage&)> whileShown;
};

} // namespace keyvane::qt::testing
