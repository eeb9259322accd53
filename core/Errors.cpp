#include "core/Errors.h"

#include <array>
#include <new>
#include <typeinfo>

namespace keyvane {
namespace {

template <typename Error> bool isA(const std::exception& error)
{
    return dynamic_cast<const Error*>(&error) != nullptr;
}

struct StandardError {
    bool (*matches)(const std::exception&);
    const char* name;
};

// The standard's errors by name, each before those it derives from; named without a
// demangler, which would weigh more than the rest of the error handling.
constexpr std::array StandardErrors{
    StandardError{isA<std::out_of_range>, "std::out_of_range"},
    StandardError{isA<std::invalid_argument>, "std::invalid_argument"},
    StandardError{isA<std::length_error>, "std::length_error"},
    StandardError{isA<std::logic_error>, "std::logic_error"},
    StandardError{isA<std::range_error>, "std::range_error"},
    StandardError{isA<std::overflow_error>, "std::overflow_error"},
    StandardError{isA<std::runtime_error>, "std::runtime_error"},
    StandardError{isA<std::bad_alloc>, "std::bad_alloc"},
    StandardError{isA<std::bad_cast>, "std::bad_cast"},
};

} // namespace

std::string errorClassName(const std::exception& error)
{
    if (const auto* keyvaneError = dynamic_cast<const KeyvaneError*>(&error)) {
        return keyvaneError->kindName();
    }
    for (const StandardError& standard : StandardErrors) {
        if (standard.matches(error)) {
            return standard.name;
        }
    }
    return "std::exception";
}

} // namespace keyvane
