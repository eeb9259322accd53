#include "core/platform/posix/XServerKeyboardLayout.h"

#include "core/platform/posix/XkbHandles.h"
#include "core/platform/posix/XkbKeyNames.h"

#include <xkbcommon/xkbcommon-x11.h>

namespace keyvane {

std::unique_ptr<KeyboardLayout> keyboardLayoutOfXServer(xcb_connection_t& connection)
{
    if (xkb_x11_setup_xkb_extension(&connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                    XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr) == 0) {
        return nullptr;
    }
    const std::int32_t keyboard = xkb_x11_get_core_keyboard_device_id(&connection);
    // The server sends the whole keymap: no layout files are read.
    const auto flags =
        static_cast<xkb_context_flags>(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    const UniqueXkbContext context(xkb_context_new(flags));
    if (keyboard < 0 || !context) {
        return nullptr;
    }
    const UniqueXkbKeymap keymap(
        xkb_x11_keymap_new_from_device(context.get(), &connection, keyboard, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) {
        return nullptr;
    }
    const UniqueXkbState state(xkb_x11_state_new_from_device(keymap.get(), &connection, keyboard));
    const xkb_layout_index_t layout = state ? xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_EFFECTIVE) : 0;
    return std::make_unique<XkbKeyNames>(*keymap, layout);
}

} // namespace keyvane
