#pragma once

#include "cli/Cli.h"
#include "core/BindingTable.h"
#include "tests/support/TempDir.h"

#include <functional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace keyvane::testing {

// What one run of the command line gave.
struct CliOutcome {
    cli::ExitCode code = cli::ExitCode::Success;
    std::string out;
    std::string err;
};

// Runs keyvane-cli's commands in-process on the system's files, with `input` as standard input.
CliOutcome runCli(const std::vector<std::string>& arguments, std::istream& input);
CliOutcome runCli(const std::vector<std::string>& arguments, const std::string& input = {});

// The entries of a drafted "Keyvane.ini" as Keyvane reads them, against `target`.
[[nodiscard]] std::vector<BindingEntry> draftEntries(const std::string& draft, const std::string& target);

// Standard input that hands over one line at a time, doing what a line's step asks (a
// game saving its file, say) just before the program reads that line.
class ScriptedInput : public std::streambuf {
  public:
    struct Step {
        std::function<void()> before;
        std::string line;
    };
    explicit ScriptedInput(std::vector<Step> steps) : steps_(std::move(steps)) {}

  protected:
    int_type underflow() override;

  private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::string current_;
};

} // namespace keyvane::testing
