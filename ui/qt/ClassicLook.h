#pragma once

#include "design/Look.h"
#include "design/Rect.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>

namespace keyvane::qt {

// The look both windows share with the Windows program.

// "MS Sans Serif" where it is installed, otherwise the closest sans-serif face.
[[nodiscard]] QFont classicFont(int pixelHeight, bool bold = false);

[[nodiscard]] QColor qColorOf(RgbColour colour);
[[nodiscard]] QRect qRectOf(const Rect& rect);

// Windows' scroll-bar colour, behind the help dialog's read-only fields.
inline constexpr QRgb ScrollBarColour = 0xFFC8C8C8;

[[nodiscard]] QIcon keyvaneIcon();

} // namespace keyvane::qt
