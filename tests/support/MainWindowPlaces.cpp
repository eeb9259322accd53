// Prints where the layout puts the main window's controls, for the end-to-end runs that
// click them and check where the programs put them, so that no run retypes the design:
//   main_window_places ENTRIES [DPI]
// prints "client WIDTH,HEIGHT", then "NAME LEFT,TOP,WIDTH,HEIGHT" for labelN and keyN
// (entry N's label and key button) and Button1, Button2, Button3 (Cancel, the write
// button, Help), the names the programs give them.
#include "core/MainWindowLayout.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void printPlace(const std::string& name, const keyvane::Rect& place)
{
    std::printf("%s %d,%d,%d,%d\n", name.c_str(), place.left, place.top, place.width, place.height);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: main_window_places ENTRIES [DPI]\n");
        return 2;
    }
    const int entries = std::atoi(argv[1]);
    const keyvane::Dpi dpi(argc == 3 ? std::atoi(argv[2]) : keyvane::Dpi::Design);
    const auto layout = keyvane::layoutMainWindow(entries, std::nullopt, dpi);
    std::printf("client %d,%d\n", layout.clientWidth, layout.clientHeight);
    for (std::size_t row = 0; row < layout.labels.size(); ++row) {
        printPlace("label" + std::to_string(row + 1), layout.labels[row]);
        printPlace("key" + std::to_string(row + 1), layout.keyButtons[row]);
    }
    printPlace("Button1", layout.cancelButton);
    printPlace("Button2", layout.writeButton);
    printPlace("Button3", layout.helpButton);
    return 0;
}
