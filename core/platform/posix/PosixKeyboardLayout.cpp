#include "core/UsKeyboardLayout.h"
#include "core/platform/KeyboardLayout.h"
#include "core/platform/posix/RuleNamesKeyboardLayout.h"

namespace keyvane {

const KeyboardLayout& systemKeyboardLayout()
{
    // The layout the system's keyboard settings name, made once; US names where none is
    // set up or it cannot be made.
    static const std::unique_ptr<KeyboardLayout> layout = [] {
        const auto settings = systemKeyboardSettings();
        return settings ? keyboardLayoutOf(*settings) : nullptr;
    }();
    if (layout) {
        return *layout;
    }
    return usKeyboardLayout();
}

} // namespace keyvane
