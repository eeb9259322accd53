#include "ui/qt/Startup.h"

#include "core/BindingTable.h"
#include "core/Configuration.h"
#include "core/Errors.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/QtFileFilters.h"
#include "ui/qt/QtText.h"

#include <QApplication>
#include <QFileInfo>

#include <string>

namespace keyvane::qt {
namespace {

constexpr int FatalExitCode = 1;

std::string moduleName()
{
    return toFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

} // namespace

UserMessage fatalErrorMessage(std::string_view errorKind, std::string_view module, std::string_view errorText)
{
    return {"Exception " + std::string(errorKind) + " in module " + std::string(module) + ".\n" +
                errorBoxMessage(errorText).text,
            "Application Error", MessageIcon::Error};
}

int runKeyvane(Services& services)
{
    BindingTable table(services.files, services.keyNames);
    MainWindow window(table, services.dialogs, services.openLink);

    if (!isExistingFile(std::string(IniFileName))) {
        services.dialogs.showMessage(nullptr, iniFileNotFoundMessage());
        return 0;
    }
    try {
        const Configuration configuration(services.profiles, expandIniFilePath());
        const QString targetName = services.dialogs.chooseFile(
            toQString(configuration.openName()), qtNameFilters(parseFileFilter(configuration.filterName())));
        const std::string targetFileName = toFileName(targetName);
        if (targetName.isEmpty() || !isExistingFile(targetFileName)) {
            return 0;
        }
        window.RunModule(configuration, targetFileName);
    } catch (const KeyvaneError& error) {
        services.dialogs.showMessage(nullptr, fatalErrorMessage(error.kindName(), moduleName(), error.what()));
        return FatalExitCode;
    } catch (const std::exception& error) {
        services.dialogs.showMessage(nullptr, fatalErrorMessage("std::exception", moduleName(), error.what()));
        return FatalExitCode;
    }
    window.show();
    return QApplication::exec();
}

} // namespace keyvane::qt
