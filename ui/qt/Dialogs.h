#pragma once

#include "core/UserMessages.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace keyvane::qt {

// The modal dialogs that run loops of their own. Tests answer them in advance.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // A message box; returns when it is closed: true for OK or Yes.
    virtual bool showMessage(QWidget* parent, const UserMessage& message) = 0;

    // A question of MessageButtons::SaveDiscardCancel, with Qt's own Save, Discard and Cancel.
    [[nodiscard]] virtual SaveAnswer askToSave(QWidget* parent, const UserMessage& question) = 0;

    // The open-file dialog, started in the current folder; the chosen name, or an empty
    // one after Cancel. A name that is no existing file is returned as typed.
    [[nodiscard]] virtual QString chooseFile(const QString& title, const QStringList& nameFilters) = 0;

    // A question whose answers are named on its buttons, in order; the answer's place, or
    // the last one's when the box is closed.
    [[nodiscard]] virtual qsizetype chooseAnswer(QWidget* parent, const QString& caption, const QString& text,
                                                 const QStringList& answers) = 0;
};

// Qt's message box and file dialog.
class SystemDialogs final : public Dialogs {
  public:
    bool showMessage(QWidget* parent, const UserMessage& message) override;
    [[nodiscard]] SaveAnswer askToSave(QWidget* parent, const UserMessage& question) override;
    [[nodiscard]] QString chooseFile(const QString& title, const QStringList& nameFilters) override;
    [[nodiscard]] qsizetype chooseAnswer(QWidget* parent, const QString& caption, const QString& text,
                                         const QStringList& answers) override;
};

} // namespace keyvane::qt
