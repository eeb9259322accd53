#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace keyvane::bench {

// A program started for one measurement. Its output goes to this process's standard
// error, so that the figures on standard output stay clean. A program still running when
// this object goes is killed and reaped, so no run leaves a process behind.
class ChildProcess {
  public:
    explicit ChildProcess(const std::vector<std::string>& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] pid_t pid() const noexcept { return pid_; }

    // Reaps the program if it has ended; true once it has.
    bool poll();

    // Waits at most `limit` for the program to end, then kills it; true if it ended itself.
    bool waitOrKill(std::chrono::milliseconds limit);

    // The largest resident set the program had, in KiB; known once it has been reaped.
    [[nodiscard]] std::optional<long> peakResidentKiB() const noexcept { return peakResidentKiB_; }
    [[nodiscard]] std::optional<int> exitStatus() const noexcept { return exitStatus_; }

  private:
    void reap(int options);

    pid_t pid_ = -1;
    std::optional<long> peakResidentKiB_;
    std::optional<int> exitStatus_;
};

} // namespace keyvane::bench
