#include "core/UsKeyNames.h"
#include "core/platform/KeyboardLayout.h"
#include "core/platform/posix/LayoutKeyNames.h"

namespace keyvane {
namespace {

// Keys named as a US-English Windows names them.
class UsKeyboardLayout final : public KeyboardLayout {
  public:
    [[nodiscard]] std::string keyName(Key key) const override { return usKeyName(key); }
};

} // namespace

const KeyboardLayout& systemKeyboardLayout()
{
    // The layout the system's keyboard settings name, made once; US names where none is
    // set up or it cannot be made.
    static const std::unique_ptr<KeyboardLayout> layout = [] {
        const auto settings = systemKeyboardSettings();
        return settings ? keyNamesOfLayout(*settings) : nullptr;
    }();
    static const UsKeyboardLayout usLayout;
    if (layout) {
        return *layout;
    }
    return usLayout;
}

} // namespace keyvane
