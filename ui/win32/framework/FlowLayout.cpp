#include "ui/win32/framework/FlowLayout.h"

#include <algorithm>

namespace keyvane::win32 {

FlowLayout::FlowLayout(int left, int width, int top, Spacing spacing, int lineHeight)
    : left_(left), width_(width), top_(top), spacing_(spacing), lineHeight_(lineHeight)
{
}

void FlowLayout::Place(const TControl& control, int height)
{
    control.SetBounds(left_, top_, width_, height);
    top_ += height + spacing_.betweenRows;
}

void FlowLayout::Place(const TStaticText& text)
{
    Place(text, text.FittingHeight(width_));
}

void FlowLayout::PlaceLabel(const TStaticText& label)
{
    label.SetBounds(left_, top_, width_, lineHeight_);
    top_ += lineHeight_ + spacing_.belowLabel;
}

void FlowLayout::PlaceRow(std::initializer_list<Part> parts, int height)
{
    int left = left_;
    for (const Part& part : parts) {
        part.control.SetBounds(left, top_, part.width, height);
        left += part.width + spacing_.betweenParts;
    }
    top_ += height + spacing_.betweenRows;
}

void FlowLayout::PlaceLabelled(const TStaticText& label, int labelWidth, const TControl& field, int fieldWidth,
                               int height, int rowHeight)
{
    rowHeight = std::max(rowHeight, height);
    label.SetBounds(left_, top_ + (rowHeight - lineHeight_) / 2, labelWidth, lineHeight_);
    field.SetBounds(left_ + labelWidth + spacing_.betweenParts, top_ + (rowHeight - height) / 2, fieldWidth, height);
    top_ += rowHeight + spacing_.betweenRows;
}

} // namespace keyvane::win32
