#pragma once

// Text measured in a font with room for how the system draws it. The system may draw a
// line wider than it measures it (Wine does, by up to about 3% at small sizes), which cuts
// the end of a text in a control sized by the bare measure. The measures here keep that
// room, and the text drawn here wraps where its measure says.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string_view>

namespace keyvane::win32 {

struct TextStyle {
    // Lines broken at spaces to the width given (and at line breaks always).
    bool wrap = false;
    // A "&" marks the letter that Alt takes, drawn underlined; "&&" stands for "&".
    bool mnemonic = false;
};

// The room `text` (in the ANSI code page) takes in `font` when drawn here: the width of its
// widest line, and its lines' height; lines wrap so that they fit `width`.
[[nodiscard]] SIZE MeasureText(HFONT font, std::string_view text, TextStyle style, int width = 0);

// The height of a line of `font`.
[[nodiscard]] int LineHeight(HFONT font);

// The width of a push button that shows `caption` whole: the caption's room, and an average
// character on each side.
[[nodiscard]] int ButtonWidthFor(HFONT font, std::string_view caption);

// Draws `text` from the top left of `area`, in the font and text colour selected in `dc`,
// on what is there (the background is the caller's), wrapped as MeasureText wraps it at the
// area's width; the mnemonic's letter is underlined when `underline`.
void DrawMeasuredText(HDC dc, std::string_view text, const RECT& area, TextStyle style, bool underline);

} // namespace keyvane::win32
