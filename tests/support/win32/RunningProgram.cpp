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
    std::optional<int> exitCode;
};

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

RunningProgram::RunningProgram(const std::string& path, const std::vector<std::string>& arguments)
    : process_(std::make_unique<Process>())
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
    process_->process.emplace(started.hProcess);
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
    DWORD got = 0;
    if (ReadFile(process_->output->get(), buffer, sizeof buffer, &got, nullptr) == FALSE || got == 0) {
        return false; // ERROR_BROKEN_PIPE: the program has ended
    }
    pending_.append(buffer, got);
    return true;
}

int RunningProgram::finish()
{
    if (!process_->exitCode) {
        process_->input.reset();
        while (readMore()) {
        }
        WaitForSingleObject(process_->process->get(), INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process_->process->get(), &code);
        process_->exitCode = static_cast<int>(code);
    }
    return *process_->exitCode;
}

} // namespace keyvane::testing
