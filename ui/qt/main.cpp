#include "core/platform/FileSystem.h"
#include "core/platform/KeyNameSource.h"
#include "core/platform/ProfileReader.h"
#include "ui/qt/ClassicLook.h"
#include "ui/qt/Dialogs.h"
#include "ui/qt/DisplayCheck.h"
#include "ui/qt/Startup.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Said in one line, before Qt would abort with its own list of platform errors.
    if (const auto message = keyvane::qt::missingDisplayMessage()) {
        std::fprintf(stderr, "%s\n", message->c_str());
        return 1;
    }
    const QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Keyvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("keyvane"));
    QApplication::setWindowIcon(keyvane::qt::keyvaneIcon());

    keyvane::qt::SystemDialogs dialogs;
    keyvane::qt::Services services{dialogs, keyvane::qt::desktopLinkOpener(), keyvane::systemProfileReader(),
                                   keyvane::systemFileSystem(), keyvane::systemKeyNames()};
    return keyvane::qt::runKeyvane(services);
}
