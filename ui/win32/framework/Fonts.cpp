#include "ui/win32/framework/Fonts.h"

namespace keyvane::win32 {

UniqueFont CreateSansSerifFont(int characterHeight, bool bold, bool underline)
{
    return UniqueFont(CreateFontA(-characterHeight, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE,
                                  underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif"));
}

} // namespace keyvane::win32
