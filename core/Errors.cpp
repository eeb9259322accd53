#include "core/Errors.h"

#include <new>
#include <typeinfo>

namespace keyvane {
namespace {

template <typename Error> bool isA(const std::exception& error)
{
    return dynamic_cast<const Error*>(&error) != nullptr;
}

} // namespace

std::string errorClassName(const std::exception& error)
{
    if (const auto* keyvaneError = dynamic_cast<const KeyvaneError*>(&error)) {
        return keyvaneError->kindName();
    }
    // The standard's errors by name, each before those it derives from; named without a
    // demangler, which would weigh more than the rest of the error handling.
    if (isA<std::out_of_range>(error)) {
        return "std::out_of_range";
    }
    if (isA<std::invalid_argument>(error)) {
        return "std::invalid_argument";
    }
    if (isA<std::length_error>(error)) {
        return "std::length_error";
    }
    if (isA<std::logic_error>(error)) {
        return "std::logic_error";
    }
    if (isA<std::range_error>(error)) {
        return "std::range_error";
    }
    if (isA<std::overflow_error>(error)) {
        return "std::overflow_error";
    }
    if (isA<std::runtime_error>(error)) {
        return "std::runtime_error";
    }
    if (isA<std::bad_alloc>(error)) {
        return "std::bad_alloc";
    }
    if (isA<std::bad_cast>(error)) {
        return "std::bad_cast";
    }
    return "std::exception";
}

} // namespace keyvane
