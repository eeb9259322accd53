#pragma once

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
// size, frame and title bar included. Rows are indexed from 1; element 0 is unused.
struct MainWindowLayout {
    int windowWidth = 0;
    int windowHeight = 0;
    std::vector<Rect> labels;
    std::vector<Rect> keyButtons;
    Rect button1; // cancel
    Rect button2; // write
    Rect button3; // help
};

[[nodiscard]] MainWindowLayout layoutMainWindow(int entryCount);

} // namespace keyvane
