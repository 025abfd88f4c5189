"""How quickly the game answers a player, measured from outside: two builds side by side.

Runs the English program of two build folders alternately (A, B, A, B, ...) in a real window
under its own Xvfb, typing through XTest and reading the window back with GetImage, and prints
per figure A's and B's median, p95 and min and the ratios B/A, with the machine's load at the
start and the end. A change is judged by its ratio: both builds meet the same machine at the
same time.

  Return after LOOK   from the XTest Return after "LOOK" in the backyard to the first changed
                      pixel of the text rows (pixel rows 392 to 573)
  key to echo         from a typed key to the first changed pixel of the prompt's line
  idle CPU, wake-ups  over a stretch at the backyard's prompt with nothing typed and the
                      window left alone: utime+stime, run time, context switches per thread
  VmRSS at title      the resident memory at the title prompt
  start to title      from exec to the first frame that equals the settled title screen

The cursor bar blinks on its own: a frame that differs from the last one only by the bar is
no answer. Latencies are the time at which the first poll that saw the change was sent; the
mean poll interval is printed beside them.

Run it with Debian's python3 (it has python3-xlib); each build folder needs bin/ and
tests/window_reference:

  /usr/bin/python3 bench/window_latency.py A_BUILD B_BUILD [--rounds 4] [--looks 6] [--idle 10]

The defaults take about two minutes.
"""

import argparse
import math
import os
import random
import statistics
import sys
import time
from collections import defaultdict
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "window"))

from Xlib import XK, X, error  # noqa: E402
from Xlib.ext import xtest  # noqa: E402

from harness import (CAPTION, ROW_HEIGHT, TEXT_AREA, Game, ProgramFolder,  # noqa: E402
                     Reference, TimedOut, WindowTestFailure, Xvfb, poll)
from screens import ENGLISH_BACKYARD, ENGLISH_TITLE  # noqa: E402

PROGRAM = "mirvosa-english"
PROMPT = "COMMAND? "
COMMAND = "LOOK"
WIDTH, HEIGHT = 800, 600
TEXT_TOP = (TEXT_AREA[0] - 1) * ROW_HEIGHT
TEXT_HEIGHT = len(TEXT_AREA) * ROW_HEIGHT
ANSWER_TIMEOUT = 5.0


class Build:
    def __init__(self, label, folder):
        self.label, self.folder = label, Path(folder).resolve()
        self.bin = self.folder / "bin"
        self.reference = Reference(self.folder / "tests" / "window_reference", self.bin)
        self.title_frames = ()  # the settled title screen, with and without the cursor bar
        self.figures = defaultdict(list)
        self.poll_ms = defaultdict(list)  # per figure: the mean time between polls


# --- Reading the window back -------------------------------------------------------------


def grab(window, top, height):
    """The window's pixel rows from top as the server holds them (BGRX): no conversion, so
    that a poll costs little more than the server's copy."""
    return window.get_image(0, top, WIDTH, height, X.ZPixmap, 0xFFFFFFFF).data


def bar_inverted(pixels, top, row, column):
    """The pixels (rows from pixel row top) with the cursor bar at the text row's column
    inverted, as the console's blink does."""
    flipped = bytearray(pixels)
    for y in range((row - 1) * ROW_HEIGHT - top, row * ROW_HEIGHT - top):
        at = (y * WIDTH + column) * 4
        flipped[at:at + 3] = bytes(value ^ 0xFF for value in flipped[at:at + 3])
    return bytes(flipped)


def blink_frames(window, top, height, row, column):
    """The rows as they are now, and as they are with the bar blinked."""
    pixels = grab(window, top, height)
    return pixels, bar_inverted(pixels, top, row, column)


def press_at(xvfb, keysym):
    """Presses and releases a key through XTest and returns the moment of the press. Shift,
    where the keysym needs it, goes down before that moment."""
    display = xvfb.display
    keycode = display.keysym_to_keycode(keysym)
    shift = None
    if display.keycode_to_keysym(keycode, 0) != keysym:
        shift = display.keysym_to_keycode(XK.XK_Shift_L)
        xtest.fake_input(display, X.KeyPress, shift)
        display.sync()
    pressed = time.monotonic()
    xtest.fake_input(display, X.KeyPress, keycode)
    xtest.fake_input(display, X.KeyRelease, keycode)
    if shift is not None:
        xtest.fake_input(display, X.KeyRelease, shift)
    display.flush()
    return pressed


def time_answer(build, figure, xvfb, window, keysym, top, height, unchanged):
    """Presses the key, then reads the rows back as fast as the server answers until they are
    none of the unchanged frames; records the milliseconds from the press to that poll."""
    pressed = press_at(xvfb, keysym)
    polls = 0
    while True:
        sent = time.monotonic()
        polls += 1
        if grab(window, top, height) not in unchanged:
            build.figures[figure].append((sent - pressed) * 1000)
            build.poll_ms[figure].append((sent - pressed) * 1000 / polls)
            return
        if sent - pressed > ANSWER_TIMEOUT:
            raise TimedOut(f"no answer to keysym {keysym:#x} in {ANSWER_TIMEOUT} s")


def prompt_row(game):
    """The lowest text row that shows the bare prompt, once one does."""
    return game.wait_for([f"a row showing {PROMPT!r}"], lambda: max(
        (row for row in TEXT_AREA if game.shows_text(row, PROMPT)), default=None))


# --- /proc -------------------------------------------------------------------------------


def memory_kb(pid, field):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1])
    raise WindowTestFailure(f"no {field} for process {pid}")


def cpu_snapshot(pid):
    """The moment, the process's utime+stime in clock ticks, and per thread its name, context
    switches and run time in nanoseconds."""
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime and stime: the stat's 14th and 15th
    threads = {}
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            switches = sum(int(line.split()[1])
                           for line in (task / "status").read_text().splitlines()
                           if line.startswith(("voluntary_ctxt", "nonvoluntary_ctxt")))
            run_ns = int((task / "schedstat").read_text().split()[0])
            name = (task / "comm").read_text().strip()
        except FileNotFoundError:
            continue  # the thread ended while we looked
        threads[int(task.name)] = (name, switches, run_ns)
    return time.monotonic(), ticks, threads


def record_idle(build, pid, seconds):
    """CPU and wake-ups over seconds with nothing typed and no poll of the window."""
    start_time, start_ticks, start_threads = cpu_snapshot(pid)
    time.sleep(seconds)
    end_time, end_ticks, end_threads = cpu_snapshot(pid)
    elapsed = end_time - start_time
    build.figures["idle CPU, utime+stime (% of a core)"].append(
        100 * (end_ticks - start_ticks) / os.sysconf("SC_CLK_TCK") / elapsed)
    total_switches = total_ns = 0
    for number, tid in enumerate(sorted(end_threads), 1):
        name, switches, run_ns = end_threads[tid]
        _, switches_before, run_before = start_threads.get(tid, (name, 0, 0))
        total_switches += switches - switches_before
        total_ns += run_ns - run_before
        role = "main" if tid == pid else f"thread {number}"
        build.figures[f"idle wake-ups/s, {role} ({name})"].append(
            (switches - switches_before) / elapsed)
    build.figures["idle wake-ups/s, all threads"].append(total_switches / elapsed)
    build.figures["idle CPU, run time (% of a core)"].append(100 * total_ns / 1e9 / elapsed)


# --- One run of a program ----------------------------------------------------------------


def start(build, xvfb):
    folder = ProgramFolder(build.bin)
    try:
        return folder, Game(xvfb, build.reference, folder, PROGRAM), time.monotonic()
    except BaseException:
        folder.close()
        raise


def finish(folder, game):
    try:
        if game.window is not None and game.program.process.poll() is None:
            game.close()
            status = game.program.status()
            if status != 0:
                raise WindowTestFailure(f"{PROGRAM} ended with status {status}")
    finally:
        game.program.stop()
        folder.close()


def new_game(game):
    game.type_line("")
    game.wait_screen(ENGLISH_BACKYARD, picture="backyard.grh", timeout=20)


def learn_screens(build, xvfb):
    """An uncounted run that checks the screens against the console's own drawing, keeps the
    settled title screen to recognise it by, and checks where the cursor bar blinks."""
    folder, game, _ = start(build, xvfb)
    try:
        window = game.wait_window()
        game.wait_screen(ENGLISH_TITLE, picture="logo.grh")
        frames = []
        deadline = time.monotonic() + 1.2  # the bar blinks every 0.512 s
        while time.monotonic() < deadline:
            pixels = grab(window, 0, HEIGHT)
            if pixels not in frames:
                frames.append(pixels)
            time.sleep(0.01)
        if len(frames) != 2:
            raise WindowTestFailure(f"the title screen shows {len(frames)} different frames "
                                    "in 1.2 s, not two (with and without the cursor bar)")
        build.title_frames = tuple(frames)

        new_game(game)
        row = prompt_row(game)
        column = len(build.reference.text(PROMPT))
        expected = blink_frames(window, TEXT_TOP, TEXT_HEIGHT, row, column)
        seen = set()
        deadline = time.monotonic() + 1.2
        while time.monotonic() < deadline:
            pixels = grab(window, TEXT_TOP, TEXT_HEIGHT)
            if pixels not in expected:
                raise WindowTestFailure("the text rows changed beyond the prompt's cursor bar")
            seen.add(expected.index(pixels))
            time.sleep(0.01)
        if len(seen) != 2:
            raise WindowTestFailure("the cursor bar did not blink where it was looked for")
    finally:
        finish(folder, game)


def measure(build, xvfb, looks, idle_seconds, pause):
    folder, game, launched = start(build, xvfb)
    try:
        def title_shown():
            game.program.fail_if_ended("the title screen")
            for window in xvfb.visible_windows(CAPTION):
                sent = time.monotonic()
                try:
                    if grab(window, 0, HEIGHT) in build.title_frames:
                        return sent
                except error.XError:
                    pass  # SDL's first window, gone or of another size
            return None

        # A light poll: the X server is busy with the program's start.
        shown = poll("the title screen", title_shown, 20, interval=0.002)
        build.figures["start to title (ms)"].append((shown - launched) * 1000)
        window = game.wait_window()  # the title has stood a moment: its memory is in use
        build.figures["VmRSS at title (MB)"].append(
            memory_kb(game.program.process.pid, "VmRSS") / 1024)

        new_game(game)
        time.sleep(0.5)
        record_idle(build, game.program.process.pid, idle_seconds)

        row = prompt_row(game)
        for _ in range(looks):
            typed = ""
            for letter in COMMAND:
                time.sleep(pause())
                top = (row - 1) * ROW_HEIGHT
                column = len(build.reference.text(PROMPT + typed))
                time_answer(build, "key to echo (ms)", xvfb, window, ord(letter), top,
                            ROW_HEIGHT, blink_frames(window, top, ROW_HEIGHT, row, column))
                typed += letter
            time.sleep(pause())
            column = len(build.reference.text(PROMPT + typed))
            time_answer(build, "Return after LOOK (ms)", xvfb, window, XK.XK_Return, TEXT_TOP,
                        TEXT_HEIGHT, blink_frames(window, TEXT_TOP, TEXT_HEIGHT, row, column))
            row = prompt_row(game)
    finally:
        finish(folder, game)


# --- Report ------------------------------------------------------------------------------


def summary(values):
    """Median, p95 (nearest rank) and min."""
    ordered = sorted(values)
    return (statistics.median(ordered), ordered[math.ceil(0.95 * len(ordered)) - 1],
            ordered[0])


def report(builds):
    a, b = builds
    names = list(a.figures) + [name for name in b.figures if name not in a.figures]
    width = max(map(len, names)) + 7
    print(f"\n{'':{width}}{'A: median':>10}{'p95':>9}{'min':>9}   {'B: median':>10}{'p95':>9}"
          f"{'min':>9}   {'B/A median':>10}{'p95':>7}")
    for name in names:
        line = f"{name + ' n=' + str(len(a.figures.get(name) or b.figures[name])):{width}}"
        sums = [summary(build.figures[name]) if build.figures.get(name) else None
                for build in builds]
        for figures in sums:
            line += (f"{figures[0]:10.2f}{figures[1]:9.2f}{figures[2]:9.2f}   " if figures
                     else f"{'-':>10}{'-':>9}{'-':>9}   ")
        if all(sums):
            line += "".join(f"{ratio:{w}}" for ratio, w in (
                (sums[1][0] / sums[0][0] if sums[0][0] else math.nan, "10.2f"),
                (sums[1][1] / sums[0][1] if sums[0][1] else math.nan, "7.2f")))
        print(line)
    for build in builds:
        polls = ", ".join(f"{name} {statistics.mean(values):.2f} ms"
                          for name, values in build.poll_ms.items())
        print(f"{build.label}: {build.folder}; mean poll interval: {polls}")


def loadavg():
    return Path("/proc/loadavg").read_text().strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("a", help="build folder A (the baseline)")
    parser.add_argument("b", help="build folder B")
    parser.add_argument("--rounds", type=int, default=4, help="runs of each build (default 4)")
    parser.add_argument("--looks", type=int, default=6,
                        help="LOOK commands typed in each run (default 6)")
    parser.add_argument("--idle", type=float, default=10,
                        help="seconds of the idle measurement (default 10)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the pauses between keys")
    options = parser.parse_args()

    # Pauses of random length between keys, so that presses fall anywhere in a frame.
    rng = random.Random(options.seed)
    builds = (Build("A", options.a), Build("B", options.b))
    print(f"load at start: {loadavg()}", flush=True)
    xvfb = Xvfb()
    try:
        for build in builds:
            learn_screens(build, xvfb)
        for round_number in range(1, options.rounds + 1):
            for build in builds:
                print(f"round {round_number}/{options.rounds}: {build.label}", flush=True)
                measure(build, xvfb, options.looks, options.idle,
                        lambda: rng.uniform(0.03, 0.09))
    finally:
        xvfb.close()
    print(f"load at end: {loadavg()}")
    report(builds)


if __name__ == "__main__":
    main()
