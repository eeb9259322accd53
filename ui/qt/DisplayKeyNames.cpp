#include "ui/qt/DisplayKeyNames.h"

#include "core/platform/posix/XServerKeyNames.h"

#include <QGuiApplication>

namespace keyvane::qt {

std::unique_ptr<KeyboardLayout> displayKeyNames()
{
    const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr) {
        return nullptr;
    }
    return keyNamesOfXServer(*x11->connection());
}

} // namespace keyvane::qt
