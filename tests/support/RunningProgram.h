#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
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
    // The system's process and the pipes' ends of this process, as each system has them.
    struct Process;
    struct ProcessEnd {
        void operator()(Process* process) const noexcept;
    };
    using ProcessHandle = std::unique_ptr<Process, ProcessEnd>;
    [[nodiscard]] static ProcessHandle start(const std::string& path, const std::vector<std::string>& arguments);
    // What the program writes next, up to the buffer's size; 0 at the end of its output.
    [[nodiscard]] static std::size_t readOutput(Process& process, std::span<char> buffer);
    static void closeInput(Process& process) noexcept;
    [[nodiscard]] static int waitForExit(Process& process);

    // Appends what the program writes next to `pending_`; false at the end of its output.
    bool readMore();

    ProcessHandle process_;
    std::optional<int> exitCode_;
    std::string pending_;
};

} // namespace keyvane::testing
