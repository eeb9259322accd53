#include "ui/win32/framework/MeasuredText.h"

#include "ui/win32/framework/DeviceContext.h"

#include <algorithm>
#include <string>
#include <vector>

namespace keyvane::win32 {
namespace {

// A text as it shows: without the "&" of a mnemonic, and where the letter it marks is.
struct ShownText {
    std::wstring characters;
    std::size_t underlined = std::wstring::npos;
};

ShownText shownText(std::string_view text, bool mnemonic)
{
    ShownText shown;
    if (text.empty()) {
        return shown;
    }
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    if (!mnemonic) {
        shown.characters = std::move(wide);
        return shown;
    }
    for (std::size_t i = 0; i < wide.size(); ++i) {
        if (wide[i] == L'&' && i + 1 < wide.size()) {
            ++i;
            if (wide[i] != L'&' && shown.underlined == std::wstring::npos) {
                shown.underlined = shown.characters.size();
            }
        }
        shown.characters += wide[i];
    }
    return shown;
}

TEXTMETRICW metricsOf(HDC dc)
{
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics;
}

// The room a line that measures `measured` takes when the system draws it: a 32nd more, for
// a drift of up to 3%, and a character, for a last letter that reaches past its advance.
int roomFor(HDC dc, int measured)
{
    return measured + (measured + 31) / 32 + static_cast<int>(metricsOf(dc).tmAveCharWidth);
}

// The longest measure of a line that roomFor fits into `width`.
int measureFitting(HDC dc, int width)
{
    return std::max(0, (width - static_cast<int>(metricsOf(dc).tmAveCharWidth)) * 32 / 33);
}

struct Line {
    std::size_t start;
    std::size_t length;
};

// The lines of `text` in the font selected in `dc`: one per line break, each broken further
// at its last space that fits `width` when wrapping (within a word where none does).
std::vector<Line> linesOf(HDC dc, const std::wstring& text, bool wrap, int width)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = std::min(text.find(L'\n', start), text.size());
        const std::size_t next = end + 1;
        if (end > start && text[end - 1] == L'\r') {
            --end;
        }
        std::size_t at = start;
        do {
            std::size_t length = end - at;
            int fit = 0;
            SIZE size{};
            if (wrap && length > 0 &&
                GetTextExtentExPointW(dc, text.data() + at, static_cast<int>(length), std::max(width, 0), &fit, nullptr,
                                      &size) != 0 &&
                static_cast<std::size_t>(fit) < length) {
                const std::size_t space = text.rfind(L' ', at + static_cast<std::size_t>(fit));
                length = space != std::wstring::npos && space > at
                             ? space - at
                             : std::max<std::size_t>(1, static_cast<std::size_t>(fit));
            }
            lines.push_back({at, length});
            at += length;
            while (at < end && text[at] == L' ') {
                ++at;
            }
        } while (at < end);
        if (next > text.size()) {
            return lines;
        }
        start = next;
    }
}

// Where each character of a line ends, from the line's start, as the font measures it.
std::vector<int> endsOf(HDC dc, const wchar_t* characters, std::size_t count)
{
    std::vector<int> ends(count);
    SIZE size{};
    if (count > 0) {
        GetTextExtentExPointW(dc, characters, static_cast<int>(count), 0, nullptr, ends.data(), &size);
    }
    return ends;
}

// How far the first letter of a line reaches left of where the line starts, as a "j" may.
int overhang(HDC dc, const wchar_t* characters, std::size_t count)
{
    ABC widths{};
    if (count == 0 || GetCharABCWidthsW(dc, characters[0], characters[0], &widths) == 0) {
        return 0;
    }
    return std::max(0, -widths.abcA);
}

} // namespace

SIZE MeasureText(HFONT font, std::string_view text, TextStyle style, int width)
{
    const WindowDC screen(nullptr);
    const SelectedObject selected(screen.dc(), font);
    const ShownText shown = shownText(text, style.mnemonic);
    const std::vector<Line> lines =
        linesOf(screen.dc(), shown.characters, style.wrap, measureFitting(screen.dc(), width));
    int widest = 0;
    for (const Line& line : lines) {
        const std::vector<int> ends = endsOf(screen.dc(), shown.characters.data() + line.start, line.length);
        widest = std::max(widest, ends.empty() ? 0 : ends.back());
    }
    return {roomFor(screen.dc(), widest), static_cast<LONG>(lines.size()) * metricsOf(screen.dc()).tmHeight};
}

int LineHeight(HFONT font)
{
    const WindowDC screen(nullptr);
    const SelectedObject selected(screen.dc(), font);
    return static_cast<int>(metricsOf(screen.dc()).tmHeight);
}

int ButtonWidthFor(HFONT font, std::string_view caption)
{
    const WindowDC screen(nullptr);
    const SelectedObject selected(screen.dc(), font);
    const int margin = static_cast<int>(metricsOf(screen.dc()).tmAveCharWidth);
    return static_cast<int>(MeasureText(font, caption, {.mnemonic = true}).cx) + 2 * margin;
}

void DrawMeasuredText(HDC dc, std::string_view text, const RECT& area, TextStyle style, bool underline)
{
    const ShownText shown = shownText(text, style.mnemonic);
    const TEXTMETRICW metrics = metricsOf(dc);
    int top = area.top;
    for (const Line& line :
         linesOf(dc, shown.characters, style.wrap, measureFitting(dc, static_cast<int>(area.right - area.left)))) {
        const wchar_t* characters = shown.characters.data() + line.start;
        const int left = static_cast<int>(area.left) + overhang(dc, characters, line.length);
        ExtTextOutW(dc, left, top, 0, nullptr, characters, static_cast<UINT>(line.length), nullptr);
        // Under the letter where the measure puts it: near enough to where it is drawn.
        const std::vector<int> ends = endsOf(dc, characters, line.length);
        const std::size_t letter = shown.underlined - line.start;
        if (underline && shown.underlined >= line.start && letter < line.length) {
            const int below = top + static_cast<int>(metrics.tmAscent) + 1;
            const RECT stroke{left + (letter == 0 ? 0 : ends[letter - 1]), below, left + ends[letter],
                              below + std::max(1, static_cast<int>(metrics.tmHeight) / 11)};
            // A rectangle filled in the text's colour, with no brush to make.
            const COLORREF background = SetBkColor(dc, GetTextColor(dc));
            ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &stroke, nullptr, 0, nullptr);
            SetBkColor(dc, background);
        }
        top += static_cast<int>(metrics.tmHeight);
    }
}

} // namespace keyvane::win32
