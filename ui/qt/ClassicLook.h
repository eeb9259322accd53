#pragma once

#include "core/BindingTable.h"

#include <QColor>
#include <QFont>
#include <QIcon>

namespace keyvane::qt {

// The look both windows share with the Windows program.

// "MS Sans Serif" where it is installed, otherwise the closest sans-serif face.
[[nodiscard]] QFont classicFont(int pixelHeight, bool bold = false);
inline constexpr int WindowFontHeight = 10;

[[nodiscard]] QColor qColorOf(RgbColour colour);

// Windows' scroll-bar colour, behind the help dialog's read-only fields.
inline constexpr QRgb ScrollBarColour = 0xFFC8C8C8;
// A link that has been opened.
inline constexpr QRgb VisitedLinkColour = 0xFF800080;

[[nodiscard]] QIcon keyvaneIcon();

} // namespace keyvane::qt
