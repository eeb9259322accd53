#include "ui/win32/ErrorText.h"

#include "core/Errors.h"
#include "core/UserMessages.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define KEYVANE_HAS_CXXABI 1
#endif

namespace keyvane::win32 {

std::string fatalErrorText(std::string_view className, std::string_view moduleName, std::uint32_t codeAddress,
                           std::string_view message)
{
    char address[9] = {};
    std::snprintf(address, sizeof address, "%08X", static_cast<unsigned>(codeAddress));
    return "Exception " + std::string(className) + " in module " + std::string(moduleName) + " at " + address +
           ".\n" + errorBoxMessage(message).text;
}

std::string errorClassName(const std::exception& error)
{
    if (const auto* keyvaneError = dynamic_cast<const KeyvaneError*>(&error)) {
        return keyvaneError->kindName();
    }
    const char* name = typeid(error).name();
#ifdef KEYVANE_HAS_CXXABI
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                                 &std::free);
    if (status == 0 && demangled) {
        return demangled.get();
    }
#endif
    return name; // MSVC's names are readable as they are ("class std::out_of_range")
}

} // namespace keyvane::win32
