"""Keys at any speed in a real window: a pasted line arrives whole, a held key repeats at the
console's own pace whatever the system's key repeat does."""

import re
import time
import unittest

from Xlib import XK, X
from Xlib.ext import xtest

from harness import TEXT_AREA, Xvfb
from screens import ENGLISH_TITLE
from window_tests import WindowTest, reference

SCREEN_WIDTH = 800
PROMPT = "? "
PROMPT_ROW = 34
# Doubled letters, a key pressed again a few keys later, Shift let go and pressed again,
# digits and punctuation: each a way that SDL flags a real press of a burst as a repeat.
LINE = ("LOOK BOOK ALL 1100 SEE. " * 4 + "Shall we look? 'Zoo'-keepers: 99 (too) / 2 = 49.5; "
        + "Mississippi!! " * 3 + "LOOK BOOK ALL 1100 SEE " * 2 + "END")
HELD_KEY = "x"
# The press and repeats of 1.3 s held: the system repeats would have typed many more by then.
HELD_KEYS = 30


def wrapped(text):
    """The rows that the text fills from the left edge: a glyph that would pass the right
    edge starts the next row."""
    rows, column = [""], 1
    for ch in text:
        width = len(reference().glyphs[ch])
        if column + width > SCREEN_WIDTH:
            rows.append("")
            column = 1
        rows[-1] += ch
        column += width
    return rows


class Typing(WindowTest):
    def setUp(self):
        # The system repeats a held key far faster than the console does, so that a system
        # repeat taken for a press shows in the count.
        self.xvfb = Xvfb("-ardelay", "600", "-arinterval", "10")
        self.addCleanup(self.xvfb.close)

    def start_at_title(self):
        game = self.start("mirvosa-english")
        game.wait_screen(ENGLISH_TITLE)
        self.xvfb.focus(game.window)
        return game

    def test_pasted_line_arrives_whole_and_once(self):
        self.assertLessEqual(len(LINE), 255)
        game = self.start_at_title()
        self.xvfb.type(LINE, pause=False)
        rows = wrapped(PROMPT + LINE)
        game.wait_screen({PROMPT_ROW + i: text for i, text in enumerate(rows)})

    def prompt_line(self, game, pattern):
        """Waits until the line from the prompt on, read across the rows it fills, is like the
        pattern, and returns the match."""

        def line():
            rows = [game.reference.read(game.frame.columns(row))
                    for row in range(PROMPT_ROW, max(TEXT_AREA) + 1)]
            return None if None in rows else pattern.fullmatch("".join(rows))

        return game.wait_for([f"rows {PROMPT_ROW} to {max(TEXT_AREA)} like {pattern.pattern!r}"],
                             line)

    def test_held_key_repeats_after_500_ms_then_every_30_ms(self):
        game = self.start_at_title()
        display = self.xvfb.display
        keycode = display.keysym_to_keycode(ord(HELD_KEY))
        pressed = time.monotonic()
        xtest.fake_input(display, X.KeyPress, keycode)
        display.sync()
        # Held until the screen shows a second and more of repeats, however long a busy
        # machine takes to show them.
        self.prompt_line(game, re.compile(re.escape(PROMPT) + f"{HELD_KEY}{{{HELD_KEYS},}}\\|?"))
        xtest.fake_input(display, X.KeyRelease, keycode)
        display.sync()
        # A key typed after the release shows when every repeat has been echoed.
        self.xvfb.press(XK.XK_period)
        typed = self.prompt_line(game, re.compile(re.escape(PROMPT) + f"({HELD_KEY}*)\\.\\|?"))
        # The program saw the key held for no longer than from just before the press until
        # the period showed; in that time the press and one repeat at 500 ms, then one each
        # 30 ms, at most: a system repeat taken for a press would type more.
        held_ms = (time.monotonic() - pressed) * 1000
        most = 2 + int((held_ms + 1 - 500) // 30)
        self.assertLessEqual(len(typed.group(1)), most, f"held at most {held_ms:.0f} ms")


if __name__ == "__main__":
    unittest.main()
