#include "cli/platform/Arguments.h"
#include "core/platform/win32/WideText.h"

#include <windows.h>

#include <shellapi.h>

#include <memory>

namespace keyvane::cli {
namespace {

struct LocalFree {
    void operator()(LPWSTR* arguments) const noexcept { ::LocalFree(arguments); }
};

} // namespace

std::vector<std::string> commandLineArguments(int /*argc*/, char** /*argv*/)
{
    // argv holds the ANSI code page's idea of the names; the wide command line holds them all.
    int count = 0;
    const std::unique_ptr<LPWSTR, LocalFree> wide(::CommandLineToArgvW(::GetCommandLineW(), &count));
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i) {
        arguments.push_back(utf8FromWide(wide.get()[i]));
    }
    return arguments;
}

} // namespace keyvane::cli
