#!/usr/bin/python3
"""Reads the push buttons of the window titled TITLE over the accessibility bus, as a
screen reader does: one line per button, its accessible name, with " (focused)" after the
one that has the keyboard focus and " (disabled)" after each that takes no click.
Exits 1 when no such window is there yet."""
import sys

import pyatspi


def buttons_of(accessible):
    for child in accessible:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            yield child
        else:
            yield from buttons_of(child)


def window_titled(title):
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for window in application:
            if window is not None and window.name == title:
                return window
    return None


def describe(button):
    states = button.getState()
    line = button.name
    if states.contains(pyatspi.STATE_FOCUSED):
        line += " (focused)"
    if not states.contains(pyatspi.STATE_ENABLED):
        line += " (disabled)"
    return line


def main():
    window = window_titled(sys.argv[1])
    if window is None:
        return 1
    for button in buttons_of(window):
        print(describe(button))
    return 0


if __name__ == "__main__":
    sys.exit(main())
