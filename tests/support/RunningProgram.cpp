#include "tests/support/RunningProgram.h"

#include <array>

namespace keyvane::testing {

RunningProgram::RunningProgram(const std::string& path, const std::vector<std::string>& arguments)
    : process_(start(path, arguments))
{
}

RunningProgram::~RunningProgram()
{
    finish();
}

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

int RunningProgram::finish()
{
    if (!exitCode_) {
        closeInput(*process_);
        while (readMore()) {
        }
        exitCode_ = waitForExit(*process_);
    }
    return *exitCode_;
}

bool RunningProgram::readMore()
{
    std::array<char, 4096> buffer{};
    const std::size_t got = readOutput(*process_, buffer);
    pending_.append(buffer.data(), got);
    return got > 0;
}

} // namespace keyvane::testing
