#pragma once

#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace keyvane {

// libxkbcommon's reference-counted objects, each released when its owner goes.
struct XkbRelease {
    void operator()(xkb_context* context) const noexcept { xkb_context_unref(context); }
    void operator()(xkb_keymap* keymap) const noexcept { xkb_keymap_unref(keymap); }
    void operator()(xkb_state* state) const noexcept { xkb_state_unref(state); }
};

using UniqueXkbContext = std::unique_ptr<xkb_context, XkbRelease>;
using UniqueXkbKeymap = std::unique_ptr<xkb_keymap, XkbRelease>;
using UniqueXkbState = std::unique_ptr<xkb_state, XkbRelease>;

} // namespace keyvane
