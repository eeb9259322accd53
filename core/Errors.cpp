#include "core/Errors.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>
#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace keyvane {

std::string errorClassName(const std::exception& error)
{
    if (const auto* keyvaneError = dynamic_cast<const KeyvaneError*>(&error)) {
        return keyvaneError->kindName();
    }
    const char* name = typeid(error).name();
#if __has_include(<cxxabi.h>)
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                                &std::free);
    if (status == 0 && demangled) {
        return demangled.get();
    }
#endif
    return name; // MSVC's names are readable as they are ("class std::out_of_range")
}

} // namespace keyvane
