#include "ui/qt/DisplayKeyboardLayout.h"

#include "core/platform/posix/XServerKeyboardLayout.h"

#include <QGuiApplication>

namespace keyvane::qt {

std::unique_ptr<KeyboardLayout> displayKeyboardLayout()
{
    const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr) {
        return nullptr;
    }
    return keyboardLayoutOfXServer(*x11->connection());
}

} // namespace keyvane::qt
