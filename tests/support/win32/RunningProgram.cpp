#include "tests/support/RunningProgram.h"

#include "core/platform/win32/UniqueHandle.h"
#include "core/platform/win32/WideText.h"

#include <stdexcept>
#include <windows.h>

namespace keyvane::testing {

struct RunningProgram::Process {
    std::optional<UniqueHandle> process;
    std::optional<UniqueHandle> input;
    std::optional<UniqueHandle> output;
};

void RunningProgram::ProcessEnd::operator()(Process* process) const noexcept
{
    const std::unique_ptr<Process> owned(process);
}

namespace {

struct Pipe {
    UniqueHandle read;
    UniqueHandle write;
};

// A pipe of which the program gets one end: the read end, or the write end.
Pipe makePipe(bool readEndInherited)
{
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    if (CreatePipe(&read, &write, &inheritable, 0) == FALSE) {
        throw std::runtime_error("cannot create a pipe");
    }
    Pipe pipe{UniqueHandle(read), UniqueHandle(write)};
    SetHandleInformation(readEndInherited ? write : read, HANDLE_FLAG_INHERIT, 0);
    return pipe;
}

// One argument as the C runtime splits a command line: quoted, inner quotes escaped.
std::wstring quoted(const std::string& argument)
{
    std::wstring text = L"\"";
    for (const wchar_t c : wideFromUtf8(argument)) {
        text += c == L'"' ? std::wstring(L"\\\"") : std::wstring(1, c);
    }
    return text + L"\"";
}

} // namespace

RunningProgram::ProcessHandle RunningProgram::start(const std::string& path, const std::vector<std::string>& arguments)
{
    Pipe input = makePipe(true);
    Pipe output = makePipe(false);
    std::wstring commandLine = quoted(path);
    for (const std::string& argument : arguments) {
        commandLine += L" " + quoted(argument);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.read.get();
    startup.hStdOutput = output.write.get();
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    if (CreateProcessW(wideFromUtf8(path).c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &started) == FALSE) {
        throw std::runtime_error("cannot start " + path);
    }
    CloseHandle(started.hThread);
    ProcessHandle process(std::make_unique<Process>().release());
    process->process.emplace(started.hProcess);
    process->input.emplace(std::move(input.write));
    process->output.emplace(std::move(output.read));
    return process;
}

std::size_t RunningProgram::readOutput(Process& process, std::span<char> buffer)
{
    DWORD got = 0;
    if (ReadFile(process.output->get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) == FALSE) {
        return 0; // ERROR_BROKEN_PIPE: the program has ended
    }
    return got;
}

void RunningProgram::closeInput(Process& process) noexcept
{
    process.input.reset();
}

int RunningProgram::waitForExit(Process& process)
{
    WaitForSingleObject(process.process->get(), INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.process->get(), &code);
    return static_cast<int>(code);
}

} // namespace keyvane::testing
