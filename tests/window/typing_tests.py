"""Keys at any speed in a real window: a pasted line arrives whole, a held key repeats at the
console's own pace whatever the system's key repeat does."""

import re
import time
import unittest

from Xlib import XK, X
from Xlib.ext import xtest

from harness import Xvfb, seconds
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

    def test_held_key_repeats_after_500_ms_then_every_30_ms(self):
        game = self.start_at_title()
        display = self.xvfb.display
        keycode = display.keysym_to_keycode(ord(HELD_KEY))
        xtest.fake_input(display, X.KeyPress, keycode)
        display.sync()
        pressed = time.monotonic()
        time.sleep(1.0)
        xtest.fake_input(display, X.KeyRelease, keycode)
        display.sync()
        held_ms = (time.monotonic() - pressed) * 1000
        # A key typed after the release shows when every repeat has been echoed.
        self.xvfb.press(XK.XK_period)
        typed = game.wait_match(re.compile(re.escape(PROMPT) + f"({HELD_KEY}*)\\.\\|?"))
        count = len(typed.group(1))
        # The press, then one repeat at 500 ms and one each 30 ms after it. The window's
        # events are read in batches, so the press and the release may each be seen a batch
        # late; and a slow build checks for repeats less often, never more often.
        most = 2 + int((held_ms + seconds(40) - 500) // 30)
        fewest = 2 + int((held_ms - seconds(40) - 500) // seconds(60))
        self.assertLessEqual(count, most, f"held {held_ms:.0f} ms")
        self.assertGreaterEqual(count, fewest, f"held {held_ms:.0f} ms")


if __name__ == "__main__":
    unittest.main()
