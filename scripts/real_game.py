"""Plays the real game under Xvfb with nothing but X events.

playtest goes through the same screens alongside, only to tell where each button lies and what it looks like once it can
be pressed.
"""

import itertools
import json
import math
import os
import subprocess
import sys
import time
from pathlib import Path

BIN = Path(__file__).resolve().parent.parent / os.environ.get("BUILD", "build/release") / "bin"
WIDTH, HEIGHT = 540, 1170
SIZE = f"{WIDTH}x{HEIGHT}"
PATIENCE_SECONDS = 60
# A press that changes nothing on the screen for that long was not heard.
ANSWER_SECONDS = 2
PRESSES = 5


def restart_inside_xvfb():
    """Returns only in the copy of the script that has a display of its own."""
    if not os.environ.pop("HEXFOLD_XVFB", None):
        command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1280x24", *sys.argv]
        os.execvpe(command[0], command, {**os.environ, "HEXFOLD_XVFB": "1"})


def output_of(*command):
    return subprocess.run([str(word) for word in command], check=True, stdout=subprocess.PIPE).stdout


def within(seconds, probe):
    """What the probe finds before the time is up, or None."""
    deadline = time.monotonic() + seconds
    while not (found := probe()):
        if time.monotonic() > deadline:
            return None
        time.sleep(0.1)
    return found


def wait_for(what, probe):
    if not (found := within(PATIENCE_SECONDS, probe)):
        sys.exit(f"gave up waiting for {what}")
    return found


class Picture:
    def __init__(self, *command):
        self._bytes = output_of(*command, "-depth", "8", "rgb:-")

    def patch(self, point, reach):
        x, y = (round(axis) for axis in point)
        rows = range(max(y - reach, 0), min(y + reach, HEIGHT))
        return b"".join(self._bytes[3 * (row * WIDTH + x - reach) : 3 * (row * WIDTH + x + reach)] for row in rows)

    def resembles(self, other, point):
        pairs = list(zip(self.patch(point, 24), other.patch(point, 24)))
        return bool(pairs) and sum(abs(a - b) for a, b in pairs) / len(pairs) < 2

    def shows_cell(self, point):
        """Tiles are dark; a cell, or at least its number, is bright."""
        return max(self.patch(point, 14)) > 190


class Rehearsal:
    def __init__(self, folder):
        self._shot = folder / "rehearsal.png"
        self._process = subprocess.Popen([BIN / "playtest", "--size", SIZE], text=True,
                                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    def ask(self, command):
        print(command, file=self._process.stdin, flush=True)
        answer = json.loads(self._process.stdout.readline())
        if not answer["ok"]:
            sys.exit(f"{command}: {answer['error']}")
        return answer

    def picture(self):
        self.ask(f"shot {self._shot}")
        return Picture("convert", self._shot)


class Player:
    def __init__(self, rehearsal):
        self._rehearsal = rehearsal
        search = ["xdotool", "search", "--onlyvisible", "--name", "^Hexfold$"]
        self._window = wait_for("the window", lambda: subprocess.run(search, capture_output=True, text=True).stdout).split()[0]

    def look(self):
        return Picture("import", "-silent", "-window", self._window)

    def click(self, point):
        output_of("xdotool", "mousemove", "--window", self._window, round(point[0]), round(point[1]), "click", 1)

    def wait_until_shown(self, name):
        return self._shown(name)[0]

    def _shown(self, name):
        point = self._rehearsal.ask(f"where {name}")["at"]
        expected = self._rehearsal.picture()
        wait_for(name, lambda: self.look().resembles(expected, point))
        return point, expected

    def press(self, name):
        """Every button pressed here goes away or goes dark. One that is drawn may not listen yet, as while a window
        opens, and then the player taps again."""
        point, expected = self._shown(name)
        for _ in range(PRESSES):
            self.click(point)
            if within(ANSWER_SECONDS, lambda: not self.look().resembles(expected, point)):
                break
        else:
            sys.exit(f"{name} did not answer {PRESSES} presses")
        self._rehearsal.ask(f"tap {name}")
        self._rehearsal.ask("settle")

    def move_a_cell(self):
        self.wait_until_shown("pauseButton")
        tiles = [self._rehearsal.ask(f"where {tile.replace(',', ' ')}")["at"] for tile in self._rehearsal.ask("tiles")["tiles"]]
        board = self.look()
        moves = [(a, b) for a, b in itertools.permutations(tiles, 2) if board.shows_cell(a) and not board.shows_cell(b)]
        origin, target = min(moves, key=lambda move: math.dist(*move))
        self.click(origin)
        self.click(target)
        wait_for("the cell on its new tile", lambda: self.look().shows_cell(target))
