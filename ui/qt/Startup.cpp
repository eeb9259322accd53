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
    } catch (const std::exception& error) {
        // A C++ exception carries no code address to show.
        services.dialogs.showMessage(
            nullptr, fatalErrorMessage(errorClassName(error), moduleName(), std::nullopt, error.what()));
        return FatalExitCode;
    }
    window.show();
    return QApplication::exec();
}

} // namespace keyvane::qt
