#include "ui/qt/KeyCaptureFilter.h"

#include "ui/qt/EvdevScanCodes.h"
#include "ui/qt/KeyDownMessage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <linux/input-event-codes.h>

namespace keyvane::qt {
namespace {

PressedKey pressedKeyOf(const QKeyEvent& event)
{
    PressedKey key;
    key.evdevCode = evdevCodeOfNativeKey(event.nativeScanCode()).value_or(0);
    // The modifiers of a press of Alt itself may not include Alt yet.
    key.altHeld =
        event.modifiers().testFlag(Qt::AltModifier) || key.evdevCode == KEY_LEFTALT || key.evdevCode == KEY_RIGHTALT;
    key.ctrlHeld = event.modifiers().testFlag(Qt::ControlModifier);
    key.autoRepeat = event.isAutoRepeat();
    return key;
}

} // namespace

KeyCaptureFilter::KeyCaptureFilter(KeyDownHandler onKeyDown, QObject* parent)
    : QObject(parent), onKeyDown_(std::move(onKeyDown))
{
    QCoreApplication::instance()->installEventFilter(this);
}

void KeyCaptureFilter::watch(QWidget* window)
{
    windows_.emplace_back(window);
}

bool KeyCaptureFilter::isWatched(const QObject* window) const
{
    for (const QPointer<QWidget>& watched : windows_) {
        if (!watched.isNull() && watched->windowHandle() == window) {
            return true;
        }
    }
    return false;
}

bool KeyCaptureFilter::eventFilter(QObject* watched, QEvent* event)
{
    // A press goes to its window first, then to the focus widget and on to its parents;
    // taking it at the window alone hands each press on exactly once.
    if (event->type() == QEvent::KeyPress && qobject_cast<QWindow*>(watched) != nullptr && isWatched(watched)) {
        const KeyDownMessage message = keyDownMessage(pressedKeyOf(*static_cast<QKeyEvent*>(event)));
        onKeyDown_(message.message, message.lParam);
    }
    return false;
}

} // namespace keyvane::qt
