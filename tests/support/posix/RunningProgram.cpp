#include "tests/support/RunningProgram.h"

#include "core/platform/posix/FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace keyvane::testing {

struct RunningProgram::Process {
    pid_t pid = -1;
    std::optional<FileDescriptor> input;
    std::optional<FileDescriptor> output;
};

void RunningProgram::ProcessEnd::operator()(Process* process) const noexcept
{
    const std::unique_ptr<Process> owned(process);
}

namespace {

struct Pipe {
    FileDescriptor read{-1};
    FileDescriptor write{-1};
};

Pipe makePipe()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot create a pipe");
    }
    return {FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

} // namespace

RunningProgram::ProcessHandle RunningProgram::start(const std::string& path, const std::vector<std::string>& arguments)
{
    Pipe input = makePipe();
    Pipe output = makePipe();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.read.get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.write.get(), STDOUT_FILENO);
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    ProcessHandle process(std::make_unique<Process>().release());
    const int error = ::posix_spawn(&process->pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("cannot start " + path);
    }
    process->input.emplace(std::move(input.write));
    process->output.emplace(std::move(output.read));
    return process;
}

std::size_t RunningProgram::readOutput(Process& process, std::span<char> buffer)
{
    ssize_t got = 0;
    do {
        got = ::read(process.output->get(), buffer.data(), buffer.size());
    } while (got < 0 && errno == EINTR);
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

void RunningProgram::closeInput(Process& process) noexcept
{
    process.input.reset();
}

int RunningProgram::waitForExit(Process& process)
{
    int status = 0;
    while (::waitpid(process.pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace keyvane::testing
