/*
 * Builds key events that carry a native key code along with the Qt key and sends them to the
 * window's QWindow, from where Qt passes them on as it does real input.
 */
#include "tests/qt/support/KeyPresses.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <stdexcept>

namespace keyvane::qt::testing {

namespace {

void sendKeyEvent(QWidget* window, QEvent::Type type, XKey key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    QWindow* handle = window->windowHandle();
    // A widget has no window handle until its native window exists, so show the window before
    // pressing keys.
    if (handle == nullptr) {
        throw std::logic_error("the window is not shown");
    }
    QKeyEvent event(type, key.key, modifiers, key.nativeKeyCode, 0, 0, QString(), autoRepeat);
    // sendEvent delivers the event before it returns, so the event can live on the stack and its
    // effects can be checked right after the call.
    QApplication::sendEvent(handle, &event);
}

} // namespace

void pressKey(QWidget* window, XKey key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    sendKeyEvent(window, QEvent::KeyPress, key, modifiers, autoRepeat);
}

void releaseKey(QWidget* window, XKey key, Qt::KeyboardModifiers modifiers)
{
    sendKeyEvent(window, QEvent::KeyRelease, key, modifiers, false);
}

void typeKey(QWidget* window, XKey key, Qt::KeyboardModifiers modifiers)
{
    pressKey(window, key, modifiers);
    releaseKey(window, key, modifiers);
}

} // namespace keyvane::qt::testing
