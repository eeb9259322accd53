// The smallest Qt Widgets program that asks for a file and then shows one window: what the
// Linux program's start-up is measured against. It pays the same open dialog, answered
// the same way, so that the difference is the program's own start-up.
#include <QApplication>
#include <QFileDialog>
#include <QWidget>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    if (QFileDialog::getOpenFileName(nullptr, QStringLiteral("Open a file")).isEmpty()) {
        return 1;
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("One window"));
    window.show();
    return QApplication::exec();
}
