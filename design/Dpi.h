#pragma once

#include "design/Rect.h"

namespace keyvane {

// A screen's dots per inch. Everything is designed in pixels at 96 DPI and scaled to
// the window's screen here, rounding to the nearest pixel as MulDiv does.
class Dpi {
  public:
    static constexpr int Design = 96;

    constexpr Dpi() = default;
    // Anything below 1 (a failed query) is taken as the design's.
    explicit constexpr Dpi(int dotsPerInch) : dotsPerInch_(dotsPerInch > 0 ? dotsPerInch : Design) {}

    [[nodiscard]] constexpr int dotsPerInch() const { return dotsPerInch_; }

    // Design pixels to screen pixels.
    [[nodiscard]] constexpr int scale(int pixels) const { return divideRounded(pixels, dotsPerInch_, Design); }
    // Screen pixels to design pixels, never more than fit in them.
    [[nodiscard]] constexpr int unscale(int pixels) const
    {
        int design = divideRounded(pixels, Design, dotsPerInch_);
        while (design > 0 && scale(design) > pixels) {
            --design;
        }
        return design;
    }
    // Edges are scaled, not sizes: neighbours in the design stay neighbours.
    [[nodiscard]] constexpr Rect scale(const Rect& rect) const
    {
        const int left = scale(rect.left);
        const int top = scale(rect.top);
        return {left, top, scale(rect.left + rect.width) - left, scale(rect.top + rect.height) - top};
    }

    friend bool operator==(const Dpi&, const Dpi&) = default;

  private:
    // value * numerator / denominator to the nearest integer, halves away from zero.
    static constexpr int divideRounded(int value, int numerator, int denominator)
    {
        const long long product = static_cast<long long>(value) * numerator;
        const long long half = denominator / 2;
        return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
    }

    int dotsPerInch_ = Design;
};

} // namespace keyvane
