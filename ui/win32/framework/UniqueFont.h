#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace keyvane::win32 {

struct FontDeleter {
    void operator()(HFONT font) const noexcept { DeleteObject(font); }
};

// A font the program created, deleted when its owner goes.
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

} // namespace keyvane::win32
