#include "ui/qt/MainWindow.h"

#include "core/MainWindowLayout.h"
#include "core/RowView.h"
#include "ui/qt/ClassicLook.h"
#include "ui/qt/HelpDialog.h"
#include "ui/qt/KeyCaptureFilter.h"
#include "ui/qt/OwnedByParent.h"
#include "ui/qt/QtText.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <optional>
#include <utility>

namespace keyvane::qt {
namespace {

QSize clientSizeOf(const MainWindowLayout& layout)
{
    return {layout.clientWidth, layout.clientHeight};
}

QPushButton* makeButton(QWidget* parent, const QString& name)
{
    auto* button = ownedByParent<QPushButton>(parent);
    button->setObjectName(name);
    // Tab and click both give it the focus: the whole edit works from the keyboard.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

void paintBackground(QLabel& label, const std::optional<RgbColour>& rgb)
{
    QPalette labelPalette = label.palette();
    labelPalette.setColor(QPalette::Window,
                          rgb ? qColorOf(*rgb) : label.parentWidget()->palette().color(QPalette::Window));
    label.setPalette(labelPalette);
}

} // namespace

MainWindow::MainWindow(BindingTable& table, Dialogs& dialogs, LinkOpener openLink)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      table_(table), dialogs_(dialogs), openLink_(std::move(openLink)),
      keyCapture_(ownedByParent<KeyCaptureFilter>([this](Key key) { AppMessage(key); }, this)),
      button1_(makeButton(this, QStringLiteral("Button1"))), button2_(makeButton(this, QStringLiteral("Button2"))),
      button3_(makeButton(this, QStringLiteral("Button3")))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(keyvaneIcon());
    setFont(classicFont(WindowFontHeight));
    keyCapture_->watch(this);
    connect(button1_, &QPushButton::clicked, this, &MainWindow::Button1Click);
    connect(button2_, &QPushButton::clicked, this, &MainWindow::Button2Click);
    connect(button3_, &QPushButton::clicked, this, &MainWindow::Button3Click);
}

void MainWindow::RunModule(const Configuration& configuration, const std::string& targetFileName)
{
    table_.load(configuration, targetFileName);
    setWindowTitle(toQString(configuration.formName()));

    const auto entryCount = static_cast<int>(table_.entryCount());
    const QScreen* screen = QGuiApplication::primaryScreen();
    std::optional<ScreenRoom> room;
    if (screen != nullptr) {
        // The window manager's frame is known only once the window is shown: leave room for
        // a title bar as the style draws one.
        room = ScreenRoom{screen->availableGeometry().height() - style()->pixelMetric(QStyle::PM_TitleBarHeight),
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent)};
    }
    const MainWindowLayout layout = layoutMainWindow(entryCount, room);
    buildRows(layout.scrolls ? makeRowsView(layout) : this);
    for (std::size_t row = 0; row < keyButtons_.size(); ++row) {
        keyLabels_[row]->setGeometry(qRectOf(layout.labels[row]));
        keyButtons_[row]->setGeometry(qRectOf(layout.keyButtons[row]));
    }
    button1_->setGeometry(qRectOf(layout.cancelButton));
    button2_->setGeometry(qRectOf(layout.writeButton));
    button3_->setGeometry(qRectOf(layout.helpButton));
    button1_->setText(toQString(configuration.cancelCaption()));
    button2_->setText(toQString(configuration.writeCaption()));
    button3_->setText(toQString(configuration.helpCaption()));
    setFixedSize(clientSizeOf(layout));
    orderTabStops();

    if (screen != nullptr) {
        move(screen->availableGeometry().center() - rect().center());
    }
    render();
}

QWidget* MainWindow::makeRowsView(const MainWindowLayout& layout)
{
    rowsView_ = ownedByParent<QScrollArea>(this);
    rowsView_->setObjectName(QStringLiteral("RowsView"));
    rowsView_->setGeometry(0, 0, clientSizeOf(layout).width(), layout.rowsViewHeight);
    rowsView_->setFrameShape(QFrame::NoFrame);
    rowsView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rowsView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Keys are the table's: the view never takes the focus, so arrows and Page Down
    // reach the capture and do not scroll. The wheel and the scroll bar do.
    rowsView_->setFocusPolicy(Qt::NoFocus);
    rowsView_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    rowsView_->verticalScrollBar()->setSingleStep(layout.rowHeight); // a line is a row
    auto* rows = ownedByParent<QWidget>(rowsView_);
    rows->setObjectName(QStringLiteral("Rows"));
    rows->setFixedSize(clientSizeOf(layout).width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                       layout.rowsHeight);
    rowsView_->setWidget(rows); // the view takes it over
    return rows;
}

void MainWindow::buildRows(QWidget* parent)
{
    for (std::size_t row = 0; row < table_.entryCount(); ++row) {
        // Named as users count entries, from 1.
        const auto n = static_cast<qulonglong>(row + 1);
        auto* label = ownedByParent<QLabel>(toQString(table_.entry(row).label), parent);
        label->setObjectName(QStringLiteral("KeyLabel%1").arg(n));
        // Opaque, so that the state colour fills the label.
        label->setAutoFillBackground(true);
        keyLabels_.push_back(label);

        QPushButton* button = makeButton(parent, QStringLiteral("KeyButton%1").arg(n));
        connect(button, &QPushButton::clicked, this, [this, row] { BtnClick(row); });
        keyButtons_.push_back(button);
    }
}

void MainWindow::orderTabStops()
{
    // As the window reads: the rows from the top, then the bottom row from left to right.
    std::vector<QWidget*> order(keyButtons_.begin(), keyButtons_.end());
    order.insert(order.end(), {button3_, button1_, button2_});
    // Qt leaves a pair alone when the second already follows the first, looking through
    // the window itself, which sits between the last and the first button made: while it
    // is a tab stop of its own, the bottom buttons move past it to the end of the ring.
    setFocusPolicy(Qt::TabFocus);
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    setFocusPolicy(Qt::NoFocus);
}

void MainWindow::render()
{
    const bool enabled = table_.buttonsEnabled();
    for (std::size_t row = 0; row < keyButtons_.size(); ++row) {
        const RowView view = rowView(table_, row);
        keyButtons_[row]->setText(toQString(view.caption));
        keyButtons_[row]->setToolTip(toQString(view.tooltip));
        keyButtons_[row]->setAccessibleName(toQString(view.accessibleName));
        keyButtons_[row]->setEnabled(view.enabled);
        paintBackground(*keyLabels_[row], view.colour);
    }
    button1_->setEnabled(enabled);
    button2_->setEnabled(enabled);
    button3_->setEnabled(enabled);
}

void MainWindow::runHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        render();
        dialogs_.showMessage(this, errorBoxMessage(error.what()));
    }
}

bool MainWindow::event(QEvent* event)
{
    // The key that ended a capture was meant for the game: rather than its usual effect
    // here (Tab would move on), the focus goes back to the row's button.
    if (event->type() == QEvent::KeyPress && focusAfterCapture_ != nullptr) {
        std::exchange(focusAfterCapture_, nullptr)->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::event(event);
}

bool MainWindow::focusNextPrevChild(bool next)
{
    const bool moved = QWidget::focusNextPrevChild(next);
    if (moved && rowsView_ != nullptr) {
        rowsView_->ensureWidgetVisible(focusWidget());
    }
    return moved;
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    raise();
    activateWindow();
}

void MainWindow::BtnClick(std::size_t row)
{
    runHandler([&] {
        table_.startCapture(row);
        // The window holds the focus while every button is disabled. Otherwise Qt would hand
        // it along the disabled buttons one by one, and the key that ends the capture would
        // reach a button: Space would click it and arm the next capture.
        setFocus(Qt::OtherFocusReason);
        render();
    });
}

void MainWindow::AppMessage(Key key)
{
    runHandler([&] {
        const auto waiting = table_.captureIndex();
        const auto refusal = table_.keyDown(key);
        render();
        // This key goes on to the window, which holds the focus during a capture.
        if (waiting && focusWidget() == this) {
            focusAfterCapture_ = keyButtons_[*waiting];
        }
        if (refusal) {
            dialogs_.showMessage(this, *refusal);
        }
    });
}

void MainWindow::Button1Click()
{
    close();
}

void MainWindow::Button2Click()
{
    runHandler([&] {
        const WriteResult result =
            table_.save([this](const UserMessage& question) { return dialogs_.showMessage(this, question); });
        if (result.message) {
            dialogs_.showMessage(this, *result.message);
        }
        if (result.outcome == WriteOutcome::Written) {
            close();
        }
    });
}

void MainWindow::Button3Click()
{
    // Kept by the window until the program ends; each click makes a new one.
    auto* help = ownedByParent<HelpDialog>(this, openLink_);
    keyCapture_->watch(help);
    help->exec();
}

} // namespace keyvane::qt
