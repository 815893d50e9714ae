#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind player's round of the real program with the screen reader Orca.

Starts Orca with its debug log as the transcript of what it says (its "SPEECH OUTPUT"
lines), starts the game and plays it with real key events: the proverbs are chosen
through their menu item's action and a puzzle started with Ctrl+N; Enter then guesses the
first key shown until a hit and a miss have been heard, each as the notification the game
shows; Ctrl+H opens the help panel; F10 opens the menu, whose commands are heard one by
one, "Zvuky" with its check mark. All along it reads what Orca says and asks the mask for its units at
every offset as a screen reader does, each query with a bounded wait. No dialog opens on
the way: a window that a dialog hands the keyboard back to is a matter of the window
manager and the toolkit, not of what this round checks.
Usage: orca-round.py PROGRAM RUNDIR (under X, on a private session bus)
"""
import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

import pyatspi

DEADLINE = 30.0  # seconds for anything awaited from the game or from Orca
QUERY_DEADLINE = 10.0  # seconds for one text query of the mask


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    raise SystemExit(1)


def wait_for(what, probe, seen=None, deadline=DEADLINE):
    """Polls probe() until it gives a true value; on failure the line ends with what
    seen() says was there instead."""
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        try:
            value = probe()
        except Exception:  # the tree may change under a query while the window builds
            value = None
        if value:
            return value
        time.sleep(0.1)
    fail("no " + what + " within %d s" % deadline + (" (" + seen() + ")" if seen else ""))


class Orca:
    """The screen reader, its debug log written to a terminal so that every line arrives
    as it is written (a log file would hold the last lines back in its buffer)."""

    SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'")

    def __init__(self, folder):
        self.transcript = os.path.join(folder, "orca.log")
        self.lines = []
        self.lock = threading.Lock()
        master, slave = pty.openpty()
        tty.setraw(slave)
        self.master = master
        env = dict(os.environ, LANG="C.UTF-8", LANGUAGE="", GSETTINGS_BACKEND="memory")
        with open(os.path.join(folder, "orca.out"), "w") as out:
            # Orca refuses to start beside any other Orca of the same user on the machine, so
            # it runs in a process namespace of its own; the speech server that it starts
            # ends with it there.
            self.process = subprocess.Popen(
                ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child=SIGTERM",
                 "orca", "--debug-file=" + os.ttyname(slave), "-u", os.path.join(folder, "orca-prefs")],
                stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT, env=env, start_new_session=True)
        self.slave = slave
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        with open(self.transcript, "wb") as log:
            while True:
                try:
                    chunk = os.read(self.master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                log.write(chunk)
                log.flush()
                pending += chunk
                *complete, pending = pending.split(b"\n")
                with self.lock:
                    self.lines.extend(line.decode("utf-8", "replace") for line in complete)

    def said(self):
        """Everything Orca has said so far, one utterance a line."""
        with self.lock:
            lines = list(self.lines)
        return [m.group(1) for m in (self.SPOKEN.search(line) for line in lines) if m]

    def wait_said(self, what, since, probe):
        """Waits until an utterance after the first `since` ones satisfies probe; returns it."""
        def found():
            for text in self.said()[since:]:
                if probe(text):
                    return text
            return None
        return wait_for("Orca saying " + what, found, lambda: "it said: %r" % self.said()[since:])

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def key(*keys):
    """Real key events through the X server, one after the other."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "100"] + list(keys), check=True)


def game_application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == os.path.basename(sys.argv[1]):
            return app
    return None


def find_mask(root):
    return pyatspi.findDescendant(root, lambda a: a is not None and a.getRole() == pyatspi.ROLE_LABEL
                                  and a.name.startswith("Hledané slovo"))


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a is not None and a.getRole() == role and a.name == name)


def press(accessible):
    """Runs the accessible's first action, which the game answers at once."""
    accessible.queryAction().doAction(0)


def fresh_state(accessible):
    """The state as the game tells it now, not as the bus's cache last heard it."""
    accessible.clear_cache()
    return accessible.getState()


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


# The text units of AT-SPI, each asked before, at and after an offset.
BOUNDARIES = [("character", pyatspi.TEXT_BOUNDARY_CHAR), ("word start", pyatspi.TEXT_BOUNDARY_WORD_START),
              ("word end", pyatspi.TEXT_BOUNDARY_WORD_END), ("sentence start", pyatspi.TEXT_BOUNDARY_SENTENCE_START),
              ("sentence end", pyatspi.TEXT_BOUNDARY_SENTENCE_END), ("line start", pyatspi.TEXT_BOUNDARY_LINE_START),
              ("line end", pyatspi.TEXT_BOUNDARY_LINE_END)]


def ask_bounded(what, call):
    """Runs one query on a thread of its own; fails when it has not answered in time."""
    result = {}

    def run():
        try:
            result["answer"] = call()
        except Exception as error:  # an answer that never came, as the bus reports it
            result["error"] = error

    worker = threading.Thread(target=run, daemon=True)
    worker.start()
    worker.join(QUERY_DEADLINE)
    if worker.is_alive():
        fail("the mask gave no answer to %s within %d s" % (what, QUERY_DEADLINE))
    if "error" in result:
        fail("the mask gave no answer to %s: %s" % (what, result["error"]))
    return result["answer"]


def ask_every_unit(mask):
    """Every unit before, at and after every offset of the mask, and beyond its ends."""
    text = mask.queryText()
    content = text.getText(0, text.characterCount)
    for name, boundary in BOUNDARIES:
        for offset in range(-1, len(content) + 2):
            for relation, call in (("at", text.getTextAtOffset), ("before", text.getTextBeforeOffset),
                                   ("after", text.getTextAfterOffset)):
                what = "the %s %s offset %d of %r" % (name, relation, offset, content)
                unit, start, end = ask_bounded(what, lambda: call(offset, boundary))
                if start >= 0 and unit != content[start:end]:
                    fail("%s is %r at %d..%d" % (what, unit, start, end))
    # A word runs to the next word's start: the spaces after it are its own.
    word = text.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_WORD_START)[0]
    if word != re.match(r"\S*\s*", content).group(0):
        fail("the word at the start of the mask %r reads %r" % (content, word))


def stop_speech(runtime):
    """Ends the speech server that Orca started for this session, known by its pid file."""
    try:
        with open(os.path.join(runtime, "speech-dispatcher", "pid", "speech-dispatcher.pid")) as pid_file:
            pid = int(pid_file.read().strip())
    except (OSError, ValueError):
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.kill(pid, sig)
        except ProcessLookupError:
            return
        end = time.monotonic() + 5
        while time.monotonic() < end:
            try:
                os.kill(pid, 0)
            except ProcessLookupError:
                return
            time.sleep(0.1)


def czech_count(count):
    if count == 1:
        return "1 znak"
    if 2 <= count <= 4:
        return "%d znaky" % count
    return "%d znaků" % count


SPOKEN_CHARACTERS = {"?": "otazník", " ": "mezera", ",": "čárka", ".": "tečka", "-": "pomlčka", "/": "lomítko",
                     "*": "hvězdička", "+": "plus"}


RESULT = re.compile(r"\b(Zásah|Vedle)\. ")


def hit_text(mask):
    """What the game's notification says of a hit that leaves `mask`."""
    spelled = [SPOKEN_CHARACTERS.get(c, c) for c in mask[:100]] + (["a tak dále"] if len(mask) > 100 else [])
    return "Zásah. %s: %s." % (czech_count(len(mask)), ", ".join(spelled))


def main():
    program, rundir = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp(prefix="trapelka-orca-")
    os.chmod(folder, 0o700)
    runtime = os.path.join(folder, "runtime")
    os.mkdir(runtime, 0o700)
    os.environ.update(HOME=folder, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(folder, "config"),
                      XDG_DATA_HOME=os.path.join(folder, "data"), XDG_CACHE_HOME=os.path.join(folder, "cache"))
    # Speech goes through speech-dispatcher and espeak-ng into ALSA's null device: with no
    # sound server the dispatcher would wait for one, and Orca with it.
    speechd = os.path.join(folder, "config", "speech-dispatcher")
    os.makedirs(speechd)
    with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
        conf.write('AudioOutputMethod "alsa"\n'
                   'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                   'DefaultModule espeak-ng\n')
    with open(os.path.join(folder, ".asoundrc"), "w") as alsa:
        alsa.write("pcm.!default { type null }\n")

    orca = Orca(folder)
    game = None
    try:
        orca.wait_said("that it is on", 0, lambda text: text == "Screen reader on.")
        game = subprocess.Popen([program], cwd=rundir, stdin=subprocess.DEVNULL)
        app = wait_for("application %s on the bus" % os.path.basename(program), game_application)
        mask = wait_for("the mask", lambda: find_mask(app))
        # At the start the key A has the focus, and Orca says so.
        orca.wait_said("the focused key A", 0, lambda text: "Písmeno A" in text)
        content = text_of(mask)
        # Only spaces, digits and * + , - . / show as themselves before the first guess.
        if not re.fullmatch(r"[?* +,\-./0-9]*\?[?* +,\-./0-9]*", content):
            fail("the mask reads %r at the start" % content)
        # A mask of question marks only is no text to Orca, which reads its name instead.
        if mask.name != "Hledané slovo, " + czech_count(len(content)):
            fail("the mask of %r is named %r" % (content, mask.name))
        ask_every_unit(mask)

        # The proverbs: long, each with a hit and a miss among its first eleven keys, so
        # that no puzzle ends, and no message box opens, before both are heard.
        proverbs = wait_for("menu item \"Přísloví\"", lambda: find(app, pyatspi.ROLE_MENU_ITEM, "Přísloví"))
        press(proverbs)
        wait_for("the proverbs chosen", lambda: any(w.name == "Trapelka - Přísloví" for w in app))
        key("ctrl+n")
        wait_for("a proverb's mask", lambda: " " in text_of(mask), lambda: "it reads %r" % text_of(mask))
        ask_every_unit(mask)

        figure = find(app, pyatspi.ROLE_IMAGE, "Šibenice")
        heard = {}
        for guess in range(11):
            since = len(orca.said())
            key("Return")
            # Orca says the role first: "notification Zásah. ...".
            said = orca.wait_said("the result of guess %d" % (guess + 1), since,
                                  lambda text: RESULT.search(text) is not None)
            said = said[RESULT.search(said).start():]
            if said.startswith("Zásah."):
                expected = hit_text(text_of(mask))
            else:
                mask.clear_cache()
                figure.clear_cache()
                expected = "Vedle. %s." % figure.description
            if said != expected:
                fail("Orca said %r after guess %d, not %r" % (said, guess + 1, expected))
            heard.setdefault(said.split(".")[0], said)
            if len(heard) == 2:
                break
        if len(heard) != 2:
            fail("eleven guesses brought only %r" % list(heard.values()))
        ask_every_unit(mask)

        since = len(orca.said())
        key("ctrl+h")
        orca.wait_said("the help panel opening", since, lambda text: "Otevřen panel: Nápověda neboli HELP" in text)

        # F10 opens the menu bar's first menu.
        since = len(orca.said())
        key("F10")
        orca.wait_said("the menu Soubor", since, lambda text: text.startswith("Soubor"))
        # Down walks the menu's commands; Orca says each, a checked one with its check mark.
        for command in ("Znovu", "Vytvořit vlastní", "Zvuky checked", "Hudba"):
            since = len(orca.said())
            key("Down")
            orca.wait_said("the command " + command, since, lambda text, command=command: text.startswith(command))
        key("Escape", "Escape")
        print("Orca said: %r" % orca.said())
    except SystemExit:
        with open(orca.transcript, "rb") as log:
            tail = log.read().decode("utf-8", "replace").splitlines()[-15:]
        print("The end of Orca's log:\n" + "\n".join(line[:300] for line in tail), file=sys.stderr)
        raise
    finally:
        if game is not None and game.poll() is None:
            game.terminate()
            try:
                game.wait(timeout=10)
            except subprocess.TimeoutExpired:
                game.kill()
                game.wait()
        orca.stop()
        stop_speech(runtime)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
