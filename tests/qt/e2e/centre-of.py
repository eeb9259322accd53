#!/usr/bin/python3
"""Prints the centre on the screen, as "X Y", of a control of the window titled TITLE,
found over the accessibility bus as a screen reader finds it: the push button named NAME
(--button NAME), or the cell of a table at ROW and COLUMN, from 0 (--cell ROW COLUMN).
Exits 1 when there is no such control yet."""
import importlib.util
import os
import sys

import pyatspi

# The window and its controls, found as key-buttons.py finds them.
_spec = importlib.util.spec_from_file_location(
    "key_buttons", os.path.join(os.path.dirname(os.path.realpath(__file__)), "key-buttons.py"))
_reader = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_reader)
controls_of = _reader.controls_of
window_titled = _reader.window_titled


def centre(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return f"{box.x + box.width // 2} {box.y + box.height // 2}"


def main():
    window = window_titled(sys.argv[1])
    if window is None:
        return 1
    if sys.argv[2] == "--button":
        for button in controls_of(window, pyatspi.ROLE_PUSH_BUTTON):
            if button.name == sys.argv[3]:
                print(centre(button))
                return 0
        return 1
    if sys.argv[2] == "--cell":
        for table in controls_of(window, pyatspi.ROLE_TABLE):
            cell = table.queryTable().getAccessibleAt(int(sys.argv[3]), int(sys.argv[4]))
            if cell is not None:
                print(centre(cell))
                return 0
        return 1
    return 2


if __name__ == "__main__":
    sys.exit(main())
