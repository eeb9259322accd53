#include "ui/qt/Startup.h"

#include "core/BindingTable.h"
#include "core/Errors.h"
#include "core/FileFilter.h"
#include "core/Startup.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/MakerWindow.h"
#include "ui/qt/QtFileFilters.h"
#include "ui/qt/QtText.h"

#include <QApplication>
#include <QFileInfo>

#include <string>

namespace keyvane::qt {
namespace {

std::string moduleName()
{
    return toFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

// The start-up sequence with the Linux program's windows.
class QtStartupShell final : public StartupShell {
  public:
    explicit QtStartupShell(Services& services)
        : services_(services), table_(services.files, services.keyboardLayout),
          window_(table_, services.dialogs, services.openLink)
    {
    }

    void showMessage(const UserMessage& message) override { services_.dialogs.showMessage(nullptr, message); }

    std::optional<std::string> chooseTarget(const std::string& title, const std::string& filter) override
    {
        const QString chosen = services_.dialogs.chooseFile(toQString(title), qtNameFilters(parseFileFilter(filter)));
        if (chosen.isEmpty()) {
            return std::nullopt;
        }
        return toFileName(chosen);
    }

    void buildMainWindow(const Configuration& configuration, const std::string& targetFileName) override
    {
        window_.RunModule(configuration, targetFileName);
    }

    void showFatalError(const std::exception& error) override
    {
        // A C++ exception carries no code address to show.
        services_.dialogs.showMessage(
            nullptr, fatalErrorMessage(errorClassName(error), moduleName(), std::nullopt, error.what()));
    }

    int runMainWindow() override
    {
        window_.show();
        return QApplication::exec();
    }

    MissingIniAnswer askAboutMissingIni(const MissingIniQuestion& question) override
    {
        QStringList captions;
        for (const auto& answer : question.answers) {
            captions.push_back(toQString(answer.second));
        }
        const qsizetype chosen =
            services_.dialogs.chooseAnswer(nullptr, toQString(question.caption), toQString(question.text), captions);
        if (chosen < 0 || chosen >= captions.size()) {
            return MissingIniAnswer::Decline;
        }
        return question.answers[static_cast<std::size_t>(chosen)].first;
    }

    std::optional<MadeIni> makeIni(const std::optional<std::string>& gameFile) override
    {
        MakerWindow maker(services_.dialogs, services_.files, services_.profiles, services_.keyboardLayout);
        return maker.run(gameFile);
    }

  private:
    Services& services_;
    BindingTable table_;
    MainWindow window_;
};

} // namespace

int runKeyvane(Services& services, const StartupRequest& request)
{
    QtStartupShell shell(services);
    return runStartup(shell, services.profiles, request);
}

} // namespace keyvane::qt
