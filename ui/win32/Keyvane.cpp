// The program's entry: the start-up sequence.

#include "ui/win32/Forms.h"
#include "ui/win32/Unit1.h"

#include "core/Configuration.h"
#include "core/UserMessages.h"
#include "core/platform/ProfileReader.h"

#include <exception>

using namespace keyvane::win32;

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*show*/)
{
    try {
        Application.Initialize(instance);
        Application.SetTitle("Keyvane");
        // Hidden until the message loop runs; its FormCreate installs AppMessage.
        Form1 = Application.CreateForm<TForm1>();

        IniFileName = std::string(keyvane::IniFileName);
        if (!keyvane::isExistingFile(IniFileName)) {
            const keyvane::UserMessage notFound = keyvane::iniFileNotFoundMessage();
            Application.MessageBox(notFound.text, notFound.caption, MB_OK | static_cast<UINT>(notFound.icon));
            return 0;
        }
        IniFilePath = keyvane::expandIniFilePath();
        {
            const keyvane::Configuration configuration(keyvane::systemProfileReader(), IniFilePath);
            Form1->OpenDialog1.Title = configuration.openName();
            Form1->OpenDialog1.Filter = configuration.filterName();
        }

        // The dialog's own result is not looked at: the file must exist.
        (void)Form1->OpenDialog1.Execute(Application.Handle());
        TargetFileName = Form1->OpenDialog1.FileName;
        if (!keyvane::isExistingFile(TargetFileName)) {
            return 0;
        }

        Form1->RunModule();
    } catch (const std::exception& error) {
        // Before the message loop: the platform's fatal-error box, and exit code 1.
        ShowFatalException(error);
        return 1;
    }
    Application.Run();
    return 0;
}
