#include "tests/support/FileHolder.h"

#include <stdexcept>
#include <windows.h>

namespace keyvane::testing {

struct FileHolder::Hold {
    HANDLE handle = INVALID_HANDLE_VALUE;
};

FileHolder::FileHolder(const std::string& path) : hold_(std::make_unique<Hold>())
{
    hold_->handle = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hold_->handle == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("a second handle could not open " + path);
    }
}

FileHolder::~FileHolder()
{
    release();
}

void FileHolder::release() noexcept
{
    CloseHandle(hold_->handle);
}

} // namespace keyvane::testing
