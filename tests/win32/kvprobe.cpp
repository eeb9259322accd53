// kvprobe.exe: reads the windows of the program under test, run under the same Wine
// (processes of one WINEPREFIX share a window server). The end-to-end tests call it from
// the shell; every wait is bounded.
//
//   kvprobe wait MATCH [ms]        wait for a visible top-level window, then dump it
//   kvprobe gone MATCH [ms]        wait until no visible top-level window matches
//   kvprobe dump MATCH             dump a visible top-level window and all its descendants
//   kvprobe count MATCH            number of top-level windows that match, hidden ones too
//   kvprobe pixel X Y             the screen's colour at X, Y as RRGGBB
//   kvprobe syscolor N            GetSysColor(N) as RRGGBB
//   kvprobe colours X Y W H       the distinct colours of a screen rectangle, one RRGGBB a line
//   kvprobe icon MATCH             the icon a message box shows: none, information, warning, error
//   kvprobe texts HEIGHT MATCH     each shown control with a text (edits aside) under a visible top-level
//                                 window: class|id|text|textWidth,textHeight|clientWidth,clientHeight|inkHeight,
//                                 the text measured in "MS Sans Serif" of character height HEIGHT, and the
//                                 height of the dark rows drawn on the screen in the control
//   kvprobe cut HEIGHT MATCH      each shown control under a visible top-level window whose text is cut:
//                                 class|id|text|why. A static text drawn on the screen into its last two
//                                 columns, a group box's caption drawn up to where the box's line goes on,
//                                 a push button's caption drawn in the font HEIGHT (as for texts, or
//                                 "message": the system's font of message boxes) wider than the button
//                                 less its frame and focus rectangle
//   kvprobe field HEIGHT ID MATCH the width of the text of the edit ID of the window as drawn in the font
//                                 HEIGHT, and the width the edit has for it: "text room"
//   kvprobe accname ID MATCH      the name a screen reader reads for the control ID of the window,
//                                 through its accessible object (MSAA)
//   kvprobe items ID MATCH        the lines of the list box ID of the window, one a line
//   kvprobe focus                 the window with the keyboard focus: class|text|top-level class
//   kvprobe foreground            the foreground window: class|text
//   kvprobe keyname LPARAM        GetKeyNameTextA of a key value, as this Wine names it
//   kvprobe clipboard             the clipboard's text
//   kvprobe altgr                 a right Alt as an AltGr layout sends it: left Ctrl and right Alt, one time
//   kvprobe key VK SCAN [extended] one press of a key, down and up, as the keyboard driver sends it
//   kvprobe record FILE ARG...    append the arguments, one line, to FILE (a stand-in URL handler)
//   kvprobe hold FILE MARKER [ms] open FILE with no sharing, print "held", keep it open until MARKER exists
//   kvprobe forget-folders        forget the folders the open dialogs last visited, so that a
//                                 dialog opens in the current folder
//
// MATCH is class=NAME, optionally followed by title=TEXT (the rest of the argument list
// up to the timeout). Dump lines:
//   TOP|class|caption|outerWidth,outerHeight|clientWidth,clientHeight|left,top|enabled|visible|style
//   CHILD|parentClass|class|id|text|left,top,width,height|enabled|visible|centreX,centreY|style
// where a child's id is its control id in decimal, its place is in the client area of its
// parent, and the centre is on the screen. Line breaks in texts are written as \n.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

// What a push button's caption needs on each side at 96 DPI: the button's frame and, inside
// it, its focus rectangle, which the system's drawing cuts the caption at.
constexpr int ButtonTextInset = 4;

struct Match {
    std::string className;
    std::string title;
    bool hasTitle = false;
};

std::string classOf(HWND window)
{
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string textOf(HWND window)
{
    // WM_GETTEXT works across processes for every window, also for edits.
    char text[4096] = {};
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                        nullptr);
    std::string escaped;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\r') {
            continue;
        }
        if (*c == '\n') {
            escaped += "\\n";
        } else {
            escaped += *c;
        }
    }
    return escaped;
}

bool matches(HWND window, const Match& match)
{
    if (classOf(window) != match.className) {
        return false;
    }
    return !match.hasTitle || textOf(window) == match.title;
}

struct Search {
    const Match* match;
    bool visibleOnly;
    std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    if ((!search->visibleOnly || IsWindowVisible(window) != 0) && matches(window, *search->match)) {
        search->found.push_back(window);
    }
    return TRUE;
}

std::vector<HWND> topLevels(const Match& match, bool visibleOnly)
{
    Search search{&match, visibleOnly, {}};
    EnumWindows(collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void dumpChildren(HWND parent)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT rect{};
        GetWindowRect(child, &rect);
        POINT origin{rect.left, rect.top};
        ScreenToClient(parent, &origin);
        std::printf("CHILD|%s|%s|%d|%s|%ld,%ld,%ld,%ld|%d|%d|%ld,%ld|%08lX\n", classOf(parent).c_str(),
                    classOf(child).c_str(), GetDlgCtrlID(child), textOf(child).c_str(), origin.x, origin.y,
                    rect.right - rect.left, rect.bottom - rect.top, IsWindowEnabled(child) != 0 ? 1 : 0,
                    IsWindowVisible(child) != 0 ? 1 : 0, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2,
                    static_cast<unsigned long>(GetWindowLongA(child, GWL_STYLE)));
        dumpChildren(child);
    }
}

// The extent of a control's text in the program's font at a character height. (The
// program's own font handle means nothing in this process.)
SIZE textExtentOf(HWND control, int characterHeight)
{
    const HFONT font =
        CreateFontA(-characterHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    char text[4096] = {};
    SendMessageTimeoutA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                        nullptr);
    RECT extent{0, 0, 0, 0};
    DrawTextA(screen, text, -1, &extent, DT_CALCRECT | DT_LEFT | DT_EXPANDTABS);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return {extent.right, extent.bottom};
}

// What the screen shows in a rectangle, copied when made.
class ScreenPixels {
  public:
    explicit ScreenPixels(const RECT& rect)
        : width_(static_cast<int>(std::max(0L, rect.right - rect.left))),
          height_(static_cast<int>(std::max(0L, rect.bottom - rect.top))),
          pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_))
    {
        if (pixels_.empty()) {
            return;
        }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width_;
        info.bmiHeader.biHeight = -height_; // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        const HDC screen = GetDC(nullptr);
        const HDC memory = CreateCompatibleDC(screen);
        const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width_, height_, screen, rect.left, rect.top, SRCCOPY);
        GdiFlush();
        if (bits != nullptr) {
            std::memcpy(pixels_.data(), bits, pixels_.size() * sizeof(std::uint32_t));
        }
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
    }

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    // The pixel at X, Y as 0x00RRGGBB.
    [[nodiscard]] std::uint32_t at(int x, int y) const
    {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] &
               0xFFFFFFu;
    }
    // The colour most pixels of rows TOP to BOTTOM (not included) have.
    [[nodiscard]] std::uint32_t commonest(int top, int bottom) const
    {
        std::map<std::uint32_t, int> counts;
        for (int y = std::max(0, top); y < std::min(bottom, height_); ++y) {
            for (int x = 0; x < width_; ++x) {
                ++counts[at(x, y)];
            }
        }
        std::uint32_t found = 0;
        int most = 0;
        for (const auto& [colour, count] : counts) {
            if (count > most) {
                found = colour;
                most = count;
            }
        }
        return found;
    }

  private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

// Whether two colours differ as text differs from what it is drawn on: a dark or a grey text
// on a light face, its faint edges aside.
bool unlike(std::uint32_t a, std::uint32_t b)
{
    int difference = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        difference += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    }
    return difference > 96;
}

// The number of pixel rows of the control, on the screen, holding a dark pixel: the
// height its text is drawn at.
int inkHeightOf(HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    const ScreenPixels shown(rect);
    if (shown.width() <= 4 || shown.height() <= 2) {
        return 0;
    }
    int rows = 0;
    // The frame's outer pixels aside: only what is drawn inside it.
    for (int y = 2; y < shown.height() - 2; ++y) {
        for (int x = 2; x < shown.width() - 2; ++x) {
            const std::uint32_t p = shown.at(x, y);
            if ((p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF) < 150) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// The font a text is measured in: "MS Sans Serif" at a character height, or "message", the
// system's font of message boxes, which its task dialogs take.
HFONT measuringFont(const std::string& height)
{
    if (height == "message") {
        NONCLIENTMETRICSA metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        return CreateFontIndirectA(&metrics.lfMessageFont);
    }
    return CreateFontA(-std::atoi(height.c_str()), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       "MS Sans Serif");
}

// The width of TEXT as the system draws it on one line in FONT, "&" as a mnemonic's mark
// where PREFIX: from its left to its last drawn pixel, which may be wider than its measure.
int drawnWidthOf(HFONT font, const std::string& text, bool prefix)
{
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HGDIOBJ previousFont = SelectObject(memory, font);
    RECT extent{0, 0, 0, 0};
    const UINT format = DT_SINGLELINE | DT_LEFT | DT_TOP | (prefix ? 0 : DT_NOPREFIX);
    DrawTextA(memory, text.c_str(), -1, &extent, format | DT_CALCRECT);
    RECT area{0, 0, extent.right * 2 + 16, extent.bottom + 2};
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, area.right, area.bottom);
    const HGDIOBJ previousBitmap = SelectObject(memory, bitmap);
    FillRect(memory, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(memory, RGB(0, 0, 0));
    SetBkMode(memory, TRANSPARENT);
    DrawTextA(memory, text.c_str(), -1, &area, format);
    int width = 0;
    for (int x = area.right - 1; x >= 0 && width == 0; --x) {
        for (int y = 0; y < area.bottom; ++y) {
            if (GetPixel(memory, x, y) != RGB(255, 255, 255)) {
                width = x + 1;
                break;
            }
        }
    }
    SelectObject(memory, previousBitmap);
    SelectObject(memory, previousFont);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return width;
}

// Why the text of a static control is cut on the screen, or "": drawn into its last two
// columns. The system drops a letter that does not fit whole, so a cut line shows its last
// whole letter a column or two short of the edge.
std::string staticCut(HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    const ScreenPixels shown(rect);
    if (shown.width() < 2) {
        return "";
    }
    const std::uint32_t face = shown.commonest(0, shown.height());
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = shown.width() - 2; x < shown.width(); ++x) {
            if (unlike(shown.at(x, y), face)) {
                return "text up to the right edge";
            }
        }
    }
    return "";
}

// Why the caption of a group box is cut on the screen, or "": drawn up to where the box's top
// line goes on after it. The line is the first row, at the box's right end, in another colour
// than the box, and it goes on where the run of that colour to the right end starts; the
// caption is drawn in the rows above and below the line (the line's two rows aside).
std::string captionCut(HWND box)
{
    RECT rect{};
    GetWindowRect(box, &rect);
    const ScreenPixels shown(rect);
    const int right = shown.width() - 4;
    if (right < 4) {
        return "";
    }
    int line = 0;
    while (line < shown.height() && !unlike(shown.at(right, line), shown.at(right, 0))) {
        ++line;
    }
    if (line >= shown.height()) {
        return "";
    }
    const std::uint32_t face = shown.commonest(0, line);
    int goesOn = right;
    while (goesOn > 0 && unlike(shown.at(goesOn - 1, line), face)) {
        --goesOn;
    }
    for (int y = 0; y < std::min(shown.height(), 2 * line + 3); ++y) {
        for (int x = std::max(2, goesOn - 1); x < right && y != line && y != line + 1; ++x) {
            if (unlike(shown.at(x, y), face)) {
                return "caption up to the box's line";
            }
        }
    }
    return "";
}

// Each shown control under PARENT whose text is cut: "class|id|text|why", one a line. A static
// text or a group box's caption as the screen shows it; a push button's caption measured in
// FONT, which needs INSET pixels on each side (the button's frame and focus rectangle).
void printCut(HWND parent, HFONT font, int inset)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::string text = textOf(child);
        const std::string className = classOf(child);
        const auto style = static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE));
        std::string why;
        if (!text.empty() && IsWindowVisible(child) != 0) {
            if (className == "Static" && (style & SS_TYPEMASK) != SS_ICON) {
                why = staticCut(child);
            } else if (className == "Button" && (style & BS_TYPEMASK) == BS_GROUPBOX) {
                why = captionCut(child);
            } else if (className == "Button" && (style & BS_TYPEMASK) <= BS_DEFPUSHBUTTON) {
                RECT client{};
                GetClientRect(child, &client);
                if (drawnWidthOf(font, text, true) + 2 * inset > client.right) {
                    why = "caption wider than the button";
                }
            }
        }
        if (!why.empty()) {
            std::printf("%s|%d|%s|%s\n", className.c_str(), GetDlgCtrlID(child), text.c_str(), why.c_str());
        }
        printCut(child, font, inset);
    }
}

void printTexts(HWND parent, int characterHeight)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::string text = textOf(child);
        if (!text.empty() && classOf(child) != "Edit" && IsWindowVisible(child) != 0) {
            RECT client{};
            GetClientRect(child, &client);
            const SIZE extent = textExtentOf(child, characterHeight);
            std::printf("%s|%d|%s|%ld,%ld|%ld,%ld|%d\n", classOf(child).c_str(), GetDlgCtrlID(child), text.c_str(),
                        extent.cx, extent.cy, client.right, client.bottom, inkHeightOf(child));
        }
        printTexts(child, characterHeight);
    }
}

void dump(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    RECT client{};
    GetClientRect(window, &client);
    std::printf("TOP|%s|%s|%ld,%ld|%ld,%ld|%ld,%ld|%d|%d|%08lX\n", classOf(window).c_str(), textOf(window).c_str(),
                outer.right - outer.left, outer.bottom - outer.top, client.right, client.bottom, outer.left, outer.top,
                IsWindowEnabled(window) != 0 ? 1 : 0, IsWindowVisible(window) != 0 ? 1 : 0,
                static_cast<unsigned long>(GetWindowLongA(window, GWL_STYLE)));
    dumpChildren(window);
}

// Reads MATCH from args[first..]; returns the index after it. A last argument made of
// digits only is the timeout, not part of the title.
std::size_t parseMatch(const std::vector<std::string>& args, std::size_t first, Match& match, int* timeout)
{
    std::size_t end = args.size();
    if (timeout != nullptr && end > first + 1 && args.back().find_first_not_of("0123456789") == std::string::npos) {
        *timeout = std::atoi(args.back().c_str());
        --end;
    }
    std::string joined;
    for (std::size_t i = first; i < end; ++i) {
        joined += (i == first ? "" : " ") + args[i];
    }
    const std::size_t titleAt = joined.find(" title=");
    const std::string classPart = titleAt == std::string::npos ? joined : joined.substr(0, titleAt);
    if (classPart.rfind("class=", 0) == 0) {
        match.className = classPart.substr(6);
    }
    if (titleAt != std::string::npos) {
        match.title = joined.substr(titleAt + 7);
        match.hasTitle = true;
    }
    return end;
}

template <class Done> bool pollUntil(int timeoutMs, Done done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

COLORREF screenPixel(int x, int y)
{
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, 1, 1);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, 1, 1, screen, x, y, SRCCOPY);
    const COLORREF colour = GetPixel(memory, 0, 0);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return colour;
}

// The icon of a message box by the colours it is drawn in: Wine's and Windows' stock
// icons are a blue "i", a yellow triangle and a red circle.
std::string iconKind(HWND box)
{
    HWND icon = nullptr;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const auto style = static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE));
        if (classOf(child) == "Static" && (style & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child) != 0) {
            icon = child;
        }
    }
    if (icon == nullptr) {
        return "none";
    }
    RECT rect{};
    GetWindowRect(icon, &rect);
    int blue = 0;
    int yellow = 0;
    int red = 0;
    for (int y = rect.top; y < rect.bottom; y += 2) {
        for (int x = rect.left; x < rect.right; x += 2) {
            const COLORREF c = screenPixel(x, y);
            const int r = GetRValue(c);
            const int g = GetGValue(c);
            const int b = GetBValue(c);
            if (b > 120 && b > r + 40 && b > g) {
                ++blue;
            } else if (r > 150 && g > 120 && b < 100) {
                ++yellow;
            } else if (r > 150 && g < 90 && b < 90) {
                ++red;
            }
        }
    }
    if (blue == 0 && yellow == 0 && red == 0) {
        return "none";
    }
    if (blue >= yellow && blue >= red) {
        return "information";
    }
    return yellow >= red ? "warning" : "error";
}

// The descendant of WINDOW with the control id ID, or null.
HWND controlById(HWND window, int id)
{
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) == id) {
            return child;
        }
        if (HWND inside = controlById(child, id)) {
            return inside;
        }
    }
    return nullptr;
}

// The lines of a list box, one a line, in the ANSI code page. Windows carries their text
// across processes; Wine carries it in UTF-16 whatever was asked, so UTF-16 is asked.
int printListItems(HWND list)
{
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)),
                          L'\0');
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        char line[1024] = {};
        WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, line, sizeof line - 1, nullptr, nullptr);
        std::printf("%s\n", line);
    }
    return count == LB_ERR ? 1 : 0;
}

int printAccessibleName(HWND control)
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        return 1;
    }
    int result = 1;
    IAccessible* object = nullptr;
    // By __uuidof: with the IID_IAccessible of MinGW's libraries, Wine answers E_NOINTERFACE.
    const HRESULT found = AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&object));
    if (FAILED(found)) {
        std::fprintf(stderr, "kvprobe: no accessible object (error %08lX)\n", static_cast<unsigned long>(found));
    } else {
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr;
        const HRESULT named = object->get_accName(self, &name);
        if (FAILED(named) || name == nullptr) {
            std::fprintf(stderr, "kvprobe: no name (error %08lX)\n", static_cast<unsigned long>(named));
        } else {
            char text[1024] = {};
            WideCharToMultiByte(CP_ACP, 0, name, -1, text, sizeof text, nullptr, nullptr);
            std::printf("%s\n", text);
            SysFreeString(name);
            result = 0;
        }
        object->Release();
    }
    CoUninitialize();
    return result;
}

int sendAltGr()
{
    const DWORD time = GetTickCount();
    INPUT inputs[4] = {};
    const WORD scans[4] = {0x1D, 0x38, 0x38, 0x1D};
    const WORD keys[4] = {VK_LCONTROL, VK_RMENU, VK_RMENU, VK_LCONTROL};
    const DWORD flags[4] = {0, KEYEVENTF_EXTENDEDKEY, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, KEYEVENTF_KEYUP};
    for (int i = 0; i < 4; ++i) {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wVk = keys[i];
        inputs[i].ki.wScan = scans[i];
        inputs[i].ki.dwFlags = flags[i];
        inputs[i].ki.time = i < 2 ? time : time + 50;
    }
    return SendInput(4, inputs, sizeof(INPUT)) == 4 ? 0 : 1;
}

int sendKey(WORD virtualKey, WORD scanCode, bool extended)
{
    INPUT inputs[2] = {};
    for (int i = 0; i < 2; ++i) {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wVk = virtualKey;
        inputs[i].ki.wScan = scanCode;
        inputs[i].ki.dwFlags = (extended ? KEYEVENTF_EXTENDEDKEY : 0) | (i == 1 ? KEYEVENTF_KEYUP : 0);
    }
    return SendInput(2, inputs, sizeof(INPUT)) == 2 ? 0 : 1;
}

int usage()
{
    std::fprintf(stderr, "kvprobe: unknown command (see the comment at the top of kvprobe.cpp)\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Places and sizes in the screen's pixels, as the program under test sees them.
    SetProcessDPIAware();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        return usage();
    }
    const std::string& command = args[0];

    if (command == "wait" || command == "gone" || command == "dump" || command == "count" || command == "icon") {
        Match match;
        int timeout = 10000;
        parseMatch(args, 1, match, &timeout);
        if (match.className.empty()) {
            return usage();
        }
        if (command == "count") {
            std::printf("%zu\n", topLevels(match, false).size());
            return 0;
        }
        if (command == "gone") {
            const bool gone = pollUntil(timeout, [&] { return topLevels(match, true).empty(); });
            if (!gone) {
                std::fprintf(stderr, "kvprobe: %s still shown after %d ms\n", match.className.c_str(), timeout);
            }
            return gone ? 0 : 1;
        }
        std::vector<HWND> found;
        const bool shown = pollUntil(command == "wait" ? timeout : 0, [&] {
            found = topLevels(match, true);
            return !found.empty();
        });
        if (!shown) {
            std::fprintf(stderr, "kvprobe: no visible window class=%s%s%s\n", match.className.c_str(),
                         match.hasTitle ? " title=" : "", match.title.c_str());
            return 1;
        }
        if (command == "icon") {
            std::printf("%s\n", iconKind(found.front()).c_str());
            return 0;
        }
        if (command == "wait") {
            // A window just shown may still be placing its controls.
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        }
        dump(found.front());
        return 0;
    }
    if (command == "texts" && args.size() >= 3) {
        Match match;
        parseMatch(args, 2, match, nullptr);
        const std::vector<HWND> found = topLevels(match, true);
        if (found.empty()) {
            return 1;
        }
        printTexts(found.front(), std::atoi(args[1].c_str()));
        return 0;
    }
    if (command == "cut" && args.size() >= 3) {
        Match match;
        parseMatch(args, 2, match, nullptr);
        const std::vector<HWND> found = topLevels(match, true);
        if (found.empty()) {
            return 1;
        }
        const HFONT font = measuringFont(args[1]);
        const HDC screen = GetDC(nullptr);
        const int inset = MulDiv(ButtonTextInset, GetDeviceCaps(screen, LOGPIXELSX), USER_DEFAULT_SCREEN_DPI);
        ReleaseDC(nullptr, screen);
        printCut(found.front(), font, inset);
        DeleteObject(font);
        return 0;
    }
    if (command == "field" && args.size() >= 4) {
        Match match;
        parseMatch(args, 3, match, nullptr);
        const std::vector<HWND> found = topLevels(match, true);
        HWND field = found.empty() ? nullptr : controlById(found.front(), std::atoi(args[2].c_str()));
        if (field == nullptr) {
            return 1;
        }
        const HFONT font = measuringFont(args[1]);
        RECT client{};
        GetClientRect(field, &client);
        const auto margins = static_cast<DWORD>(SendMessageA(field, EM_GETMARGINS, 0, 0));
        std::printf("%d %ld\n", drawnWidthOf(font, textOf(field), false),
                    client.right - LOWORD(margins) - HIWORD(margins));
        DeleteObject(font);
        return 0;
    }
    if (command == "accname" && args.size() >= 3) {
        Match match;
        parseMatch(args, 2, match, nullptr);
        const std::vector<HWND> found = topLevels(match, true);
        HWND control = found.empty() ? nullptr : controlById(found.front(), std::atoi(args[1].c_str()));
        return control != nullptr ? printAccessibleName(control) : 1;
    }
    if (command == "items" && args.size() >= 3) {
        Match match;
        parseMatch(args, 2, match, nullptr);
        const std::vector<HWND> found = topLevels(match, true);
        HWND list = found.empty() ? nullptr : controlById(found.front(), std::atoi(args[1].c_str()));
        return list != nullptr ? printListItems(list) : 1;
    }
    if (command == "pixel" && args.size() == 3) {
        const COLORREF c = screenPixel(std::atoi(args[1].c_str()), std::atoi(args[2].c_str()));
        std::printf("%02X%02X%02X\n", GetRValue(c), GetGValue(c), GetBValue(c));
        return 0;
    }
    if (command == "colours" && args.size() == 5) {
        const int left = std::atoi(args[1].c_str());
        const int top = std::atoi(args[2].c_str());
        const int width = std::atoi(args[3].c_str());
        const int height = std::atoi(args[4].c_str());
        const HDC screen = GetDC(nullptr);
        const HDC memory = CreateCompatibleDC(screen);
        const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
        const HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, left, top, SRCCOPY);
        std::vector<COLORREF> seen;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const COLORREF c = GetPixel(memory, x, y);
                bool known = false;
                for (const COLORREF s : seen) {
                    known = known || s == c;
                }
                if (!known) {
                    seen.push_back(c);
                    std::printf("%02X%02X%02X\n", GetRValue(c), GetGValue(c), GetBValue(c));
                }
            }
        }
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        return 0;
    }
    if (command == "syscolor" && args.size() == 2) {
        const COLORREF c = GetSysColor(std::atoi(args[1].c_str()));
        std::printf("%02X%02X%02X\n", GetRValue(c), GetGValue(c), GetBValue(c));
        return 0;
    }
    if (command == "foreground") {
        const HWND window = GetForegroundWindow();
        std::printf("%s|%s\n", window != nullptr ? classOf(window).c_str() : "none",
                    window != nullptr ? textOf(window).c_str() : "");
        return 0;
    }
    if (command == "focus") {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (GetGUIThreadInfo(0, &info) == 0 || info.hwndFocus == nullptr) {
            std::printf("none||\n");
            return 0;
        }
        const HWND top = GetAncestor(info.hwndFocus, GA_ROOT);
        std::printf("%s|%s|%s\n", classOf(info.hwndFocus).c_str(), textOf(info.hwndFocus).c_str(),
                    classOf(top).c_str());
        return 0;
    }
    if (command == "keyname" && args.size() == 2) {
        char name[256] = {};
        const int length =
            GetKeyNameTextA(static_cast<LONG>(std::strtoul(args[1].c_str(), nullptr, 0)), name, sizeof name);
        std::printf("%.*s\n", length > 0 ? length : 0, name);
        return 0;
    }
    if (command == "clipboard") {
        std::string text;
        if (OpenClipboard(nullptr) != 0) {
            if (HANDLE data = GetClipboardData(CF_TEXT)) {
                if (const auto* chars = static_cast<const char*>(GlobalLock(data))) {
                    text = chars;
                    GlobalUnlock(data);
                }
            }
            CloseClipboard();
        }
        std::printf("%s\n", text.c_str());
        return 0;
    }
    if (command == "altgr") {
        return sendAltGr();
    }
    if (command == "key" && (args.size() == 3 || args.size() == 4)) {
        return sendKey(static_cast<WORD>(std::strtoul(args[1].c_str(), nullptr, 0)),
                       static_cast<WORD>(std::strtoul(args[2].c_str(), nullptr, 0)),
                       args.size() == 4 && args[3] == "extended");
    }
    if (command == "hold" && args.size() >= 3) {
        const HANDLE file = CreateFileA(args[1].c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            std::fprintf(stderr, "kvprobe: cannot open %s\n", args[1].c_str());
            return 1;
        }
        std::printf("held\n");
        std::fflush(stdout);
        const int timeout = args.size() > 3 ? std::atoi(args[3].c_str()) : 60000;
        pollUntil(timeout, [&] { return GetFileAttributesA(args[2].c_str()) != INVALID_FILE_ATTRIBUTES; });
        CloseHandle(file);
        return 0;
    }
    if (command == "forget-folders") {
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32");
        return 0;
    }
    if (command == "record" && args.size() >= 2) {
        std::FILE* file = std::fopen(args[1].c_str(), "ab");
        if (file == nullptr) {
            return 1;
        }
        for (std::size_t i = 2; i < args.size(); ++i) {
            std::fprintf(file, "%s%s", i == 2 ? "" : " ", args[i].c_str());
        }
        std::fprintf(file, "\n");
        std::fclose(file);
        return 0;
    }
    return usage();
}
