#pragma once

#include "authoring/KeyArgument.h"
#include "core/BindingTable.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace keyvane::cli {

// "LABEL=KEY", as `set` takes it and a binding set holds it.
struct Assignment {
    std::string entry;
    authoring::KeyArgument key;
};

// Why a text is no KEY, and what a KEY is.
[[nodiscard]] std::string noKeyMessage(std::string_view text);

// Splits at the last "=" ("Zoom in==" gives the key "="); throws UsageError for a text
// without one or with a key that is neither a key's name nor a stored value.
[[nodiscard]] Assignment parseAssignment(std::string_view text);

// The assignments of a binding set's lines: blank lines and lines starting with ";" or "#"
// are skipped.
[[nodiscard]] std::vector<Assignment> parseBindingSet(std::string_view text);

// The entry a label (any case) or a number names; throws Refusal for a name that names
// none or, as a label, two.
[[nodiscard]] std::size_t entryNamed(const BindingTable& table, std::string_view name);

// How a binding set names an entry: its label, or its number where the label would not
// name it alone.
[[nodiscard]] std::string bindingSetNameOf(const BindingTable& table, std::size_t index);

} // namespace keyvane::cli
