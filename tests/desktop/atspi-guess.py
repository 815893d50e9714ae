#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's round of the real program over AT-SPI.

Finds the running game on the accessibility bus, reads the mask, the figure's misses
left and both gauges, presses the key "Písmeno A" through its action, and checks that
the key has gone and that exactly one of mask and figure has changed: the mask when the
word holds an A, the figure otherwise. Then quits through the menu item "Konec".
Usage: atspi-guess.py PROGRAM RUNDIR (under X, on a private session bus)
"""
import subprocess
import sys
import time

import pyatspi

DEADLINE = 20.0  # seconds for anything awaited on the bus


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, seen=None):
    """Polls probe() until it gives a true value, for at most DEADLINE seconds; on failure
    the line ends with what seen() says was there instead."""
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        try:
            value = probe()
        except Exception:  # the tree may change under a query while the window builds
            value = None
        if value:
            return value
        time.sleep(0.1)
    fail("no " + what + " within %d s" % DEADLINE + (" (" + seen() + ")" if seen else ""))


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a is not None and a.getRole() == role and a.name == name)


def game_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "gallows":
            return app
    return None


def applications_seen(game):
    try:
        names = [app.name for app in pyatspi.Registry.getDesktop(0) if app is not None]
    except Exception as error:
        names = ["the registry did not answer: %s" % error]
    state = "running" if game.poll() is None else "ended with status %d" % game.returncode
    return "on the bus: %s; the game is %s" % (", ".join(names) or "nothing", state)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def press(accessible, action_name="Press"):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == action_name:
            return action.doAction(i)
    fail("%s has no action %s" % (accessible.name, action_name))


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def main():
    program, rundir = sys.argv[1], sys.argv[2]
    game = subprocess.Popen([program], cwd=rundir)
    try:
        app = wait_for("application \"gallows\" on the bus", game_application, lambda: applications_seen(game))
        # The mask's name tells its length: "Hledané slovo, 5 znaků".
        mask = wait_for("mask \"Hledané slovo\"", lambda: pyatspi.findDescendant(
            app, lambda a: a is not None and a.getRole() == pyatspi.ROLE_LABEL and a.name.startswith("Hledané slovo, ")))
        figure = wait_for("picture \"Šibenice\"", lambda: find(app, pyatspi.ROLE_IMAGE, "Šibenice"))
        key = wait_for("key \"Písmeno A\"", lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Písmeno A"))

        # The first puzzle starts when the window is first activated.
        before = wait_for("mask of the first puzzle", lambda: "?" in text_of(mask) and text_of(mask))
        if figure.description != "Zbývá 11 chyb":
            fail("the figure says %r at the start, not 'Zbývá 11 chyb'" % figure.description)
        for name in ("Uhodnutá slova", "Odehraná slova"):
            gauge = find(app, pyatspi.ROLE_PROGRESS_BAR, name)
            if gauge is None:
                fail("no progress bar %r" % name)
            value = gauge.queryValue()
            if (value.currentValue, value.minimumValue, value.maximumValue) != (0, 0, 10):
                fail("%s reads %s of %s..%s" % (name, value.currentValue, value.minimumValue, value.maximumValue))
        if not showing(key):
            fail("the key A is not showing before the guess")

        press(key)
        wait_for("key A to disappear", lambda: not showing(key))
        after = wait_for("mask or figure to change",
                         lambda: text_of(mask) != before or figure.description != "Zbývá 11 chyb")
        mask_changed = text_of(mask) != before
        figure_changed = figure.description != "Zbývá 11 chyb"
        if mask_changed == figure_changed:
            fail("mask %r -> %r and figure %r: exactly one of them should change"
                 % (before, text_of(mask), figure.description))
        if figure_changed and figure.description != "Zbývá 10 chyb":
            fail("after a miss the figure says %r" % figure.description)
        if mask_changed and "A" not in text_of(mask) and "Á" not in text_of(mask):
            fail("the mask changed to %r without an A" % text_of(mask))
        print("mask %r -> %r, figure: %s" % (before, text_of(mask), figure.description))

        quit_item = find(app, pyatspi.ROLE_MENU_ITEM, "Konec")
        if quit_item is None:
            fail("no menu item Konec")
        try:
            press(quit_item)
        except Exception:  # the program may end before it answers
            pass
        status = game.wait(timeout=DEADLINE)
        if status != 0:
            fail("exit status %d after Konec" % status)
        print("the game ended with status 0 through the menu item Konec")
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


if __name__ == "__main__":
    main()
