#include "ui/win32/StartupArguments.h"

#include <algorithm>
#include <string_view>

namespace keyvane::win32 {
namespace {

bool isNewSwitch(const std::string& argument)
{
    constexpr std::string_view name = "new";
    if (argument.size() != name.size() + 1 || (argument.front() != '/' && argument.front() != '-')) {
        return false;
    }
    return std::equal(name.begin(), name.end(), argument.begin() + 1,
                      [](char expected, char given) { return expected == (given | 0x20); });
}

} // namespace

StartupRequest startupRequestOf(const std::vector<std::string>& arguments)
{
    StartupRequest request;
    const auto found = std::find_if(arguments.begin(), arguments.end(), isNewSwitch);
    if (found == arguments.end()) {
        return request;
    }
    request.makeIni = true;
    if (std::next(found) != arguments.end()) {
        request.gameFile = *std::next(found);
    }
    return request;
}

} // namespace keyvane::win32
