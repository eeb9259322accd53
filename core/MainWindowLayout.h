#pragma once

#include <optional>
#include <vector>

namespace keyvane {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where the main window's parts go, in client coordinates; the window size is its outer
// size, frame and title bar included. Rows are indexed from 0.
struct MainWindowLayout {
    int windowWidth = 0;
    int windowHeight = 0;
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

// What the screen leaves for the window: the height of the work area (the screen less
// task bars and panels), and the width of a vertical scroll bar.
struct ScreenRoom {
    int workAreaHeight = 0;
    int scrollBarWidth = 0;
};

// Without a screen's room, or when the window fits in it, the rows stand in the window
// itself; otherwise the window is as tall as the work area and the rows scroll.
[[nodiscard]] MainWindowLayout layoutMainWindow(int entryCount, std::optional<ScreenRoom> room = std::nullopt);

} // namespace keyvane
