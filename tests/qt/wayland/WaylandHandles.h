#pragma once

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <memory>

namespace keyvane::qt::testing {

// The client's Wayland objects, each destroyed, or the connection closed, when its owner goes.
struct WaylandRelease {
    void operator()(wl_display* display) const noexcept { wl_display_disconnect(display); }
    void operator()(wl_registry* registry) const noexcept { wl_registry_destroy(registry); }
    void operator()(wl_seat* seat) const noexcept { wl_seat_destroy(seat); }
    void operator()(zwp_virtual_keyboard_manager_v1* manager) const noexcept
    {
        zwp_virtual_keyboard_manager_v1_destroy(manager);
    }
    void operator()(zwp_virtual_keyboard_v1* keyboard) const noexcept { zwp_virtual_keyboard_v1_destroy(keyboard); }
    void operator()(zwlr_virtual_pointer_manager_v1* manager) const noexcept
    {
        zwlr_virtual_pointer_manager_v1_destroy(manager);
    }
    void operator()(zwlr_virtual_pointer_v1* pointer) const noexcept { zwlr_virtual_pointer_v1_destroy(pointer); }
};

using UniqueWlDisplay = std::unique_ptr<wl_display, WaylandRelease>;
using UniqueWlRegistry = std::unique_ptr<wl_registry, WaylandRelease>;
using UniqueWlSeat = std::unique_ptr<wl_seat, WaylandRelease>;
using UniqueKeyboardManager = std::unique_ptr<zwp_virtual_keyboard_manager_v1, WaylandRelease>;
using UniqueVirtualKeyboard = std::unique_ptr<zwp_virtual_keyboard_v1, WaylandRelease>;
using UniquePointerManager = std::unique_ptr<zwlr_virtual_pointer_manager_v1, WaylandRelease>;
using UniqueVirtualPointer = std::unique_ptr<zwlr_virtual_pointer_v1, WaylandRelease>;

} // namespace keyvane::qt::testing
