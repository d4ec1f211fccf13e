#!/usr/bin/python3
"""Presses or inspects a push button of a running program through the desktop's
accessibility bus, which reaches Wayland clients that no X tool can.

    atspi-button.py APP BUTTON press       presses it; exit 1 when not found
    atspi-button.py APP BUTTON enabled     prints yes or no; exit 1 when not found
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find(node, role, name):
    if node.get_role_name() == role and node.get_name() == name:
        return node
    for i in range(node.get_child_count()):
        hit = find(node.get_child_at_index(i), role, name)
        if hit is not None:
            return hit
    return None


def main():
    app_name, button_name, what = sys.argv[1:4]
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_name() != app_name:
            continue
        button = find(app, "push button", button_name)
        if button is None:
            continue
        if what == "press":
            Atspi.Action.do_action(button, 0)
        else:
            enabled = button.get_state_set().contains(Atspi.StateType.SENSITIVE)
            print("yes" if enabled else "no")
        return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
