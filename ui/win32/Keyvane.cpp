// The program's entry: the start-up sequence with the Windows program's windows.

#include "ui/win32/MainWindow.h"
#include "ui/win32/framework/Forms.h"

#include "core/Startup.h"
#include "core/platform/FileSystem.h"
#include "core/platform/KeyboardLayout.h"
#include "core/platform/ProfileReader.h"

#include <exception>

namespace keyvane::win32 {
namespace {

class Win32StartupShell final : public StartupShell {
  public:
    Win32StartupShell(TApplication& application, TForm1& form) : application_(application), form_(form) {}

    void showMessage(const UserMessage& message) override { application_.MessageBox(message); }

    std::optional<std::string> chooseTarget(const std::string& title, const std::string& filter) override
    {
        form_.OpenDialog1.Title = title;
        form_.OpenDialog1.Filter = filter;
        // The dialog's own result is not looked at: an empty name is Cancel.
        (void)form_.OpenDialog1.Execute(application_.Handle());
        if (form_.OpenDialog1.FileName.empty()) {
            return std::nullopt;
        }
        return form_.OpenDialog1.FileName;
    }

    void buildMainWindow(const Configuration& configuration, const std::string& targetFileName) override
    {
        form_.RunModule(configuration, targetFileName);
    }

    void showFatalError(const std::exception& error) override { ShowFatalException(error); }

    int runMainWindow() override
    {
        application_.Run();
        return 0;
    }

  private:
    TApplication& application_;
    TForm1& form_;
};

int run(HINSTANCE instance)
{
    try {
        TApplication application;
        application.Initialize(instance);
        application.SetTitle("Keyvane");
        // Hidden until the message loop runs; its FormCreate installs AppMessage.
        auto* form = application.CreateForm<TForm1>(systemFileSystem(), systemKeyboardLayout());
        Win32StartupShell shell(application, *form);
        return runStartup(shell, systemProfileReader());
    } catch (const std::exception& error) {
        // Before the message loop: the platform's fatal-error box.
        ShowFatalException(error);
        return FatalExitCode;
    }
}

} // namespace
} // namespace keyvane::win32

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*show*/)
{
    return keyvane::win32::run(instance);
}
