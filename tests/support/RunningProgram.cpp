#include "tests/support/RunningProgram.h"

namespace keyvane::testing {

std::optional<std::string> RunningProgram::readLine()
{
    std::size_t end = pending_.find('\n');
    while (end == std::string::npos && readMore()) {
        end = pending_.find('\n');
    }
    if (end == std::string::npos && pending_.empty()) {
        return std::nullopt;
    }
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end == std::string::npos ? end : end + 1);
    if (line.ends_with('\r')) { // a Windows program's text output
        line.pop_back();
    }
    return line;
}

} // namespace keyvane::testing
