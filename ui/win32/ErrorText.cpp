#include "ui/win32/ErrorText.h"

#include "core/Errors.h"
#include "core/UserMessages.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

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
    const char* mangled = typeid(error).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                                 &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

} // namespace keyvane::win32
