#include "core/UsKeyNames.h"
#include "core/platform/KeyNameSource.h"

namespace keyvane {
namespace {

// Without the Windows layout tables, keys are named as a US-English Windows names them,
// so a byte shows the same name on every system.
class UsKeyNameSource final : public KeyNameSource {
  public:
    [[nodiscard]] std::string keyName(std::int32_t keyValue) const override { return usKeyName(keyValue); }
};

} // namespace

const KeyNameSource& systemKeyNames()
{
    static const UsKeyNameSource names;
    return names;
}

} // namespace keyvane
