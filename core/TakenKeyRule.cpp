#include "core/TakenKeyRule.h"

#include "core/NamedChoice.h"

namespace keyvane {

std::string_view nameOf(TakenKeyRule rule) noexcept
{
    switch (rule) {
    case TakenKeyRule::Refuse:
        return "Refuse";
    case TakenKeyRule::Unbind:
        return "Unbind";
    }
    return {};
}

std::optional<TakenKeyRule> takenKeyRuleNamed(std::string_view name) noexcept
{
    return choiceNamed(AllTakenKeyRules, name);
}

} // namespace keyvane
