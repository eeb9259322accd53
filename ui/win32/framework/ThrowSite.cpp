#include "ui/win32/framework/ThrowSite.h"

#include <typeinfo>

namespace {
const void* throwAddress = nullptr; // one thread does everything
} // namespace

#ifdef KEYVANE_WRAP_CXA_THROW

// The linker's --wrap=__cxa_throw sends every throw here first; the real function
// then unwinds as usual. The third argument is the exception's destructor, passed on
// untouched (its calling convention differs between targets, so it stays opaque).
extern "C" {
[[noreturn]] void __real___cxa_throw(void* exception, std::type_info* type, void* destructor);

[[noreturn]] void __wrap___cxa_throw(void* exception, std::type_info* type, void* destructor)
{
    throwAddress = __builtin_return_address(0);
    __real___cxa_throw(exception, type, destructor);
}
}
#endif

namespace keyvane::win32 {

const void* lastThrowAddress() noexcept
{
    return throwAddress;
}

} // namespace keyvane::win32
