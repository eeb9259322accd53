// The program's entry: the start-up sequence with the Windows program's windows.

#include "ui/win32/DialogTexts.h"
#include "ui/win32/MainWindow.h"
#include "ui/win32/MakerWindow.h"
#include "ui/win32/MessageBoxes.h"
#include "ui/win32/StartupArguments.h"
#include "ui/win32/framework/Application.h"
#include "ui/win32/framework/ChoiceBox.h"

#include "core/Startup.h"
#include "core/platform/FileSystem.h"
#include "core/platform/KeyboardLayout.h"
#include "core/platform/ProfileReader.h"
#include "core/platform/win32/WideText.h"

#include <shellapi.h>

#include <exception>
#include <memory>
#include <vector>

namespace keyvane::win32 {
namespace {

class Win32StartupShell final : public StartupShell {
  public:
    Win32StartupShell(TApplication& application, TForm1& form, const ProfileReader& profiles)
        : application_(application), form_(form), profiles_(profiles)
    {
    }

    void showMessage(const UserMessage& message) override { showUserMessage(application_, message); }

    // The title and the filter are texts of "Keyvane.ini", in the ANSI code page; the core
    // holds the chosen name in UTF-8.
    std::optional<std::string> chooseTarget(const std::string& title, const std::string& filter) override
    {
        TOpenDialog& dialog = form_.OpenDialog1;
        setDialogTexts(dialog, title, filter);
        // The dialog's own result is not looked at: an empty name is Cancel.
        (void)dialog.Execute(application_.Handle());
        if (dialog.FileName.empty()) {
            return std::nullopt;
        }
        return utf8FromWide(dialog.FileName);
    }

    void buildMainWindow(const Configuration& configuration, const std::string& targetFileName) override
    {
        form_.RunModule(configuration, targetFileName);
    }

    void showFatalError(const std::exception& error) override { win32::showFatalError(error); }

    int runMainWindow() override
    {
        application_.Run();
        return 0;
    }

    // The answers' captions and the text are the core's, in ASCII.
    MissingIniAnswer askAboutMissingIni(const MissingIniQuestion& question) override
    {
        std::vector<std::wstring> buttons;
        std::size_t decline = question.answers.size();
        for (const auto& [answer, caption] : question.answers) {
            if (answer == MissingIniAnswer::Decline) {
                decline = buttons.size();
            }
            buttons.push_back(wideFromAnsi(caption));
        }
        const std::size_t chosen = AskChoice(application_.Handle(), wideFromAnsi(question.caption),
                                             wideFromAnsi(question.text), buttons, decline);
        return chosen < question.answers.size() ? question.answers[chosen].first : MissingIniAnswer::Decline;
    }

    std::optional<MadeIni> makeIni(const std::optional<std::string>& gameFile) override
    {
        auto* maker = application_.CreateForm<TMakeIniForm>(systemFileSystem(), profiles_, systemKeyboardLayout());
        return maker->Execute(gameFile);
    }

  private:
    TApplication& application_;
    TForm1& form_;
    const ProfileReader& profiles_;
};

// The arguments after the program's name, in UTF-8.
std::vector<std::string> commandArguments()
{
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> arguments(CommandLineToArgvW(GetCommandLineW(), &count),
                                                                  &LocalFree);
    std::vector<std::string> found;
    for (int i = 1; arguments && i < count; ++i) {
        found.push_back(utf8FromWide(arguments.get()[i]));
    }
    return found;
}

int run(HINSTANCE instance)
{
    try {
        TApplication application;
        application.Initialize(instance);
        application.SetTitle("Keyvane");
        application.OnException = [&application](const std::exception& error) { showErrorBox(application, error); };
        // Hidden until the message loop runs; its FormCreate installs AppMessage.
        auto* form = application.CreateForm<TForm1>(systemFileSystem(), systemKeyboardLayout());
        Win32StartupShell shell(application, *form, systemProfileReader());
        return runStartup(shell, systemProfileReader(), startupRequestOf(commandArguments()));
    } catch (const std::exception& error) {
        // Before the message loop: the platform's fatal-error box.
        showFatalError(error);
        return FatalExitCode;
    }
}

} // namespace
} // namespace keyvane::win32

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*show*/)
{
    return keyvane::win32::run(instance);
}
