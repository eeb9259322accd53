#include "core/UsKeyboardLayout.h"

#include "core/UsKeyNames.h"

namespace keyvane {
namespace {

class UsKeyboardLayout final : public KeyboardLayout {
  public:
    [[nodiscard]] std::string keyName(Key key) const override { return usKeyName(key); }
};

} // namespace

const KeyboardLayout& usKeyboardLayout()
{
    static const UsKeyboardLayout layout;
    return layout;
}

} // namespace keyvane
