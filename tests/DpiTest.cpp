/*
 * Pins how design lengths become screen pixels, with 96 DPI as one to one: the rounding of single
 * lengths, the way back from pixels, and rectangles scaled by their edges.
 */
#include "design/Dpi.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

TEST(Dpi, RoundsToTheNearestPixelAsMulDivDoes)
{
    struct Case {
        int dpi;
        int design;
        int scaled;
    };
    // Halves round away from zero: 347 at 144 DPI is 520.5 and gives 521, and -3 is -4.5 and gives
    // -5. A DPI of 0 or below leaves the length as it is.
    for (const Case& c : {Case{96, 347, 347}, Case{144, 347, 521}, Case{144, 1, 2}, Case{120, 2, 3}, Case{120, 1, 1},
                          Case{192, 16, 32}, Case{144, -3, -5}, Case{0, 10, 10}, Case{-1, 10, 10}}) {
        EXPECT_EQ(Dpi(c.dpi).scale(c.design), c.scaled) << c.dpi << " " << c.design;
    }
}

TEST(Dpi, UnscalesToTheLargestDesignThatFits)
{
    for (const int dpi : {96, 120, 144, 168, 192, 288}) {
        const Dpi screen(dpi);
        for (int pixels = 0; pixels < 400; ++pixels) {
            // At 144 DPI, 2 pixels unscale to 1, because 1 scales to 2 while 2 scales to 3.
            const int design = screen.unscale(pixels);
            EXPECT_LE(screen.scale(design), pixels) << dpi << " " << pixels;
            EXPECT_GT(screen.scale(design + 1), pixels) << dpi << " " << pixels;
        }
    }
}

TEST(Dpi, ScalesEdgesSoNeighboursStayNeighbours)
{
    const Dpi screen(144);
    const Rect first = screen.scale(Rect{1, 1, 1, 1});
    // The edges 1, 2 and 3 land on 2, 3 and 5. Scaling the first width on its own would give 2 and
    // run into the second rectangle.
    const Rect second = screen.scale(Rect{2, 2, 1, 1});
    EXPECT_EQ(first, (Rect{2, 2, 1, 1}));
    EXPECT_EQ(first.left + first.width, second.left);
    EXPECT_EQ(first.top + first.height, second.top);
}

} // namespace
} // namespace keyvane
