// Names that are no regular file: a target of that kind is refused at once and nothing
// reaches it; a configuration of that kind reads as no file.
#include "core/Errors.h"
#include "core/platform/FileSystem.h"
#include "core/platform/ProfileReader.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace keyvane {
namespace {

using testing::TempDir;

// The whole message is compared, so a refusal for another reason, such as a missing file or a lack
// of rights, does not pass. The kind carries its article ("a pipe") because it is put straight
// after "It is ".
void expectRefused(const std::string& path, const std::string& kind)
{
    for (const FileMode mode : {FileMode::Read, FileMode::Write, FileMode::ReadWrite}) {
        EXPECT_EQ(testing::thrownMessage<FileOpenError>([&] { (void)systemFileSystem().openExclusive(path, mode); }),
                  "Cannot open file \"" + path + "\". It is " + kind +
                      ", not a regular file: Keyvane reads and writes regular files only.");
    }
}

// Nobody opens the other end here. A plain blocking open of the pipe for reading or for writing
// would wait for one, so a wrong order of open and check shows as a test that hangs.
TEST(NonRegularTarget, APipeIsRefusedWithoutWaitingForItsOtherEnd)
{
    const TempDir folder;
    const auto pipe = (folder.path() / "controls.dat").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    expectRefused(pipe, "a pipe");
}

TEST(NonRegularTarget, NothingIsWrittenToAPipeThatIsRead)
{
    const TempDir folder;
    const auto pipe = (folder.path() / "controls.dat").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    // The reading end must be open first: with no reader, a non-blocking open for writing fails by
    // itself, and the test would prove nothing about the check. O_NONBLOCK lets this end open
    // although there is no writer yet.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0) << std::strerror(errno);

    EXPECT_THROW((void)systemFileSystem().openExclusive(pipe, FileMode::Write), FileOpenError);
    char arrived = 0;
    // Zero means that no writer is left, and -1 that one is still open but has sent nothing. Both
    // are fine; 1 would be a byte that got through.
    EXPECT_LE(::read(reader, &arrived, 1), 0) << "a byte reached the pipe";
    ::close(reader);
}

TEST(NonRegularTarget, AConfigurationThatIsAPipeReadsAsNoFile)
{
    const TempDir folder;
    const auto pipe = (folder.path() / "Keyvane.ini").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    // "none" is the fallback passed in, so getting it back means no value was found. The reader
    // still has to be an object that can be asked.
    EXPECT_EQ(systemProfileReader().open(pipe)->readString("Settings", "Count", "none"), "none");
}

TEST(NonRegularTarget, ADeviceIsRefused)
{
    // Both can be opened and used like files: /dev/null accepts what is written to it, and
    // /dev/zero can be read without end.
    expectRefused("/dev/null", "a device");
    expectRefused("/dev/zero", "a device");
}

TEST(NonRegularTarget, ASocketIsRefused)
{
    const TempDir folder;
    const auto path = (folder.path() / "controls.dat").string();
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must be shorter than the array, not just fit it: copy adds no terminating zero, so
    // the last one has to remain from the zeroed structure.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    // Binding is what creates the socket's name in the folder; no listen call is needed for that.
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    expectRefused(path, "a socket");
    ::close(listener);
}

// POSIX lets a folder be opened for reading, so in Read mode a successful open is not enough to
// tell it from a file.
TEST(NonRegularTarget, AFolderIsRefused)
{
    const TempDir folder;
    expectRefused(folder.path().string(), "a folder");
}

} // namespace
} // namespace keyvane
