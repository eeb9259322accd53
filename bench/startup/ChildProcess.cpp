/*
 * Starts one program and collects its exit status and peak memory when it is reaped. exitStatus_
 * doubles as the mark of that: poll, waitOrKill and the destructor wait for or signal pid_ only
 * while it is empty, since the system may give a reaped process's number to another.
 */
#include "bench/startup/ChildProcess.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <thread>

extern char** environ;

namespace keyvane::bench {

ChildProcess::ChildProcess(const std::vector<std::string>& command)
{
    if (command.empty()) {
        throw std::invalid_argument("no command to start");
    }
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    const int failed = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself. After a throw here the destructor does not
    // run, so pid_ is never signalled.
    if (failed != 0) {
        throw std::system_error(failed, std::generic_category(), "cannot start " + command.front());
    }
}

ChildProcess::~ChildProcess()
{
    if (!exitStatus_) {
        kill(pid_, SIGKILL);
        reap(0);
    }
}

void ChildProcess::reap(int options)
{
    int status = 0;
    rusage usage{};
    pid_t reaped = 0;
    do {
        reaped = wait4(pid_, &status, options, &usage);
    } while (reaped < 0 && errno == EINTR);
    // With WNOHANG, wait4 gives 0 while the program still runs; both results then stay empty.
    if (reaped != pid_) {
        return;
    }
    // Linux gives ru_maxrss in KiB.
    peakResidentKiB_ = usage.ru_maxrss;
    // An exit code of 3 stays 3; death by SIGKILL, signal 9, gives 137.
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool ChildProcess::poll()
{
    if (!exitStatus_) {
        reap(WNOHANG);
    }
    return exitStatus_.has_value();
}

bool ChildProcess::waitOrKill(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!poll()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid_, SIGKILL);
            reap(0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace keyvane::bench
