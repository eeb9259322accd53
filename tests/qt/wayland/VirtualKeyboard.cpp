#include "VirtualKeyboard.h"

#include "EventTime.h"
#include "core/platform/posix/FileDescriptor.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace keyvane::qt::testing {
namespace {

[[noreturn]] void failWithErrno(const std::string& what)
{
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

// The keymap in an anonymous file, with the NUL that ends it, as compositors map it.
FileDescriptor keymapFile(std::string_view bytes)
{
    FileDescriptor file(memfd_create("keyvane-keymap", MFD_CLOEXEC));
    if (file.get() < 0) {
        failWithErrno("no file for the keymap");
    }
    if (write(file.get(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        failWithErrno("cannot write the keymap");
    }
    return file;
}

} // namespace

VirtualKeyboard::VirtualKeyboard(SeatConnection& connection, UsKeymap& keymap)
    : keymap_(keymap), keyboard_(connection.newKeyboard())
{
    const std::string text = keymap_.text() + '\0';
    // The request carries a copy of the descriptor: this one may close once it is queued.
    const FileDescriptor file = keymapFile(text);
    zwp_virtual_keyboard_v1_keymap(keyboard_.get(), WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, file.get(),
                                   static_cast<std::uint32_t>(text.size()));
}

void VirtualKeyboard::send(std::uint32_t inputCode, bool down)
{
    const auto state = down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED;
    zwp_virtual_keyboard_v1_key(keyboard_.get(), eventTime(), inputCode, state);
    // A compositor takes the modifiers of a virtual keyboard from what it says, not from its keys.
    if (const auto modifiers = keymap_.update(inputCode, down)) {
        zwp_virtual_keyboard_v1_modifiers(keyboard_.get(), modifiers->depressed, modifiers->latched, modifiers->locked,
                                          modifiers->group);
    }
}

} // namespace keyvane::qt::testing
