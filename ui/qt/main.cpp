#include "authoring/maker/IniMaker.h"
#include "core/platform/FileSystem.h"
#include "core/platform/KeyboardLayout.h"
#include "core/platform/ProfileReader.h"
#include "help/VersionText.h"
#include "ui/qt/ClassicLook.h"
#include "ui/qt/CommandLine.h"
#include "ui/qt/ConfigurationFolder.h"
#include "ui/qt/Dialogs.h"
#include "ui/qt/DisplayCheck.h"
#include "ui/qt/DisplayKeyboardLayout.h"
#include "ui/qt/Startup.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// The exit code when the command line is answered without a window: help, the version,
// or a refusal; nothing when the program is to run.
std::optional<int> answerCommandLine(const keyvane::qt::CommandLine& commandLine)
{
    using keyvane::qt::CommandAction;
    switch (commandLine.action) {
    case CommandAction::ShowHelp:
        std::fputs(keyvane::qt::helpText().c_str(), stdout);
        return 0;
    case CommandAction::ShowVersion:
        std::fputs(keyvane::help::versionText("keyvane").c_str(), stdout);
        return 0;
    case CommandAction::Refuse:
        std::fprintf(stderr, "%s\n", commandLine.error.c_str());
        return keyvane::qt::CommandLineErrorExitCode;
    case CommandAction::Run:
        break;
    }
    if (commandLine.makeIni) {
        if (commandLine.path) {
            if (const auto problem =
                    keyvane::authoring::gameFileProblem(keyvane::systemFileSystem(), *commandLine.path)) {
                std::fprintf(stderr, "keyvane: %s\n", problem->c_str());
                return keyvane::qt::CommandLineErrorExitCode;
            }
        }
    } else if (commandLine.path) {
        if (const auto problem = keyvane::qt::workFromConfiguration(*commandLine.path)) {
            std::fprintf(stderr, "%s\n", problem->c_str());
            return keyvane::qt::CommandLineErrorExitCode;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const keyvane::qt::CommandLine commandLine = keyvane::qt::parseCommandLine(arguments);
    if (const auto exitCode = answerCommandLine(commandLine)) {
        return *exitCode;
    }
    // Said in one line, before Qt would abort with its own list of platform errors.
    if (const auto message = keyvane::qt::missingDisplayMessage()) {
        std::fprintf(stderr, "%s\n", message->c_str());
        return 1;
    }
    // Every argument is Keyvane's own: Qt is shown only the program's name.
    int qtArgumentCount = 1;
    const QApplication application(qtArgumentCount, argv);
    QApplication::setApplicationName(QStringLiteral("Keyvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("keyvane"));
    QApplication::setWindowIcon(keyvane::qt::keyvaneIcon());

    // The keyboard's layout is read once, here: a later switch of layout keeps these names.
    const auto displayLayout = keyvane::qt::displayKeyboardLayout();
    const keyvane::KeyboardLayout& keyboardLayout = displayLayout ? *displayLayout : keyvane::systemKeyboardLayout();

    keyvane::qt::SystemDialogs dialogs;
    keyvane::qt::Services services{dialogs, keyvane::qt::desktopLinkOpener(), keyvane::systemProfileReader(),
                                   keyvane::systemFileSystem(), keyboardLayout};
    const keyvane::StartupRequest request{commandLine.makeIni, commandLine.makeIni ? commandLine.path : std::nullopt};
    const int exitCode = keyvane::qt::runKeyvane(services, request);
    // Qt 6.4's Wayland plugin now and then deadlocks while it disconnects (its event thread
    // waits for a read that never comes), after the windows are gone. Nothing of Keyvane's
    // is left to close here, so on Wayland the process ends without that teardown.
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}
