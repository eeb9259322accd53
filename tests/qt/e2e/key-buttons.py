#!/usr/bin/python3
"""Reads the push buttons of the window titled TITLE over the accessibility bus, as a
screen reader does: one line per button, its accessible name, with " (focused)" after the
one that has the keyboard focus and " (disabled)" after each that takes no click.
With --labels, the texts of its labels instead (what a message box says).
Exits 1 when no such window is there yet."""
import sys

import pyatspi


def controls_of(accessible, role):
    for child in accessible:
        if child is None:
            continue
        if child.getRole() == role:
            yield child
        else:
            yield from controls_of(child, role)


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
    if sys.argv[2:] == ["--labels"]:
        for label in controls_of(window, pyatspi.ROLE_LABEL):
            print(label.name)
    else:
        for button in controls_of(window, pyatspi.ROLE_PUSH_BUTTON):
            print(describe(button))
    return 0


if __name__ == "__main__":
    sys.exit(main())
