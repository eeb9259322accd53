#include "tests/support/FaultInjectingFileSystem.h"

#include "core/Errors.h"

#include <filesystem>
#include <utility>

namespace keyvane::testing {
namespace {

class FaultInjectingOpenFile final : public OpenFile {
  public:
    FaultInjectingOpenFile(FaultInjectingFileSystem& system, std::string path, std::unique_ptr<OpenFile> real)
        : system_(system), path_(std::move(path)), real_(std::move(real))
    {
    }

    std::int64_t size() override
    {
        ++system_.sizeQueries;
        return real_->size();
    }

    std::size_t readAt(std::int64_t offset, std::span<char> buffer) override
    {
        ++system_.reads;
        return real_->readAt(offset, buffer);
    }

    void writeAt(std::int64_t offset, std::span<const char> bytes) override
    {
        if (system_.failWriteAfter && system_.writes >= *system_.failWriteAfter) {
            system_.failWriteAfter.reset();
            fail("write");
        }
        real_->writeAt(offset, bytes);
        ++system_.writes;
    }

    void flush() override
    {
        if (std::exchange(system_.failFlushOnce, false)) {
            fail("flush");
        }
        real_->flush();
        ++system_.flushes;
    }

  private:
    // Worded as the system's own failures are.
    [[noreturn]] void fail(const char* what) const
    {
        throw FileIoError(std::string("Keyvane cannot ") + what + " \"" + path_ +
                          "\". There is not enough space on the disk.");
    }

    FaultInjectingFileSystem& system_;
    std::string path_;
    std::unique_ptr<OpenFile> real_;
};

bool isReadOnly(const std::string& path)
{
    std::error_code error;
    const auto permissions = std::filesystem::status(path, error).permissions();
    return !error && (permissions & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

} // namespace

std::unique_ptr<OpenFile> FaultInjectingFileSystem::openExclusive(const std::string& path, FileMode mode)
{
    ++opens;
    if (refuseWritesToReadOnlyFiles && mode != FileMode::Read && isReadOnly(path)) {
        throw FileOpenError(fileOpenMessage(path, "Permission denied"));
    }
    return std::make_unique<FaultInjectingOpenFile>(*this, path, systemFileSystem().openExclusive(path, mode));
}

} // namespace keyvane::testing
