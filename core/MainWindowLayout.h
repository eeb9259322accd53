#pragma once

#include "design/Dpi.h"
#include "design/Rect.h"

#include <optional>
#include <vector>

namespace keyvane {

// Where the main window's parts go, in pixels of the window's screen: the size of the
// client area (each system adds its own frame around it) and the places in it. Rows are
// indexed from 0.
struct MainWindowLayout {
    int clientWidth = 0;
    int clientHeight = 0;
    int rowHeight = 0; // a line of the scroll bar when the rows scroll
    std::vector<Rect> labels;
    std::vector<Rect> keyButtons;
    Rect cancelButton;
    Rect writeButton;
    Rect helpButton;

    // A table taller than the screen: the rows sit in a view at the top of the client area,
    // rowsViewHeight high and as wide as the client area, scrolled over rowsHeight; their
    // places above are within that view's content. The window is one scroll bar wider.
    bool scrolls = false;
    int rowsViewHeight = 0;
    int rowsHeight = 0;
};

// What the screen leaves for the window, in the screen's pixels: the tallest client area
// that the work area (the screen less task bars and panels) holds with the window's frame,
// and the width of a vertical scroll bar.
struct ScreenRoom {
    int clientHeight = 0;
    int scrollBarWidth = 0;
};

// Without a screen's room, or when the window fits in it, the rows stand in the window
// itself; otherwise the window is as tall as the room and the rows scroll. The design's
// places are scaled to dpi.
[[nodiscard]] MainWindowLayout layoutMainWindow(int entryCount, std::optional<ScreenRoom> room = std::nullopt,
                                                Dpi dpi = Dpi());

} // namespace keyvane
