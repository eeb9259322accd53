#pragma once

#include "ui/win32/framework/SystemControls.h"

#include <initializer_list>

namespace keyvane::win32 {

// Controls placed from a top down, one row below another, from a left edge across a width,
// in the pixels of the screen.
class FlowLayout {
  public:
    struct Spacing {
        int betweenParts; // side by side in a row
        int betweenRows;
        int belowLabel; // between a line of text and the field below it that it names
    };
    struct Part {
        const TControl& control;
        int width;
    };

    FlowLayout(int left, int width, int top, Spacing spacing, int lineHeight);

    // Where the next row starts.
    [[nodiscard]] int Top() const noexcept { return top_; }
    // Where the last row ends.
    [[nodiscard]] int Bottom() const noexcept { return top_ - spacing_.betweenRows; }
    [[nodiscard]] int Width() const noexcept { return width_; }

    // A control across the width, `height` tall.
    void Place(const TControl& control, int height);
    // A text across the width, as tall as it takes there.
    void Place(const TStaticText& text);
    // A line of text that names the field below it.
    void PlaceLabel(const TStaticText& label);
    // Controls side by side from the left, `height` tall.
    void PlaceRow(std::initializer_list<Part> parts, int height);
    // A label and the field it names beside it, in a row `rowHeight` tall (the field's
    // height unless given): the label's line and the field in the middle of the row.
    void PlaceLabelled(const TStaticText& label, int labelWidth, const TControl& field, int fieldWidth, int height,
                       int rowHeight = 0);

  private:
    int left_;
    int width_;
    int top_;
    Spacing spacing_;
    int lineHeight_;
};

} // namespace keyvane::win32
