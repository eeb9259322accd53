#include "core/platform/posix/RuleNamesKeyboardLayout.h"

#include "core/platform/posix/XkbHandles.h"
#include "core/platform/posix/XkbKeyNames.h"

namespace keyvane {

std::unique_ptr<KeyboardLayout> keyboardLayoutOf(const XkbRuleNames& names)
{
    // The names come whole from the caller, not from libxkbcommon's own reading of the
    // environment.
    const UniqueXkbContext context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    if (!context) {
        return nullptr;
    }
    const xkb_rule_names ruleNames{names.rules.c_str(), names.model.c_str(), names.layout.c_str(),
                                   names.variant.c_str(), names.options.c_str()};
    const UniqueXkbKeymap keymap(xkb_keymap_new_from_names(context.get(), &ruleNames, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) {
        return nullptr;
    }
    return std::make_unique<XkbKeyNames>(*keymap, 0);
}

} // namespace keyvane
