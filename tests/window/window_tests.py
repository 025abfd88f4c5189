"""The programs in a real window under Xvfb: what the player sees, typed keys, the error box,
and how each run ends."""

import functools
import os
import re
import unittest

from Xlib import XK

from harness import PICTURE_TOP, Game, Program, ProgramFolder, Reference, Xvfb
from screens import ENGLISH_BACKYARD, ENGLISH_TITLE, SPANISH_TITLE

BIN_DIR = os.environ["MIRVOSA_BIN_DIR"]
ARTIFACTS = os.environ.get("WINDOW_ARTIFACTS")
PICTURE_HEIGHT = 392
BOX_258 = "Unhandled Error #258"

# The whole story from a new game as a player types it, in legs that each end with a line that
# the screen must show (and a picture, where one is named). A text is the same in both
# editions, or an (English, Spanish) pair. The keypad's third number is drawn per game: the
# ruined square's message shows it.
THIRD = "the keypad's third number"
W = ("W", "O")
STORY = [
    (["S", ("TAKE BALL", "TOMAR PELOTA"), "N", ("GIVE BALL", "DAR PELOTA")],
     ("YOUR PASSWORD IS 'PURPLEOTTER'", "SU PASSWORDA ES 'CASADELRIOS'"), None),
    (["S", "S", "E", "S", ("TAKE MONEY", "TOMAR DINERO"), "N", W, W, "N",
      ("BUY HAM", "COMPRAR JAMON"), "S", "E", "N", "N", ("GIVE HAM", "DAR JAMON")],
     ("YOUR PASSWORD IS 'SILENTHARVESTS'", "SU PASSWORDA ES 'CAMINODELASOMBRAS'"), None),
    (["S", ("TAKE LICENSE", "TOMAR LICENCIA"), "S", W, W, ("BUY BUZZSAW", "COMPRAR SIERRA"),
      "E", "S", ("KILL BUM", "MATAR VAGABUNDO"), ("TAKE LADDER", "TOMAR ESCALERA"), "N", "E",
      "E", "S", ("USE LADDER", "USAR ESCALERA"), ("TAKE CAT", "TOMAR GATO"), "N", W, "N", "N",
      ("GIVE CAT", "DAR GATO")],
     ("YOUR PASSWORD IS 'COPPERLAKES'", "SU PASSWORDA ES 'BOSQUEDORADO'"), None),
    (["S", "S", W, W, ("BUY AEROSOL", "COMPRAR AEROSOL"), "E", "E", "E", "E", "N",
      ("TAKE CAMERA", "TOMAR CAMARA"), "N", W, W, "N", "N", ("USE AEROSOL", "USAR AEROSOL"),
      ("USE AEROSOL", "USAR AEROSOL"), ("USE AEROSOL", "USAR AEROSOL"),
      ("USE CAMERA", "USAR CAMARA"), "S", "S", "E", "E", "N", ("GIVE PHOTO", "DAR FOTO"), "N",
      W, W, "N", "N", ("GIVE BOOK", "DAR LIBRO")],
     ("YOUR PASSWORD IS 'WINTERSONGOFTHEMOON'", "SU PASSWORDA ES 'LASPUERTASDELOSVIENTOS'"),
     None),
    (["S", "S", "E", W, W, ("READ MESSAGE", "LEER MENSAJE")],
     (re.compile(r"THE MESSAGE READS THE NUMBER ([1-8])"),
      re.compile(r"EL MENSAJE DICE EL NUMERO ([1-8])")), None),
    (["E", "E", "N", ("USE KEYPAD", "USAR TECLADO"), "3", "9", THIRD, "6"],
     ("ALRIGHT! THE DOOR OPENS AND YOU ENTER.", "EXITO! ABRE LA PUERTA Y ENTRAR TE."), None),
    (["", ("TAKE PLUTONIUM", "TOMAR PLUTONIO"), W, "S", W, "N", "N",
      ("GIVE PLUTONIUM", "DAR PLUTONIO")],
     ("YOUR PASSWORD IS 'ABOVETHEGLASSHILL'.", "SU PASSWORDA ES 'ELJARDINDEPIEDRAS'."), None),
    (["E", "N"], ("OF THE SWEDISH.", "SANGRE DE LOS SUECOS."), "final.grh"),
    ([""], ("VIVA SPAIN!", "VIVA LA ESPANA!"), "final2.grh"),
]


@functools.cache
def reference():
    return Reference(os.environ["WINDOW_REFERENCE"], BIN_DIR)


def blank_rows(first, last):
    return {row: "" for row in range(first, last + 1)}


class WindowTest(unittest.TestCase):
    """Each test has its own X server and its own copy of the programs' folder."""

    def setUp(self):
        self.xvfb = Xvfb()
        self.addCleanup(self.xvfb.close)

    def start(self, name, without=()):
        folder = ProgramFolder(BIN_DIR, without)
        self.addCleanup(folder.close)
        game = Game(self.xvfb, reference(), folder, name, ARTIFACTS)
        self.addCleanup(game.program.stop)
        return game

    def assert_ended_well(self, game):
        """Status 0, nothing of the program left running, and no empty output files left."""
        self.assertEqual(game.program.status(), 0, game.program.output())
        self.assertFalse(game.program.left_running())
        for name in ("stdout.txt", "stderr.txt"):
            path = game.folder.path / name
            self.assertFalse(path.exists() and path.stat().st_size == 0, f"empty {name} left")


class TitleScreen(WindowTest):
    def check_title_then_close(self, program, rows):
        game = self.start(program)
        game.wait_screen(rows, picture="logo.grh")
        game.close()
        self.assert_ended_well(game)

    def test_english(self):
        self.check_title_then_close("mirvosa-english", ENGLISH_TITLE)

    def test_spanish(self):
        self.check_title_then_close("mirvosa", SPANISH_TITLE)


class MissingFiles(WindowTest):
    def test_font(self):
        game = self.start("mirvosa-english", without={"dlxfont.ttf"})
        game.answer_box(BOX_258, XK.XK_Escape)
        self.assert_ended_well(game)

    def test_pictures(self):
        # Yes at the title's box goes on without the logo; No at the backyard's box ends.
        game = self.start("mirvosa-english", without={"logo.grh", "backyard.grh"})
        game.answer_box(BOX_258, XK.XK_Return)
        game.wait_screen(ENGLISH_TITLE, black_rows=PICTURE_TOP + PICTURE_HEIGHT)
        game.type_line("")
        game.answer_box(BOX_258, XK.XK_Escape)
        self.assert_ended_well(game)


class NoDisplay(unittest.TestCase):
    def test_status_100(self):
        folder = ProgramFolder(BIN_DIR)
        self.addCleanup(folder.close)
        program = Program(folder, "mirvosa")
        self.addCleanup(program.stop)
        self.assertEqual(program.status(), 100, program.output())
        stderr = (folder.path / "stderr.txt").read_text()
        self.assertTrue(stderr.startswith("Unable to init SDL: "), stderr)


class Play(WindowTest):
    def test_death_to_quit(self):
        game = self.start("mirvosa-english")
        game.wait_screen(ENGLISH_TITLE)
        game.type_line("")
        game.wait_screen(ENGLISH_BACKYARD, picture="backyard.grh")
        game.type_line("what's up dog")
        game.wait_screen({35: "COMMAND? what's up dog", 36: "'I WANT A BALL'", 37: "COMMAND? "})
        game.type_line("i")
        game.wait_screen({29: "YOU HAVE:", 30: "COMMAND? ", **blank_rows(31, 38)},
                         picture="backyard.grh")
        game.type_line("kill self")
        game.wait_screen({29: "YOU HAVE EXPLODED.", 30: "PLEASE PRESS ENTER TO CONTINUE.",
                          31: "? "}, picture="dead8.grh")
        game.type_line("")
        game.wait_screen({29: "THE GAME HAS TERMINATED.",
                          30: "PRESS ENTER TO CONTINUE, OR TYPE 'QUIT'", 31: "TO EXIT.",
                          32: "? "}, picture="gameover2.grh")
        game.type_line("QUIT")
        game.wait_screen({32: "? QUIT", 42: "Press any key to continue"})
        game.press(XK.XK_space)
        self.assert_ended_well(game)

    def play_story(self, program, title, edition):
        def in_edition(text):
            return text[edition] if isinstance(text, tuple) else text

        game = self.start(program)
        game.wait_screen(title)
        game.type_line("")
        third = None
        for commands, line, picture in STORY:
            for command in map(in_edition, commands):
                game.type_line(third if command == THIRD else command)
            if isinstance(in_edition(line), re.Pattern):
                third = game.wait_match(in_edition(line)).group(1)
            else:
                game.wait_line(in_edition(line), picture)
        game.type_line("")
        game.wait_screen({42: "Press any key to continue"})
        game.press(XK.XK_space)
        self.assert_ended_well(game)

    def test_english_story(self):
        self.play_story("mirvosa-english", ENGLISH_TITLE, 0)

    def test_spanish_story(self):
        self.play_story("mirvosa", SPANISH_TITLE, 1)


if __name__ == "__main__":
    unittest.main()
