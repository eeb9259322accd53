#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace keyvane::testing {

// A program started with its standard input and output on pipes of this process. When this
// goes, the program's input is closed and the program waited for.
class RunningProgram {
  public:
    RunningProgram(const std::string& path, const std::vector<std::string>& arguments);
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    RunningProgram(RunningProgram&&) = delete;
    RunningProgram& operator=(RunningProgram&&) = delete;
    ~RunningProgram();

    // The next line it writes, without its line end; nothing once its output has ended.
    [[nodiscard]] std::optional<std::string> readLine();
    // Closes its input, keeps the rest of its output for readLine and waits for it to end:
    // its exit code.
    int finish();

  private:
    // Appends what the program writes next to `pending_`; false at the end of its output.
    bool readMore();

    struct Process;
    std::unique_ptr<Process> process_;
    std::string pending_;
};

} // namespace keyvane::testing
