#pragma once

#include "ui/qt/LinkOpener.h"

#include <QDialog>

namespace keyvane::qt {

// Who made the tool, how to reach the maker and how to support the work. Its OK button
// hides it; the window that opened it keeps it until the program ends.
class HelpDialog final : public QDialog {
    Q_OBJECT

  public:
    HelpDialog(QWidget* parent, const LinkOpener& openLink);
};

} // namespace keyvane::qt
