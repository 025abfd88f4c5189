"""Runs the real programs under Xvfb: finds their windows, types through the X server, takes
screenshots, reads the text rows back and reports how the program ended.

Every wait has a deadline, so a program that hangs fails its test instead of hanging the run.
Each session gets its own X server (-displayfd picks a free display) and its own copy of the
programs' folder, so sessions run in parallel without sharing files such as stderr.txt.
"""

import os
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import zlib
from pathlib import Path

from Xlib import XK, X, Xatom, display, error
from Xlib.ext import xtest
from Xlib.protocol import event

CAPTION = "Mirvosa, Vodor?"
PROGRAMS = ("mirvosa-english", "mirvosa")
ROW_HEIGHT = 14
FULL_BAR = (1 << ROW_HEIGHT) - 1  # ink in every pixel row of a column: the cursor bar
PICTURE_LEFT, PICTURE_TOP = 40, 0
TEXT_AREA = range(29, 42)  # the rows below the picture, to the bottom of the view
PROMPTS = ("? ", "COMMAND? ", "COMANDO? ")

# Instrumented builds run several times slower: every deadline stretches with them.
SLOWNESS = float(os.environ.get("WINDOW_SLOWNESS", "1"))
# How long a wait for something to show or end lasts before it fails, in seconds of the plain
# build: a busy machine shows everything late, and a wait ends as soon as its condition holds.
PATIENCE = 30


class WindowTestFailure(AssertionError):
    pass


class TimedOut(WindowTestFailure):
    pass


def seconds(base):
    return base * SLOWNESS


def poll(what, check, timeout, interval=0.05):
    """Calls check until it returns something other than None; fails after timeout seconds."""
    deadline = time.monotonic() + seconds(timeout)
    while True:
        result = check()
        if result is not None:
            return result
        if time.monotonic() > deadline:
            raise TimedOut(f"timed out waiting for {what}")
        time.sleep(interval)


# --- What the console draws, by the console's own code ----------------------------------


class Reference:
    """The glyphs and pictures as the console draws them, from the reference tool."""

    def __init__(self, tool, bin_dir):
        self.tool, self.bin_dir = tool, Path(bin_dir)
        output = self.run("glyphs", "dlxfont.ttf").decode()
        # Each glyph as a list of column masks: bit y set where pixel row y has ink.
        self.glyphs = {}
        for line in output.splitlines():
            code, width, *rows = line.split()
            self.glyphs[chr(int(code))] = [
                sum(1 << y for y, row in enumerate(rows) if row[x] == "#")
                for x in range(int(width))]
        self.pictures = {}

    def run(self, *arguments):
        return subprocess.run([self.tool, *arguments], check=True, capture_output=True,
                              cwd=self.bin_dir, timeout=seconds(PATIENCE)).stdout

    def text(self, text):
        return [column for ch in text for column in self.glyphs[ch]]

    def picture(self, file):
        """(width, height, rgb bytes) of the picture drawn over the black screen."""
        if file not in self.pictures:
            header, pixels = self.run("picture", file).split(b"\n", 1)
            width, height = map(int, header.split())
            self.pictures[file] = (width, height, pixels)
        return self.pictures[file]

    def read(self, columns):
        """The text of a row's column masks, glyph by glyph from the left; None when it is not
        text. For messages: a blank run reads as blanks only where no glyph explains it."""
        end = max((x + 1 for x, mask in enumerate(columns) if mask != 0), default=0)
        order = sorted((ch for ch in self.glyphs if self.glyphs[ch]),
                       key=lambda ch: (ch == " ", -len(self.glyphs[ch])))
        failed = set()

        def parse(x):
            if x >= end:
                return ""
            if x in failed:
                return None
            for ch in order:
                glyph = self.glyphs[ch]
                if columns[x:x + len(glyph)] == glyph:
                    rest = parse(x + len(glyph))
                    if rest is not None:
                        return ch + rest
            failed.add(x)
            return None

        text = parse(0)
        if text is None and end > 0 and columns[end - 1] == FULL_BAR:
            text = self.read(columns[:end - 1])
            return None if text is None else text + "|"
        return text


# --- Screenshots --------------------------------------------------------------------------


class Frame:
    """One screenshot of the window as rgb bytes."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def region(self, left, top, width, height):
        stride = self.width * 3
        return b"".join(
            self.rgb[(top + y) * stride + left * 3:(top + y) * stride + (left + width) * 3]
            for y in range(height))

    def columns(self, row):
        """Column masks of a text row: bit y set for a white pixel in pixel row y, -1 for a
        column that holds anything but white and black."""
        top = (row - 1) * ROW_HEIGHT
        lines = [self.region(0, top + y, self.width, 1) for y in range(ROW_HEIGHT)]
        masks = []
        for x in range(0, self.width * 3, 3):
            mask = 0
            for y, line in enumerate(lines):
                pixel = line[x:x + 3]
                if pixel == b"\xff\xff\xff":
                    mask |= 1 << y
                elif pixel != b"\0\0\0":
                    mask = -1
                    break
            masks.append(mask)
        return masks

    def save_png(self, path):
        rows = b"".join(b"\0" + self.rgb[y * self.width * 3:(y + 1) * self.width * 3]
                        for y in range(self.height))

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data
                    + struct.pack(">I", zlib.crc32(kind + data)))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                               + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


# --- The X server -------------------------------------------------------------------------


class Xvfb:
    def __init__(self, *options):
        read_end, write_end = os.pipe()
        self.display = None
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp", *options],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write_end)
        try:
            number = b""
            deadline = time.monotonic() + seconds(PATIENCE)
            while not number.endswith(b"\n"):
                ready, _, _ = select.select([read_end], [], [],
                                            max(0.0, deadline - time.monotonic()))
                chunk = os.read(read_end, 16) if ready else b""
                if not chunk:
                    raise WindowTestFailure("Xvfb did not report its display")
                number += chunk
            self.name = ":" + number.decode().strip()
            self.display = display.Display(self.name)
        except BaseException:
            self.close()
            raise
        finally:
            os.close(read_end)
        self.root = self.display.screen().root
        self.net_wm_name = self.display.intern_atom("_NET_WM_NAME")
        self.utf8_string = self.display.intern_atom("UTF8_STRING")
        self.wm_protocols = self.display.intern_atom("WM_PROTOCOLS")
        self.wm_delete_window = self.display.intern_atom("WM_DELETE_WINDOW")

    def close(self):
        if self.display is not None:
            self.display.close()
            self.display = None
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def title(self, window):
        name = window.get_full_property(self.net_wm_name, self.utf8_string)
        if name is not None:
            return name.value.decode("utf-8", "replace")
        name = window.get_full_property(Xatom.WM_NAME, X.AnyPropertyType)
        return name.value.decode("latin-1") if name is not None else None

    def visible_windows(self, title):
        """The mapped top-level windows with the title; a message box's title is in
        _NET_WM_NAME."""
        found = []
        for window in self.root.query_tree().children:
            try:
                if (window.get_attributes().map_state == X.IsViewable
                        and self.title(window) == title):
                    found.append(window)
            except error.XError:
                pass  # gone while we looked
        return found

    def settled_window(self, title, program, timeout=PATIENCE):
        """The one visible window with the title once it has stayed mapped for 0.3 s: SDL maps
        a short-lived window first and the real one a moment later."""
        candidate, since = None, 0.0

        def check():
            nonlocal candidate, since
            program.fail_if_ended(f"showing a window {title!r}")
            windows = self.visible_windows(title)
            now = time.monotonic()
            if len(windows) != 1:
                candidate = None
            elif candidate is None or windows[0].id != candidate.id:
                candidate, since = windows[0], now
            elif now - since >= 0.3:
                return candidate
            return None

        return poll(f"a window {title!r}", check, timeout)

    def focus(self, window):
        # Without a window manager nothing hands out the focus: it is set directly.
        window.set_input_focus(X.RevertToPointerRoot, X.CurrentTime)
        self.display.sync()

    def press(self, keysym, pause=True):
        """Presses and releases a key through XTest, with Shift where the keysym needs it.
        As a person types, each release is seen through by the server before the next press
        comes a few milliseconds later; without the pause keys follow at once, as pasted."""
        keycode = self.display.keysym_to_keycode(keysym)
        if keycode == 0:
            raise WindowTestFailure(f"no key types keysym {keysym:#x}")
        shift = self.display.keycode_to_keysym(keycode, 0) != keysym
        shift_keycode = self.display.keysym_to_keycode(XK.XK_Shift_L)
        if shift:
            xtest.fake_input(self.display, X.KeyPress, shift_keycode)
        xtest.fake_input(self.display, X.KeyPress, keycode)
        xtest.fake_input(self.display, X.KeyRelease, keycode)
        if shift:
            xtest.fake_input(self.display, X.KeyRelease, shift_keycode)
        if pause:
            self.display.sync()
            time.sleep(0.005)

    def type(self, text, pause=True):
        for ch in text:
            self.press(ord(ch), pause)  # the keysyms of printable ASCII are its codes
        self.display.sync()

    def close_window(self, window):
        """What a close button does: ask the window to delete itself."""
        message = event.ClientMessage(window=window, client_type=self.wm_protocols,
                                      data=(32, [self.wm_delete_window, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        self.display.flush()

    def capture(self, window):
        geometry = window.get_geometry()
        image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
        if image.depth != 24:
            raise WindowTestFailure(f"window depth {image.depth}, expected 24")
        bgrx = image.data
        rgb = bytearray(geometry.width * geometry.height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = bgrx[2::4], bgrx[1::4], bgrx[0::4]
        return Frame(geometry.width, geometry.height, bytes(rgb))


# --- The programs -------------------------------------------------------------------------


class ProgramFolder:
    """A copy of the programs' folder: the programs copied, the data files linked, the files
    named in `without` left out."""

    def __init__(self, bin_dir, without=()):
        self.temporary = tempfile.TemporaryDirectory(prefix="mirvosa-window-")
        self.outside = Path(self.temporary.name)
        self.path = self.outside / "bin"
        self.path.mkdir()
        for source in Path(bin_dir).iterdir():
            if source.name in without or source.name in ("stdout.txt", "stderr.txt"):
                continue
            if source.name in PROGRAMS:
                shutil.copy2(source, self.path / source.name)
            else:
                (self.path / source.name).symlink_to(source)

    def close(self):
        self.temporary.cleanup()


class Program:
    """One run of a program in its own process group, started from outside its folder.
    Whatever reaches the inherited streams (sanitizer reports) goes to a file beside it."""

    def __init__(self, folder, name, display_name=None):
        self.name = name
        self.console = folder.outside / f"{name}.console"
        environment = {key: value for key, value in os.environ.items()
                       if key not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        if display_name is not None:
            environment["DISPLAY"] = display_name
        with open(self.console, "wb") as console:
            self.process = subprocess.Popen(
                [str(folder.path / name)], cwd=folder.outside, env=environment,
                stdin=subprocess.DEVNULL, stdout=console, stderr=console, start_new_session=True)

    def output(self):
        return self.console.read_text(errors="replace")

    def fail_if_ended(self, doing):
        if self.process.poll() is not None:
            raise WindowTestFailure(f"{self.name} ended with status {self.process.returncode} "
                                    f"before {doing}\n{self.output()}")

    def status(self, timeout=PATIENCE):
        """The exit status once the program has ended by itself."""
        try:
            return self.process.wait(timeout=seconds(timeout))
        except subprocess.TimeoutExpired:
            raise WindowTestFailure(
                f"{self.name} still running after {seconds(timeout)} s") from None

    def left_running(self):
        """Whether anything of the program's process group is still alive."""
        try:
            os.killpg(self.process.pid, 0)
        except ProcessLookupError:
            return False
        return True

    def stop(self):
        if self.process.poll() is None or self.left_running():
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.process.wait()


class Game:
    """A program in its window: typing, waiting for what the screen must show, closing."""

    def __init__(self, xvfb, reference, folder, name, artifacts=None):
        self.xvfb, self.reference, self.folder, self.artifacts = xvfb, reference, folder, artifacts
        self.program = Program(folder, name, xvfb.name)
        self.window = None
        self.frame = None

    def wait_window(self, timeout=PATIENCE):
        self.window = self.xvfb.settled_window(CAPTION, self.program, timeout)
        return self.window

    def answer_box(self, caption, keysym):
        """Answers the message box with the caption by a key: Return for its default button,
        Escape for its cancel button. The box does not take the focus by itself."""
        box = self.xvfb.settled_window(caption, self.program)
        self.xvfb.focus(box)
        self.xvfb.press(keysym)

    def type_line(self, text):
        """Types the line, waits until a prompt row echoes it whole, then presses Enter."""
        self.xvfb.focus(self.window or self.wait_window())
        self.xvfb.type(text)
        self.wait_for([f"a prompt row ending in {text!r}"], lambda: any(
            self.shows_text(row, prompt + text) for row in TEXT_AREA for prompt in PROMPTS))
        self.xvfb.press(XK.XK_Return)

    def press(self, keysym):
        self.xvfb.focus(self.window or self.wait_window())
        self.xvfb.press(keysym)

    def close(self):
        self.xvfb.close_window(self.window or self.wait_window())

    def shows_text(self, row, text):
        """The row holds exactly the text from its left edge, then black; the blinking cursor
        bar may stand right after the text."""
        columns = self.frame.columns(row)
        expected = self.reference.text(text)
        rest = columns[len(expected):]
        return columns[:len(expected)] == expected and all(
            mask == 0 or (x == 0 and mask == FULL_BAR) for x, mask in enumerate(rest))

    def shows_picture(self, file):
        """The picture stands at (40, 0), and black on both sides of it."""
        width, height, pixels = self.reference.picture(file)
        black = bytes(PICTURE_LEFT * 3)
        return self.frame.region(0, PICTURE_TOP, self.frame.width, height) == b"".join(
            black + pixels[y * width * 3:(y + 1) * width * 3]
            + bytes((self.frame.width - PICTURE_LEFT - width) * 3) for y in range(height))

    def shows_black(self, top, height):
        return self.frame.region(0, top, self.frame.width, height) == bytes(
            self.frame.width * height * 3)

    def wait_for(self, expected, shown, timeout=PATIENCE):
        """Takes screenshots until shown() gives something true, and returns it; on timeout
        the failure lists what the screen shows against the expected lines."""

        def check():
            self.program.fail_if_ended("the screen was shown")
            self.frame = self.xvfb.capture(self.window or self.wait_window())
            return shown() or None

        try:
            return poll("the screen", check, timeout)
        except TimedOut as failure:
            raise WindowTestFailure(self.describe(expected)) from failure

    def wait_screen(self, rows, picture=None, black_rows=0, timeout=PATIENCE):
        """Waits until the screen shows the text rows (a dict row -> text), the picture if one
        is named, and black in the first black_rows pixel rows."""
        expected = [f"{row:2} {text!r}" for row, text in rows.items()]
        if picture is not None:
            expected.append(f"the picture {picture}")
        if black_rows:
            expected.append(f"black pixel rows 0 to {black_rows - 1}")
        self.wait_for(expected, lambda: (
            all(self.shows_text(row, text) for row, text in rows.items())
            and (picture is None or self.shows_picture(picture))
            and self.shows_black(0, black_rows)), timeout)

    def wait_line(self, text, picture=None, timeout=PATIENCE):
        """Waits until a row of the text area shows the line, under the picture if one is
        named."""
        expected = [f"{text!r} on a row of the text area"]
        if picture is not None:
            expected.append(f"the picture {picture}")
        self.wait_for(expected, lambda: (
            any(self.shows_text(row, text) for row in TEXT_AREA)
            and (picture is None or self.shows_picture(picture))), timeout)

    def wait_match(self, pattern, timeout=PATIENCE):
        """Waits until a row of the text area reads as the pattern, and returns the match."""
        return self.wait_for([f"a row of the text area like {pattern.pattern!r}"], lambda: next(
            (match for row in TEXT_AREA
             if (match := pattern.fullmatch(self.reference.read(self.frame.columns(row)) or ""))),
            None), timeout)

    def describe(self, expected):
        rows = ((row, self.reference.read(self.frame.columns(row))) for row in range(1, 43))
        lines = ["the screen shows, row by row (| the cursor bar):"]
        lines += [f"  {row:2} {text!r}" for row, text in rows if text]
        lines += ["expected:"] + [f"  {line}" for line in expected]
        if self.artifacts is not None:
            Path(self.artifacts).mkdir(parents=True, exist_ok=True)
            path = Path(self.artifacts) / f"{self.program.name}-{os.getpid()}.png"
            self.frame.save_png(path)
            lines.append(f"screenshot: {path}")
        return "\n".join(lines)
