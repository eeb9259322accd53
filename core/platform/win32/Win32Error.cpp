#include "core/platform/win32/Win32Error.h"

#include <windows.h>

namespace keyvane {

std::string win32ErrorText(unsigned long error)
{
    char buffer[512] = {};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                        buffer, sizeof buffer, nullptr);
    std::string text(buffer, length);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return text.empty() ? "System error " + std::to_string(error) + "." : text;
}

} // namespace keyvane
