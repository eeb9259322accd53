#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <memory>
#include <type_traits>

namespace keyvane::win32 {

struct FontDeleter {
    void operator()(HFONT font) const noexcept { DeleteObject(font); }
};

// A font the program created, deleted when its owner goes.
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// The "MS Sans Serif" font at a character height in pixels.
[[nodiscard]] UniqueFont CreateSansSerifFont(int characterHeight, bool bold = false, bool underline = false);

} // namespace keyvane::win32
