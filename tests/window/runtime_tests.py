"""The programs as the system starts them: through a symbolic link or the search path, from
another working directory."""

import os
import subprocess
import tempfile
import types
import unittest
from pathlib import Path

from harness import Game, ProgramFolder, Xvfb, seconds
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


if __name__ == "__main__":
    unittest.main()
