// Names that are no disk file: each is refused at once, and nothing reaches it.
#include "core/Errors.h"
#include "core/platform/FileSystem.h"
#include "tests/support/ExpectThrow.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace keyvane {
namespace {

// Checks the beginning and the end of the message and leaves open how the path between them is
// written. The end holds the kind, so a refusal for some other reason fails.
void expectRefused(const std::string& path, FileMode mode, const std::string& kind)
{
    const std::string reason =
        "\". It is " + kind + ", not a regular file: Keyvane reads and writes regular files only.";
    const std::string message =
        testing::thrownMessage<FileOpenError>([&] { (void)systemFileSystem().openExclusive(path, mode); });
    EXPECT_TRUE(message.starts_with("Cannot open file \"")) << path << ": " << message;
    EXPECT_TRUE(message.ends_with(reason)) << path << ": " << message;
}

// The callers loop over the modes, not expectRefused, because the pipe test has to renew its
// server end before each one.
constexpr FileMode EveryMode[] = {FileMode::Read, FileMode::Write, FileMode::ReadWrite};

TEST(NonRegularTarget, ADeviceIsRefused)
{
    for (const FileMode mode : EveryMode) {
        expectRefused("NUL", mode, "a device");
    }
}

TEST(NonRegularTarget, APipeIsRefusedAndNothingReachesIt)
{
    // The process number keeps two runs at the same time from meeting on one pipe name.
    const std::string name = "\\\\.\\pipe\\keyvane-test-" + std::to_string(GetCurrentProcessId());
    for (const FileMode mode : EveryMode) {
        // A fresh end for each open: a pipe end takes one client.
        const HANDLE server = CreateNamedPipeA(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_NOWAIT,
                                               PIPE_UNLIMITED_INSTANCES, 64, 64, 0, nullptr);
        // Creation reports failure with INVALID_HANDLE_VALUE, not with null.
        ASSERT_NE(server, INVALID_HANDLE_VALUE) << GetLastError();
        expectRefused(name, mode, "a pipe");
        DWORD waiting = 0;
        // Peeking counts the bytes without taking them. The call can also fail, for instance once
        // the client end is closed and nothing is left to read; then there is no count to check.
        if (PeekNamedPipe(server, nullptr, 0, nullptr, &waiting, nullptr) != 0) {
            EXPECT_EQ(waiting, 0u) << "bytes reached the pipe";
        }
        CloseHandle(server);
    }
}

} // namespace
} // namespace keyvane
