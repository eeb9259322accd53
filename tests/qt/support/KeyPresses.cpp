#include "tests/qt/support/KeyPresses.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <stdexcept>

namespace keyvane::qt::testing {

void pressKey(QWidget* window, XKey key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    QWindow* handle = window->windowHandle();
    if (handle == nullptr) {
        throw std::logic_error("the window is not shown");
    }
    QKeyEvent press(QEvent::KeyPress, key.key, modifiers, key.nativeKeyCode, 0, 0, QString(), autoRepeat);
    QApplication::sendEvent(handle, &press);
}

} // namespace keyvane::qt::testing
