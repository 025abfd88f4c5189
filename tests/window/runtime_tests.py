"""The programs as the system starts them (through a symbolic link, from another working
directory) and as they stand idle."""

import os
import signal
import subprocess
import tempfile
import time
import types
import unittest
from pathlib import Path

from harness import FULL_BAR, Game, ProgramFolder, Xvfb, seconds
from screens import ENGLISH_TITLE
from window_tests import BIN_DIR, reference


class StartedThroughALink(unittest.TestCase):
    def setUp(self):
        self.folder = ProgramFolder(BIN_DIR)
        self.addCleanup(self.folder.close)
        elsewhere = tempfile.TemporaryDirectory(prefix="mirvosa-link-")
        self.addCleanup(elsewhere.cleanup)
        # The links in one folder, the working directory another: neither holds the data.
        self.links = Path(elsewhere.name) / "links"
        self.links.mkdir()
        self.working = Path(elsewhere.name) / "working"
        self.working.mkdir()
        for name in ("mirvosa-english", "mirvosa"):
            (self.links / name).symlink_to(self.folder.path / name)

    def test_finds_its_data(self):
        xvfb = Xvfb()
        self.addCleanup(xvfb.close)
        game = Game(xvfb, reference(), types.SimpleNamespace(outside=self.working,
                                                             path=self.links),
                    "mirvosa-english")
        self.addCleanup(game.program.stop)
        game.wait_screen(ENGLISH_TITLE, picture="logo.grh")
        game.close()
        self.assertEqual(game.program.status(), 0, game.program.output())

    def test_output_goes_beside_the_program_file(self):
        # A link by a relative path, with no display: the message lands beside the real file.
        environment = {key: value for key, value in os.environ.items()
                       if key not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        ended = subprocess.run(["../links/mirvosa"], cwd=self.working, env=environment,
                               stdin=subprocess.DEVNULL, capture_output=True,
                               timeout=seconds(20))
        self.assertEqual(ended.returncode, 100, ended.stderr)
        stderr = (self.folder.path / "stderr.txt").read_text()
        self.assertTrue(stderr.startswith("Unable to init SDL: "), stderr)
        self.assertEqual(sorted(os.listdir(self.links)), ["mirvosa", "mirvosa-english"])
        self.assertEqual(os.listdir(self.working), [])


class IdlePrompt(unittest.TestCase):
    def test_the_cursor_bar_blinks_with_nothing_typed(self):
        # No event reaches the window here: only the script's drawing wakes it to show a blink.
        xvfb = Xvfb()
        self.addCleanup(xvfb.close)
        folder = ProgramFolder(BIN_DIR)
        self.addCleanup(folder.close)
        game = Game(xvfb, reference(), folder, "mirvosa-english")
        self.addCleanup(game.program.stop)
        game.wait_screen(ENGLISH_TITLE, picture="logo.grh")
        prompt_row = max(ENGLISH_TITLE)
        bar_column = len(reference().text(ENGLISH_TITLE[prompt_row]))
        seen = set()
        deadline = time.monotonic() + seconds(3)
        while len(seen) < 2 and time.monotonic() < deadline:
            seen.add(xvfb.capture(game.window).columns(prompt_row)[bar_column])
            time.sleep(0.05)
        self.assertEqual(seen, {0, FULL_BAR})
        game.close()
        self.assertEqual(game.program.status(), 0, game.program.output())


class EndingSignals(unittest.TestCase):
    def test_terminate_interrupt_and_hang_up_end_the_game_cleanly(self):
        # A hang-up comes when the terminal the game was started from closes.
        xvfb = Xvfb()
        self.addCleanup(xvfb.close)
        for ending in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=ending.name):
                folder = ProgramFolder(BIN_DIR)
                self.addCleanup(folder.close)
                game = Game(xvfb, reference(), folder, "mirvosa-english")
                self.addCleanup(game.program.stop)
                game.wait_screen(ENGLISH_TITLE, picture="logo.grh")
                game.program.process.send_signal(ending)
                self.assertEqual(game.program.status(), 0, game.program.output())
                self.assertEqual([name for name in os.listdir(folder.path)
                                  if name.endswith(".txt")], [])


if __name__ == "__main__":
    unittest.main()
