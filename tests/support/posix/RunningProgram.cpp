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
    std::optional<int> exitCode;
};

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

RunningProgram::RunningProgram(const std::string& path, const std::vector<std::string>& arguments)
    : process_(std::make_unique<Process>())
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
    const int error = ::posix_spawn(&process_->pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("cannot start " + path);
    }
    process_->input.emplace(std::move(input.write));
    process_->output.emplace(std::move(output.read));
}

RunningProgram::~RunningProgram()
{
    finish();
}

bool RunningProgram::readMore()
{
    char buffer[4096];
    ssize_t got = 0;
    do {
        got = ::read(process_->output->get(), buffer, sizeof buffer);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
        return false;
    }
    pending_.append(buffer, static_cast<std::size_t>(got));
    return true;
}

int RunningProgram::finish()
{
    if (!process_->exitCode) {
        process_->input.reset();
        while (readMore()) {
        }
        int status = 0;
        while (::waitpid(process_->pid, &status, 0) < 0 && errno == EINTR) {
        }
        process_->exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return *process_->exitCode;
}

} // namespace keyvane::testing
