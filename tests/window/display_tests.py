"""The display modes behind Alt+Enter in a real window, compared pixel for pixel with the
screen image."""

import unittest

from Xlib import XK, X
from Xlib.ext import xtest

from harness import FULL_BAR, PICTURE_LEFT, PICTURE_TOP, ROW_HEIGHT
from screens import ENGLISH_TITLE
from window_tests import WindowTest, reference

SCREEN_WIDTH, SCREEN_HEIGHT = 800, 600
PROMPT_ROW = 34
WHITE = b"\xff\xff\xff"


def screen_image(rows, picture):
    """The screen image as rgb bytes: the picture and the text rows on black. Two of them:
    without and with the cursor bar after the last row's text, since the bar blinks."""
    image = bytearray(SCREEN_WIDTH * SCREEN_HEIGHT * 3)

    def put(x, y, pixels):
        start = (y * SCREEN_WIDTH + x) * 3
        image[start:start + len(pixels)] = pixels

    width, height, pixels = reference().picture(picture)
    for y in range(height):
        put(PICTURE_LEFT, PICTURE_TOP + y, pixels[y * width * 3:(y + 1) * width * 3])
    for row, text in rows.items():
        for x, mask in enumerate(reference().text(text)):
            for y in range(ROW_HEIGHT):
                if mask >> y & 1:
                    put(x, (row - 1) * ROW_HEIGHT + y, WHITE)
    without_bar = bytes(image)
    bar_x = len(reference().text(rows[max(rows)]))
    for y in range(ROW_HEIGHT):
        if FULL_BAR >> y & 1:
            put(bar_x, (max(rows) - 1) * ROW_HEIGHT + y, WHITE)
    return without_bar, bytes(image)


class AltEnter(WindowTest):
    """Xvfb alone, with no window manager to give a window the whole screen: every step of
    the cycle must leave the 800 x 600 window showing the whole screen image."""

    def alt_enter(self, game):
        display = self.xvfb.display
        alt = display.keysym_to_keycode(XK.XK_Alt_L)
        self.xvfb.focus(game.window)
        xtest.fake_input(display, X.KeyPress, alt)
        self.xvfb.press(XK.XK_Return)
        xtest.fake_input(display, X.KeyRelease, alt)
        display.sync()

    def test_four_presses_keep_the_whole_screen_in_the_window(self):
        game = self.start("mirvosa-english")
        game.wait_screen(ENGLISH_TITLE, picture="logo.grh")
        typed = ""
        for press, letter in enumerate("abcd", start=1):
            self.alt_enter(game)
            # The letter's echo goes out after the key before it was handled, and marks the
            # screen that this step must show; the line goes on through Alt+Enter.
            self.xvfb.type(letter)
            typed += letter
            rows = {**ENGLISH_TITLE, PROMPT_ROW: ENGLISH_TITLE[PROMPT_ROW] + typed}
            images = screen_image(rows, "logo.grh")
            game.wait_for(
                [f"after Alt+Enter number {press}: an {SCREEN_WIDTH} x {SCREEN_HEIGHT} window "
                 f"equal to the screen image, {rows[PROMPT_ROW]!r} on row {PROMPT_ROW}"],
                lambda: ((game.frame.width, game.frame.height) == (SCREEN_WIDTH, SCREEN_HEIGHT)
                         and game.frame.rgb in images))
        game.close()
        self.assert_ended_well(game)


if __name__ == "__main__":
    unittest.main()
