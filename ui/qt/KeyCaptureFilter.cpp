#include "ui/qt/KeyCaptureFilter.h"

#include "core/platform/posix/EvdevScanCodes.h"
#include "ui/qt/PressedKey.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace keyvane::qt {
namespace {

PressedKey pressedKeyOf(const QKeyEvent& event)
{
    PressedKey key;
    key.evdevCode = evdevCodeOfNativeKey(event.nativeScanCode()).value_or(0);
    key.altHeld = event.modifiers().testFlag(Qt::AltModifier);
    key.ctrlHeld = event.modifiers().testFlag(Qt::ControlModifier);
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
    return std::ranges::any_of(windows_, [window](const QPointer<QWidget>& watched) {
        return !watched.isNull() && watched->windowHandle() == window;
    });
}

bool KeyCaptureFilter::eventFilter(QObject* watched, QEvent* event)
{
    // A press goes to its window first, then to the focus widget and on to its parents;
    // taking it at the window alone hands each press on exactly once.
    const auto* press = event->type() == QEvent::KeyPress ? dynamic_cast<const QKeyEvent*>(event) : nullptr;
    if (press != nullptr && qobject_cast<QWindow*>(watched) != nullptr && isWatched(watched)) {
        onKeyDown_(keyOf(pressedKeyOf(*press)));
    }
    return false;
}

} // namespace keyvane::qt
