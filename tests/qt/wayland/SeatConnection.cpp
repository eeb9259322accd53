#include "SeatConnection.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace keyvane::qt::testing {
namespace {

// What the registry announces that the connection needs.
struct Globals {
    UniqueWlSeat seat;
    UniqueKeyboardManager keyboards;
    UniquePointerManager pointers;
};

template <typename T>
void bindOnce(std::unique_ptr<T, WaylandRelease>& global, wl_registry* registry, std::uint32_t name,
              const wl_interface& interface)
{
    if (!global) {
        global.reset(static_cast<T*>(wl_registry_bind(registry, name, &interface, 1)));
    }
}

void announceGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                    std::uint32_t /*version*/)
{
    auto& globals = *static_cast<Globals*>(data);
    const std::string announced(interface);
    if (announced == wl_seat_interface.name) {
        bindOnce(globals.seat, registry, name, wl_seat_interface);
    } else if (announced == zwp_virtual_keyboard_manager_v1_interface.name) {
        bindOnce(globals.keyboards, registry, name, zwp_virtual_keyboard_manager_v1_interface);
    } else if (announced == zwlr_virtual_pointer_manager_v1_interface.name) {
        bindOnce(globals.pointers, registry, name, zwlr_virtual_pointer_manager_v1_interface);
    }
}

void removeGlobal(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

const wl_registry_listener registryListener{announceGlobal, removeGlobal};

} // namespace

SeatConnection::SeatConnection() : display_(wl_display_connect(nullptr))
{
    if (!display_) {
        throw std::runtime_error("no Wayland compositor to connect to: " + std::string(std::strerror(errno)));
    }
    // The registry goes before the globals it fills in.
    Globals globals;
    const UniqueWlRegistry registry(wl_display_get_registry(display_.get()));
    wl_registry_add_listener(registry.get(), &registryListener, &globals);
    sync();
    if (!globals.seat) {
        throw std::runtime_error("the compositor has no seat");
    }
    if (!globals.keyboards) {
        throw std::runtime_error("the compositor makes no virtual keyboards (zwp_virtual_keyboard_manager_v1)");
    }
    if (!globals.pointers) {
        throw std::runtime_error("the compositor makes no virtual pointers (zwlr_virtual_pointer_manager_v1)");
    }
    seat_ = std::move(globals.seat);
    keyboards_ = std::move(globals.keyboards);
    pointers_ = std::move(globals.pointers);
}

UniqueVirtualKeyboard SeatConnection::newKeyboard()
{
    return UniqueVirtualKeyboard(
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboards_.get(), seat_.get()));
}

UniqueVirtualPointer SeatConnection::newPointer()
{
    return UniqueVirtualPointer(zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointers_.get(), seat_.get()));
}

void SeatConnection::sync()
{
    if (wl_display_roundtrip(display_.get()) < 0) {
        const int error = wl_display_get_error(display_.get());
        throw std::runtime_error("the compositor closed the connection: " + std::string(std::strerror(error)));
    }
}

} // namespace keyvane::qt::testing
