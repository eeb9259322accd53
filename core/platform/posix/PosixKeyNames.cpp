#include "core/UsKeyNames.h"
#include "core/platform/KeyNameSource.h"
#include "core/platform/posix/LayoutKeyNames.h"

namespace keyvane {
namespace {

// Keys named as a US-English Windows names them.
class UsKeyNameSource final : public KeyNameSource {
  public:
    [[nodiscard]] std::string keyName(std::int32_t keyValue) const override { return usKeyName(keyValue); }
};

} // namespace

const KeyNameSource& systemKeyNames()
{
    // The layout the system's keyboard settings name, made once; US names where none is
    // set up or it cannot be made.
    static const std::unique_ptr<KeyNameSource> layoutNames = [] {
        const auto settings = systemKeyboardSettings();
        return settings ? keyNamesOfLayout(*settings) : nullptr;
    }();
    static const UsKeyNameSource usNames;
    if (layoutNames) {
        return *layoutNames;
    }
    return usNames;
}

} // namespace keyvane
