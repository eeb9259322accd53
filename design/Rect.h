#pragma once

namespace keyvane {

// A place in pixels: left and top in what encloses it, then width and height.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace keyvane
