#include "ui/qt/LinkOpener.h"

#include <QDesktopServices>

namespace keyvane::qt {

LinkOpener desktopLinkOpener()
{
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

} // namespace keyvane::qt
