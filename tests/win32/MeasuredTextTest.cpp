#include "ui/win32/framework/MeasuredText.h"
#include "ui/win32/framework/Fonts.h"

#include "authoring/maker/MakerTexts.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace keyvane::win32 {
namespace {

namespace words = authoring::maker_words;

// The window font's character height at 96, 144 and 192 DPI: Wine draws the smallest a few
// percent wider than it measures it.
constexpr int FontHeights[] = {10, 15, 20};
// The room around what is drawn, which nothing drawn may reach.
constexpr int Border = 40;

// A white bitmap to draw on in a font, large enough that nothing drawn on it is cut.
class Canvas {
  public:
    Canvas(int width, int height, HFONT font) : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr))
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height; // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        pixels_ = static_cast<const std::uint32_t*>(bits);
        previousBitmap_ = SelectObject(dc_, bitmap_);
        previousFont_ = SelectObject(dc_, font);
        const RECT all{0, 0, width, height};
        FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetTextColor(dc_, RGB(0, 0, 0));
        SetBkMode(dc_, TRANSPARENT);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas()
    {
        SelectObject(dc_, previousFont_);
        SelectObject(dc_, previousBitmap_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }

    [[nodiscard]] HDC dc() const { return dc_; }

    // The smallest rectangle that holds every pixel drawn from the row `top` down, or an
    // empty one.
    [[nodiscard]] RECT drawn(int top = 0) const
    {
        GdiFlush();
        RECT found{width_, height_, 0, 0};
        for (int y = std::max(top, 0); y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if ((pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                             static_cast<std::size_t>(x)] &
                     0xFFFFFFu) != 0xFFFFFFu) {
                    found = {std::min<LONG>(found.left, x), std::min<LONG>(found.top, y),
                             std::max<LONG>(found.right, x + 1), std::max<LONG>(found.bottom, y + 1)};
                }
            }
        }
        return found;
    }

  private:
    int width_;
    int height_;
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    const std::uint32_t* pixels_ = nullptr;
    HGDIOBJ previousBitmap_ = nullptr;
    HGDIOBJ previousFont_ = nullptr;
};

// Draws TEXT at the top left of an area WIDTH wide and HEIGHT tall, on a canvas with room
// around it, and returns where the drawing is (from the row `top` of the area down), from the
// area's top left.
RECT drawnIn(HFONT font, std::string_view text, TextStyle style, int width, int height, bool underline = false,
             int top = -Border)
{
    const Canvas canvas(2 * width + 2 * Border, height + 2 * Border, font);
    DrawMeasuredText(canvas.dc(), text, {Border, Border, Border + width, Border + height}, style, underline);
    RECT drawn = canvas.drawn(Border + top);
    OffsetRect(&drawn, -Border, -Border);
    return drawn;
}

const std::vector<std::string_view> WrappedTexts{
    words::GameFileHelp, words::ScanHelp, words::EntriesHelp,
    "Keyvane has kept a copy of settings.cfg. In the game, change the key of one action and save the settings; "
    "then click Compare.",
    R"(C:\Program Files (x86)\Steam\steamapps\common\A Game With A Long Name\settings\keyboard_and_mouse.cfg)"};

const std::vector<std::string_view> Labels{words::GameFileLabel, words::BrowseButton,    words::WayPage,
                                           words::LearnPage,     words::ScanPage,        words::ActionLabel,
                                           words::KeySetLabel,   words::CandidatesLabel, words::SkipButton,
                                           words::FindButton,    words::UseTableButton,  words::AddUnknownButton};

TEST(MeasuredText, AWrappedTextIsDrawnWithinTheWidthAndHeightItIsMeasuredAt)
{
    for (const int fontHeight : FontHeights) {
        const UniqueFont font = CreateSansSerifFont(fontHeight);
        for (const int designWidth : {120, 410, 422, 864}) {
            const int width = designWidth * fontHeight / 10;
            for (const std::string_view text : WrappedTexts) {
                SCOPED_TRACE(std::to_string(fontHeight) + " px, " + std::to_string(width) +
                             " wide: " + std::string(text));
                const SIZE size = MeasureText(font.get(), text, {.wrap = true}, width);
                EXPECT_LE(size.cx, width);
                const RECT drawn = drawnIn(font.get(), text, {.wrap = true}, width, size.cy);
                EXPECT_GE(drawn.left, 0);
                EXPECT_LE(drawn.right, width);
                EXPECT_LE(drawn.bottom, size.cy);
                EXPECT_GT(drawn.bottom, size.cy - LineHeight(font.get()));
            }
        }
    }
}

TEST(MeasuredText, ALineIsDrawnWithinTheWidthItIsMeasured)
{
    for (const int fontHeight : FontHeights) {
        const UniqueFont font = CreateSansSerifFont(fontHeight);
        for (const std::string_view text : Labels) {
            SCOPED_TRACE(std::to_string(fontHeight) + " px: " + std::string(text));
            const SIZE size = MeasureText(font.get(), text, {.mnemonic = true});
            EXPECT_EQ(size.cy, LineHeight(font.get()));
            // As wide as measured, a wrapped line stays one line.
            EXPECT_EQ(MeasureText(font.get(), text, {.wrap = true, .mnemonic = true}, size.cx).cy, size.cy);
            const RECT drawn = drawnIn(font.get(), text, {.wrap = true, .mnemonic = true}, size.cx, size.cy, true);
            EXPECT_LE(drawn.right, size.cx);
            EXPECT_LE(drawn.bottom, size.cy);
            EXPECT_GT(ButtonWidthFor(font.get(), text), size.cx);
        }
    }
}

TEST(MeasuredText, AMnemonicsMarkIsNotShownAndItsLetterIsUnderlinedWhenAsked)
{
    const UniqueFont font = CreateSansSerifFont(10);
    EXPECT_EQ(MeasureText(font.get(), "&Action:", {.mnemonic = true}).cx, MeasureText(font.get(), "Action:", {}).cx);
    EXPECT_EQ(MeasureText(font.get(), "Save && quit", {.mnemonic = true}).cx,
              MeasureText(font.get(), "Save & quit", {}).cx);
    EXPECT_GT(MeasureText(font.get(), "&Action:", {}).cx, MeasureText(font.get(), "Action:", {}).cx);

    // "Action:" has no letter below its line: only an underline is drawn there, under the
    // letter marked.
    const int line = LineHeight(font.get());
    const RECT plain = drawnIn(font.get(), "&Action:", {.mnemonic = true}, 200, line);
    const RECT belowPlain = drawnIn(font.get(), "&Action:", {.mnemonic = true}, 200, line, false, plain.bottom);
    EXPECT_TRUE(IsRectEmpty(&belowPlain));
    const RECT underA = drawnIn(font.get(), "&Action:", {.mnemonic = true}, 200, line, true, plain.bottom);
    const RECT underO = drawnIn(font.get(), "Acti&on:", {.mnemonic = true}, 200, line, true, plain.bottom);
    EXPECT_FALSE(IsRectEmpty(&underA));
    EXPECT_LE(underA.bottom, line);
    EXPECT_GE(underO.left, underA.right);
    const LONG letter = MeasureText(font.get(), "o", {}).cx;
    EXPECT_LT(underA.right - underA.left, letter);
    EXPECT_LT(underO.right - underO.left, letter);
}

TEST(MeasuredText, LinesBreakAtLineBreaksAndWithinAWordTooLongForTheWidth)
{
    const UniqueFont font = CreateSansSerifFont(10);
    const int line = LineHeight(font.get());
    EXPECT_EQ(MeasureText(font.get(), "one\ntwo", {.wrap = true}, 500).cy, 2 * line);
    EXPECT_EQ(MeasureText(font.get(), "one\r\ntwo\n\nfour", {.wrap = true}, 500).cy, 4 * line);
    EXPECT_EQ(MeasureText(font.get(), "one\ntwo", {}).cy, 2 * line);
    EXPECT_EQ(MeasureText(font.get(), "one two", {}, 10).cy, line);

    const std::string_view path = R"(C:\Games\A_Game\settings\keyboard_and_mouse_settings.cfg)";
    const SIZE size = MeasureText(font.get(), path, {.wrap = true}, 100);
    EXPECT_GT(size.cy, 2 * line);
    EXPECT_LE(size.cx, 100);
    EXPECT_LE(drawnIn(font.get(), path, {.wrap = true}, 100, size.cy).right, 100);
}

} // namespace
} // namespace keyvane::win32
