#pragma once

#include "core/BindingTable.h"
#include "core/Configuration.h"
#include "core/MainWindowLayout.h"
#include "ui/qt/Dialogs.h"
#include "ui/qt/LinkOpener.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

namespace keyvane::qt {

class KeyCaptureFilter;

// The one working window: a label and a key button per binding, and the help, cancel
// and write buttons below them. It shows the binding table and hands it the clicks and
// key presses; the table keeps every rule.
class MainWindow final : public QWidget {
    Q_OBJECT

  public:
    // Hidden until shown; from here on every key press of this window and of its help
    // dialogs reaches the table.
    MainWindow(BindingTable& table, Dialogs& dialogs, LinkOpener openLink);

    // Loads the table and builds the rows and the size of the window. Throws what the
    // load throws.
    void RunModule(const Configuration& configuration, const std::string& targetFileName);

  protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BtnClick(std::size_t row);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void AppMessage(Key key);

    // The scrolled view that holds the rows of a table taller than the screen; returns
    // the widget the rows go in.
    QWidget* makeRowsView(const MainWindowLayout& layout);
    void buildRows(QWidget* parent);
    void orderTabStops();
    void render();
    // An error that escapes a handler is shown in the error box; the program goes on.
    void runHandler(const std::function<void()>& handler);

    BindingTable& table_;
    Dialogs& dialogs_;
    LinkOpener openLink_;
    KeyCaptureFilter* keyCapture_;
    QPushButton* button1_;
    QPushButton* button2_;
    QPushButton* button3_;
    QScrollArea* rowsView_ = nullptr; // only for a table taller than the screen
    std::vector<QLabel*> keyLabels_;
    std::vector<QPushButton*> keyButtons_;
    // The button of the row whose capture the last key press ended, until that press
    // reaches the window.
    QPushButton* focusAfterCapture_ = nullptr;
};

} // namespace keyvane::qt
