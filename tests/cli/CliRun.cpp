#include "tests/cli/CliRun.h"

#include "core/UsKeyboardLayout.h"
#include "core/platform/FileSystem.h"
#include "core/platform/ProfileReader.h"
#include "tests/support/FakePlatform.h"

namespace keyvane::testing {

CliOutcome runCli(const std::vector<std::string>& arguments, std::istream& input)
{
    std::ostringstream out;
    std::ostringstream err;
    const auto code = cli::runCli(arguments, {input, out, err}, systemFileSystem(), systemProfileReader());
    return {code, out.str(), err.str()};
}

CliOutcome runCli(const std::vector<std::string>& arguments, const std::string& input)
{
    std::istringstream stream(input);
    return runCli(arguments, stream);
}

std::vector<BindingEntry> draftEntries(const std::string& draft, const std::string& target)
{
    FakeProfileReader reader;
    reader.texts["Keyvane.ini"] = draft;
    BindingTable table(systemFileSystem(), usKeyboardLayout());
    table.load(Configuration(reader, "Keyvane.ini"), target);
    return {table.entries().begin(), table.entries().end()};
}

ScriptedInput::int_type ScriptedInput::underflow()
{
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    if (next_ == steps_.size()) {
        return traits_type::eof();
    }
    Step& step = steps_[next_++];
    if (step.before) {
        step.before();
    }
    current_ = step.line + "\n";
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    return traits_type::to_int_type(*gptr());
}

} // namespace keyvane::testing
