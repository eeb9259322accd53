#pragma once

#include <gtest/gtest.h>

#include <source_location>
#include <string>
#include <string_view>
#include <typeinfo>

namespace keyvane::testing {

// The message of the `Error` that `action` throws. A failure, reported where the helper
// was called, when it throws none; an error of another type passes through and fails the
// test on its own.
template <typename Error, typename Action>
[[nodiscard]] std::string thrownMessage(Action&& action, std::source_location where = std::source_location::current())
{
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    const ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "called here");
    ADD_FAILURE() << "no " << typeid(Error).name() << " was thrown";
    return {};
}

// Expects `action` to throw an `Error` whose message holds `part`.
template <typename Error, typename Action>
void expectThrowWithMessage(Action&& action, std::string_view part,
                            std::source_location where = std::source_location::current())
{
    const std::string message = thrownMessage<Error>(action, where);
    const ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "called here");
    EXPECT_NE(message.find(part), std::string::npos) << "\"" << part << "\" is not in: " << message;
}

} // namespace keyvane::testing
