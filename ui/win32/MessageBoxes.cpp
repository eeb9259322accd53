#include "ui/win32/MessageBoxes.h"

#include "ui/win32/framework/ThrowSite.h"

#include "core/Errors.h"

#include <cstdint>
#include <string>

namespace keyvane::win32 {
namespace {

UINT iconFlags(MessageIcon icon) noexcept
{
    switch (icon) {
    case MessageIcon::None:
        return 0;
    case MessageIcon::Error:
        return MB_ICONERROR;
    case MessageIcon::Warning:
        return MB_ICONWARNING;
    case MessageIcon::Information:
        return MB_ICONINFORMATION;
    }
    return 0;
}

std::string moduleBaseName()
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string full(path, length);
    const auto slash = full.find_last_of("\\/");
    return slash == std::string::npos ? full : full.substr(slash + 1);
}

} // namespace

bool showUserMessage(const TApplication& application, const UserMessage& message)
{
    const bool question = message.buttons == MessageButtons::YesNo;
    const int answer =
        application.MessageBox(message.text, message.caption, (question ? MB_YESNO : MB_OK) | iconFlags(message.icon));
    return !question || answer == IDYES;
}

SaveAnswer askToSave(const TApplication& application, const UserMessage& question)
{
    switch (application.MessageBox(question.text, question.caption, MB_YESNOCANCEL | iconFlags(question.icon))) {
    case IDYES:
        return SaveAnswer::Save;
    case IDNO:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

void showErrorBox(const TApplication& application, const std::exception& error)
{
    // Captioned with the application's title, whatever the error's box would say.
    const UserMessage box = errorBoxMessage(error.what());
    application.MessageBox(box.text, application.Title(), MB_OK | iconFlags(box.icon));
}

void showFatalError(const std::exception& error)
{
    const auto base = reinterpret_cast<std::uintptr_t>(GetModuleHandleA(nullptr));
    const auto thrownAt = reinterpret_cast<std::uintptr_t>(lastThrowAddress());
    const std::uint32_t address = thrownAt > base ? static_cast<std::uint32_t>(thrownAt - base) : 0;
    const UserMessage box = fatalErrorMessage(errorClassName(error), moduleBaseName(), address, error.what());
    ::MessageBoxA(nullptr, box.text.c_str(), box.caption.c_str(), MB_OK | iconFlags(box.icon) | MB_TASKMODAL);
}

} // namespace keyvane::win32
