#include "core/KeyEncodings.h"

#include "core/NamedChoice.h"

namespace keyvane {

std::optional<KeyEncoding> keyEncodingNamed(std::string_view name) noexcept
{
    return choiceNamed(AllKeyEncodings, name);
}

} // namespace keyvane
